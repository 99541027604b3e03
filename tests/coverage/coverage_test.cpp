// The coverage run and the exact coverage. The exact coverage is checked
// against a sum over every count, with every interval computed by the
// interval dialog's own routine and the binomial chances built here on their
// own; a run against counts drawn again here from a generator of the same
// seed, one uniform a series; and the counts of many runs against the
// binomial distribution of the event's true chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "binomialfit.h"
#include "coverage/coverage.h"
#include "coverage/coveragetext.h"
#include "interval/interval.h"
#include "model/model.h"
#include "simulation/generator.h"
#include "theory/distribution.h"
#include "test_models.h"

namespace {

// ---------------------------------------------------------------------------
// Independent pieces

// A limit text of the interval in ten-thousandths: "0.0865" is 865.
int TenThousandths(const std::string& text)
{
    const size_t point = text.find('.');
    return std::stoi(text.substr(0, point)) * 10000 + std::stoi(text.substr(point + 1));
}

// The interval of every count 0..n as the interval dialog computes and shows it.
struct AllIntervals {
    std::vector<int> lower, upper;
};

// The intervals of every count for each n asked, each n computed once.
class IntervalsOfEveryCount {
public:
    const AllIntervals& Of(int n)
    {
        auto found = m_computed.find(n);
        if (found != m_computed.end())
            return found->second;
        AllIntervals all;
        for (int x = 0; x <= n; ++x) {
            const IntervalResult r = ComputeInterval(n, x);
            EXPECT_TRUE(r.Computed) << n << " / " << x;
            all.lower.push_back(TenThousandths(r.LowerText));
            all.upper.push_back(TenThousandths(r.UpperText));
        }
        return m_computed.emplace(n, all).first->second;
    }

private:
    std::map<int, AllIntervals> m_computed;
};

// Bin(n, p) from the ratios of neighbouring chances, out from the mode, in
// long double and scaled to sum 1.
std::vector<long double> BinomialChances(int n, long double p)
{
    std::vector<long double> w(static_cast<size_t>(n) + 1, 0);
    const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * p)), 0, n);
    w[mode] = 1;
    for (int k = mode + 1; k <= n; ++k)
        w[k] = w[k - 1] * (n - k + 1) / k * p / (1 - p);
    for (int k = mode - 1; k >= 0; --k)
        w[k] = w[k + 1] * (k + 1) / (n - k) * (1 - p) / p;
    long double sum = 0;
    for (long double v : w)
        sum += v;
    for (long double& v : w)
        v /= sum;
    return w;
}

// The coverage summed over every count whose interval holds p.
long double BruteForceCoverage(IntervalsOfEveryCount& intervals, int n, double p)
{
    const AllIntervals& all = intervals.Of(n);
    const std::vector<long double> chance = BinomialChances(n, p);
    const long double scaled = static_cast<long double>(p) * 10000;
    long double sum = 0;
    for (int x = 0; x <= n; ++x)
        if (all.lower[x] <= scaled && scaled <= all.upper[x])
            sum += chance[x];
    return sum;
}

// The count whose cumulative chance first passes u, from the chances built
// here: the inverse of the cumulative distribution, written out.
int CountFromUniform(const std::vector<long double>& chances, double u)
{
    long double cumulative = 0;
    for (size_t k = 0; k < chances.size(); ++k) {
        cumulative += chances[k];
        if (u < cumulative)
            return static_cast<int>(k);
    }
    return static_cast<int>(chances.size()) - 1;
}

Model MakeModel(int model, int N, int R, int n, bool noReplacement)
{
    Model m;
    m.Kind = KindNumbered(model);
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    m.Code = "Zorvel" + std::to_string(model);
    return m;
}

std::vector<int> Counts(const CoverageRun& run)
{
    std::vector<int> counts;
    for (const CoverageSeries& s : run.Series)
        counts.push_back(s.Count);
    return counts;
}

// ---------------------------------------------------------------------------
// The exact coverage

struct CoverageCase {
    const char* name;
    int n;
    double p;
};

// Small n, where the discreteness shows most; p near 0 and 1, where the
// closed forms decide; the largest n of a run.
const CoverageCase kCoverage[] = {
    { "n1_p05", 1, 0.50003 },
    { "n1_p_above_closed_form", 1, 0.97517 },
    { "n2_p02", 2, 0.20011 },
    { "n5_p001", 5, 0.010037 },
    { "n10_p03", 10, 0.30013 },
    { "n10_p097", 10, 0.97003 },
    { "n37_p061", 37, 0.61007 },
    { "n100_p00013", 100, 0.000137 },
    { "n100_p03412", 100, 0.341217 },
    { "n100_p09997", 100, 0.999713 },
    { "n250_p012", 250, 0.123457 },
    { "n1000_p00071", 1000, 0.000713 },
    { "n2000_p000001", 2000, 0.0000107 },
    { "n2000_p00017", 2000, 0.0017137 },
    { "n2000_p03412", 2000, 0.341217 },
    { "n2000_p05", 2000, 0.500037 },
    { "n2000_p0999", 2000, 0.999037 },
    { "n2000_p099999", 2000, 0.9999893 },
};

