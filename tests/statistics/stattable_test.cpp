/*
 * Checks the statistics table line by line: the rank behind each fractile, the nine rows with the
 * summary beside them, and the values handed to the chart. Outcomes go through a Series into
 * BuildStatisticsTable, whose result is compared as finished text, so column widths count as much
 * as numbers. Queries write into the same table, which is why one test asks some and then builds
 * anew. The last tests cover the blank lines and the heading put before the text when it is shown
 * or copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stat_series.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

namespace {

// The model is fixed, so tables from Build differ only by their outcomes.
class StatTable : public ::testing::Test {
protected:
    const Model model = ExampleModel();

    StatisticsTable Build(const std::vector<int>& outcomes) const
    {
        return BuildStatisticsTable(model, Series::FromOutcomes(outcomes));
    }
};

// The six lines above the fractile rows. The wording does not change with the number: a single
// experiment is also announced as "1 eksperimenter".
StringList TableHead(int n)
{
    return {" Zorvel-Model Zorvel2(100,3,ja)", " ", "   Statistik over " + std::to_string(n) + " eksperimenter ", " ",
        "      Talområde            Fraktil", " "};
}

// ------------------------------------------------------------ fractile rank

struct RankCase {
    int n;
    double p;
    int rank;
};

// The exact rank is n times p / 100, raised to the next whole number: 10 at 25 % gives 2.5 and so
// 3, 101 at 1 % gives 1.01 and so 2. Ranks count from 1, and even 1 at 1 %, exactly 0.01, ends at
// 1.
TEST(FractileRank, IsTheSmallestWholeNumberNotBelowTheExactRank)
{
    const RankCase cases[] = {
        // The ten-outcome example: the ranks of the nine rows.
        {10, 1, 1},
        {10, 5, 1},
        {10, 10, 1},
        {10, 25, 3},
        {10, 50, 5},
        {10, 75, 8},
        {10, 90, 9},
        {10, 95, 10},
        {10, 99, 10},
        // A rank on a whole number is not raised, whatever the size.
        {2000, 99, 1980},
        {2000, 1, 20},
        {200, 5, 10},
        // Just above a whole number goes up.
        {101, 1, 2},
        {3, 50, 2},
        {7, 25, 2},
        {1, 1, 1},
        {1, 99, 1},
    };
    for (const RankCase& c : cases)
        EXPECT_EQ(FractileRank(c.n, c.p), c.rank) << "n " << c.n << ", p " << c.p;
}

// --------------------------------------------------------- the whole table

struct TableCase {
    const char* name;
    std::vector<int> outcomes;
    StringList rows; // the nine fractile rows
};

class TableLines : public StatTable, public ::testing::WithParamInterface<TableCase> { };

// The expected text is the head, the nine rows and one closing blank line, 16 lines in all. A
// fresh table must not hold anything of a query, neither a line nor a count.
TEST_P(TableLines, AreExact)
{
    const TableCase& c = GetParam();

    const StatisticsTable table = Build(c.outcomes);

    StringList expected = TableHead(static_cast<int>(c.outcomes.size()));
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    expected.push_back(" ");
    EXPECT_EQ(table.Lines, expected);
    EXPECT_EQ(table.QueryCount, 0);
}

// Each row runs from the smallest outcome to the one at the fractile's rank. For {0, 2} the 50 %
// row has rank 1 and ends at 0, while 75 % is rank 1.5, raised to 2, and ends at 2. The lower
// value ends in the same column whatever its length, and the summary stands beside the rows from
// 10 % to 75 %. The outcomes need not come sorted: {12345, 100} still starts its rows at 100.
INSTANTIATE_TEST_SUITE_P(Cases, TableLines,
    ::testing::Values(
        TableCase {"TenOutcomes", ExampleOutcomes,
            {"        1..1                 1 %", "        1..1                 5 %",
                "        1..1                10 %           Gennemsnit:   3.40",
                "        1..2                25 %    Standardafvigelse:   1.62",
                "        1..3                50 %              Maximum:   7",
                "        1..4                75 %              Minimum:   1", "        1..5                90 %",
                "        1..7                95 %", "        1..7                99 %"}},
        // One experiment: every row is that value; the widths follow its two digits.
        TableCase {"OneOutcome", {42},
            {"       42..42                1 %", "       42..42                5 %",
                "       42..42               10 %           Gennemsnit:   42.00",
                "       42..42               25 %    Standardafvigelse:    0.00",
                "       42..42               50 %              Maximum:   42",
                "       42..42               75 %              Minimum:   42", "       42..42               90 %",
                "       42..42               95 %", "       42..42               99 %"}},
        TableCase {"AllEqual", {3, 3, 3, 3, 3},
            {"        3..3                 1 %", "        3..3                 5 %",
                "        3..3                10 %           Gennemsnit:   3.00",
                "        3..3                25 %    Standardafvigelse:   0.00",
                "        3..3                50 %              Maximum:   3",
                "        3..3                75 %              Minimum:   3", "        3..3                90 %",
                "        3..3                95 %", "        3..3                99 %"}},
        // The divisor is n: 1.00, not 1.41.
        TableCase {"ZeroAndTwo", {0, 2},
            {"        0..0                 1 %", "        0..0                 5 %",
                "        0..0                10 %           Gennemsnit:   1.00",
                "        0..0                25 %    Standardafvigelse:   1.00",
                "        0..0                50 %              Maximum:   2",
                "        0..2                75 %              Minimum:   0", "        0..2                90 %",
                "        0..2                95 %", "        0..2                99 %"}},
        // Five digits: the summary columns widen with the largest value, and
        // the fractile column gives way to a long value.
        TableCase {"WideValues", {12345, 100},
            {"      100..100               1 %", "      100..100               5 %",
                "      100..100              10 %           Gennemsnit:    6222.50",
                "      100..100              25 %    Standardafvigelse:    6122.50",
                "      100..100              50 %              Maximum:   12345",
                "      100..12345            75 %              Minimum:     100", "      100..12345            90 %",
                "      100..12345            95 %", "      100..12345            99 %"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The places 1 to 5 matter to the chart, which draws its box from Quantiles[2] to Quantiles[4].
// With ten outcomes the ranks are 1, 3, 5, 8 and 9, and the sorted row 1, 2, 2, 3, 3, 3, 4, 4, 5,
// 7 gives the values below.
TEST_F(StatTable, StoresTheFiveFractilesOfTheChart)
{
    const StatisticsTable table = Build(ExampleOutcomes);
    EXPECT_EQ(table.Quantiles[1], 1); // 10 %
    EXPECT_EQ(table.Quantiles[2], 2); // 25 %
    EXPECT_EQ(table.Quantiles[3], 3); // 50 %
    EXPECT_EQ(table.Quantiles[4], 4); // 75 %
    EXPECT_EQ(table.Quantiles[5], 5); // 90 %
}

// A build after "Fortsæt": the enlarged series, and the queries are gone.
TEST_F(StatTable, RebuildDropsTheQueriesAndFollowsTheSeries)
{
    const Series series = Series::FromOutcomes(ExampleOutcomes);
    StatisticsTable table = BuildStatisticsTable(model, series);
    // One query of each kind, so that the old table holds a heading, a gap and two lines that the
    // new one must not show.
    ASSERT_FALSE(RangeQuery(model, series, table, "3").Present());
    ASSERT_FALSE(PercentQuery(model, series, table, "45").Present());
    ASSERT_EQ(table.QueryCount, 2);

    std::vector<int> more = ExampleOutcomes;
    more.insert(more.end(), {9, 9});
    // The table is replaced as a whole; its lines and its query count go together.
    table = Build(more);

    EXPECT_EQ(table.QueryCount, 0);
    ASSERT_EQ(table.Lines.size(), 16u);
    EXPECT_EQ(table.Lines[2], "   Statistik over 12 eksperimenter ");
    // 99 % of 12 is 11.88, raised to rank 12, which is the second of the added 9s.
    EXPECT_EQ(table.Lines[14], "        1..9                99 %");
    EXPECT_EQ(table.Lines[15], " ");
}

TEST(StatText, MemoShowsABlankLineBeforeTheTable)
{
    EXPECT_EQ(StatMemoLines({"a", "b"}), (StringList {" ", "a", "b"}));
}

// Two blank lines stand before the table in any case; a filled heading comes above them with a
// blank line of its own. A heading of one blank is treated like an empty one, so it leaves no
// extra lines behind.
TEST(StatText, CopiedTextCarriesTheHeadingOnlyWhenFilled)
{
    const StringList lines = {"a", "b"};
    EXPECT_EQ(StatCopyLines("Hold 2b", lines), (StringList {" ", "Hold 2b", " ", " ", "a", "b"}));
    EXPECT_EQ(StatCopyLines("", lines), (StringList {" ", " ", "a", "b"}));
    EXPECT_EQ(StatCopyLines(" ", lines), (StringList {" ", " ", "a", "b"}));
}

} // namespace
