// The relative frequency of an event in a series, experiment by experiment,
// and how far chance lets it stray from the event's chance: the central
// range in which 95 % of the series of that length fall, from the exact
// binomial distribution.
#pragma once

#include <functional>
#include <vector>

#include "coverage/coverage.h"

struct ExactDistribution;

// Counts Low..High of events in n experiments.
struct CountRange {
    int Low = 0;
    int High = 0;
};

// The central range of the binomial distribution (n, p) that holds at least
// `coverage` of it: Low is the smallest k with P(X <= k) >= (1 - coverage) / 2,
// High the smallest k with P(X > k) <= (1 - coverage) / 2. For n >= 1 and
// 0 <= p <= 1; exact up to the rounding of doubles.
CountRange CentralBinomialRange(int n, double p, double coverage = 0.95);

// The same for every n from 1 to maxN: entry n - 1 is the range for n.
std::vector<CountRange> CentralBinomialRanges(int maxN, double p, double coverage = 0.95);

// The share of the first 1, 2, ..., k outcomes for which the event holds
// (entry i is after i + 1 experiments).
std::vector<double> RunningShares(const std::vector<int>& outcomes, const std::function<bool(int)>& holds);

// One event of the outcome in a series beside the model: how often it held
// after each experiment, its exact chance, the central 95 % range of its
// count for every length of series, and the 95 % interval for the chance
// from the series, as the interval dialog computes it.
struct EventFrequency {
    CoverageEvent Event;
    double Chance = 0;
    int Runs = 0;  // experiments in the series; 0 without one
    int Count = 0; // experiments in which the event held
    std::vector<double> Shares; // after 1..Runs experiments
    // Entry n - 1 is the range of the count in n experiments, for n up to
    // the length of the chart's axis.
    std::vector<CountRange> Band;
    // With a series: the 95 % interval for the chance from Count of Runs as
    // the interval dialog shows it, and whether it holds the exact chance.
    ShownInterval Interval;
    bool IntervalHoldsChance = false;

    // The share at the end of the series lies within the band there.
    bool WithinBand() const;
};

// The event in the outcomes (possibly none) under the distribution, its band
// for 1..bandLength experiments.
EventFrequency EventFrequencyOf(const CoverageEvent& event, const ExactDistribution& d,
                                const std::vector<int>& outcomes, int bandLength);

// The event a window offers before one is chosen: at most the median, the
// smallest outcome with P(X <= x) >= 1/2.
CoverageEvent MedianEvent(const ExactDistribution& d);
