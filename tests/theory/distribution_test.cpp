// The exact distributions of the six model and replacement pairs: small
// cases worked out by hand as fractions, medium cases against independent
// computations in long double (exact binomial coefficients, closed forms and
// a plain step-by-step Markov chain), and large cases against the known
// moments and closed forms of the chance of at most t.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "theory/distribution.h"
#include "test_models.h"

namespace {

Model Make(int model, int N, int R, int n, bool noReplacement)
{
    Model m;
    m.Kind = KindNumbered(model);
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    return m;
}

// ------------------------------------------------------------- by hand

struct HandCase {
    const char* name;
    Model model;
    int first;                            // outcome of the first fraction
    std::vector<std::pair<long, long>> p; // P(first), P(first + 1), ... as fractions
    bool whole;                           // the fractions are the whole distribution
};

// clang-format off
const HandCase HandCases[] = {
    // 2 draws with replacement, 1 red of 4: (3/4)^2, 2 (1/4)(3/4), (1/4)^2.
    {"Model1WithReplacement", Make(1, 4, 1, 2, false), 0, {{9, 16}, {6, 16}, {1, 16}}, true},
    // 2 of 5 balls, 2 red, without: C(3,2)/C(5,2), 2*3/10, 1/10.
    {"Model1WithoutReplacement", Make(1, 5, 2, 2, true), 0, {{3, 10}, {6, 10}, {1, 10}}, true},
    // n larger than the white balls: at least 1 red among 3 of 4 with 2 red.
    {"Model1WithoutAtLeastOneRed", Make(1, 4, 2, 3, true), 1, {{2, 4}, {2, 4}}, true},
    // First red of 1 in 4, with replacement: (3/4)^(k-1) / 4.
    {"Model2WithReplacement", Make(2, 4, 1, 0, false), 1, {{1, 4}, {3, 16}, {9, 64}, {27, 256}}, false},
    // First red, 2 red of 4, without: 2/4, (2/4)(2/3), (2/4)(1/3)(2/2).
    {"Model2WithoutReplacement", Make(2, 4, 2, 0, true), 1, {{1, 2}, {1, 3}, {1, 6}}, true},
    // All of 2 red among 3, with replacement: waits 2/3 then 1/3.
    // P(2) = 2/3 * 1/3; P(3) = (2/3)(2/3)(1/3) + (1/3)(2/3)(1/3);
    // P(4) = (2/3)(4/9)(1/3) + (2/9)(2/9) + (1/9)(2/3)(1/3).
    {"Model3WithReplacement", Make(3, 3, 2, 0, false), 2, {{2, 9}, {6, 27}, {14, 81}}, false},
    // Every ball red, with replacement: 1 + a wait of 1/2 for the second.
    {"Model3WithReplacementAllRed", Make(3, 2, 2, 0, false), 2, {{1, 2}, {1, 4}, {1, 8}, {1, 16}}, false},
    // Last red of 2 in 4: C(t-1,1)/C(4,2) = 1/6, 2/6, 3/6.
    {"Model3WithoutReplacement", Make(3, 4, 2, 0, true), 2, {{1, 6}, {2, 6}, {3, 6}}, true},
    // Every ball red: the outcome is certain.
    {"Model1AllRed", Make(1, 3, 3, 2, false), 2, {{1, 1}}, true},
    {"Model2AllRed", Make(2, 5, 5, 0, false), 1, {{1, 1}}, true},
    {"Model3AllRedWithout", Make(3, 5, 5, 0, true), 5, {{1, 1}}, true},
    {"Model3OneBall", Make(3, 1, 1, 0, false), 1, {{1, 1}}, true},
};
// clang-format on

class HandTables : public ::testing::TestWithParam<HandCase> { };

TEST_P(HandTables, EveryChanceAsWorkedOut)
{
    const HandCase& c = GetParam();
    const ExactDistribution d = ExactDistributionOf(c.model);
    long double cumulative = 0;
    for (size_t i = 0; i < c.p.size(); ++i) {
        const int k = c.first + static_cast<int>(i);
        const double expected = static_cast<double>(c.p[i].first) / c.p[i].second;
        cumulative += expected;
        EXPECT_NEAR(d.P(k), expected, 1e-15) << "P(X = " << k << ")";
        EXPECT_NEAR(d.AtMost(k), static_cast<double>(cumulative), 1e-15) << "P(X <= " << k << ")";
    }
    EXPECT_EQ(d.P(c.first - 1), 0.0);
    EXPECT_EQ(d.AtMost(c.first - 1), 0.0);
    EXPECT_EQ(d.SupportLow, c.first);
    if (c.whole) {
        const int last = c.first + static_cast<int>(c.p.size()) - 1;
        EXPECT_FALSE(d.Unbounded);
        EXPECT_EQ(d.SupportHigh, last);
        EXPECT_EQ(d.P(last + 1), 0.0);
        EXPECT_EQ(d.AtMost(last), 1.0);
    } else {
        EXPECT_TRUE(d.Unbounded);
    }
}

INSTANTIATE_TEST_SUITE_P(Distribution, HandTables, ::testing::ValuesIn(HandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------- independent computations

// C(n, k) exactly, as an integer, then as a long double.
long double Choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    unsigned __int128 c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    return static_cast<long double>(c);
}

// The chance of every outcome 0..limit, computed without the program's code.
std::vector<long double> Independent(const Model& m, int limit)
{
    std::vector<long double> p(static_cast<size_t>(limit + 1), 0.0L);
    const int N = m.BallCount, R = m.RedCount, n = m.DrawCount;
    const long double pr = static_cast<long double>(R) / N;
    switch (ModelNumber(m.Kind) * 2 + (m.NoReplacement ? 1 : 0)) {
    case 2: // binomial
        for (int k = 0; k <= n && k <= limit; ++k)
            p[static_cast<size_t>(k)] = Choose(n, k) * std::pow(pr, k) * std::pow(1 - pr, n - k);
        break;
    case 3: // hypergeometric
        for (int k = 0; k <= n && k <= limit; ++k)
            p[static_cast<size_t>(k)] = Choose(R, k) * Choose(N - R, n - k) / Choose(N, n);
        break;
    case 4: // geometric
        for (int k = 1; k <= limit; ++k)
            p[static_cast<size_t>(k)] = std::pow(1 - pr, k - 1) * pr;
        break;
    case 5: // first red at k: the other R - 1 red after it
        for (int k = 1; k <= limit; ++k)
            p[static_cast<size_t>(k)] = Choose(N - k, R - 1) / Choose(N, R);
        break;
    case 6: {
        // The draws one at a time: seen[j] is the chance of having seen
        // exactly j of the red balls; the last one comes with chance 1 / N.
        std::vector<long double> seen(static_cast<size_t>(R), 0.0L);
        seen[0] = 1;
        for (int t = 1; t <= limit; ++t) {
            p[static_cast<size_t>(t)] = seen[static_cast<size_t>(R - 1)] / N;
            for (int j = R - 1; j >= 1; --j)
                seen[static_cast<size_t>(j)] =
                    seen[static_cast<size_t>(j)] * (N - R + j) / N + seen[static_cast<size_t>(j - 1)] * (R - j + 1) / N;
            seen[0] = seen[0] * (N - R) / N;
        }
        break;
    }
    case 7: // last red at t: the other R - 1 red before it
        for (int t = 1; t <= limit; ++t)
            p[static_cast<size_t>(t)] = Choose(t - 1, R - 1) / Choose(N, R);
        break;
    }
    return p;
}

struct MediumCase {
    const char* name;
    Model model;
    int limit; // outcomes 0..limit are compared
};

// clang-format off
const MediumCase MediumCases[] = {
    {"BinomialSkewed", Make(1, 50, 3, 60, false), 60},
    {"BinomialEven", Make(1, 10, 5, 100, false), 100},
    {"Hypergeometric", Make(1, 60, 25, 30, true), 30},
    {"HypergeometricManyDrawn", Make(1, 40, 30, 35, true), 35},
    {"Geometric", Make(2, 30, 2, 0, false), 600},
    {"FirstRedWithout", Make(2, 60, 7, 0, true), 60},
    {"FirstRedWithoutOneRed", Make(2, 40, 1, 0, true), 40},
    {"AllRedWith", Make(3, 12, 6, 0, false), 400},
    {"AllRedWithEveryBallRed", Make(3, 30, 30, 0, false), 1500},
    {"AllRedWithout", Make(3, 60, 9, 0, true), 60},
};
// clang-format on

class AgainstIndependentSums : public ::testing::TestWithParam<MediumCase> { };

TEST_P(AgainstIndependentSums, EveryChanceAndEveryCumulative)
{
    const MediumCase& c = GetParam();
    const ExactDistribution d = ExactDistributionOf(c.model);
    const std::vector<long double> p = Independent(c.model, c.limit);
    long double cumulative = 0;
    for (int k = 0; k <= c.limit; ++k) {
        cumulative += p[static_cast<size_t>(k)];
        ASSERT_NEAR(d.P(k), static_cast<double>(p[static_cast<size_t>(k)]), 1e-13) << "P(X = " << k << ")";
        ASSERT_NEAR(d.AtMost(k), static_cast<double>(cumulative), 1e-13) << "P(X <= " << k << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Distribution, AgainstIndependentSums, ::testing::ValuesIn(MediumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Model 3 with replacement and many red balls, where a sum with alternating
// signs would cancel: the plain chain over time in long double.
TEST(Distribution, ManyRedBallsWithReplacementAgainstTheChain)
{
    const Model m = Make(3, 400, 400, 0, false);
    const ExactDistribution d = ExactDistributionOf(m);
    const int limit = 400 * 40;
    const std::vector<long double> p = Independent(m, limit);
    double worst = 0;
    long double cumulative = 0;
    for (int t = 0; t <= limit; ++t) {
        cumulative += p[static_cast<size_t>(t)];
        worst = std::max({worst, std::fabs(d.P(t) - static_cast<double>(p[static_cast<size_t>(t)])),
                          std::fabs(d.AtMost(t) - static_cast<double>(cumulative))});
    }
    EXPECT_LT(worst, 1e-12);
}

// ----------------------------------------------------- sums and moments

struct MomentCase {
    const char* name;
    Model model;
    double mean; // closed form, worked out in the test
    double variance;
};

double Harmonic(int R)
{
    long double h = 0;
    for (int j = R; j >= 1; --j)
        h += 1.0L / j;
    return static_cast<double>(h);
}

double CollectorVariance(int N, int R)
{
    long double v = 0;
    for (int j = R; j >= 1; --j)
        v += static_cast<long double>(N) * (N - j) / (static_cast<long double>(j) * j);
    return static_cast<double>(v);
}

std::vector<MomentCase> MomentCases()
{
    const double N = 10000;
    return {
        {"Binomial", Make(1, 10000, 3000, 2000, false), 2000 * 0.3, 2000 * 0.3 * 0.7},
        {"Hypergeometric", Make(1, 10000, 3000, 2000, true), 600, 2000 * 0.3 * 0.7 * (8000.0 / 9999)},
        {"HypergeometricSmallBox", Make(1, 2000, 1999, 2000, true), 1999, 0},
        {"GeometricOneRed", Make(2, 10000, 1, 0, false), N, N * (N - 1)},
        {"GeometricHalf", Make(2, 10000, 5000, 0, false), 2, 2},
        {"FirstRedWithout", Make(2, 10000, 3, 0, true), 10001.0 / 4, 3.0 * 10001 * 9997 / (16.0 * 5)},
        {"FirstRedWithoutOneRed", Make(2, 10000, 1, 0, true), 10001.0 / 2, (N * N - 1) / 12},
        {"AllRedWithEveryBallRed", Make(3, 10000, 10000, 0, false), N * Harmonic(10000),
         CollectorVariance(10000, 10000)},
        {"AllRedWithHalfRed", Make(3, 10000, 5000, 0, false), N * Harmonic(5000), CollectorVariance(10000, 5000)},
        {"AllRedWithOneRed", Make(3, 10000, 1, 0, false), N, N * (N - 1)},
        {"AllRedWithout", Make(3, 10000, 5000, 0, true), 5000.0 * 10001 / 5001,
         5000.0 * 10001 * 5000 / (5001.0 * 5001 * 5002)},
    };
}

class Moments : public ::testing::TestWithParam<MomentCase> { };

TEST_P(Moments, SumToOneAndMatchTheClosedForms)
{
    const MomentCase& c = GetParam();
    const ExactDistribution d = ExactDistributionOf(c.model);
    long double total = d.MassBelow + d.TailAbove, first = 0, second = 0;
    for (int k = d.First; k <= d.Last(); ++k) {
        const long double p = d.P(k);
        total += p;
        first += p * k;
        second += p * k * k;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12);
    EXPECT_LT(d.MassBelow + d.TailAbove, 1e-13);
    EXPECT_NEAR(d.AtMost(d.Last()), 1.0, 1e-12);

    // The held window carries the moments: what lies outside is too little.
    const double mean = static_cast<double>(first);
    const double variance = static_cast<double>(second - first * first);
    EXPECT_NEAR(mean, c.mean, 1e-9 * std::max(1.0, c.mean));
    EXPECT_NEAR(variance, c.variance, 1e-7 * std::max(1.0, c.variance));
    // And the reported ones are the closed forms.
    EXPECT_NEAR(d.Mean, c.mean, 1e-12 * std::max(1.0, c.mean));
    EXPECT_NEAR(d.StandardDeviation, std::sqrt(c.variance), 1e-10 * std::max(1.0, std::sqrt(c.variance)));
}

INSTANTIATE_TEST_SUITE_P(Distribution, Moments, ::testing::ValuesIn(MomentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// P(X <= t) in closed form on the largest boxes.
TEST(Distribution, CumulativeAgainstClosedFormsOnLargeBoxes)
{
    // Without replacement the last red ball: C(t, R) / C(N, R).
    {
        const int N = 10000, R = 40;
        const ExactDistribution d = ExactDistributionOf(Make(3, N, R, 0, true));
        for (int t = R; t <= N; t += 37) {
            long double q = 1;
            for (int i = 0; i < R; ++i)
                q *= static_cast<long double>(t - i) / (N - i);
            ASSERT_NEAR(d.AtMost(t), static_cast<double>(q), 1e-12) << t;
        }
    }
    // With replacement the first red ball: 1 - (1 - R/N)^t.
    {
        const int N = 10000, R = 1;
        const ExactDistribution d = ExactDistributionOf(Make(2, N, R, 0, false));
        for (int t = 1; t <= 300000; t += 997)
            ASSERT_NEAR(d.AtMost(t), static_cast<double>(-std::expm1(t * std::log1p(-1.0L / N))), 1e-12) << t;
    }
    // With every ball red and one draw per ball still missing, the chance
    // that all have come by N ln N + c N is close to exp(-e^-c); the exact
    // value lies within 1e-3 of it for N = 10000.
    {
        const int N = 10000;
        const ExactDistribution d = ExactDistributionOf(Make(3, N, N, 0, false));
        for (double c : {-1.0, 0.0, 1.0, 3.0}) {
            const int t = static_cast<int>(N * std::log(N) + c * N);
            EXPECT_NEAR(d.AtMost(t), std::exp(-std::exp(-c)), 1e-3) << c;
        }
    }
}

// The distribution is defined exactly for the models a series can be run of.
TEST(Distribution, DefinedOnlyForParametersTheDialogAccepts)
{
    EXPECT_TRUE(Make(1, 10000, 1, 2000, false).Runnable());
    EXPECT_TRUE(Make(3, 10000, 10000, 0, false).Runnable());
    EXPECT_FALSE(Make(0, 10, 1, 1, false).Runnable());
    EXPECT_FALSE(Make(2, 10001, 1, 0, false).Runnable());
    EXPECT_FALSE(Make(2, 10, 11, 0, false).Runnable());
    EXPECT_FALSE(Make(1, 10, 1, 11, true).Runnable());
    EXPECT_TRUE(Make(1, 10, 1, 11, false).Runnable());
    EXPECT_FALSE(Make(1, 10, 1, 2001, false).Runnable());
}

// A workspace kept from one distribution to the next holds what the last
// one left in its buffers; every distribution must come out as from a fresh
// one, whatever came before it: longer, shorter, or of another model.
TEST(Distribution, AKeptWorkspaceGivesWhatAFreshOneGives)
{
    const Model order[] = {
        Make(2, 10000, 1, 0, false), // the longest window
        Make(3, 3, 2, 0, false),     // a short one after it
        Make(3, 400, 400, 0, false), // many waits
        Make(1, 100, 30, 20, false), // no waits at all
        Make(2, 30, 2, 0, false),
    };
    DistributionWorkspace kept;
    for (const Model& m : order) {
        const ExactDistribution fresh = ExactDistributionOf(m);
        const ExactDistribution reused = ExactDistributionOf(m, kept);
        SCOPED_TRACE("model " + std::to_string(ModelNumber(m.Kind)) + ", N = " + std::to_string(m.BallCount) +
                     ", R = " + std::to_string(m.RedCount));
        EXPECT_EQ(reused.First, fresh.First);
        EXPECT_EQ(reused.Probabilities, fresh.Probabilities);
        EXPECT_EQ(reused.MassBelow, fresh.MassBelow);
        EXPECT_EQ(reused.TailAbove, fresh.TailAbove);
        EXPECT_EQ(reused.SupportHigh, fresh.SupportHigh);
    }
}

TEST(Distribution, BetweenAddsTheHeldChancesAndTheTails)
{
    const ExactDistribution d = ExactDistributionOf(Make(2, 4, 1, 0, false));
    EXPECT_NEAR(d.Between(2, 3), 3.0 / 16 + 9.0 / 64, 1e-15);
    // From 3 up: (3/4)^2.
    EXPECT_NEAR(d.Between(3, 1 << 30), 9.0 / 16, 1e-13);
    EXPECT_EQ(d.Between(3, 2), 0.0);
}

} // namespace
