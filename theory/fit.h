// How well a series fits the exact distribution: the chi-square test over
// classes of neighbouring outcomes, each expected at least 5 times, and its
// p-value from the regularized incomplete gamma function.
#pragma once

#include <climits>
#include <utility>
#include <vector>

#include "theory/distribution.h"

// P(a, x) and Q(a, x) = 1 - P(a, x) for a > 0, x >= 0: the series of P
// below x = a + 1 and the continued fraction of Q above it, both summed to
// the precision of a double.
double RegularizedGammaP(double a, double x);
double RegularizedGammaQ(double a, double x);

// P(chi-square with df degrees of freedom >= x).
double ChiSquareUpperTail(double x, int df);

constexpr double MinExpectedPerClass = 5.0;

// Outcomes Low..High; the first class reaches down to INT_MIN and the last
// up to INT_MAX, so every outcome, possible or not, has its class.
struct FitClass {
    int Low = INT_MIN;
    int High = INT_MAX;
    int Observed = 0;
    double Expected = 0;
};

struct ChiSquareFit {
    // At least two classes: one class leaves nothing to test.
    bool Possible = false;
    std::vector<FitClass> Classes;
    double Statistic = 0;
    int DegreesOfFreedom = 0;
    double PValue = 1;
};

// The test of `runs` outcomes with the given (value, count) frequencies
// against the distribution, over cells of neighbouring outcomes: ascending,
// without gaps, the first from INT_MIN and the last to INT_MAX. Neighbouring
// cells are merged from the smallest up until a class is expected at least 5
// times; what is left at the top joins the last class.
ChiSquareFit ChiSquareTestOver(const ExactDistribution& d, const std::vector<FitClass>& cells,
                               const std::vector<std::pair<int, int>>& frequencies, int runs);
// The same with every outcome of the distribution's window a cell of its own.
ChiSquareFit ChiSquareTest(const ExactDistribution& d, const std::vector<std::pair<int, int>>& frequencies, int runs);
