// Between the core's values and the plain JavaScript objects zorvel.d.ts
// declares. Only shapes change here: names, numbers and texts pass as they are.
#pragma once

#include <emscripten/val.h>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/model.h"
#include "model/modelinput.h"
#include "names.h"
#include "presentation/resultsview.h"
#include "shell/numtext.h"
#include "simulation/commands.h"
#include "simulation/trial.h"

using emscripten::val;

val LinesToJs(const StringList& lines);
StringList LinesFromJs(const val& lines);
std::vector<int> IntsFromJs(const val& numbers);

// The kind as the model code and lesson files number it; 0 for none.
int KindToJs(ModelKind kind);
ModelKind KindFromJs(int number);

val ModelToJs(const Model& model);
Model ModelFromJs(const val& model);

val FieldsToJs(const ModelFields& fields);
ModelFields FieldsFromJs(const val& fields);

val TrialToJs(const TrialResult& trial);

val ViewToJs(const LessonView& view);
LessonView ViewFromJs(const val& view);
// The results window's view as a printout of it reads it: the page's view,
// with or without the trial, and the results on show.
ResultsView PrintedViewFromJs(const val& view, bool trialShown);

// The results window's whole view state; trialShown and resultsShown may be
// left out of the object (false).
val ResultsViewToJs(const ResultsView& view);
ResultsView ResultsViewFromJs(const val& view);
val RowsToJs(const std::vector<CommandRow>& rows);