void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class ExactCoverageRow : public ::testing::TestWithParam<CoverageCase> { };

TEST_P(ExactCoverageRow, MatchesTheSumOverEveryCountAndIsAtLeast95)
{
    const CoverageCase& c = GetParam();
    // The sum here reads the limits as plain decimals; a p on a grid value
    // would test the rule for the ends instead of the sum.
    const double scaled = c.p * 10000;
    ASSERT_GT(std::fabs(scaled - std::round(scaled)), 1e-6) << "p lies on the grid";

    IntervalsOfEveryCount intervals;
    const long double brute = BruteForceCoverage(intervals, c.n, c.p);
    const double exact = ExactCoverage(c.n, c.p);
    EXPECT_NEAR(exact, static_cast<double>(brute), 1e-12);
    EXPECT_GE(exact, 0.95);
    EXPECT_LE(exact, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactCoverageRow, ::testing::ValuesIn(kCoverage),
    [](const auto& info) { return std::string(info.param.name); });

// The bisection assumes that both limits grow with the count, so that the
// counts whose interval holds p form one run. Every count of every n up to
// 150, and of the larger n of the table, around the table's bounds at 1045
// and the largest n of a run.
TEST(ExactCoverageAssumption, LimitsGrowWithTheCount)
{
    std::vector<int> ns;
    for (int n = 1; n <= 150; ++n)
        ns.push_back(n);
    for (int n : { 250, 1000, 1044, 1045, 1999, 2000 })
        ns.push_back(n);
    IntervalsOfEveryCount intervals;
    for (int n : ns) {
        const AllIntervals& all = intervals.Of(n);
        EXPECT_EQ(all.lower[0], 0) << n;
        EXPECT_EQ(all.upper[n], 10000) << n;
        for (int x = 1; x <= n; ++x) {
            ASSERT_LE(all.lower[x - 1], all.lower[x]) << "lower limit falls at n = " << n << ", x = " << x;
            ASSERT_LE(all.upper[x - 1], all.upper[x]) << "upper limit falls at n = " << n << ", x = " << x;
        }
    }
}

// A sweep of p for small n against the sum over every count: the ends of
// the held counts move with p, and a bisection that is off by one count
// shows up as a whole binomial chance.
TEST(ExactCoverageSweep, SmallNAgainstTheSumOverEveryCount)
{
    IntervalsOfEveryCount intervals;
    for (int n : { 1, 2, 3, 7, 20, 64 }) {
        for (int i = 0; i < 400; ++i) {
            const double p = (i + 0.4321) / 400;
            ASSERT_NEAR(ExactCoverage(n, p), static_cast<double>(BruteForceCoverage(intervals, n, p)), 1e-12)
                << "n = " << n << ", p = " << p;
        }
    }
}

// The ends belong to the interval, read as the decimals shown; p within
// 1e-12 of a limit is on it.
struct HoldsCase {
    const char* name;
    ShownInterval interval;
    double p;
    bool holds;
};

const HoldsCase kHolds[] = {
    { "inside", { 865, 4911 }, 0.3, true },
    { "on_lower", { 5000, 6000 }, 0.5, true },
    { "just_below_lower", { 5000, 6000 }, 0.5 - 1e-9, false },
    { "on_upper", { 4000, 5000 }, 0.5, true },
    { "just_above_upper", { 4000, 5000 }, 0.5 + 1e-9, false },
    // The double nearest 0.0007 lies below 7 / 10000 and the one nearest
    // 0.0001 above 1 / 10000; a chance summed from parts, as p is, is a few
    // units of the last place off its decimal. All count as on the limit.
    { "grid_chance_below_its_decimal", { 7, 100 }, 7 / 10000.0, true },
    { "grid_chance_above_its_decimal", { 0, 1 }, 1 / 10000.0, true },
    { "summed_chance_above_its_decimal", { 2000, 3000 }, 0.1 + 0.2, true },
    { "summed_chance_below_its_decimal", { 1000, 2000 }, 1 - 0.9, true },
    { "zero_from_zero", { 0, 18 }, 0.0, true },
    { "zero_past_lower", { 1, 18 }, 0.0, false },
    { "one_to_one", { 9982, 10000 }, 1.0, true },
    { "one_past_upper", { 9982, 9999 }, 1.0, false },
};

void PrintTo(const HoldsCase& c, std::ostream* os) { *os << c.name; }

class IntervalHoldsRule : public ::testing::TestWithParam<HoldsCase> { };

TEST_P(IntervalHoldsRule, EndsIncluded)
{
    const HoldsCase& c = GetParam();
    EXPECT_EQ(IntervalHolds(c.interval, c.p), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Rule, IntervalHoldsRule, ::testing::ValuesIn(kHolds),
    [](const auto& info) { return std::string(info.param.name); });

// At p = 0 every count is 0 and its interval starts at 0; at p = 1 every
// count is n and its interval ends at 1.
TEST(ExactCoverageAtTheBounds, CertainCounts)
{
    for (int n : { 1, 10, 2000 }) {
        EXPECT_EQ(ExactCoverage(n, 0.0), 1.0) << n;
        EXPECT_EQ(ExactCoverage(n, 1.0), 1.0) << n;
    }
}

// ---------------------------------------------------------------------------
// The event's chance

struct ChanceCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    CoverageEventKind kind;
    int x;
    double p;
};

// Worked by hand: Bin(5, 0.3): 0.7^5 + 5 * 0.3 * 0.7^4; Hyp(10, 3, 5):
// C(7, 5) / C(10, 5) = 21 / 252; the first red one of 3 in 10 with
// replacement comes at the 4th draw or later with 0.7^3; without
// replacement P(X >= 4) = (7 * 6 * 5) / (10 * 9 * 8). Then the bounds: an
// outcome that cannot happen and one that always does, bounded or not.
const ChanceCase kChances[] = {
    { "binomial_at_most_1", 1, 10, 3, 5, false, CoverageEventKind::AtMost, 1, 0.52822 },
    { "binomial_at_least_2", 1, 10, 3, 5, false, CoverageEventKind::AtLeast, 2, 0.47178 },
    { "hypergeometric_at_most_0", 1, 10, 3, 5, true, CoverageEventKind::AtMost, 0, 21.0 / 252 },
    { "geometric_at_least_4", 2, 10, 3, 0, false, CoverageEventKind::AtLeast, 4, 0.343 },
    { "first_red_without_at_least_4", 2, 10, 3, 0, true, CoverageEventKind::AtLeast, 4, 210.0 / 720 },
    { "at_most_below_support", 1, 100, 30, 20, true, CoverageEventKind::AtMost, -1, 0.0 },
    { "at_most_top_of_support", 1, 100, 30, 20, true, CoverageEventKind::AtMost, 20, 1.0 },
    { "at_least_bottom_of_support", 1, 100, 30, 20, true, CoverageEventKind::AtLeast, 0, 1.0 },
    { "at_least_above_support", 1, 100, 30, 20, true, CoverageEventKind::AtLeast, 21, 0.0 },
    { "all_red_at_most_below_n", 1, 10, 10, 5, false, CoverageEventKind::AtMost, 4, 0.0 },
    { "unbounded_at_least_first", 2, 100, 3, 0, false, CoverageEventKind::AtLeast, 1, 1.0 },
    { "unbounded_at_most_zero", 3, 100, 3, 0, false, CoverageEventKind::AtMost, 2, 0.0 },
};

void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }

