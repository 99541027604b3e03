// The relative frequency of an event and its exact band, and the critical
// values of the chi-square test, against values computed apart from the
// program: the binomial ranges from exact rational sums, the critical values
// from the incomplete gamma function at 30 digits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "theory/eventfrequency.h"
#include "theory/significance.h"

namespace {

struct RangeCase {
    int n;
    double p;
    int low, high;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << "n=" << c.n << " p=" << c.p; }

class CentralRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CentralRange, IsTheExactBinomialOne)
{
    const RangeCase& c = GetParam();
    const CountRange r = CentralBinomialRange(c.n, c.p);
    EXPECT_EQ(r.Low, c.low);
    EXPECT_EQ(r.High, c.high);
}

INSTANTIATE_TEST_SUITE_P(Table, CentralRange,
                         ::testing::Values(RangeCase{1, 0.5, 0, 1}, RangeCase{1, 0.01, 0, 0}, RangeCase{1, 0.99, 1, 1},
                                           RangeCase{2, 0.5, 0, 2}, RangeCase{10, 0.3, 0, 6},
                                           RangeCase{30, 0.001, 0, 1}, RangeCase{30, 0.999, 29, 30},
                                           RangeCase{40, 0.9, 32, 39}, RangeCase{100, 0.3, 21, 39},
                                           RangeCase{100, 0.5, 40, 60}, RangeCase{500, 0.01, 1, 10},
                                           RangeCase{500, 0.99, 490, 499}, RangeCase{2000, 0.0005, 0, 3},
                                           RangeCase{2000, 0.5, 956, 1044}, RangeCase{2000, 0.8254, 1617, 1684},
                                           // A certain and an impossible event stray nowhere.
                                           RangeCase{50, 0.0, 0, 0}, RangeCase{50, 1.0, 50, 50}));

TEST(CentralRanges, AreTheRangeOfEveryLengthInOrder)
{
    const std::vector<CountRange> ranges = CentralBinomialRanges(100, 0.3);
    ASSERT_EQ(ranges.size(), 100u);
    EXPECT_EQ(ranges[9].Low, 0);
    EXPECT_EQ(ranges[9].High, 6);
    EXPECT_EQ(ranges[99].Low, 21);
    EXPECT_EQ(ranges[99].High, 39);
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_LE(ranges[i].Low, ranges[i].High);
        EXPECT_LE(ranges[i].High, static_cast<int>(i) + 1);
    }
}

TEST(RunningShares, FollowTheEventExperimentByExperiment)
{
    const std::vector<double> shares = RunningShares({2, 5, 1, 3}, [](int x) { return x <= 2; });
    EXPECT_EQ(shares, (std::vector<double>{1.0, 0.5, 2.0 / 3.0, 0.5}));
    EXPECT_TRUE(RunningShares({}, [](int) { return true; }).empty());
}

struct CriticalCase {
    int df;
    double onePercent, fivePercent, tenPercent;
};

TEST(ChiSquareCritical, MatchesTheTableAtEveryLevel)
{
    const CriticalCase table[] = {
        {1, 6.63489660102122, 3.84145882069413, 2.70554345409541},
        {2, 9.21034037197618, 5.99146454710798, 4.60517018598809},
        {3, 11.3448667301444, 7.81472790325118, 6.25138863117032},
        {5, 15.086272469389, 11.0704976935164, 9.23635689978112},
        {10, 23.2092511589544, 18.3070380532751, 15.9871791721053},
        {30, 50.8921813115171, 43.7729718257422, 40.2560237387118},
        {100, 135.806723171027, 124.342113404004, 118.498003811062},
    };
    for (const CriticalCase& c : table) {
        EXPECT_NEAR(ChiSquareCritical(c.df, LevelShare(SignificanceLevel::OnePercent)), c.onePercent, 1e-9) << c.df;
        EXPECT_NEAR(ChiSquareCritical(c.df, LevelShare(SignificanceLevel::FivePercent)), c.fivePercent, 1e-9) << c.df;
        EXPECT_NEAR(ChiSquareCritical(c.df, LevelShare(SignificanceLevel::TenPercent)), c.tenPercent, 1e-9) << c.df;
    }
}

TEST(SignificanceLevel, NamesItsShare)
{
    EXPECT_EQ(LevelText(SignificanceLevel::OnePercent), "1 %");
    EXPECT_EQ(LevelText(DefaultSignificanceLevel), "5 %");
    EXPECT_EQ(LevelText(SignificanceLevel::TenPercent), "10 %");
}

} // namespace
