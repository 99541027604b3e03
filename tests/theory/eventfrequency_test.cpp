// The relative frequency of an event and its exact band, and the critical
// values of the chi-square test, against values computed apart from the
// program: the binomial ranges from exact rational sums, the critical values
// from the incomplete gamma function at 30 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "coverage/coveragetext.h"
#include "interval/interval.h"
#include "model/model.h"
#include "simulation/series.h"
#include "theory/distribution.h"
#include "theory/eventfrequency.h"
#include "theory/fit.h"
#include "theory/significance.h"
#include "theory/theoryreport.h"
#include "test_models.h"

namespace {

// One expected band: low and high are both counts inside it, so RangeCase{100, 0.5, 40, 60} says
// that 40 and 60 heads of 100 still belong to the band.
struct RangeCase {
    int n;
    double p;
    int low, high;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RangeCase; otherwise a failing case is printed as raw bytes instead of its n and p.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << "n=" << c.n << " p=" << c.p; }

class CentralRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CentralRange, IsTheExactBinomialOne)
{
    const RangeCase& c = GetParam();
    const CountRange r = CentralBinomialRange(c.n, c.p);
    EXPECT_EQ(r.Low, c.low);
    EXPECT_EQ(r.High, c.high);
}

// Each tail may hold at most 2.5 %, not both together 5 %: for n=30, p=0.001 the count 0 alone has
// 0.999^30 = 0.9704, which is under 0.975, so the band has to go on to 1. Swapping p for 1 - p
// mirrors a band: 1..10 of 500 at 0.01 becomes 490..499 at 0.99.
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
    // Element i is the band after i + 1 runs, so index 9 must agree with the table's case for 10
    // runs at 0.3 and index 99 with the one for 100.
    const std::vector<CountRange> ranges = CentralBinomialRanges(100, 0.3);
    ASSERT_EQ(ranges.size(), 100u);
    EXPECT_EQ(ranges[9].Low, 0);
    EXPECT_EQ(ranges[9].High, 6);
    EXPECT_EQ(ranges[99].Low, 21);
    EXPECT_EQ(ranges[99].High, 39);
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_LE(ranges[i].Low, ranges[i].High);
        // A count cannot exceed its number of runs; an upper end past i + 1 would mean that the
        // lengths are shifted by one.
        EXPECT_LE(ranges[i].High, static_cast<int>(i) + 1);
    }
}

TEST(RunningShares, FollowTheEventExperimentByExperiment)
{
    // The share after each run is the hits so far over the runs so far: 2 hits (1/1), 5 misses
    // (1/2), 1 hits (2/3), 3 misses (2/4).
    const std::vector<double> shares = RunningShares({2, 5, 1, 3}, [](int x) { return x <= 2; });
    // Compared bit for bit, so each share has to be one division of two counts; a mean updated
    // step by step could differ in the last bit.
    EXPECT_EQ(shares, (std::vector<double>{1.0, 0.5, 2.0 / 3.0, 0.5}));
    EXPECT_TRUE(RunningShares({}, [](int) { return true; }).empty());
}

// A row holds the points that chi-square exceeds with the chance 1 %, 5 % and 10 % at df degrees
// of freedom, so the numbers fall from left to right.
struct CriticalCase {
    int df;
    double onePercent, fivePercent, tenPercent;
};

