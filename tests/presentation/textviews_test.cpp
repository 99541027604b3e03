#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/textviews.h"
#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"
#include "no_views.h"
#include "simulation/series.h"

namespace {

std::vector<int> Repeated(int value, int count) { return std::vector<int>(static_cast<size_t>(count), value); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 1, 2, ..., count
std::vector<int> Ascending(int count)
{
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(i);
    return v;
}

// A completed series of these outcomes, built the way a batch builds it.
void RunSeries(const std::vector<int>& outcomes)
{
    NoViews views;
    RunsDone = static_cast<int>(outcomes.size());
    ResetSeries(views);
    BatchStart = 0;
    for (size_t i = 0; i < outcomes.size(); ++i)
        RecordOutcome(static_cast<int>(i) + 1, outcomes[i]);
    const int savedView = CurrentView;
    CurrentView = 0; // no view to rebuild here
    FinishBatch(static_cast<int>(outcomes.size()), views);
    CurrentView = savedView;
}

const std::string Sevens = "      7      7      7      7      7      7      7      7      7      7";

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

class TextViews : public ::testing::Test {
protected:
    void SetUp() override { InitSharedState(); }
};

// --- Results list -----------------------------------------------------------

struct ResultsCase {
    const char* name;
    int model;
    std::vector<int> outcomes;
    StringList expected;
};

class ResultsList : public TextViews, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsList, LinesAreExact)
{
    const ResultsCase& c = GetParam();
    ModelNo = c.model;
    RunsDone = static_cast<int>(c.outcomes.size());
    for (size_t i = 0; i < c.outcomes.size(); ++i)
        Outcomes[i + 1] = c.outcomes[i];
    Outcomes[RunsDone + 1] = 99; // beyond the series: never listed
    OutputLines = {"left from an earlier view"};
    CurrentView = 3;

    BuildResultsListLines();

    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(OutputLines, c.expected);
}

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
    ModelNo = 1;
    RunsDone = 2000;
    for (int i = 1; i <= 2000; ++i)
        Outcomes[i] = i;

    BuildResultsListLines();

    ASSERT_EQ(OutputLines.size(), 2u + 200u + 40u + 2u);
    EXPECT_EQ(OutputLines[0], " Antal røde kugler i de 2000 eksperimenter ");
    EXPECT_EQ(OutputLines[1], " ");
    for (int block = 0; block < 40; ++block) {
        const size_t first = 2 + 6 * static_cast<size_t>(block);
        for (size_t k = 0; k < 5; ++k)
            ASSERT_EQ(OutputLines[first + k].size(), 70u) << "block " << block << " line " << k;
        ASSERT_EQ(OutputLines[first + 5], " ") << "block " << block;
    }
    EXPECT_EQ(OutputLines[2], "      1      2      3      4      5      6      7      8      9     10");
    EXPECT_EQ(OutputLines[240], "   1991   1992   1993   1994   1995   1996   1997   1998   1999   2000");
    EXPECT_EQ(OutputLines[241], " ");
    EXPECT_EQ(OutputLines[242], " ");
    EXPECT_EQ(OutputLines[243], " ");
}

// --- Overview: whole listings -------------------------------------------------

TEST_F(TextViews, SingleValueIsOneRowOfAHundredPerCentInBothModes)
{
    ModelNo = 2;
    RunSeries({4, 4, 4});
    const StringList expected = Join(Model23Heading, {
        "          4          3         100.00      100.00",
        " ",
        "Udført i alt: 3 eksperimenter",
        " ",
        " Gennemsnit: Antal kugler pr. eksperiment:    4.00",
        " ",
        " ",
    });
    for (bool detailed : {false, true}) {
        DetailedOverview = detailed;
        OutputLines = {"old"};
        CurrentView = 1;
        BuildOverviewLines();
        EXPECT_EQ(CurrentView, 2);
        EXPECT_EQ(OutputLines, expected) << "detailed " << detailed;
        EXPECT_DOUBLE_EQ(CumPercent[1], 100.0);
    }
}

TEST_F(TextViews, Model1ShowsSharesOfTheDrawAndBothMeans)
{
    ModelNo = 1;
    DrawCount = 2;
    DetailedOverview = true;
    // Mean 0.125 and share 0.0625 are exact halves: they round away from zero.
    RunSeries(Repeated(0, 7) + std::vector<int>{1});

    BuildOverviewLines();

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
    EXPECT_EQ(OutputLines, expected);
}

