// A trial run: one experiment of the chosen model shown ball by ball, as
// text on the results page and as a picture.
#pragma once

#include <vector>

#include "model/model.h"
#include "shell/numtext.h"
#include "simulation/generator.h"

class Canvas;

// What one trial run drew.
struct TrialResult {
    ModelKind Kind = ModelKind::None; // the model the trial was run for; None: no trial yet
    std::vector<int> Balls;  // models 1 and 2: the first 100 balls drawn, in order
    int Draws = 0;           // balls drawn in all
    int RedDrawn = 0;        // model 1: red balls among all drawn
};

// Models 1 and 2 show a trial's balls, as a picture and as a list; model 3
// reports its number of draws only.
bool TrialShowsBalls(ModelKind kind);

// The trial keeps and shows the first 100 balls.
constexpr int TrialShownBalls = 100;

// One experiment of the model ball by ball.
TrialResult RunTrial(const Model& model, Generator& generator);

// The text page of a trial: the model description (`description`), the
// heading of the balls and, for model 3, the number of draws.
StringList TrialLines(const TrialResult& trial, const StringList& description);

// The trial picture of model 1 or 2 on a page that PrepareDrawingPage has
// prepared: description, heading, the balls in rows of ten (red ones in red)
// and, for model 1, the number of red balls.
void DrawTrialPicture(Canvas& c, const Model& model, const TrialResult& trial, const StringList& description);
