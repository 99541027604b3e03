// The counts of a series drawn from the binomial distribution: the inverse of
// the cumulative distribution at chosen uniforms, worked by hand for small n
// and from the chances by logarithms for large n; and many counts from a
// fixed seed against the distribution by chi-square, which the same counts
// fail against a neighbouring n or p.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binomialfit.h"
#include "coverage/binomialcounts.h"
#include "simulation/generator.h"

namespace {

struct InverseCase {
    const char* name;
    int n;
    double p;
    double u;
    int count;
};

// Bin(1, 0.3): P(X <= 0) = 0.7. Bin(2, 0.5): 0.25, 0.75. Bin(3, 0.2): 0.512,
// 0.896, 0.992. Bin(10, 0.5): P(X <= 4) = 386 / 1024, P(X <= 5) = 638 / 1024.
// Bin(2000, 0.00001): P(X = 0) = 0.99999^2000 = 0.98019858. A uniform on a
// cumulative chance belongs to the next count; p = 0 and 1 give 0 and n.
const InverseCase kInverse[] = {
    { "n1_u0", 1, 0.3, 0.0, 0 },
    { "n1_below_0_7", 1, 0.3, 0.6999999, 0 },
    { "n1_above_0_7", 1, 0.3, 0.7000001, 1 },
    { "n1_top", 1, 0.3, 0.9999999, 1 },
    { "n2_below_quarter", 2, 0.5, 0.2499999, 0 },
    { "n2_on_quarter", 2, 0.5, 0.25, 1 },
    { "n2_below_three_quarters", 2, 0.5, 0.7499999, 1 },
    { "n2_on_three_quarters", 2, 0.5, 0.75, 2 },
    { "n3_below_0_512", 3, 0.2, 0.5119, 0 },
    { "n3_above_0_512", 3, 0.2, 0.5121, 1 },
    { "n3_below_0_896", 3, 0.2, 0.8959, 1 },
    { "n3_above_0_896", 3, 0.2, 0.8961, 2 },
    { "n3_below_0_992", 3, 0.2, 0.9919, 2 },
    { "n3_above_0_992", 3, 0.2, 0.9921, 3 },
    { "n10_below_4", 10, 0.5, 386.0 / 1024 - 1e-9, 4 },
    { "n10_above_4", 10, 0.5, 386.0 / 1024 + 1e-9, 5 },
    { "n10_below_5", 10, 0.5, 638.0 / 1024 - 1e-9, 5 },
    { "n10_above_5", 10, 0.5, 638.0 / 1024 + 1e-9, 6 },
    { "n2000_tiny_p_below", 2000, 0.00001, 0.98019857, 0 },
    { "n2000_tiny_p_above", 2000, 0.00001, 0.98019858, 1 },
    { "p0_any_u", 50, 0.0, 0.9999999, 0 },
    { "p1_u0", 50, 1.0, 0.0, 50 },
    { "p1_any_u", 50, 1.0, 0.5, 50 },
};

void PrintTo(const InverseCase& c, std::ostream* os) { *os << c.name; }

class InverseAtChosenUniforms : public ::testing::TestWithParam<InverseCase> { };

TEST_P(InverseAtChosenUniforms, SmallestCountAboveTheUniform)
{
    const InverseCase& c = GetParam();
    EXPECT_EQ(BinomialCounts(c.n, c.p).CountAt(c.u), c.count);
}

INSTANTIATE_TEST_SUITE_P(Table, InverseAtChosenUniforms, ::testing::ValuesIn(kInverse),
    [](const auto& info) { return std::string(info.param.name); });

// Large n: just below each cumulative chance (from the chances by
// logarithms) the count is k, just above it k + 1, wherever a count has a
// chance of at least 1e-7; the cumulative chances match to 1e-10 all along.
TEST(InverseAtLargeN, StepsWhereTheCumulativeChancesAre)
{
    const struct {
        int n;
        double p;
    } settings[] = { { 2000, 0.3412 }, { 2000, 0.0017 }, { 1999, 0.9993 }, { 137, 0.5 } };
    for (const auto& s : settings) {
        const BinomialCounts counts(s.n, s.p);
        ASSERT_EQ(counts.Experiments(), s.n);
        const std::vector<double> chances = BinomialChancesFromLogs(s.n, s.p);
        double cumulative = 0;
        int steps = 0;
        for (int k = 0; k < s.n; ++k) {
            cumulative += chances[k];
            ASSERT_NEAR(counts.AtMost(k), cumulative, 1e-10) << "n = " << s.n << ", p = " << s.p << ", k = " << k;
            if (chances[k] < 1e-7 || chances[k + 1] < 1e-7)
                continue;
            EXPECT_EQ(counts.CountAt(cumulative - 1e-9), k) << "n = " << s.n << ", p = " << s.p;
            EXPECT_EQ(counts.CountAt(cumulative + 1e-9), k + 1) << "n = " << s.n << ", p = " << s.p;
            ++steps;
        }
        EXPECT_EQ(counts.AtMost(s.n), 1.0);
        EXPECT_GT(steps, 5) << "n = " << s.n << ", p = " << s.p;
    }
}

// Each draw takes one uniform of the generator, the next one.
TEST(DrawFromTheGenerator, OneUniformEach)
{
    const BinomialCounts counts(60, 0.41);
    Generator drawing(31337u), uniforms(31337u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(counts.Draw(drawing), counts.CountAt(uniforms.Uniform())) << i;
    EXPECT_EQ(drawing, uniforms);
}

struct FitCase {
    const char* name;
    int n;
    double p;
    // A neighbouring distribution that the same counts must not fit.
    int otherN;
    double otherP;
};

// Small and large n, p in the middle, near 0 and near 1; each against a
// neighbour a slip in n or p would give.
const FitCase kFits[] = {
    { "n1_p05_vs_p053", 1, 0.5, 1, 0.53 },
    { "n10_p03_vs_n11", 10, 0.3, 11, 0.3 },
    { "n10_p03_vs_n9", 10, 0.3, 9, 0.3 },
    { "n100_p005_vs_p0055", 100, 0.05, 100, 0.055 },
    { "n37_p097_vs_p096", 37, 0.97, 37, 0.96 },
    { "n2000_p03412_vs_p03446", 2000, 0.3412, 2000, 0.3446 },
    { "n2000_p03412_vs_n1990", 2000, 0.3412, 1990, 0.3412 },
    { "n2000_p00005_vs_p000055", 2000, 0.0005, 2000, 0.00055 },
    { "n2000_p0999_vs_p09985", 2000, 0.999, 2000, 0.9985 },
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CountsFitTheBinomial : public ::testing::TestWithParam<FitCase> { };

TEST_P(CountsFitTheBinomial, AndNotItsNeighbour)
{
    const FitCase& c = GetParam();
    constexpr int Draws = 20000;
    const BinomialCounts counts(c.n, c.p);
    Generator generator(20261215u);
    std::vector<int> drawn(static_cast<size_t>(std::max(c.n, c.otherN)) + 1, 0);
    for (int i = 0; i < Draws; ++i) {
        const int k = counts.Draw(generator);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, c.n);
        ++drawn[static_cast<size_t>(k)];
    }
    const ChiSquareFit fit = ChiSquare(drawn, BinomialChancesFromLogs(c.n, c.p));
    ASSERT_GE(fit.Degrees, 1);
    EXPECT_LT(fit.Statistic, GenerousBound(fit.Degrees)) << fit.Degrees << " degrees of freedom";
    const ChiSquareFit other = ChiSquare(drawn, BinomialChancesFromLogs(c.otherN, c.otherP));
    EXPECT_GT(other.Statistic, GenerousBound(other.Degrees)) << "the neighbour fits as well";
}

INSTANTIATE_TEST_SUITE_P(Table, CountsFitTheBinomial, ::testing::ValuesIn(kFits),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
