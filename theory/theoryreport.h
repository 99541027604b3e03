// What the "Teori" window shows of a series, taken once from the shared
// state: the series and its model, the exact distribution, the classes of
// the table and the chart, the moments and the chi-square test. The window,
// its printout and its copies all read this one record, so they agree with
// each other even after the shared state has moved on.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "theory/distribution.h"
#include "theory/fit.h"

// Outcomes Low..High of the series, as one row of the table and one bar.
struct TheoryClass {
    int Low = 0;
    int High = 0;
    int Count = 0;
    double Exact = 0; // P(Low <= X <= High)
};

struct TheoryReport {
    // The model's distribution is defined: Exact and the classes are filled.
    bool HasTheory = false;
    // Beside it a series of at least one experiment of that model; without
    // one the classes cover the bulk of the distribution and count nothing.
    bool Valid = false;
    DistributionModel Model;
    std::string ModelCode;
    int Runs = 0;
    std::vector<int> Outcomes;                    // in the order they came
    std::vector<std::pair<int, int>> Frequencies; // (value, count), ascending
    ExactDistribution Exact;

    // The grouping of the bar chart: at most 14 classes of ClassWidth
    // outcomes from the smallest outcome (10 when an outcome exceeds 10000).
    int ClassWidth = 1;
    std::vector<TheoryClass> Classes;
    // Possible outcomes below the first class and above the last one.
    bool HasBelow = false;
    bool HasAbove = false;
    double ExactBelow = 0;
    double ExactAbove = 0;

    double ObservedMean = 0;
    double ObservedStandardDeviation = 0; // divisor: the number of experiments
    ChiSquareFit Fit;
    // The model-1 batches drew their outcomes by the normal approximation.
    bool Approximated = false;
};

// The report of the current model, and of its series when there is one.
TheoryReport BuildTheoryReport();

// The running mean after 1, 2, ..., Runs experiments (index 0 is after one).
std::vector<double> RunningMeans(const TheoryReport& report);