TEST(ChiSquareCritical, MatchesTheTableAtEveryLevel)
{
    // The row for two degrees can be checked by hand, since the upper tail there is e^(-x/2): -2
    // ln 0.05 = 5.99146.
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
        // The table's numbers carry at least twelve decimals, so a tolerance of 1e-9 measures the
        // computed root and not the rounding of the table.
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

TEST(SignificanceLevel, RememberedAsItsPerCent)
{
    // Every level must survive being stored as a number and read back, also one added to the list
    // later.
    for (SignificanceLevel level : SignificanceLevels)
        EXPECT_EQ(LevelOfPercent(LevelPercent(level)), level);
    // The stored number is the per cent itself and not the level's place in the list, which would
    // be 2 here.
    EXPECT_EQ(LevelPercent(SignificanceLevel::TenPercent), 10);
    // Nothing remembered yet, or a number from elsewhere: the default.
    EXPECT_EQ(LevelOfPercent(0), DefaultSignificanceLevel);
    EXPECT_EQ(LevelOfPercent(7), DefaultSignificanceLevel);
}

// ------------------------------------------------ the event in a series

struct SeriesEventCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::vector<int> outcomes;
    CoverageEvent event;
    int count;
    // May be shorter than the series: only these leading shares are compared one by one, and the
    // last share is checked against count / runs.
    std::vector<double> firstShares;
    CountRange bandAtEnd;     // of Bin(runs, chance), summed in fractions
    // In whole ten-thousandths, so that they compare exactly: 1941 stands for 0.1941 and 10000 for
    // 1.
    int lower, upper;         // the exact interval in ten-thousandths, from fractions
    // Whether the interval contains the exact chance, and whether the final count lies in
    // bandAtEnd; these are separate questions, one about the series' interval and one about the
    // model's band.
    bool holds, withinBand;
};

void PrintTo(const SeriesEventCase& c, std::ostream* os) { *os << c.name; }

// The first red of 1 in 2 with replacement: "højst 1" has the chance 1/2.
// clang-format off
const SeriesEventCase SeriesEventCases[] = {
    {"ThreeOfFour", {1, 2, 1, 1}, {CoverageEventKind::AtMost, 1}, 3, {1.0, 0.5, 2.0 / 3, 0.75},
     {0, 4}, 1941, 9937, true, true},
    // None in 20: the interval 0 .. 1 - 0.025^(1/20) misses 1/2, and 0 lies
    // below the band 6..14.
    {"NoneOfTwenty", std::vector<int>(20, 2), {CoverageEventKind::AtMost, 1}, 0, {0.0, 0.0},
     {6, 14}, 0, 1684, false, false},
    // "mindst 2" is the same chance: 2 of 2.
    {"AtLeastTwo", {3, 2}, {CoverageEventKind::AtLeast, 2}, 2, {1.0, 1.0}, {0, 2}, 1581, 10000, true, true},
};
// clang-format on

class SeriesEvent : public ::testing::TestWithParam<SeriesEventCase> {};

TEST_P(SeriesEvent, FrequencyBandAndTheIntervalDialogsInterval)
{
    const SeriesEventCase& c = GetParam();
    // The first red comes at 1 with the chance 1/2, and so does "2 or later"; that is why one
    // expected chance of 0.5 serves both kinds of event.
    const ExactDistribution d = ExactDistributionOf(Box(2, 2, 1, 0, false, "code"));
    const int runs = static_cast<int>(c.outcomes.size());
    // The band may run on past the series: four outcomes give four shares but ten bands, while
    // twenty outcomes give twenty of each.
    const EventFrequency f = EventFrequencyOf(c.event, d, c.outcomes, std::max(runs, 10));
    EXPECT_DOUBLE_EQ(f.Chance, 0.5);
    EXPECT_EQ(f.Runs, runs);
    EXPECT_EQ(f.Count, c.count);
    // ASSERT ends the test here, as the loop and back() below would read outside a vector that is
    // too short.
    ASSERT_EQ(f.Shares.size(), c.outcomes.size());
    for (size_t i = 0; i < c.firstShares.size(); ++i)
        EXPECT_DOUBLE_EQ(f.Shares[i], c.firstShares[i]) << i;
    EXPECT_DOUBLE_EQ(f.Shares.back(), static_cast<double>(c.count) / runs);
    ASSERT_EQ(f.Band.size(), static_cast<size_t>(std::max(runs, 10)));
    // The band of the whole series stands at runs - 1, because the first element belongs to a
    // single run.
    EXPECT_EQ(f.Band[static_cast<size_t>(runs - 1)].Low, c.bandAtEnd.Low);
    EXPECT_EQ(f.Band[static_cast<size_t>(runs - 1)].High, c.bandAtEnd.High);
    // At the ends the limits have closed forms: 0 of 20 gives 1 - 0.025^(1/20) = 0.1684 as upper
    // limit, and 2 of 2 gives 0.025^(1/2) = 0.1581 as lower limit.
    EXPECT_EQ(f.Interval.Lower, c.lower);
    EXPECT_EQ(f.Interval.Upper, c.upper);
    // Shown as the interval dialog shows it.
    const IntervalResult dialog = ComputeInterval(runs, c.count);
    EXPECT_EQ(ShownLimitText(f.Interval.Lower), dialog.LowerText);
    EXPECT_EQ(ShownLimitText(f.Interval.Upper), dialog.UpperText);
    EXPECT_EQ(f.IntervalHoldsChance, c.holds);
    EXPECT_EQ(f.WithinBand(), c.withinBand);
}

