// The experiment of each model: from the model and the random source to one
// outcome. A trial run draws through the same routines and also keeps the
// balls it drew.
#pragma once

#include <vector>

#include "model/model.h"
#include "simulation/generator.h"

// Model 1: the red balls among the DrawCount drawn.
int ExperimentModel1(const Model& model, Generator& generator);
// Model 2: the draws up to and with the first red ball.
int ExperimentModel2(const Model& model, Generator& generator);
// Model 3: the draws until every red ball has been drawn.
int ExperimentModel3(const Model& model, Generator& generator);

// The experiments of models 1 and 2 ball by ball, appending the first
// `keep` balls drawn to `balls`; they draw exactly as the ones above.
int ExperimentModel1Recorded(const Model& model, Generator& generator, std::vector<int>& balls, int keep);
int ExperimentModel2Recorded(const Model& model, Generator& generator, std::vector<int>& balls, int keep);

double NormalCdf(double x);
double InverseNormalCdf(double u);
// The rule for a model-1 batch: many draws, both colours well represented,
// drawn with replacement.
bool NormalApproximationApplies(const Model& model);
// A model-1 outcome from the normal approximation of the binomial.
int NormalOutcomeModel1(const Model& model, Generator& generator);
