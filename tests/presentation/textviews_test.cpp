/*
 * Holds the results list, the overview and the text page to their exact lines, down to the number
 * of spaces. The tests build a Series from plain outcomes and a Model from its number, hand both
 * to the line builders, and compare either the whole listing or lines picked by index.
 * OverviewRows is checked beside OverviewLines, because the rows keep the per cents unrounded
 * while the lines show two decimals. The tests share constants and small builders but no changing
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/model.h"
#include "presentation/textviews.h"
#include "shell/numtext.h"
#include "simulation/series.h"
#include "test_models.h"

namespace {

// The count must not be negative: the cast to size_t would turn it into a huge length.
std::vector<int> Repeated(int value, int count) { return std::vector<int>(static_cast<size_t>(count), value); }

// Takes the left side by value and appends to that copy, so sums can be chained. Lookup finds this
// operator because the tests lie in the same namespace; the argument type alone would lead to std,
// where there is none for vectors.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 1, 2, ..., count
std::vector<int> Ascending(int count)
{
    // Stays empty for a count of 0. In a series made from these outcomes each value equals its
    // rank, which makes expected rows easy to work out.
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(i);
    return v;
}

// A model of this number; model 1 with `drawCount` balls drawn.
Model ModelOf(int number, int drawCount = 0)
{
    // The draw count divides the outcomes in model 1's share column, 4 of 13 giving 0.308, so
    // overview tests of model 1 pass one. The results list shows no shares and does with the
    // default 0.
    Model m;
    m.Kind = KindNumbered(number);
    m.DrawCount = drawCount;
    return m;
}

// One full line of the results list: ten values, each right-aligned in 7 columns, 70 characters in
// all.
const std::string Sevens = "      7      7      7      7      7      7      7      7      7      7";

// Three lines stand above the overview's rows, so the first row is lines[3] in the tests below.
// Model 1 has a share column that models 2 and 3 lack.
const StringList Model1Heading = {
    " Antal røde      Andel røde      Antal           Antal     Kumuleret",
    "       kugler          kugler    eksperimenter    i %         %",
    " ",
};
const StringList Model23Heading = {
    " Antal udtagne   Antal           Antal     Kumuleret",
    "       kugler    eksperimenter    i %         %",
    " ",
};

StringList Join(StringList a, const StringList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TextViews : public ::testing::Test {};

// --- Results list -----------------------------------------------------------

struct ResultsCase {
    const char* name;
    int model;
    std::vector<int> outcomes;
    StringList expected;
};

// TextViews already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ResultsList : public TextViews, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsList, LinesAreExact)
{
    const ResultsCase& c = GetParam();

    EXPECT_EQ(ResultsListLines(ModelOf(c.model), Series::FromOutcomes(c.outcomes)), c.expected);
}

// A list is a heading, a blank, the values ten to a line, and two closing blanks, so an empty
// series still gives four lines. 23 values make lines of 10, 10 and 3, too few for a block's
// blank. With 51 the last value starts a new line after that blank, and seven digits fill its
// column with no space in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsList,
    ::testing::Values(
        ResultsCase{"EmptyModel1", 1, {}, {" Antal røde kugler i de 0 eksperimenter ", " ", " ", " "}},
        ResultsCase{"EmptyModel2",
                    2,
                    {},
                    {" Antal kugler der blev udtaget i de 0 eksperimenter ", " ", " ", " "}},
        ResultsCase{"TwentyThreeModel1",
                    1,
                    Ascending(23),
                    {" Antal røde kugler i de 23 eksperimenter ", " ",
                     "      1      2      3      4      5      6      7      8      9     10",
                     "     11     12     13     14     15     16     17     18     19     20",
                     "     21     22     23", " ", " "}},
        // The 5th value line is followed by its blank, and no line is left over.
        ResultsCase{"FiftyModel2",
                    2,
                    Repeated(7, 50),
                    {" Antal kugler der blev udtaget i de 50 eksperimenter ", " ", Sevens, Sevens, Sevens, Sevens,
                     Sevens, " ", " ", " "}},
        ResultsCase{"FiftyOneModel3",
                    3,
                    Repeated(7, 50) + std::vector<int>{1234567},
                    {" Antal kugler der blev udtaget i de 51 eksperimenter ", " ", Sevens, Sevens, Sevens, Sevens,
                     Sevens, " ", "1234567", " ", " "}}),
    [](const ::testing::TestParamInfo<ResultsCase>& info) { return std::string(info.param.name); });

TEST_F(TextViews, FullResultsListHasTwoHundredValueLinesInBlocksOfFive)
{
    const StringList lines = ResultsListLines(ModelOf(1), Series::FromOutcomes(Ascending(2000)));

    // Heading and blank, 2000 / 10 value lines, a blank after each fifth of them, and the two
    // closing blanks: 244 lines.
    ASSERT_EQ(lines.size(), 2u + 200u + 40u + 2u);
    EXPECT_EQ(lines[0], " Antal røde kugler i de 2000 eksperimenter ");
    EXPECT_EQ(lines[1], " ");
    for (int block = 0; block < 40; ++block) {
        // A block takes six lines, five of values and one blank. The last block starts at 2 + 6 *
        // 39 = 236, so its last value line is 240, its blank is 241, and 242 and 243 close the
        // list.
        const size_t first = 2 + 6 * static_cast<size_t>(block);
        for (size_t k = 0; k < 5; ++k)
            ASSERT_EQ(lines[first + k].size(), 70u) << "block " << block << " line " << k;
        ASSERT_EQ(lines[first + 5], " ") << "block " << block;
    }
    EXPECT_EQ(lines[2], "      1      2      3      4      5      6      7      8      9     10");
    EXPECT_EQ(lines[240], "   1991   1992   1993   1994   1995   1996   1997   1998   1999   2000");
    EXPECT_EQ(lines[241], " ");
    EXPECT_EQ(lines[242], " ");
    EXPECT_EQ(lines[243], " ");
}

// --- Overview: whole listings -------------------------------------------------

TEST_F(TextViews, SingleValueIsOneRowOfAHundredPerCentInBothModes)
{
    const Series series = Series::FromOutcomes({4, 4, 4});
    const StringList expected = Join(Model23Heading, {
        "          4          3         100.00      100.00",
        " ",
        "Udført i alt: 3 eksperimenter",
        " ",
        " Gennemsnit: Antal kugler pr. eksperiment:    4.00",
        " ",
        " ",
    });
    // One distinct value is too few to group, so both modes must give the same single row: "4" and
    // not "4-4".
    for (bool detailed : {false, true}) {
        EXPECT_EQ(OverviewLines(ModelOf(2), series, detailed), expected) << "detailed " << detailed;
        const std::vector<OverviewRow> rows = OverviewRows(series, detailed);
        ASSERT_EQ(rows.size(), 1u) << "detailed " << detailed;
        EXPECT_DOUBLE_EQ(rows[0].Cumulative, 100.0);
    }
}

TEST_F(TextViews, Model1ShowsSharesOfTheDrawAndBothMeans)
{
    // Mean 0.125 and share 0.0625 are exact halves: they round away from zero.
    const Series series = Series::FromOutcomes(Repeated(0, 7) + std::vector<int>{1});

    // The mean is 1 / 8 = 0.125 and the share 0.125 / 2 = 0.0625. Rounding halves to even would
    // print 0.12 and 0.062, so these two lines pin the rounding. Model 1 has two mean lines where
    // the other models have one.
    const StringList expected = Join(Model1Heading, {
        "          0          0.000            7          87.50       87.50",
        "          1          0.500            1          12.50      100.00",
        " ",
        "Udført i alt: 8 eksperimenter",
        " ",
        "Gennemsnit: Antal røde kugler pr. eksperiment:    0.13",
        "            Andel   -    -     -     -  -    :    0.063",
        " ",
        " ",
    });
    EXPECT_EQ(OverviewLines(ModelOf(1, 2), series, true), expected);
}

TEST_F(TextViews, FifteenValuesGroupInPairsAndTheLastStandsAlone)
{
    // Values 0..14 once each, and 14 five more times: N = 20.
    std::vector<int> outcomes = Repeated(14, 5);
    // The values go in from high to low, so the rising rows below show that the series sorts them.
    for (int v = 14; v >= 0; --v)
        outcomes.push_back(v);
    const Series series = Series::FromOutcomes(outcomes);
    ASSERT_EQ(series.DistinctCount(), 15);

    // Fifteen values make seven pairs and one left over, which is still written as a range,
    // "14-14". It holds the five extra outcomes and the one from the loop: 6 of 20, or 30 %. The
    // mean is (105 + 70) / 20 = 8.75, and 8.75 / 14 = 0.625.
    const StringList expected = Join(Model1Heading, {
        "      0-1         0.000-0.071           2          10.00       10.00",
        "      2-3         0.143-0.214           2          10.00       20.00",
        "      4-5         0.286-0.357           2          10.00       30.00",
        "      6-7         0.429-0.500           2          10.00       40.00",
        "      8-9         0.571-0.643           2          10.00       50.00",
        " ",
        "     10-11        0.714-0.786           2          10.00       60.00",
        "     12-13        0.857-0.929           2          10.00       70.00",
        "     14-14        1.000-1.000           6          30.00      100.00",
        " ",
        "Udført i alt: 20 eksperimenter",
        " ",
        "Gennemsnit: Antal røde kugler pr. eksperiment:    8.75",
        "            Andel   -    -     -     -  -    :    0.625",
        " ",
        " ",
    });
    EXPECT_EQ(OverviewLines(ModelOf(1, 14), series, false), expected);
}

// Values 1..27 once, 99999 twelve times and 123456 once: N = 40, so each full
// row of three values is 7.5 %.
std::vector<int> TwentyNineValues() { return Ascending(27) + Repeated(99999, 12) + std::vector<int>{123456}; }

TEST_F(TextViews, TwentyNineValuesGroupInThreesAndTheLastRowCoversTwo)
{
    const Series series = Series::FromOutcomes(TwentyNineValues());
    // 27 values and the two large ones. Ten rows of up to three follow from this count, so the
    // listing below means nothing if it is off.
    ASSERT_EQ(series.DistinctCount(), 29);

    // The mean needs 8 characters: it pushes past its width instead of being cut.
    const StringList expected = Join(Model23Heading, {
        "      1-3               3           7.50        7.50",
        "      4-6               3           7.50       15.00",
        "      7-9               3           7.50       22.50",
        "     10-12              3           7.50       30.00",
        "     13-15              3           7.50       37.50",
        " ",
        "     16-18              3           7.50       45.00",
        "     19-21              3           7.50       52.50",
        "     22-24              3           7.50       60.00",
        "     25-27              3           7.50       67.50",
        "  99999-123456         13          32.50      100.00",
        " ",
        " ",
        "Udført i alt: 40 eksperimenter",
        " ",
        " Gennemsnit: Antal kugler pr. eksperiment: 33095.55",
        " ",
        " ",
    });
    // The outcomes add up to 378 + 1199988 + 123456 = 1323822, and a fortieth of that is 33095.55.
    // Two blanks follow the last row because it is the tenth: one closes its block of five, the
    // other opens the tail.
    EXPECT_EQ(OverviewLines(ModelOf(3), series, false), expected);
}

TEST_F(TextViews, FourteenValuesAreNotGroupedEvenInGroupedMode)
{
    // Values 0..13, 13 seven times: N = 20.
    const Series series = Series::FromOutcomes(Ascending(13) + Repeated(13, 6) + std::vector<int>{0});
    // Fourteen is the largest count that stays ungrouped; the fifteen values above already go in
    // pairs.
    ASSERT_EQ(series.DistinctCount(), 14);
    const Model model = ModelOf(1, 13);

    const StringList detailed = OverviewLines(model, series, true);
    const StringList lines = OverviewLines(model, series, false);

    EXPECT_EQ(lines, detailed);
    ASSERT_EQ(lines.size(), 3u + 14u + 2u + 3u + 2u + 2u);
    EXPECT_EQ(lines[3], "          0          0.000            1           5.00        5.00");
    EXPECT_EQ(lines[7], "          4          0.308            1           5.00       25.00");
    EXPECT_EQ(lines[8], " ");
    EXPECT_EQ(lines[14], " ");
    EXPECT_EQ(lines[18], "         13          1.000            7          35.00      100.00");
    EXPECT_EQ(lines[19], " ");
    EXPECT_EQ(lines[20], "Udført i alt: 20 eksperimenter");
}

TEST_F(TextViews, DetailedOverviewOfTwoThousandValues)
{
    const Series series = Series::FromOutcomes(Ascending(2000));

    const StringList lines = OverviewLines(ModelOf(3), series, true);

    // As for fourteen values, but model 3 has one mean line. The last block starts at 3 + 6 * 399
    // = 2397, which puts the last row at 2401, its blank at 2402 and the tail's blank at 2403.
    ASSERT_EQ(lines.size(), 3u + 2000u + 400u + 3u + 1u + 2u);
    for (int block = 0; block < 400; ++block) {
        const size_t first = 3 + 6 * static_cast<size_t>(block);
        for (size_t k = 0; k < 5; ++k)
            ASSERT_EQ(Utf8Length(lines[first + k]), 49) << "block " << block << " row " << k;
        ASSERT_EQ(lines[first + 5], " ") << "block " << block;
    }
    EXPECT_EQ(lines[3], "          1          1           0.05        0.05");
    EXPECT_EQ(lines[2401], "       2000          1           0.05      100.00");
    EXPECT_EQ(lines[2403], " ");
    EXPECT_EQ(lines[2404], "Udført i alt: 2000 eksperimenter");
    EXPECT_EQ(lines[2406], " Gennemsnit: Antal kugler pr. eksperiment: 1000.50");

    // The cumulative per cent is the plain running sum: it falls short of 100
    // here, and that is what is kept, while the line still shows 100.00.
    double running = 0;
    // Must be computed the way the rows are, dividing first and adding one value at a time.
    // Another order could change the last bits, and the comparison below is exact on purpose.
    for (int s = 1; s <= 2000; ++s)
        running += 1.0 / 2000 * 100;
    const std::vector<OverviewRow> rows = OverviewRows(series, true);
    ASSERT_EQ(rows.size(), 2000u);
    EXPECT_LT(rows.back().Cumulative, 100.0);
    EXPECT_EQ(rows.back().Cumulative, running);
}

TEST_F(TextViews, ThirdsAddUpShortOfAHundredAndStillShowIt)
{
    const Series series = Series::FromOutcomes({9, 5, 7});

    const StringList lines = OverviewLines(ModelOf(2), series, true);

    // Each row is 1 / 3 * 100; three of them sum to just under 100 in Doubles.
    const double third = 1.0 / 3 * 100;
    const std::vector<OverviewRow> rows = OverviewRows(series, true);
    ASSERT_EQ(rows.size(), 3u);
    // Exact equality again: adding the thirds from left to right repeats the running sum, where 3
    // * third might round differently.
    EXPECT_EQ(rows[2].Cumulative, third + third + third);
    EXPECT_LT(rows[2].Cumulative, 100.0);
    EXPECT_EQ(lines[3], "          5          1          33.33       33.33");
    // 66.67 comes from the unrounded sum 66.666...; adding up the printed 33.33 would give 66.66.
    EXPECT_EQ(lines[4], "          7          1          33.33       66.67");
    EXPECT_EQ(lines[5], "          9          1          33.33      100.00");
}

// --- Overview: row widths and row counts --------------------------------------

struct WidthCase {
    const char* name;
    int model;
    bool detailed;
    int distinct; // values 1..distinct, once each
    // Counts rows of values alone, without the blanks between blocks.
    int rows;
    // Widths are in characters, not bytes: the "ø" in the headings takes two bytes in UTF-8, so
    // size() would come out larger.
    size_t rowWidth;
    size_t headingWidth1;
    size_t headingWidth2;
};

class OverviewWidths : public TextViews, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(OverviewWidths, EveryRowHasTheColumnWidthsOfItsLayout)
{
    const WidthCase& c = GetParam();

    // A draw count of 2000 keeps model 1's shares small, 30 / 2000 = 0.015 at most, so they have
    // one digit before the point and the column keeps its width.
    const StringList lines =
        OverviewLines(ModelOf(c.model, 2000), Series::FromOutcomes(Ascending(c.distinct)), c.detailed);

    EXPECT_EQ(Utf8Length(lines[0]), static_cast<int>(c.headingWidth1));
    EXPECT_EQ(Utf8Length(lines[1]), static_cast<int>(c.headingWidth2));
    int rows = 0;
    // Declared outside the loop so that the check at the end can tell a listing that reached its
    // total line from one that ran out.
    size_t i = 3;
    // With a start position of 0, rfind can match at the beginning of the line alone, which makes
    // it a prefix test.
    for (; i < lines.size() && lines[i].rfind("Udført", 0) != 0; ++i) {
        if (lines[i] == " ")
            continue;
        ++rows;
        EXPECT_EQ(Utf8Length(lines[i]), static_cast<int>(c.rowWidth)) << lines[i];
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_LT(i, lines.size()) << "tail line missing";
}

// "Model2Single" asks for grouping but has just 14 values, so its rows are single. The grouped
// counts fit the smallest group that needs no more than 14 rows: 3 for 30 values, 22 for 300 (21
// would need 15 rows) and 143 for 2000.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewWidths,
    ::testing::Values(WidthCase{"Model1Single", 1, true, 30, 30, 66, 68, 63},
                      WidthCase{"Model1Grouped", 1, false, 30, 10, 68, 68, 63},
                      WidthCase{"Model2Single", 2, false, 14, 14, 49, 52, 47},
                      WidthCase{"Model2Grouped", 2, false, 300, 14, 52, 52, 47},
                      WidthCase{"Model3Single", 3, true, 300, 300, 49, 52, 47},
                      WidthCase{"Model3Grouped", 3, false, 2000, 14, 52, 52, 47}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

// --- The rows behind the overview ----------------------------------------------

// Grouped rows start at ranks 1, 4, 7, ... and carry the running per cent up
// to their last value; detailed rows carry it for every value.
TEST_F(TextViews, RowsCoverTheRanksAndCarryTheRunningPerCent)
{
    const Series series = Series::FromOutcomes(TwentyNineValues());

    const std::vector<OverviewRow> grouped = OverviewRows(series, false);
    ASSERT_EQ(grouped.size(), 10u);
    for (size_t r = 0; r < grouped.size(); ++r) {
        // First and Last are ranks among the distinct values, counted from 1, not the values
        // themselves. The tenth row starts at rank 28, the value 99999, and is cut off at rank 29,
        // the value 123456.
        const int first = 3 * static_cast<int>(r) + 1;
        EXPECT_EQ(grouped[r].First, first) << r;
        EXPECT_EQ(grouped[r].Last, std::min(first + 2, 29)) << r;
        // The last row is checked apart, since its two values stand for 12 + 1 = 13 outcomes.
        if (r < 9) {
            EXPECT_EQ(grouped[r].Count, 3) << r;
            // A tolerance is needed because the per cent is a running sum of doubles and may be
            // off in its last bits.
            EXPECT_NEAR(grouped[r].Cumulative, 7.5 * static_cast<double>(r + 1), 1e-9) << r;
        }
    }
    EXPECT_EQ(grouped.back().Count, 13);
    EXPECT_NEAR(grouped.back().Percent, 32.5, 1e-9);
    EXPECT_NEAR(grouped.back().Cumulative, 100.0, 1e-9);

    const std::vector<OverviewRow> detailed = OverviewRows(series, true);
    ASSERT_EQ(detailed.size(), 29u);
    for (size_t r = 0; r < detailed.size(); ++r) {
        EXPECT_EQ(detailed[r].First, static_cast<int>(r) + 1) << r;
        EXPECT_EQ(detailed[r].Last, static_cast<int>(r) + 1) << r;
    }
    // One outcome of 40 is 2.5 %. Rank 27 ends at 67.5, the twelve outcomes of rank 28 add 30 to
    // give 97.5, and rank 29 brings the last 2.5.
    EXPECT_NEAR(detailed[1].Cumulative, 5.0, 1e-9);
    EXPECT_NEAR(detailed[2].Cumulative, 7.5, 1e-9);
    EXPECT_NEAR(detailed[27].Cumulative, 97.5, 1e-9);
    EXPECT_NEAR(detailed[28].Cumulative, 100.0, 1e-9);
}

// --- Text page -----------------------------------------------------------------

TEST_F(TextViews, TextPageShiftsEveryLineOneColumnUnderABlankLine)
{
    // With no lines at all the page still has its blank first line, so the result is never empty.
    EXPECT_EQ(TextPageLines({}), (StringList{" "}));

    // The shift is one space in front, whatever the line holds: an empty line becomes " " and a
    // line of one space becomes two.
    EXPECT_EQ(TextPageLines({"rød", " ", "", "   7"}), (StringList{" ", " rød", "  ", " ", "    7"}));
}

} // namespace
