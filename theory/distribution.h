// The exact distribution of an experiment's outcome for a model and its
// parameters: the chance of every outcome, the chance of at most k, and the
// mean and standard deviation from their closed forms.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/model.h"

// Outcomes with a chance are SupportLow and up, and up to SupportHigh unless
// the outcome has no upper bound (models 2 and 3 with replacement). The
// chances are held for First .. Last(); what lies outside that window is
// below 1e-13 in all, and it is kept as MassBelow and TailAbove.
struct ExactDistribution {
    int SupportLow = 0;
    int SupportHigh = 0;
    bool Unbounded = false;
    int First = 0;
    std::vector<double> Probabilities; // P(X = First + i)
    double MassBelow = 0;              // P(X < First)
    double TailAbove = 0;              // P(X > Last())
    double Mean = 0;
    double StandardDeviation = 0;

    int Last() const { return First + static_cast<int>(Probabilities.size()) - 1; }
    // P(X = k); 0 for an outcome outside the window.
    double P(int k) const;
    // P(X <= k), summed from the left.
    double AtMost(int k) const;
    // P(lo <= X <= hi).
    double Between(int lo, int hi) const;
};

// The room the sums of waits (models 2 and 3 with replacement) work in. A
// window that computes distributions again and again keeps one: fresh pages
// of a few megabytes for every distribution would cost more than the sums
// themselves. The buffers are filled before they are read, so they are never
// cleared.
struct DistributionWorkspace {
    struct Buffer {
        // Grows by doubling to hold `needed` and keeps the first `keep` entries.
        void Reserve(size_t needed, size_t keep);
        std::unique_ptr<double[]> Data;
        size_t Size = 0;
    };
    Buffer From;
    Buffer To;
};

// The exact distribution of the model's outcome. Model 1 is binomial with
// replacement and hypergeometric without; model 2 is geometric with
// replacement and its form without replacement on 1 .. N - R + 1; model 3 is
// the position of the last red ball of a random order without replacement
// and the sum of R geometric waits with chances R/N, (R-1)/N, ..., 1/N with
// replacement. The model must be runnable (Model::Runnable: a box of
// 1..10000 balls with 1..N red ones, and in model 1 a number drawn of
// 1..2000 that the box can give).
ExactDistribution ExactDistributionOf(const Model& m, DistributionWorkspace& workspace);
ExactDistribution ExactDistributionOf(const Model& m);