INSTANTIATE_TEST_SUITE_P(Table, SeriesEvent, ::testing::ValuesIn(SeriesEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventFrequency, WithoutASeriesTheBandAlone)
{
    const ExactDistribution d = ExactDistributionOf(Box(2, 2, 1, 0, false, "code"));
    // With no outcomes the last argument alone decides the length of the band, and its end must
    // equal the table's band for 2000 runs at 0.5.
    const EventFrequency f = EventFrequencyOf({CoverageEventKind::AtMost, 1}, d, {}, 2000);
    EXPECT_EQ(f.Runs, 0);
    EXPECT_TRUE(f.Shares.empty());
    ASSERT_EQ(f.Band.size(), 2000u);
    EXPECT_EQ(f.Band[1999].Low, 956);
    EXPECT_EQ(f.Band[1999].High, 1044);
    // No runs also answer false, so false means "outside" only when Runs is above 0.
    EXPECT_FALSE(f.WithinBand());
}

// A model and the smallest outcome whose cumulative chance reaches one half.
struct MedianCase {
    const char* name;
    Model model;
    int median;
};

// The smallest x with P(X <= x) >= 1/2, from each model's formula.
// clang-format off
const MedianCase MedianCases[] = {
    // 1/4, 1/2, 1/4: P(X <= 1) = 3/4.
    {"TwoDraws", Box(1, 2, 1, 2, false, "code"), 1},
    // Bin(20, 0.3): P(X <= 5) = 0.416, P(X <= 6) = 0.608.
    {"Binomial", Box(1, 100, 30, 20, false, "code"), 6},
    // The last of 2 red among 10: C(k, 2) / 45 reaches 1/2 at 8 (28 / 45).
    {"LastOfTwoRed", Box(3, 10, 2, 0, true, "code"), 8},
    // The first of 2 red among 20: P(X > k) = (20 - k)(19 - k) / 380 is
    // 182 / 380 at 6, 210 / 380 at 5.
    {"FirstRedWithoutReplacement", Box(2, 20, 2, 0, true, "code"), 6},
    // Geometric 1/10000: 1 - 0.9999^k reaches 1/2 past k = 6931.1.
    {"LongGeometricTail", Box(2, 10000, 1, 0, false, "code"), 6932},
};
// clang-format on

class MedianEventOf : public ::testing::TestWithParam<MedianCase> {};

TEST_P(MedianEventOf, IsAtMostTheMedian)
{
    const MedianCase& c = GetParam();
    // The median is found from the distribution alone; no series takes part, so the default event
    // is the same for all series of one model.
    const CoverageEvent event = MedianEvent(ExactDistributionOf(c.model));
    EXPECT_EQ(event.Kind, CoverageEventKind::AtMost);
    EXPECT_EQ(event.X, c.median);
}

INSTANTIATE_TEST_SUITE_P(Table, MedianEventOf, ::testing::ValuesIn(MedianCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------ the report's choices

// Five draws from 3 red of 10 with replacement; "mindst 2" has the chance
// 1 - 0.7^5 - 5 * 0.3 * 0.7^4 = 0.47178.
TEST(TheoryChoices, TheEventAndTheLevelGoIntoTheReport)
{
    // Five draws give outcomes 0..5, and the series made below stays inside that range.
    const Model model = Box(1, 10, 3, 5, false, "code");
    std::vector<int> outcomes;
    // A fixed pattern instead of a generator: i * 7 modulo 11 runs through all of 0..10, so of
    // eleven outcomes in a row four are 1, four are 2 and three lie in 3..5.
    for (int i = 0; i < 200; ++i)
        outcomes.push_back((i * 7) % 11 < 4 ? 1 : (i * 7) % 11 < 8 ? 2 : (i % 3) + 3);
    const Series series = Series::FromOutcomes(outcomes);

    const TheoryReport plain = BuildTheoryReport(model, series, true);
    EXPECT_EQ(plain.Level, DefaultSignificanceLevel);
    EXPECT_EQ(plain.Event.Event.Kind, CoverageEventKind::AtMost);
    EXPECT_EQ(plain.Event.Event.X, MedianEvent(plain.Exact).X);
    ASSERT_TRUE(plain.Fit.Possible);
    // The critical value is checked backwards, by putting it into the upper tail with the fit's
    // own degrees of freedom, so the test need not know how the classes were merged.
    EXPECT_NEAR(ChiSquareUpperTail(plain.Critical, plain.Fit.DegreesOfFreedom), 0.05, 1e-12);

    TheoryChoices choices;
    choices.Event = CoverageEvent{CoverageEventKind::AtLeast, 2};
    choices.Level = SignificanceLevel::TenPercent;
    const TheoryReport chosen = BuildTheoryReport(model, series, true, choices);
    EXPECT_EQ(chosen.Level, SignificanceLevel::TenPercent);
    EXPECT_NEAR(ChiSquareUpperTail(chosen.Critical, chosen.Fit.DegreesOfFreedom), 0.10, 1e-12);
    EXPECT_NEAR(chosen.Event.Chance, 0.47178, 1e-12);
    EXPECT_EQ(chosen.Event.Count, static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(),
                                                                 [](int x) { return x >= 2; })));
    // With a series there is one band for each of its 200 experiments; the 2000 further down is
    // the length used when there is none.
    EXPECT_EQ(chosen.Event.Band.size(), 200u);

    // Another event or level changes that part alone.
    TheoryReport changed = plain;
    // Both setters work on the same copy one after the other, and the result must equal a report
    // built with the two choices from the start.
    SetEvent(changed, {CoverageEventKind::AtLeast, 2});
    SetTestLevel(changed, SignificanceLevel::TenPercent);
    EXPECT_EQ(changed.Event.Count, chosen.Event.Count);
    EXPECT_EQ(changed.Event.Shares, chosen.Event.Shares);
    EXPECT_DOUBLE_EQ(changed.Critical, chosen.Critical);
    // The level moves the critical value but not the statistic, which depends on the outcomes and
    // the model alone.
    EXPECT_DOUBLE_EQ(changed.Fit.Statistic, plain.Fit.Statistic);
    EXPECT_EQ(changed.Outcomes, plain.Outcomes);

    // Without a series the event has its chance and band over 1..2000.
    const TheoryReport alone = BuildTheoryReport(model, Series(), false, choices);
    EXPECT_NEAR(alone.Event.Chance, 0.47178, 1e-12);
    EXPECT_EQ(alone.Event.Runs, 0);
    EXPECT_EQ(alone.Event.Band.size(), 2000u);
    // Without a series no test is made, and the critical value stays 0.
    EXPECT_EQ(alone.Critical, 0);
}

} // namespace
