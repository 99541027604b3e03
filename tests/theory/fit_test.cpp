// The chi-square test: the incomplete gamma function against the closed forms
// that exist for one and for even degrees of freedom, the merging of classes
// by hand, and the verdict on series drawn by the program's own experiments,
// from the model itself and from another one.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "simulation/drawing.h"
#include "simulation/generator.h"
#include "simulation/series.h"
#include "theory/fit.h"
#include "theory/theoryreport.h"
#include "test_models.h"

namespace {

// P(chi-square_df >= x) for even df: e^(-x/2) * sum_{k < df/2} (x/2)^k / k!.
long double EvenTail(double x, int df)
{
    long double term = 1, sum = 0;
    const long double h = x / 2.0L;
    for (int k = 0; k < df / 2; ++k) {
        if (k > 0)
            term *= h / k;
        sum += term;
    }
    return std::exp(-h) * sum;
}

TEST(IncompleteGamma, OneDegreeOfFreedomIsTheNormalTail)
{
    for (double x : {0.001, 0.1, 0.5, 1.0, 2.0, 3.84, 6.63, 10.83, 25.0, 60.0})
        EXPECT_NEAR(ChiSquareUpperTail(x, 1), std::erfc(std::sqrt(x / 2)), 1e-14 + 1e-12 * std::erfc(std::sqrt(x / 2)))
            << x;
}

TEST(IncompleteGamma, EvenDegreesOfFreedomAgainstTheFiniteSum)
{
    // Both branches: the series below x = a + 1 and the fraction above.
    for (int df : {2, 4, 6, 10, 30, 100, 400})
        for (double x : {0.01, 0.5, 1.0, 0.5 * df, df - 1.0, double(df), df + 3.0, 2.0 * df, 3.0 * df + 40}) {
            const double expected = static_cast<double>(EvenTail(x, df));
            EXPECT_NEAR(ChiSquareUpperTail(x, df), expected, 1e-13 + 1e-11 * expected) << df << " " << x;
            EXPECT_NEAR(RegularizedGammaP(df / 2.0, x / 2) + RegularizedGammaQ(df / 2.0, x / 2), 1.0, 1e-14);
        }
}

TEST(IncompleteGamma, EdgesOfTheRange)
{
    EXPECT_EQ(ChiSquareUpperTail(0.0, 3), 1.0);
    EXPECT_EQ(RegularizedGammaP(2.5, 0.0), 0.0);
    EXPECT_LT(ChiSquareUpperTail(2000.0, 5), 1e-300);
    // The 0.1 % points of the table every textbook has.
    EXPECT_NEAR(ChiSquareUpperTail(10.828, 1), 0.001, 2e-6);
    EXPECT_NEAR(ChiSquareUpperTail(20.515, 5), 0.001, 2e-6);
    EXPECT_NEAR(ChiSquareUpperTail(29.588, 10), 0.001, 2e-6);
}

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

// Two draws from 1 red of 2: 1/4, 1/2, 1/4.
TEST(ChiSquare, ThreeClassesOfFiveTenAndFive)
{
    const ExactDistribution d = ExactDistributionOf(Make(1, 2, 1, 2, false));
    const ChiSquareFit fit = ChiSquareTest(d, {{0, 4}, {1, 12}, {2, 4}}, 20);
    ASSERT_TRUE(fit.Possible);
    ASSERT_EQ(fit.Classes.size(), 3u);
    EXPECT_EQ(fit.Classes[0].Low, INT_MIN);
    EXPECT_EQ(fit.Classes[0].High, 0);
    EXPECT_EQ(fit.Classes[1].Low, 1);
    EXPECT_EQ(fit.Classes[1].High, 1);
    EXPECT_EQ(fit.Classes[2].Low, 2);
    EXPECT_EQ(fit.Classes[2].High, INT_MAX);
    EXPECT_NEAR(fit.Classes[0].Expected, 5, 1e-12);
    EXPECT_NEAR(fit.Classes[1].Expected, 10, 1e-12);
    // (4-5)^2/5 + (12-10)^2/10 + (4-5)^2/5 = 0.8 with 2 degrees: e^-0.4.
    EXPECT_NEAR(fit.Statistic, 0.8, 1e-12);
    EXPECT_EQ(fit.DegreesOfFreedom, 2);
    EXPECT_NEAR(fit.PValue, std::exp(-0.4), 1e-14);
}

TEST(ChiSquare, ClassesMergeUntilFiveAreExpectedAndTheRestJoinsTheLast)
{
    // Expected 3, 6, 3 for 12 runs: 3 + 6 closes the first class at 1; the
    // last 3 is too little and joins it, which leaves one class.
    const ExactDistribution d = ExactDistributionOf(Make(1, 2, 1, 2, false));
    const ChiSquareFit few = ChiSquareTest(d, {{0, 3}, {1, 6}, {2, 3}}, 12);
    EXPECT_FALSE(few.Possible);
    ASSERT_EQ(few.Classes.size(), 1u);
    EXPECT_NEAR(few.Classes[0].Expected, 12, 1e-12);

    // Geometric 1/2 with 20 runs: 10 at 1, 5 at 2, and 2.5 + 1.25 + ... = 5
    // from 3 up, a class of its own although its window ends.
    const ExactDistribution g = ExactDistributionOf(Make(2, 2, 1, 0, false));
    const ChiSquareFit fit = ChiSquareTest(g, {{2, 12}, {3, 8}}, 20);
    ASSERT_TRUE(fit.Possible);
    ASSERT_EQ(fit.Classes.size(), 3u);
    EXPECT_EQ(fit.Classes[1].Low, 2);
    EXPECT_EQ(fit.Classes[1].High, 2);
    EXPECT_EQ(fit.Classes[2].Low, 3);
    EXPECT_EQ(fit.Classes[2].High, INT_MAX);
    EXPECT_NEAR(fit.Classes[0].Expected, 10, 1e-9);
    EXPECT_NEAR(fit.Classes[1].Expected, 5, 1e-9);
    EXPECT_NEAR(fit.Classes[2].Expected, 5, 1e-9);
    EXPECT_EQ(fit.Classes[0].Observed, 0);
    EXPECT_EQ(fit.Classes[1].Observed, 12);
    EXPECT_EQ(fit.Classes[2].Observed, 8);
    // 100/10 + 49/5 + 9/5 = 21.6 with 2 degrees: e^-10.8.
    EXPECT_NEAR(fit.Statistic, 21.6, 1e-9);
    EXPECT_EQ(fit.DegreesOfFreedom, 2);
    EXPECT_NEAR(fit.PValue, std::exp(-10.8), 1e-15);

    // Three draws from 1 red of 2 and 24 runs: 3, 9, 9, 3. The first class
    // closes at 1 with 12, the next at 2 with 9, and the last 3 joins it.
    const ExactDistribution b = ExactDistributionOf(Make(1, 2, 1, 3, false));
    const ChiSquareFit two = ChiSquareTest(b, {{0, 6}, {1, 6}, {2, 6}, {3, 6}}, 24);
    ASSERT_TRUE(two.Possible);
    ASSERT_EQ(two.Classes.size(), 2u);
    EXPECT_EQ(two.Classes[0].High, 1);
    EXPECT_EQ(two.Classes[1].Low, 2);
    EXPECT_NEAR(two.Classes[1].Expected, 12, 1e-12);
    EXPECT_EQ(two.DegreesOfFreedom, 1);
    EXPECT_NEAR(two.Statistic, 0.0, 1e-12);
    EXPECT_NEAR(two.PValue, 1.0, 1e-12);
}

// Over given cells, such as the table's rows, a group is made of whole
// cells: three draws from 1 red of 2 (3, 9, 9 and 3 expected of 24).
TEST(ChiSquare, GroupsOfWholeCells)
{
    const ExactDistribution d = ExactDistributionOf(Make(1, 2, 1, 3, false));
    const std::vector<std::pair<int, int>> counts = {{0, 2}, {1, 10}, {2, 8}, {3, 4}};
    struct Case {
        const char* name;
        std::vector<FitClass> cells;
        std::vector<int> highs; // of the groups
        std::vector<double> expected;
    } cases[] = {
        {"one outcome a cell", {{INT_MIN, 0}, {1, 1}, {2, 2}, {3, INT_MAX}}, {1, INT_MAX}, {12, 12}},
        // 1 and 2 share a row: 3 + 18 closes the first group, the last 3
        // joins it, and one group is no test.
        {"a row of two", {{INT_MIN, 0}, {1, 2}, {3, INT_MAX}}, {INT_MAX}, {24}},
        {"all in one row", {{INT_MIN, INT_MAX}}, {INT_MAX}, {24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChiSquareFit fit = ChiSquareTestOver(d, c.cells, counts, 24);
        ASSERT_EQ(fit.Classes.size(), c.highs.size());
        int observed = 0;
        for (size_t i = 0; i < c.highs.size(); ++i) {
            EXPECT_EQ(fit.Classes[i].High, c.highs[i]);
            EXPECT_NEAR(fit.Classes[i].Expected, c.expected[i], 1e-12);
            observed += fit.Classes[i].Observed;
        }
        EXPECT_EQ(observed, 24);
        EXPECT_EQ(fit.Possible, c.highs.size() > 1);
    }
    // (12 - 12)^2 / 12 twice: the same statistic as outcome by outcome.
    const ChiSquareFit rows = ChiSquareTestOver(d, cases[0].cells, counts, 24);
    const ChiSquareFit outcomes = ChiSquareTest(d, counts, 24);
    EXPECT_EQ(rows.Classes.size(), outcomes.Classes.size());
    EXPECT_NEAR(rows.Statistic, outcomes.Statistic, 1e-12);
    EXPECT_NEAR(rows.Statistic, 0.0, 1e-12);
}

TEST(ChiSquare, AnImpossibleOutcomeCountsInTheNearestClass)
{
    // Without replacement 2 of 4 balls with 2 red: 1/6, 4/6, 1/6 on 0..2;
    // an outcome of 5 cannot happen and lands in the last class.
    const ExactDistribution d = ExactDistributionOf(Make(1, 4, 2, 2, true));
    const ChiSquareFit fit = ChiSquareTest(d, {{0, 5}, {1, 20}, {2, 0}, {5, 5}}, 30);
    ASSERT_TRUE(fit.Possible);
    EXPECT_EQ(fit.Classes.back().Observed, 5);
}

// ------------------------------------------- series of real experiments

struct SeriesCase {
    const char* name;
    Model drawn;  // the model the series is drawn from
    Model tested; // the model it is tested against
    bool rejected;            // at 0.1 %
};

int Experiment(const Model& model, Generator& generator)
{
    if (ModelNumber(model.Kind) == 1)
        return ExperimentModel1(model, generator);
    if (ModelNumber(model.Kind) == 2)
        return ExperimentModel2(model, generator);
    return ExperimentModel3(model, generator);
}

// clang-format off
const SeriesCase SeriesCases[] = {
    {"Model1With", Make(1, 100, 10, 20, false), Make(1, 100, 10, 20, false), false},
    {"Model1Without", Make(1, 100, 10, 20, true), Make(1, 100, 10, 20, true), false},
    {"Model2With", Make(2, 20, 3, 0, false), Make(2, 20, 3, 0, false), false},
    {"Model2Without", Make(2, 20, 3, 0, true), Make(2, 20, 3, 0, true), false},
    {"Model3With", Make(3, 30, 6, 0, false), Make(3, 30, 6, 0, false), false},
    {"Model3Without", Make(3, 30, 6, 0, true), Make(3, 30, 6, 0, true), false},
    {"Model3WithAllRed", Make(3, 200, 200, 0, false), Make(3, 200, 200, 0, false), false},
    // Another model: more red balls, the other replacement, the other count.
    {"MoreRedThanTested", Make(1, 100, 13, 20, false), Make(1, 100, 10, 20, false), true},
    {"WithTestedWithout", Make(1, 20, 10, 15, false), Make(1, 20, 10, 15, true), true},
    {"FirstRedAgainstAllRed", Make(2, 30, 1, 0, true), Make(3, 30, 2, 0, true), true},
    {"AllRedWithAgainstWithout", Make(3, 30, 6, 0, false), Make(3, 30, 6, 0, true), true},
};
// clang-format on

class FitOfDrawnSeries : public ::testing::TestWithParam<SeriesCase> { };

TEST_P(FitOfDrawnSeries, RejectedAtOneInAThousandOnlyForAnotherModel)
{
    const SeriesCase& c = GetParam();
    Generator generator(20261215u);
    std::vector<int> outcomes;
    for (int i = 0; i < MaxRuns; ++i)
        outcomes.push_back(Experiment(c.drawn, generator));
    const TheoryReport report = BuildTheoryReport(c.tested, Series::FromOutcomes(outcomes), true);
    ASSERT_TRUE(report.Valid);
    ASSERT_TRUE(report.Fit.Possible);
    if (c.rejected)
        EXPECT_LT(report.Fit.PValue, 0.001) << report.Fit.Statistic;
    else
        EXPECT_GE(report.Fit.PValue, 0.001) << report.Fit.Statistic;
}

INSTANTIATE_TEST_SUITE_P(Fit, FitOfDrawnSeries, ::testing::ValuesIn(SeriesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