class EventChanceRow : public ::testing::TestWithParam<ChanceCase> { };

TEST_P(EventChanceRow, FromTheExactDistribution)
{
    const ChanceCase& c = GetParam();
    const double p = EventChance({ c.kind, c.x }, MakeModel(c.model, c.N, c.R, c.n, c.noReplacement));
    if (c.p == 0 || c.p == 1)
        EXPECT_EQ(p, c.p); // exactly: nothing is drawn then
    else
        EXPECT_NEAR(p, c.p, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, EventChanceRow, ::testing::ValuesIn(kChances),
    [](const auto& info) { return std::string(info.param.name); });

// "højst x" and "mindst x + 1" split every distribution, and a small upper
// tail of an unbounded one keeps its own digits.
TEST(EventChanceComplement, AtMostAndAtLeastNextSumToOne)
{
    const Model models[] = {
        MakeModel(1, 100, 30, 20, true),
        MakeModel(2, 100, 3, 0, false),
        MakeModel(3, 20, 4, 0, false),
    };
    for (const Model& m : models) {
        for (int x = 0; x <= 120; x += 3) {
            const double atMost = EventChance({ CoverageEventKind::AtMost, x }, m);
            const double atLeast = EventChance({ CoverageEventKind::AtLeast, x + 1 }, m);
            EXPECT_NEAR(atMost + atLeast, 1.0, 1e-12) << "model " << ModelNumber(m.Kind) << ", x = " << x;
        }
    }
    // The first red one of 3 in 100 with replacement comes after draw 1000
    // with 0.97^1000 = 6.0e-14.
    const double tail = EventChance({ CoverageEventKind::AtLeast, 1001 }, MakeModel(2, 100, 3, 0, false));
    EXPECT_NEAR(tail / std::pow(0.97, 1000), 1.0, 1e-6);
}

// The median the window starts from: the first outcome whose P(X <= k), as
// AtMost gives it, reaches 1/2, found by trying every outcome from the
// bottom of the support up.
TEST(MedianOutcomeOfTheDistribution, FirstOutcomeWhereAtMostReachesAHalf)
{
    const Model models[] = {
        MakeModel(1, 100, 30, 20, true), // hypergeometric
        MakeModel(1, 10, 3, 5, false), // binomial
        MakeModel(1, 10, 10, 5, false), // every ball red: always 5
        MakeModel(2, 100, 3, 0, false), // geometric, unbounded
        MakeModel(2, 50, 5, 0, true),
        MakeModel(3, 20, 4, 0, false), // sum of waits, unbounded
        MakeModel(3, 12, 3, 0, true),
        MakeModel(3, 10, 5, 0, true), // P(X <= 9) is exactly 1/2
        MakeModel(3, 1000, 1000, 0, false),
    };
    for (const Model& m : models) {
        const ExactDistribution d = ExactDistributionOf(m);
        int expected = d.SupportLow;
        while (expected < d.Last() && d.AtMost(expected) < 0.5)
            ++expected;
        EXPECT_EQ(MedianOutcome(d), expected) << "model " << ModelNumber(m.Kind) << " N = " << m.BallCount << " R = " << m.RedCount;
    }
    // Worked by hand: Bin(5, 0.3) has P(X <= 0) = 0.16807 and P(X <= 1) =
    // 0.52822; with every ball red all five drawn are red.
    EXPECT_EQ(MedianOutcome(ExactDistributionOf(MakeModel(1, 10, 3, 5, false))), 1);
    EXPECT_EQ(MedianOutcome(ExactDistributionOf(MakeModel(1, 10, 10, 5, false))), 5);
}

// The limit a new model keeps: one whose "højst" and "mindst" both show a
// chance above 0.0000 (from 0.00005), else the model's median. Worked by
// hand: 13 or more red of 20 drawn from 30 of 100 has 0.00031, 16 or more
// 2.6e-7; the first red one with chance 0.2 comes at draw 40 or later with
// 0.8^39 = 0.00017, at 50 or later with 0.8^49 = 1.8e-5, never at 0; no red
// one among 200 drawn with chance 0.3 has 0.7^200. The medians: 6 red of
// 20 drawn, the first red one by the 4th draw (1 - 0.8^4 = 0.59), 60 red
// of 200 drawn.
struct LimitCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    std::optional<int> kept;
    int limit;
};

