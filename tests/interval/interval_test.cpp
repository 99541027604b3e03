// The interval's texts are checked against worked examples and against exact
// binomial limits computed here on their own: each tail summed in long double
// and each limit found by bisection. The shown upper limit is the exact one
// rounded up to 4 decimals, the lower one the exact one rounded down.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "interval/interval.h"
#include "shell/numtext.h"

namespace {

constexpr long double Tail = 0.025L;

// Bin(n, p) summed term by term in long double.
class ExactBinomial {
public:
    explicit ExactBinomial(int n)
        : n_(n)
        , logChoose_(n + 1)
    {
        for (int k = 0; k <= n; ++k)
            logChoose_[k] = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L);
    }

    // P(lo <= X <= hi).
    long double Between(int lo, int hi, long double p) const
    {
        if (lo < 0)
            lo = 0;
        if (hi > n_)
            hi = n_;
        const long double lp = std::log(p);
        const long double lq = std::log1p(-p);
        long double sum = 0;
        for (int k = lo; k <= hi; ++k)
            sum += std::exp(logChoose_[k] + k * lp + (n_ - k) * lq);
        return sum;
    }
    // Each tail sums the shorter side; near 0.025 the complement loses nothing.
    long double AtMost(int x, long double p) const
    {
        return x < n_ / 2 ? Between(0, x, p) : 1 - Between(x + 1, n_, p);
    }
    long double AtLeast(int x, long double p) const { return 1 - AtMost(x - 1, p); }

    // The p where P(X <= x) falls to 0.025, and where P(X >= x) rises to it.
    long double Upper(int x) const
    {
        return Bisect([&](long double p) { return AtMost(x, p) > Tail; });
    }
    long double Lower(int x) const
    {
        return Bisect([&](long double p) { return AtLeast(x, p) < Tail; });
    }

private:
    // below(p) holds left of the root and fails right of it.
    template <class Below> static long double Bisect(Below below)
    {
        long double lo = 0, hi = 1;
        for (int i = 0; i < 70; ++i) {
            const long double mid = (lo + hi) / 2;
            (below(mid) ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }

    int n_;
    std::vector<long double> logChoose_;
};

// The grid value g / 10000 as the interval shows it.
std::string GridText(long long g)
{
    if (g >= 10000)
        return "1.0000";
    std::string digits = std::to_string(g);
    return "0." + std::string(4 - digits.size(), '0') + digits;
}

// What the interval must show for an exact limit: rounded up (upper) or down
// (lower) to the grid. Within 1e-6 of a grid value the cut tails of the table
// may tip it to the grid value's other side, so that text passes as well.
struct Expected {
    bool nearGrid;
    std::string text, otherText;
};

Expected ExpectedText(long double exact, bool roundUp)
{
    const long double scaled = exact * 10000;
    const long long g = static_cast<long long>(roundUp ? std::ceil(scaled) : std::floor(scaled));
    const long double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) < 0.01L) {
        const long long other = g == static_cast<long long>(nearest) ? (roundUp ? g + 1 : g - 1)
                                                                     : static_cast<long long>(nearest);
        return { true, GridText(g), GridText(other) };
    }
    return { false, GridText(g), GridText(g) };
}

IntervalResult Compute(int n, int x) { return ComputeInterval(n, x); }

// ---------------------------------------------------------------------------

struct ShownCase {
    const char* name;
    int n, x;
    const char* lower;
    const char* upper;
};

// Worked examples, among them the closed forms (rounded to nearest, not
// outward: 0.308502 shows as 0.3085) and the mirror image of 10 / 3.
const ShownCase kShown[] = {
    { "n10_x0_closed_form", 10, 0, "0.0000", "0.3085" },
    { "n10_x10_closed_form", 10, 10, "0.6915", "1.0000" },
    { "n1_x0", 1, 0, "0.0000", "0.9750" },
    { "n1_x1", 1, 1, "0.0250", "1.0000" },
    { "n2_x1", 2, 1, "0.0125", "0.9875" },
    { "n10_x3", 10, 3, "0.0667", "0.6525" },
    { "n20_x5_rounded_outward", 20, 5, "0.0865", "0.4911" },
    { "n100_x50", 100, 50, "0.3983", "0.6017" },
    { "n10_x7_mirrored", 10, 7, "0.3475", "0.9333" },
    // Closed forms for n beyond the table: 0.025^(1/20000) = 0.999815...
    { "n20000_x0_beyond_table", 20000, 0, "0.0000", "0.0002" },
    { "n20000_x20000_beyond_table", 20000, 20000, "0.9998", "1.0000" },
    { "largest_n_x0", INT_MAX, 0, "0.0000", "0.0000" },
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownInterval : public ::testing::TestWithParam<ShownCase> { };

TEST_P(ShownInterval, Texts)
{
    const ShownCase& c = GetParam();
    const IntervalResult r = Compute(c.n, c.x);
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.LowerText, c.lower);
    EXPECT_EQ(r.UpperText, c.upper);
}

