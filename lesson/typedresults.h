// The class's own results: outcomes of a real experiment, typed or pasted as
// whole numbers between blanks, line breaks, ';' or ',' — so that a column
// copied from a spreadsheet reads as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "simulation/series.h"

// Where a model has no highest outcome, a typed one may be at most this: a
// sound bound that every view can show.
constexpr int TypedOutcomeCeiling = 1000000;

struct TypedReading {
    std::vector<int> Outcomes; // every outcome read, up to the first problem
    // The first thing that keeps the outcomes from being a series, as a Danish
    // sentence that names its place ("Nr. 14: ..."); empty when there is none.
    std::string Problem;
    // The first line, quoted, when it was passed over as a column's heading.
    std::string SkippedHeading;

    bool Acceptable() const { return Problem.empty(); }
};

// Reads the text against the model: 1 to MaxRuns outcomes, each one the
// model can give. A first line without a digit, with more lines after it, is
// a column's heading and is passed over.
TypedReading ReadTypedOutcomes(std::string_view text, const Model& model);

// The line under the field: the problem, or how many outcomes were read and
// their mean; after a note of a heading passed over, when there was one.
std::string TypedReadingLine(const TypedReading& reading);

// The outcomes of a series as the field shows them again: ten to a line.
std::string TypedOutcomesText(const Series& series);

// Asked before unsaved typed outcomes are replaced or taken off the page.
extern const char* const KeepTypedWorkQuestion;
extern const char* const KeepTypedWorkCaption;