TEST_F(TextViews, FifteenValuesGroupInPairsAndTheLastStandsAlone)
{
    ModelNo = 1;
    DrawCount = 14;
    DetailedOverview = false;
    // Values 0..14 once each, and 14 five more times: N = 20.
    std::vector<int> outcomes = Repeated(14, 5);
    for (int v = 14; v >= 0; --v)
        outcomes.push_back(v);
    RunSeries(outcomes);
    ASSERT_EQ(DistinctCount, 15);

    BuildOverviewLines();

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
    EXPECT_EQ(OutputLines, expected);
}

// Values 1..27 once, 99999 twelve times and 123456 once: N = 40, so each full
// row of three values is 7.5 %.
std::vector<int> TwentyNineValues() { return Ascending(27) + Repeated(99999, 12) + std::vector<int>{123456}; }

TEST_F(TextViews, TwentyNineValuesGroupInThreesAndTheLastRowCoversTwo)
{
    ModelNo = 3;
    DetailedOverview = false;
    RunSeries(TwentyNineValues());
    ASSERT_EQ(DistinctCount, 29);

    BuildOverviewLines();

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
    EXPECT_EQ(OutputLines, expected);
}

TEST_F(TextViews, FourteenValuesAreNotGroupedEvenInGroupedMode)
{
    ModelNo = 1;
    DrawCount = 13;
    // Values 0..13, 13 seven times: N = 20.
    RunSeries(Ascending(13) + Repeated(13, 6) + std::vector<int>{0});
    ASSERT_EQ(DistinctCount, 14);

    DetailedOverview = true;
    BuildOverviewLines();
    const StringList detailed = OutputLines;
    DetailedOverview = false;
    BuildOverviewLines();

    EXPECT_EQ(OutputLines, detailed);
    ASSERT_EQ(OutputLines.size(), 3u + 14u + 2u + 3u + 2u + 2u);
    EXPECT_EQ(OutputLines[3], "          0          0.000            1           5.00        5.00");
    EXPECT_EQ(OutputLines[7], "          4          0.308            1           5.00       25.00");
    EXPECT_EQ(OutputLines[8], " ");
    EXPECT_EQ(OutputLines[14], " ");
    EXPECT_EQ(OutputLines[18], "         13          1.000            7          35.00      100.00");
    EXPECT_EQ(OutputLines[19], " ");
    EXPECT_EQ(OutputLines[20], "Udført i alt: 20 eksperimenter");
}

TEST_F(TextViews, DetailedOverviewOfTwoThousandValues)
{
    ModelNo = 3;
    DetailedOverview = true;
    RunSeries(Ascending(2000));

    BuildOverviewLines();

    ASSERT_EQ(OutputLines.size(), 3u + 2000u + 400u + 3u + 1u + 2u);
    for (int block = 0; block < 400; ++block) {
        const size_t first = 3 + 6 * static_cast<size_t>(block);
        for (size_t k = 0; k < 5; ++k)
            ASSERT_EQ(Utf8Length(OutputLines[first + k]), 49) << "block " << block << " row " << k;
        ASSERT_EQ(OutputLines[first + 5], " ") << "block " << block;
    }
    EXPECT_EQ(OutputLines[3], "          1          1           0.05        0.05");
    EXPECT_EQ(OutputLines[2401], "       2000          1           0.05      100.00");
    EXPECT_EQ(OutputLines[2403], " ");
    EXPECT_EQ(OutputLines[2404], "Udført i alt: 2000 eksperimenter");
    EXPECT_EQ(OutputLines[2406], " Gennemsnit: Antal kugler pr. eksperiment: 1000.50");

    // The cumulative per cent is the plain running sum: it falls short of 100
    // here, and that is what is kept, while the line still shows 100.00.
    double running = 0;
    for (int s = 1; s <= 2000; ++s)
        running += 1.0 / 2000 * 100;
    EXPECT_LT(CumPercent[2000], 100.0);
    EXPECT_EQ(CumPercent[2000], running);
}

TEST_F(TextViews, ThirdsAddUpShortOfAHundredAndStillShowIt)
{
    ModelNo = 2;
    DetailedOverview = true;
    RunSeries({9, 5, 7});

    BuildOverviewLines();

    // Each row is 1 / 3 * 100; three of them sum to just under 100 in Doubles.
    const double third = 1.0 / 3 * 100;
    EXPECT_EQ(CumPercent[3], third + third + third);
    EXPECT_LT(CumPercent[3], 100.0);
    EXPECT_EQ(OutputLines[3], "          5          1          33.33       33.33");
    EXPECT_EQ(OutputLines[4], "          7          1          33.33       66.67");
    EXPECT_EQ(OutputLines[5], "          9          1          33.33      100.00");
}

