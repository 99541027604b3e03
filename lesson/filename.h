// The names offered when a lesson is saved or a series exported: made from
// the model, e.g. "zorvel1-20-6-8-nej-serie.csv", with the heading first when
// there is one, cut down to characters that are safe in a file name on every
// desktop.
#pragma once

#include <string>

#include "lesson/export.h"
#include "model/model.h"

// The model part: "zorvel" + the model number, N, R, n (model 1 only) and
// "ja"/"nej" for replacement, joined by '-'; "zorvel" alone before a model
// is chosen.
std::string ModelFileStem(const Model& model);

// What is left of a heading for a file name: letters (ASCII and the Latin-1
// ones, æøå among them), digits, '-', '_' and single '.'; blanks and path
// separators become one '-'; everything else is dropped. It never starts
// with '.' or '-', never ends with '.' or '-', never holds "..", is no
// Windows device name ("nul.txt" becomes "nul_.txt") and has at most
// MaxHeadingInFileName characters; it is empty when nothing is left.
std::string FileNameSafeHeading(const std::string& heading);
constexpr int MaxHeadingInFileName = 60;

// "<heading>-<model>-serie.csv" or "<heading>-<model>-tabel.csv"; without a
// heading, "<model>-serie.csv" and so on. The class's own results say so
// before the kind: "<model>-egne-resultater-serie.csv".
std::string SuggestedFileName(const Model& model, const std::string& heading, ExportKind kind, SeriesSource source);
// "<heading>-<model>.zorvel" or "<model>.zorvel"; "<model>-egne-resultater.zorvel"
// for the class's own results.
std::string SuggestedLessonFileName(const Model& model, const std::string& heading, SeriesSource source);
