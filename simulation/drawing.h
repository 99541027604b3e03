// The program's only source of randomness and the experiment of each model.
// Each experiment reads the model parameters of the shared state and returns
// its outcome; only a trial run asks it to record the balls it drew.
#pragma once

#include <cstdint>

// The generator's state, RandomSeed, and UseNormalApproximation live with
// the shared state.
#include "shell/Zorvel_erkl.h"

// Milliseconds since midnight UTC, the seed of a program start.
uint32_t MillisecondsSinceMidnightUtc();
void SeedRandom();
double RandomUniform();
int DrawBall();

void ExperimentModel1(bool RecordBalls, int& Outcome);
void ExperimentModel2(bool RecordBalls, int& Outcome);
void ExperimentModel3(int& Outcome);

double NormalCdf(double x);
double InverseNormalCdf(double u);
void NormalOutcomeModel1(int& Outcome);
// The rule for a model-1 batch: many draws, both colours well represented,
// drawn with replacement.
bool NormalApproximationApplies();