// The limits as numbers, before they become text, are those the texts show:
// the coverage study compares them with the true chance.
TEST_P(ShownInterval, LimitsAsNumbersRoundToTheTexts)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(FixedInWidth(FindLimit(c.n, c.x, true), 6, 4), c.lower);
    EXPECT_EQ(FixedInWidth(FindLimit(c.n, c.x, false), 6, 4), c.upper);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShownInterval, ::testing::ValuesIn(kShown),
    [](const auto& info) { return std::string(info.param.name); });

// Every n up to 100 and every 0 < x < n against the exact limits. Where an
// exact limit lies within 1e-6 of a grid value (about 2 % of the limits) the
// text may be either neighbour; the cut tails tip it the other way in a few
// pairs only. Far more of either kind would mean that the exact limits here or
// the table's tails are off.
TEST(IntervalAgainstExact, EveryPairUpTo100)
{
    int pairs = 0;
    int nearGridLimits = 0;
    int pairsDecidedByCuts = 0;
    for (int n = 2; n <= 100; ++n) {
        const ExactBinomial exact(n);
        for (int x = 1; x < n; ++x) {
            ++pairs;
            const Expected up = ExpectedText(exact.Upper(x), true);
            const Expected lo = ExpectedText(exact.Lower(x), false);
            const IntervalResult r = Compute(n, x);
            ASSERT_TRUE(r.Computed) << n << " / " << x;
            nearGridLimits += up.nearGrid + lo.nearGrid;
            if (r.UpperText != up.text || r.LowerText != lo.text)
                ++pairsDecidedByCuts;
            EXPECT_TRUE(r.UpperText == up.text || r.UpperText == up.otherText)
                << n << " / " << x << " upper " << r.UpperText << ", exact rounded up " << up.text;
            EXPECT_TRUE(r.LowerText == lo.text || r.LowerText == lo.otherText)
                << n << " / " << x << " lower " << r.LowerText << ", exact rounded down " << lo.text;
        }
    }
    EXPECT_EQ(pairs, 4950);
    EXPECT_LE(nearGridLimits, 300);
    EXPECT_LE(pairsDecidedByCuts, 60);
    std::cout << "limits within 1e-6 of the grid: " << nearGridLimits
              << "; pairs where the cut tails decided: " << pairsDecidedByCuts << '\n';
}

// The start values by hand for 20 / 5: the square roots of 4.947865 and
// 4.447865 give (4.359704 + 7.420730) / 23.841459 and (-4.133557 + 6.420730) / 23.841459.
TEST(WilsonStartValues, WorkedByHand)
{
    EXPECT_NEAR(WilsonStart(20, 5.5, 1.959964), 0.49412, 1e-5);
    EXPECT_NEAR(WilsonStart(20, 4.5, -1.959964), 0.09593, 1e-5);
}

// Near the bounds the start values round to 0 or 1 (n >= 1045) or the search
// walks onto them; the limit then shows as 0.0000 or 1.0000.
struct EdgeCase {
    const char* name;
    int n, x;
};

