// The series of the lesson beside a simulated series of the same size from
// the same model, so that the class sees how much a series of that size
// varies by chance: counts row by row against the expected ones, and both
// tests in a sentence each.
#pragma once

#include "shell/numtext.h"
#include "simulation/generator.h"
#include "simulation/series.h"
#include "theory/theoryreport.h"

// A series of `count` outcomes drawn from the exact distribution itself, one
// uniform of the generator an outcome (the smallest k with u < P(X <= k)):
// the same distribution as drawing every ball, at once for every model, the
// heaviest boxes too.
Series DrawFromDistribution(const ExactDistribution& distribution, int count, Generator& generator);

// Both reports are of the same model; `simulated` is of a series of the same
// size as `shown`. The rows are the classes of `shown`, with the rows under
// and over them as its table has them.
StringList ComparisonLines(const TheoryReport& shown, const TheoryReport& simulated);