const LimitCase kLimits[] = {
    { "nothing_kept", 1, 100, 30, 20, true, std::nullopt, 6 },
    { "kept_inside", 1, 100, 30, 20, true, 3, 3 },
    { "kept_at_the_bottom", 1, 100, 30, 20, true, 0, 0 },
    { "kept_far_up", 1, 100, 30, 20, true, 13, 13 },
    { "possible_but_too_far_up", 1, 100, 30, 20, true, 16, 6 },
    { "beyond_the_top", 1, 100, 30, 20, true, 150, 6 },
    { "unbounded_far_out_kept", 2, 10, 2, 0, false, 40, 40 },
    { "unbounded_too_far_out", 2, 10, 2, 0, false, 50, 4 },
    { "unbounded_beyond_any_chance", 2, 10, 2, 0, false, 1000, 4 },
    { "below_the_first_draw", 2, 10, 2, 0, false, 0, 4 },
    { "possible_but_never_seen", 1, 10, 3, 200, false, 0, 60 },
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitForModelRow : public ::testing::TestWithParam<LimitCase> { };

TEST_P(LimitForModelRow, KeptWhileTheModelGivesItToBeSeen)
{
    const LimitCase& c = GetParam();
    EXPECT_EQ(LimitForModel(c.kept, ExactDistributionOf(MakeModel(c.model, c.N, c.R, c.n, c.noReplacement))), c.limit);
}

INSTANTIATE_TEST_SUITE_P(Table, LimitForModelRow, ::testing::ValuesIn(kLimits),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The window's fields

struct FieldsCheckCase {
    const char* name;
    CoverageFieldTexts typed;
    CoverageField refused;
    const char* caption;
};

const FieldsCheckCase kFieldChecks[] = {
    { "AllRead", { "3", "2000", "1000" }, CoverageField::None, "" },
    { "LimitZeroIsAnEvent", { "0", "1", "1" }, CoverageField::None, "" },
    { "EmptyLimit", { "", "100", "100" }, CoverageField::Limit, "Fejl i hændelsen" },
    { "LimitBeyondWholeNumbers", { "2147483648", "100", "100" }, CoverageField::Limit, "Fejl i hændelsen" },
    { "NoExperiments", { "3", "0", "100" }, CoverageField::Experiments, "Fejl i antal eksperimenter" },
    { "TooManyExperiments", { "3", "2001", "100" }, CoverageField::Experiments, "Fejl i antal eksperimenter" },
    { "NoSeries", { "3", "100", "0" }, CoverageField::Series, "Fejl i antal serier" },
    { "TooManySeries", { "3", "100", "1001" }, CoverageField::Series, "Fejl i antal serier" },
    { "FirstRefusedFieldIsNamed", { "x", "0", "0" }, CoverageField::Limit, "Fejl i hændelsen" },
};

class FieldsCheckRow : public ::testing::TestWithParam<FieldsCheckCase> { };

TEST_P(FieldsCheckRow, RefusesTheFirstFieldOutOfItsRange)
{
    const FieldsCheckCase& c = GetParam();
    const CoverageFieldsCheck check = CheckCoverageFields(c.typed);
    EXPECT_EQ(check.Refused, c.refused);
    EXPECT_EQ(check.Caption, c.caption);
    if (c.refused == CoverageField::None) {
        EXPECT_EQ(std::to_string(check.X), c.typed.Limit);
        EXPECT_EQ(std::to_string(check.Experiments), c.typed.Experiments);
        EXPECT_EQ(std::to_string(check.Series), c.typed.Series);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FieldsCheckRow, ::testing::ValuesIn(kFieldChecks),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldsForModelCase {
    const char* name;
    bool runnable; // Bin(5, 0.3), whose median is 1; else a model that cannot be run
    bool keepLimit;
    CoverageFieldTexts typed;
    CoverageFieldTexts expected;
};

const FieldsForModelCase kFieldsForModel[] = {
    { "SensibleLimitAndCountsKept", true, false, { "4", "150", "40" }, { "4", "150", "40" } },
    { "LimitOutsideTheModelGoesToTheMedian", true, false, { "7", "150", "40" }, { "1", "150", "40" } },
    { "EmptyLimitGoesToTheMedian", true, false, { "", "150", "40" }, { "1", "150", "40" } },
    { "OpenedLessonKeepsItsLimit", true, true, { "7", "150", "40" }, { "7", "150", "40" } },
    { "CountsOutOfRangeGoToTheDefaults", true, false, { "1", "2001", "0" }, { "1", "100", "100" } },
    { "UnrunnableModelKeepsAReadLimit", false, false, { "7", "150", "40" }, { "7", "150", "40" } },
    { "UnrunnableModelWithoutLimitHasZero", false, false, { "", "", "" }, { "0", "100", "100" } },
};

class FieldsForModelRow : public ::testing::TestWithParam<FieldsForModelCase> { };

TEST_P(FieldsForModelRow, KeepsWhatTheNewModelAllows)
{
    const FieldsForModelCase& c = GetParam();
    const ExactDistribution distribution = ExactDistributionOf(MakeModel(1, 10, 3, 5, false));
    const CoverageFieldTexts fields
        = CoverageFieldsForModel(c.typed, c.runnable ? &distribution : nullptr, c.keepLimit);
    EXPECT_EQ(fields.Limit, c.expected.Limit);
    EXPECT_EQ(fields.Experiments, c.expected.Experiments);
    EXPECT_EQ(fields.Series, c.expected.Series);
}

INSTANTIATE_TEST_SUITE_P(Table, FieldsForModelRow, ::testing::ValuesIn(kFieldsForModel),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The run

struct RunCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    CoverageEvent event;
};

// Each model, with and without replacement.
const RunCase kRuns[] = {
    { "model1_without", 1, 100, 30, 20, true, { CoverageEventKind::AtMost, 6 } },
    { "model1_with", 1, 100, 30, 200, false, { CoverageEventKind::AtLeast, 62 } },
    { "model2_with", 2, 100, 3, 0, false, { CoverageEventKind::AtMost, 30 } },
    { "model2_without", 2, 50, 5, 0, true, { CoverageEventKind::AtLeast, 8 } },
    { "model3_with", 3, 12, 3, 0, false, { CoverageEventKind::AtMost, 14 } },
    { "model3_without", 3, 12, 3, 0, true, { CoverageEventKind::AtLeast, 11 } },
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CoverageRunRow : public ::testing::TestWithParam<RunCase> { };

constexpr uint32_t kSeed = 424242u;
constexpr int kExperiments = 60;
constexpr int kSeries = 25;

// The run's counts, intervals and end state against counts drawn again here
// from the seed: one uniform a series, through the binomial chances of the
// event's true chance built here.
TEST_P(CoverageRunRow, OneUniformASeriesFromTheSameSeed)
{
    const RunCase& c = GetParam();
    const Model model = MakeModel(c.model, c.N, c.R, c.n, c.noReplacement);
    Generator generator(kSeed);
    const CoverageRun run = RunCoverage(model, c.event, kExperiments, kSeries, generator);
    ASSERT_EQ(run.Outcome, CoverageOutcome::Drawn);
    ASSERT_EQ(run.Series.size(), static_cast<size_t>(kSeries));

    Generator plain(kSeed);
    const std::vector<long double> chances = BinomialChances(kExperiments, EventChance(c.event, model));
    IntervalsOfEveryCount intervals;
    int holding = 0;
    for (int s = 0; s < kSeries; ++s) {
        const int count = CountFromUniform(chances, plain.Uniform());
        const CoverageSeries& got = run.Series[s];
        EXPECT_EQ(got.Count, count) << "series " << s + 1;
        EXPECT_DOUBLE_EQ(got.Share, static_cast<double>(count) / kExperiments);
        const AllIntervals& all = intervals.Of(kExperiments);
        EXPECT_EQ(got.Interval.Lower, all.lower[count]);
        EXPECT_EQ(got.Interval.Upper, all.upper[count]);
        const long double scaled = static_cast<long double>(run.P) * 10000;
        const bool holds = all.lower[count] <= scaled && scaled <= all.upper[count];
        EXPECT_EQ(got.HoldsP, holds) << "series " << s + 1;
        holding += holds;
    }
    EXPECT_EQ(run.Holding, holding);
    EXPECT_EQ(generator.State(), plain.State()) << "the generator did not end where the draws did";

    EXPECT_EQ(run.P, EventChance(c.event, model));
    EXPECT_GT(run.P, 0.1) << "the event should be common enough to vary";
    EXPECT_LT(run.P, 0.9);
    EXPECT_DOUBLE_EQ(run.Coverage, ExactCoverage(kExperiments, run.P));
    // Not every series gives the same count, or the check above proves little.
    const std::vector<int> counts = Counts(run);
    EXPECT_NE(*std::min_element(counts.begin(), counts.end()), *std::max_element(counts.begin(), counts.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Models, CoverageRunRow, ::testing::ValuesIn(kRuns), [](const auto& info) { return std::string(info.param.name); });

struct FitRunCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    CoverageEvent event;
    int experiments;
    // A slip the counts must not fit: another event's chance or another
    // number of experiments.
    CoverageEvent otherEvent;
    int otherExperiments;
};

// Each model with a large box and a small one, the largest series and short
// ones.
const FitRunCase kFitRuns[] = {
    { "model1_without_short", 1, 100, 30, 20, true, { CoverageEventKind::AtMost, 6 }, 100,
        { CoverageEventKind::AtMost, 5 }, 100 },
    { "model1_with_largest", 1, 10000, 5000, 2000, false, { CoverageEventKind::AtLeast, 1000 }, 2000,
        { CoverageEventKind::AtLeast, 1001 }, 2000 },
    { "model2_with_largest_series", 2, 100, 3, 0, false, { CoverageEventKind::AtMost, 30 }, 2000,
        { CoverageEventKind::AtMost, 31 }, 2000 },
    { "model2_without_one_less_experiment", 2, 10000, 1, 0, true, { CoverageEventKind::AtMost, 5000 }, 37,
        { CoverageEventKind::AtMost, 5000 }, 36 },
    { "model3_with_all_red", 3, 1000, 1000, 0, false, { CoverageEventKind::AtMost, 7300 }, 2000,
        { CoverageEventKind::AtMost, 7400 }, 2000 },
    { "model3_without_one_more_experiment", 3, 12, 3, 0, true, { CoverageEventKind::AtLeast, 11 }, 10,
        { CoverageEventKind::AtLeast, 11 }, 11 },
};

void PrintTo(const FitRunCase& c, std::ostream* os) { *os << c.name; }

class CoverageRunFit : public ::testing::TestWithParam<FitRunCase> { };

// Ten runs of 1000 series from a fixed seed: the counts fit the binomial
// distribution of the experiments and the event's true chance, not that of
// the slip; and the share of intervals that hold p is the exact coverage,
// within five standard errors.
TEST_P(CoverageRunFit, CountsFitTheEventsBinomial)
{
    const FitRunCase& c = GetParam();
    const Model model = MakeModel(c.model, c.N, c.R, c.n, c.noReplacement);
    const double p = EventChance(c.event, model);
    ASSERT_GT(p, 0.05);
    ASSERT_LT(p, 0.95);
    constexpr int Runs = 10;
    Generator generator(20261215u);
    std::vector<int> drawn(static_cast<size_t>(std::max(c.experiments, c.otherExperiments)) + 1, 0);
    int holding = 0;
    double coverage = 0;
    for (int r = 0; r < Runs; ++r) {
        const CoverageRun run = RunCoverage(model, c.event, c.experiments, MaxCoverageSeries, generator);
        ASSERT_EQ(run.Outcome, CoverageOutcome::Drawn);
        ASSERT_EQ(run.Series.size(), static_cast<size_t>(MaxCoverageSeries));
        for (const CoverageSeries& s : run.Series) {
            ASSERT_GE(s.Count, 0);
            ASSERT_LE(s.Count, c.experiments);
            ++drawn[static_cast<size_t>(s.Count)];
        }
        holding += run.Holding;
        coverage = run.Coverage;
    }
    const ChiSquareFit fit = ChiSquare(drawn, BinomialChancesFromLogs(c.experiments, p));
    ASSERT_GE(fit.Degrees, 1);
    EXPECT_LT(fit.Statistic, GenerousBound(fit.Degrees)) << fit.Degrees << " degrees of freedom";
    const double otherP = EventChance(c.otherEvent, model);
    const ChiSquareFit slip = ChiSquare(drawn, BinomialChancesFromLogs(c.otherExperiments, otherP));
    EXPECT_GT(slip.Statistic, GenerousBound(slip.Degrees)) << "the slip fits as well";

    const double series = Runs * MaxCoverageSeries;
    EXPECT_NEAR(holding / series, coverage, 5 * std::sqrt(coverage * (1 - coverage) / series));
}

INSTANTIATE_TEST_SUITE_P(
    Models, CoverageRunFit, ::testing::ValuesIn(kFitRuns), [](const auto& info) { return std::string(info.param.name); });

// A whole run of the largest setting of each model: every series drawn,
// every count within 0..m, and the intervals of equal counts alike.
TEST(CoverageRunLargest, EverySeriesOfEachModel)
{
    const struct {
        int model, N, R, n;
        bool noReplacement;
        CoverageEvent event;
    } largest[] = {
        { 1, 10000, 5000, 2000, false, { CoverageEventKind::AtMost, 1000 } },
        { 1, 10000, 5000, 2000, true, { CoverageEventKind::AtMost, 1000 } },
        { 2, 10000, 1, 0, false, { CoverageEventKind::AtMost, 6931 } },
        { 2, 10000, 1, 0, true, { CoverageEventKind::AtMost, 5000 } },
        { 3, 10000, 10000, 0, false, { CoverageEventKind::AtMost, 97000 } },
        { 3, 10000, 1, 0, true, { CoverageEventKind::AtLeast, 5000 } },
    };
    IntervalsOfEveryCount intervals;
    const AllIntervals& all = intervals.Of(MaxCoverageExperiments);
    for (const auto& l : largest) {
        const Model model = MakeModel(l.model, l.N, l.R, l.n, l.noReplacement);
        Generator generator(kSeed);
        const CoverageRun run = RunCoverage(model, l.event, MaxCoverageExperiments, MaxCoverageSeries, generator);
        ASSERT_EQ(run.Outcome, CoverageOutcome::Drawn) << "model " << l.model;
        ASSERT_EQ(run.Series.size(), static_cast<size_t>(MaxCoverageSeries));
        for (const CoverageSeries& s : run.Series) {
            ASSERT_GE(s.Count, 0);
            ASSERT_LE(s.Count, MaxCoverageExperiments);
            EXPECT_EQ(s.Interval.Lower, all.lower[s.Count]);
            EXPECT_EQ(s.Interval.Upper, all.upper[s.Count]);
        }
        EXPECT_GT(run.Holding, 900) << "model " << l.model;
    }
}

// p = 0 or 1: a plain sentence and nothing drawn, so the generator is not
// touched.
struct DegenerateCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    CoverageEvent event;
    double p;
};

const DegenerateCase kDegenerate[] = {
    { "model1_at_most_below_support", 1, 100, 30, 20, true, { CoverageEventKind::AtMost, -1 }, 0.0 },
    { "model1_at_least_above_support", 1, 100, 30, 20, true, { CoverageEventKind::AtLeast, 21 }, 0.0 },
    { "model1_at_most_all", 1, 100, 30, 20, true, { CoverageEventKind::AtMost, 20 }, 1.0 },
    { "model1_all_red_at_least_n", 1, 10, 10, 5, false, { CoverageEventKind::AtLeast, 5 }, 1.0 },
    { "model2_at_least_one_draw", 2, 100, 3, 0, false, { CoverageEventKind::AtLeast, 1 }, 1.0 },
    { "model3_at_most_below_R", 3, 100, 3, 0, true, { CoverageEventKind::AtMost, 2 }, 0.0 },
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

class DegenerateRun : public ::testing::TestWithParam<DegenerateCase> { };

TEST_P(DegenerateRun, NothingDrawn)
{
    const DegenerateCase& c = GetParam();
    const Model model = MakeModel(c.model, c.N, c.R, c.n, c.noReplacement);
    Generator generator(kSeed);
    const CoverageRun run = RunCoverage(model, c.event, 100, 100, generator);
    EXPECT_EQ(run.Outcome, CoverageOutcome::Degenerate);
    EXPECT_EQ(run.P, c.p);
    EXPECT_TRUE(run.Series.empty());
    EXPECT_EQ(run.Holding, 0);
    EXPECT_EQ(run.Coverage, 1.0);
    EXPECT_EQ(generator.State(), kSeed);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DegenerateRun, ::testing::ValuesIn(kDegenerate),
    [](const auto& info) { return std::string(info.param.name); });

// An event that may happen and may fail is drawn, also where its chance
// comes out as 0 or 1 in a double: the first red one with chance 0.2 comes
// after draw 1000 with 0.8^1000 = 1.2e-97, and 200 draws with chance 0.3
// are all red with 0.3^200. Every series then has the event in all its
// experiments or in none, and its interval holds p. An event outside or
// around the whole support is still never or always, with nothing drawn.
struct NearCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    CoverageEvent event;
    EventCertainty certainty;
    bool everyExperiment; // the count of every series drawn: all or none
};

const NearCase kNear[] = {
    { "geometric_at_most_1000", 2, 10, 2, 0, false, { CoverageEventKind::AtMost, 1000 }, EventCertainty::Sometimes,
        true },
    { "geometric_at_least_1001", 2, 10, 2, 0, false, { CoverageEventKind::AtLeast, 1001 }, EventCertainty::Sometimes,
        false },
    { "waits_at_most_far_out", 3, 20, 4, 0, false, { CoverageEventKind::AtMost, 5000 }, EventCertainty::Sometimes,
        true },
    { "binomial_at_least_all", 1, 10, 3, 200, false, { CoverageEventKind::AtLeast, 200 }, EventCertainty::Sometimes,
        false },
    { "binomial_at_most_all_but_one", 1, 10, 3, 200, false, { CoverageEventKind::AtMost, 199 },
        EventCertainty::Sometimes, true },
    { "hypergeometric_far_below", 1, 10000, 5000, 2000, true, { CoverageEventKind::AtMost, 100 },
        EventCertainty::Sometimes, false },
    { "binomial_all_red", 1, 10, 10, 5, false, { CoverageEventKind::AtMost, 4 }, EventCertainty::Never, false },
    { "geometric_at_least_first", 2, 10, 2, 0, false, { CoverageEventKind::AtLeast, 1 }, EventCertainty::Always,
        true },
    { "hypergeometric_at_most_top", 1, 10000, 5000, 2000, true, { CoverageEventKind::AtMost, 2000 },
        EventCertainty::Always, true },
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class NearlyCertainRun : public ::testing::TestWithParam<NearCase> { };

TEST_P(NearlyCertainRun, DrawnUnlessTheEventIsCertainOrImpossible)
{
    const NearCase& c = GetParam();
    const Model model = MakeModel(c.model, c.N, c.R, c.n, c.noReplacement);
    const ExactDistribution d = ExactDistributionOf(model);
    EXPECT_EQ(CertaintyOf(c.event, d), c.certainty);
    Generator generator(kSeed);
    const CoverageRun run = RunCoverage(model, c.event, 100, 50, generator);
    if (c.certainty != EventCertainty::Sometimes) {
        EXPECT_EQ(run.Outcome, CoverageOutcome::Degenerate);
        EXPECT_EQ(run.P, c.certainty == EventCertainty::Always ? 1.0 : 0.0);
        EXPECT_TRUE(run.Series.empty());
        EXPECT_EQ(generator.State(), kSeed);
        return;
    }
    ASSERT_EQ(run.Outcome, CoverageOutcome::Drawn);
    EXPECT_NEAR(run.P, c.everyExperiment ? 1.0 : 0.0, 1e-12);
    ASSERT_EQ(run.Series.size(), 50u);
    for (const CoverageSeries& s : run.Series)
        EXPECT_EQ(s.Count, c.everyExperiment ? 100 : 0);
    EXPECT_EQ(run.Holding, 50);
    EXPECT_NEAR(run.Coverage, 1.0, 1e-12);
    EXPECT_NE(generator.State(), kSeed);
}

INSTANTIATE_TEST_SUITE_P(Table, NearlyCertainRun, ::testing::ValuesIn(kNear),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers outside 1..2000 and 1..1000, and models that cannot run, draw
// nothing.
struct RefusedCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    int experiments, series;
};

const RefusedCase kRefused[] = {
    { "no_experiments", 1, 100, 30, 20, true, 0, 100 },
    { "too_many_experiments", 1, 100, 30, 20, true, 2001, 100 },
    { "no_series", 1, 100, 30, 20, true, 100, 0 },
    { "too_many_series", 1, 100, 30, 20, true, 100, 1001 },
    { "no_model_chosen", 0, 100, 30, 20, true, 100, 100 },
    { "more_drawn_than_the_box_holds", 1, 10, 3, 11, true, 100, 100 },
    { "no_red_ball", 2, 10, 0, 0, false, 100, 100 },
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedRun : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedRun, NothingDone)
{
    const RefusedCase& c = GetParam();
    const Model model = MakeModel(c.model, c.N, c.R, c.n, c.noReplacement);
    Generator generator(kSeed);
    const CoverageRun run = RunCoverage(model, { CoverageEventKind::AtMost, 3 }, c.experiments, c.series, generator);
    EXPECT_FALSE(CoverageRunnable(model, c.experiments, c.series));
    EXPECT_EQ(run.Outcome, CoverageOutcome::Refused);
    EXPECT_TRUE(run.Series.empty());
    EXPECT_EQ(generator.State(), kSeed);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedRun, ::testing::ValuesIn(kRefused), [](const auto& info) { return std::string(info.param.name); });

// The bounds themselves run.
TEST(CoverageRunnableBounds, SmallestAndLargestNumbers)
{
    const Model model = MakeModel(1, 100, 30, 20, true);
    EXPECT_TRUE(CoverageRunnable(model, 1, 1));
    EXPECT_TRUE(CoverageRunnable(model, MaxCoverageExperiments, MaxCoverageSeries));
}

// A second run goes on where the first ended: "Igen" draws new series.
TEST(CoverageRunAgain, ContinuesTheGenerator)
{
    const Model model = MakeModel(1, 100, 30, 20, true);
    const CoverageEvent event { CoverageEventKind::AtMost, 6 };
    Generator generator(kSeed);
    const CoverageRun first = RunCoverage(model, event, 100, 5, generator);
    const CoverageRun second = RunCoverage(model, event, 100, 5, generator);

    Generator oneGo(kSeed);
    const CoverageRun both = RunCoverage(model, event, 100, 10, oneGo);
    std::vector<int> expected = Counts(first);
    const std::vector<int> more = Counts(second);
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(Counts(both), expected);
    EXPECT_NE(Counts(first), Counts(second));
}

} // namespace
