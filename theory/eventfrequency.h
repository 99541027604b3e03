// The relative frequency of an event in a series, experiment by experiment,
// and how far chance lets it stray from the event's chance: the central
// range in which 95 % of the series of that length fall, from the exact
// binomial distribution.
#pragma once

#include <functional>
#include <vector>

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
