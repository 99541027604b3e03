// What the "Teori" window shows of a series, taken once from the lesson:
// the series and its model, the exact distribution, the classes of the table
// and the chart, the moments, the chosen event's running frequency, the
// chi-square test over the table's rows at the chosen level and the five
// numbers of both boxplots. The window, its printout and its copies
// all read this one record, so they agree with each other even after the
// lesson has moved on.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "simulation/series.h"
#include "theory/distribution.h"
#include "theory/eventfrequency.h"
#include "theory/fit.h"
#include "theory/significance.h"

// Outcomes Low..High of the series, as one row of the table and one bar.
struct TheoryClass {
    int Low = 0;
    int High = 0;
    int Count = 0;
    double Exact = 0; // P(Low <= X <= High)
};

// The five numbers of a boxplot. With Fractiles the ends are the 1 % and
// 99 % fractiles instead of the smallest and largest outcome, as for the
// theory: a distribution may have no largest outcome, and the ends of a
// bounded one lie far out in tails no series reaches.
struct FiveNumbers {
    int Min = 0;
    int Q1 = 0;
    int Median = 0;
    int Q3 = 0;
    int Max = 0;
    bool Fractiles = false;
};

// What the class chooses in the window: the event whose frequency it
// follows and the level of the test.
struct TheoryChoices {
    // None chosen: "højst" the median of the distribution (MedianEvent).
    std::optional<CoverageEvent> Event;
    SignificanceLevel Level = DefaultSignificanceLevel;
};

struct TheoryReport {
    // The model's distribution is defined: Exact and the classes are filled.
    bool HasTheory = false;
    // Beside it a series of at least one experiment of that model; without
    // one the classes cover the bulk of the distribution and count nothing.
    bool Valid = false;
    ::Model Model;
    int Runs = 0;
    // The series is the class's own results, typed in: more experiments are
    // the class's to make, not a run's.
    bool Typed = false;
    std::vector<int> Outcomes;                    // in the order they came
    std::vector<std::pair<int, int>> Frequencies; // (value, count), ascending
    ExactDistribution Exact;

    // The model can give one outcome only: there is nothing to test.
    bool SingleOutcome = false;
    // The fewest experiments with which the outcomes can make two groups
    // that are each expected at least 5 times (0 with a single outcome).
    int RunsForATest = 0;

    // The grouping of the table and the chart: with a series the classes of
    // the main bar chart (GroupBarClasses), so the counts can be read against
    // it and the overview; without one classes of the bar chart's width from
    // the 0.05 % to the 99.95 % fractile, at least 99.9 % of the distribution.
    int ClassWidth = 1;
    std::vector<TheoryClass> Classes;
    // Possible outcomes below the first class and above the last one.
    bool HasBelow = false;
    bool HasAbove = false;
    double ExactBelow = 0;
    double ExactAbove = 0;

    double ObservedMean = 0;
    double ObservedStandardDeviation = 0; // divisor: the number of experiments
    // The test over classes of neighbouring outcomes that part the bulk of
    // the distribution as well as the series, joined until each group is
    // expected at least 5 times; its groups stand in the test's own table.
    ChiSquareFit Fit;
    // The model-1 batches drew the series by the normal approximation, not
    // from the exact distribution: no test is made against it. Never so for
    // a typed series.
    bool Approximated = false;
    // The level of the test and, when it is made, the critical value of the
    // chi-square distribution with its degrees of freedom at that level.
    SignificanceLevel Level = DefaultSignificanceLevel;
    double Critical = 0;

    // With the theory: the event, its exact chance and band over the chart's
    // axis (ExperimentAxisLength), and with a series its running frequency.
    EventFrequency Event;

    FiveNumbers SeriesBox; // with a series
    FiveNumbers ExactBox;  // with the theory
};

// The report of the model, and of its series when the lesson shows one
// (hasSeries) of 1..2000 experiments, as a finished batch leaves it.
TheoryReport BuildTheoryReport(const Model& model, const Series& series, bool hasSeries,
                               const TheoryChoices& choices = {});
// The same, the distribution summed in the caller's workspace.
TheoryReport BuildTheoryReport(const Model& model, const Series& series, bool hasSeries,
                               DistributionWorkspace& workspace, const TheoryChoices& choices = {});

// Another level for the report's test, or another event for its frequency:
// the rest of the report stays as it is.
void SetTestLevel(TheoryReport& report, SignificanceLevel level);
void SetEvent(TheoryReport& report, const CoverageEvent& event);

// The experiments 1..length across the charts' logarithmic axis: the
// series' length, at least ShortestExperimentAxis, or MaxRuns before any.
constexpr int ShortestExperimentAxis = 10;
int ExperimentAxisLength(const TheoryReport& report);

// The running mean after 1, 2, ..., Runs experiments (index 0 is after one).
std::vector<double> RunningMeans(const TheoryReport& report);

// The smallest outcome k with P(X <= k) >= q.
int ExactFractile(const ExactDistribution& d, double q);
// Smallest and largest outcome, quartiles and median of a series given as
// (value, count) pairs in ascending order, ranked as the statistics window
// ranks its fractiles.
FiveNumbers SeriesFiveNumbers(const std::vector<std::pair<int, int>>& frequencies, int runs);
// The same of the exact distribution: quartiles and median as fractiles,
// the ends the 1 % and 99 % fractiles.
FiveNumbers ExactFiveNumbers(const ExactDistribution& d);
