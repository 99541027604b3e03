// Each experiment must draw from the right distribution. With a fixed seed
// the outcomes of many experiments are compared with the exact probabilities
// by a chi-square test at the 0.1 % level; a fault in the ball, the red rule
// or the rejection of drawn balls moves the counts far beyond that.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "model/model.h"
#include "simulation/drawing.h"
#include "simulation/generator.h"
#include "test_models.h"

namespace {

double Choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// Chi-square critical value at 0.1 % (Wilson-Hilferty).
double Critical(int df)
{
    const double z = 3.0902;
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1 - a + z * std::sqrt(a), 3);
}

struct DistCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    std::function<double(int)> pmf; // probability of outcome k
    int lo, hi;                      // outcomes lo..hi; the rest pooled into the tail
};

class DrawsFollowTheDistribution : public ::testing::TestWithParam<DistCase> {};

TEST_P(DrawsFollowTheDistribution, ChiSquare)
{
    const DistCase& c = GetParam();
    Model model;
    model.Kind = KindNumbered(c.model);
    model.BallCount = c.N;
    model.RedCount = c.R;
    model.DrawCount = c.n;
    model.NoReplacement = c.noReplacement;
    Generator generator(123456789u);
    const int experiments = 20000;
    std::map<int, int> counts;
    for (int e = 0; e < experiments; ++e) {
        const int x = c.model == 1   ? ExperimentModel1(model, generator)
                      : c.model == 2 ? ExperimentModel2(model, generator)
                                     : ExperimentModel3(model, generator);
        ASSERT_GE(x, c.lo) << "impossible outcome";
        ++counts[x];
    }
    double chi = 0, pSum = 0;
    int cells = 0;
    int observedInside = 0;
    for (int k = c.lo; k <= c.hi; ++k) {
        const double p = c.pmf(k);
        pSum += p;
        const double expected = p * experiments;
        const int observed = counts.count(k) ? counts[k] : 0;
        observedInside += observed;
        if (expected == 0) {
            EXPECT_EQ(observed, 0) << "outcome " << k << " is impossible";
            continue;
        }
        chi += (observed - expected) * (observed - expected) / expected;
        ++cells;
    }
    const double tailP = 1.0 - pSum;
    const int tailObserved = experiments - observedInside;
    if (tailP > 1e-9) {
        const double expected = tailP * experiments;
        chi += (tailObserved - expected) * (tailObserved - expected) / expected;
        ++cells;
    } else {
        EXPECT_EQ(tailObserved, 0);
    }
    if (cells > 1) { // a single possible outcome is checked by the counts above
        EXPECT_LT(chi, Critical(cells - 1)) << "cells " << cells;
    }
}

// Probability that the first red ball comes at draw k without replacement.
double FirstRedWithout(int N, int R, int k)
{
    double p = 1;
    for (int i = 0; i < k - 1; ++i)
        p *= double(N - R - i) / (N - i);
    return p * R / (N - k + 1);
}

// Coupon collector: probability that all N balls are seen within t draws.
double AllSeenBy(int N, int t)
{
    double s = 0;
    for (int j = 0; j <= N; ++j)
        s += (j % 2 ? -1 : 1) * Choose(N, j) * std::pow(double(N - j) / N, t);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Models, DrawsFollowTheDistribution,
    ::testing::Values(
        DistCase{"m1_binomial", 1, 10, 3, 5, false,
                 [](int k) { return Choose(5, k) * std::pow(0.3, k) * std::pow(0.7, 5 - k); }, 0, 5},
        DistCase{"m1_hypergeometric", 1, 10, 3, 5, true,
                 [](int k) { return Choose(3, k) * Choose(7, 5 - k) / Choose(10, 5); }, 0, 5},
        DistCase{"m1_hypergeometric_most_drawn", 1, 12, 5, 10, true,
                 [](int k) { return Choose(5, k) * Choose(7, 10 - k) / Choose(12, 10); }, 0, 10},
        DistCase{"m2_geometric", 2, 5, 1, 0, false,
                 [](int k) { return std::pow(0.8, k - 1) * 0.2; }, 1, 20},
        DistCase{"m2_without", 2, 9, 2, 0, true, [](int k) { return FirstRedWithout(9, 2, k); }, 1, 8},
        DistCase{"m3_one_red_uniform", 3, 8, 1, 0, true, [](int) { return 1.0 / 8; }, 1, 8},
        DistCase{"m3_one_red_with_is_geometric", 3, 6, 1, 0, false,
                 [](int k) { return std::pow(5.0 / 6, k - 1) / 6; }, 1, 25},
        DistCase{"m3_all_red_without_is_N", 3, 7, 7, 0, true, [](int k) { return k == 7 ? 1.0 : 0.0; }, 1, 7},
        DistCase{"m3_all_red_with_collector", 3, 4, 4, 0, false,
                 [](int t) { return AllSeenBy(4, t) - AllSeenBy(4, t - 1); }, 4, 20}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