// --- Overview: row widths and row counts --------------------------------------

struct WidthCase {
    const char* name;
    int model;
    bool detailed;
    int distinct; // values 1..distinct, once each
    int rows;
    size_t rowWidth;
    size_t headingWidth1;
    size_t headingWidth2;
};

class OverviewWidths : public TextViews, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(OverviewWidths, EveryRowHasTheColumnWidthsOfItsLayout)
{
    const WidthCase& c = GetParam();
    ModelNo = c.model;
    DrawCount = 2000;
    DetailedOverview = c.detailed;
    RunSeries(Ascending(c.distinct));

    BuildOverviewLines();

    EXPECT_EQ(Utf8Length(OutputLines[0]), static_cast<int>(c.headingWidth1));
    EXPECT_EQ(Utf8Length(OutputLines[1]), static_cast<int>(c.headingWidth2));
    int rows = 0;
    size_t i = 3;
    for (; i < OutputLines.size() && OutputLines[i].rfind("Udført", 0) != 0; ++i) {
        if (OutputLines[i] == " ")
            continue;
        ++rows;
        EXPECT_EQ(Utf8Length(OutputLines[i]), static_cast<int>(c.rowWidth)) << OutputLines[i];
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_LT(i, OutputLines.size()) << "tail line missing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewWidths,
    ::testing::Values(WidthCase{"Model1Single", 1, true, 30, 30, 66, 68, 63},
                      WidthCase{"Model1Grouped", 1, false, 30, 10, 68, 68, 63},
                      WidthCase{"Model2Single", 2, false, 14, 14, 49, 52, 47},
                      WidthCase{"Model2Grouped", 2, false, 300, 14, 52, 52, 47},
                      WidthCase{"Model3Single", 3, true, 300, 300, 49, 52, 47},
                      WidthCase{"Model3Grouped", 3, false, 2000, 14, 52, 52, 47}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

// --- CumPercent ---------------------------------------------------------------

TEST_F(TextViews, CumPercentIsWrittenOnlyAtTheFirstValueOfEachRow)
{
    ModelNo = 2;
    RunSeries(TwentyNineValues());
    for (double& p : CumPercent)
        p = -1;

    DetailedOverview = false;
    BuildOverviewLines();
    EXPECT_EQ(CumPercent[0], -1);
    for (int s = 1; s <= 29; ++s) {
        if (s % 3 != 1) {
            EXPECT_EQ(CumPercent[s], -1) << s;
        } else if (s < 28) {
            EXPECT_NEAR(CumPercent[s], 7.5 * (s / 3 + 1), 1e-9) << s;
        }
    }
    EXPECT_NEAR(CumPercent[28], 100.0, 1e-9);
    EXPECT_EQ(CumPercent[30], -1);

    // The detailed build writes every entry; a grouped build after it leaves
    // the entries inside the rows as the detailed one wrote them.
    DetailedOverview = true;
    BuildOverviewLines();
    EXPECT_NEAR(CumPercent[2], 5.0, 1e-9);
    EXPECT_NEAR(CumPercent[28], 97.5, 1e-9);
    EXPECT_NEAR(CumPercent[29], 100.0, 1e-9);
    DetailedOverview = false;
    BuildOverviewLines();
    EXPECT_NEAR(CumPercent[2], 5.0, 1e-9);
    EXPECT_NEAR(CumPercent[3], 7.5, 1e-9);
    EXPECT_NEAR(CumPercent[28], 100.0, 1e-9);
    EXPECT_NEAR(CumPercent[29], 100.0, 1e-9);
    EXPECT_EQ(CumPercent[0], -1);
}

// --- Text page -----------------------------------------------------------------

TEST_F(TextViews, TextPageShiftsEveryLineOneColumnUnderABlankLine)
{
    OutputLines = {};
    EXPECT_EQ(TextPageLines(), (StringList{" "}));

    OutputLines = {"rød", " ", "", "   7"};
    EXPECT_EQ(TextPageLines(), (StringList{" ", " rød", "  ", " ", "    7"}));
}

} // namespace