const EdgeCase kEdges[] = {
    { "n300_x1", 300, 1 },
    { "n300_x299", 300, 299 },
    { "n1045_x1", 1045, 1 },
    { "n1045_x1044", 1045, 1044 },
    { "n5000_x1", 5000, 1 },
    { "n5000_x4999", 5000, 4999 },
    { "n10000_x1", 10000, 1 },
    { "n10000_x9999", 10000, 9999 },
    { "n10000_x5000", 10000, 5000 },
    { "n10000_x2", 10000, 2 },
    { "n10000_x100", 10000, 100 },
    { "n1044_x1", 1044, 1 },
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeInterval : public ::testing::TestWithParam<EdgeCase> { };

TEST_P(EdgeInterval, MatchesExactLimits)
{
    const EdgeCase& c = GetParam();
    const ExactBinomial exact(c.n);
    const Expected up = ExpectedText(exact.Upper(c.x), true);
    const Expected lo = ExpectedText(exact.Lower(c.x), false);
    const IntervalResult r = Compute(c.n, c.x);
    ASSERT_TRUE(r.Computed);
    EXPECT_TRUE(r.UpperText == up.text || r.UpperText == up.otherText) << r.UpperText << " vs " << up.text;
    EXPECT_TRUE(r.LowerText == lo.text || r.LowerText == lo.otherText) << r.LowerText << " vs " << lo.text;
    EXPECT_FALSE(up.nearGrid || lo.nearGrid) << "row no longer checks one exact text";
}

INSTANTIATE_TEST_SUITE_P(Bounds, EdgeInterval, ::testing::ValuesIn(kEdges),
    [](const auto& info) { return std::string(info.param.name); });

// The bounds themselves, worked by hand: x = 1 of 10000 has the lower limit
// 1 - 0.975^(1/10000) = 0.0000025 and x = 9999 the upper 0.9999975.
TEST(IntervalAtTheBounds, LimitsBeyondTheLastGridStepShowAsTheBound)
{
    EXPECT_EQ(Compute(10000, 1).LowerText, "0.0000");
    EXPECT_EQ(Compute(10000, 9999).UpperText, "1.0000");
    EXPECT_EQ(Compute(1045, 1).LowerText, "0.0000");
    EXPECT_EQ(Compute(1045, 1044).UpperText, "1.0000");
}

// Inputs the dialog refuses: nothing is computed.
struct RefusedCase {
    const char* name;
    int n, x;
};

const RefusedCase kRefused[] = {
    { "n_beyond_table", 10001, 5 },
    { "largest_n_inside", INT_MAX, 1 },
    { "n_zero", 0, 0 },
    { "n_negative", -3, 0 },
    { "x_above_n", 5, 6 },
    { "x_negative", 5, -1 },
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedInterval : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedInterval, NotComputed)
{
    const RefusedCase& c = GetParam();
    const IntervalResult r = Compute(c.n, c.x);
    EXPECT_FALSE(r.Computed);
    EXPECT_EQ(r.LowerText, "");
    EXPECT_EQ(r.UpperText, "");
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedInterval, ::testing::ValuesIn(kRefused),
    [](const auto& info) { return std::string(info.param.name); });

// The table against the exact distribution, on both sides of the mirror.
// Entries may differ by the cut tails: 0.00005 at the top, the skipped terms
// (each below e^-14) at the bottom.
struct TableCase {
    const char* name;
    int n;
    double p;
};

const TableCase kTables[] = {
    { "n1_p04", 1, 0.4 },
    { "n1_p06_mirrored", 1, 0.6 },
    { "n20_p03", 20, 0.3 },
    { "n20_p07_mirrored", 20, 0.7 },
    { "n1000_p05_not_mirrored", 1000, 0.5 },
    { "n1000_p05001_mirrored", 1000, 0.5001 },
    { "n10000_p00003", 10000, 0.0003 },
    { "n10000_p09997_mirrored", 10000, 0.9997 },
    { "n10000_p05", 10000, 0.5 },
    { "n9999_p09", 9999, 0.9 },
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class BinomialTableFill : public ::testing::TestWithParam<TableCase> { };

TEST_P(BinomialTableFill, FollowsTheExactDistribution)
{
    const TableCase& c = GetParam();
    constexpr double Sentinel = -7;
    BinomialTable table(MaxIntervalTrials + 2, Sentinel);
    FillBinomialTable(table, c.n, c.p);

    EXPECT_EQ(table[0], 0);
    const ExactBinomial exact(c.n);
    long double cumulative = 0;
    for (int k = 0; k <= c.n; ++k) {
        cumulative += exact.Between(k, k, c.p);
        ASSERT_NEAR(table[k + 1], static_cast<double>(cumulative), 6e-5) << "P(X <= " << k << ")";
    }
    for (int i = c.n + 2; i < MaxIntervalTrials + 2; ++i)
        ASSERT_EQ(table[i], Sentinel) << "written beyond n + 1 at " << i;
}

INSTANTIATE_TEST_SUITE_P(Tables, BinomialTableFill, ::testing::ValuesIn(kTables),
    [](const auto& info) { return std::string(info.param.name); });

// p = 0 and p = 1 have no logarithm: the table is the exact distribution there.
TEST(BinomialTableAtBounds, DegenerateDistributions)
{
    BinomialTable table(7, -7);
    FillBinomialTable(table, 5, 0);
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(table[k + 1], 1) << "P(X <= " << k << ") at p = 0";

    FillBinomialTable(table, 5, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(table[k + 1], 0) << "P(X <= " << k << ") at p = 1";
    EXPECT_EQ(table[6], 1);
    EXPECT_EQ(table[0], 0);
}

} // namespace
