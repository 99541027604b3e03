#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "no_views.h"
#include "presentation/atmost.h"
#include "presentation/textviews.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/series.h"

namespace {

// (value, how many experiments gave it)
using Counts = std::vector<std::pair<int, int>>;

// Records the outcomes as one more batch of the series, the way a batch does.
void AddBatch(const Counts& counts)
{
    NoViews views;
    BatchStart = RunsDone;
    int i = 0;
    for (const auto& [value, count] : counts)
        for (int k = 0; k < count; ++k)
            RecordOutcome(++i, value);
    FinishBatch(i, views);
}

void NewSeries(const Counts& counts)
{
    NoViews views;
    RunsDone = 0;
    ResetSeries(views);
    AddBatch(counts);
}

class AtMost : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSharedState();
        ModelNo = 1;
        DrawCount = 10;
    }

    AtMostMessage Ask(const std::string& x)
    {
        LimitInputText = x;
        return ComputeAtMostAtLeastLines();
    }

    // The two result lines and two blanks that a query appends.
    static StringList Appended(const std::string& atMost, const std::string& atLeast)
    {
        return {"   " + atMost, "   " + atLeast, " ", " "};
    }
};

// --- The worked examples ------------------------------------------------------

struct EstimateCase {
    const char* name;
    int model;
    Counts series;
    std::string x;
    std::string atMost;
    std::string atLeast;
};

class Estimate : public AtMost, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(Estimate, ResultLinesAreExact)
{
    const EstimateCase& c = GetParam();
    ModelNo = c.model;
    NewSeries(c.series);
    DetailedOverview = true;
    BuildOverviewLines();
    const StringList overview = OutputLines;

    EXPECT_EQ(Ask(c.x).Text, ""); // accepted: no box to show

    EXPECT_EQ(AtMostText, c.atMost);
    EXPECT_EQ(AtLeastText, c.atLeast);
    StringList expected = overview;
    for (const std::string& line : Appended(c.atMost, c.atLeast))
        expected.push_back(line);
    EXPECT_EQ(OutputLines, expected);
    EXPECT_EQ(LimitInputText, "");
}

const Counts FiveThreeTwo{{0, 5}, {1, 3}, {2, 2}};
const Counts TwoAndFive{{2, 3}, {5, 2}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Estimate,
    ::testing::Values(
        // Cumulative per cents 50, 80 and 100.
        EstimateCase{"OneIsSingular", 1, FiveThreeTwo, "1", "Chance for højst    1 rød kugle:    80.000%",
                     "Chance for mindst   1 rød kugle:    50.000%"},
        EstimateCase{"SmallestValue", 1, FiveThreeTwo, "0", "Chance for højst    0 røde kugler:  50.000%",
                     "Chance for mindst   0 røde kugler: 100.000%"},
        EstimateCase{"LargestValue", 1, FiveThreeTwo, "2", "Chance for højst    2 røde kugler: 100.000%",
                     "Chance for mindst   2 røde kugler:  20.000%"},
        EstimateCase{"AboveLargest", 1, FiveThreeTwo, "3", "Chance for højst    3 røde kugler: 100.000%",
                     "Chance for mindst   3 røde kugler:   0.000%"},
        EstimateCase{"BelowSmallest", 2, TwoAndFive, "1", "Chance for højst    1 kugle:    0.000%",
                     "Chance for mindst   1 kugle:  100.000%"},
        // 3 lies between the observed 2 and 5.
        EstimateCase{"BetweenTwoValues", 2, TwoAndFive, "3", "Chance for højst    3 kugler:  60.000%",
                     "Chance for mindst   3 kugler:  40.000%"},
        EstimateCase{"JustBelowUpperValue", 3, TwoAndFive, "4", "Chance for højst    4 kugler:  60.000%",
                     "Chance for mindst   4 kugler:  40.000%"},
        EstimateCase{"UpperValueModel3", 3, TwoAndFive, "5", "Chance for højst    5 kugler: 100.000%",
                     "Chance for mindst   5 kugler:  40.000%"},
        // Nothing is cut: five digits push the columns right.
        EstimateCase{"FiveDigits", 1, FiveThreeTwo, "12345", "Chance for højst 12345 røde kugler: 100.000%",
                     "Chance for mindst12345 røde kugler:   0.000%"},
        // The standard reading: blanks before, a sign.
        EstimateCase{"LeadingBlanksAndSign", 2, TwoAndFive, "  -7", "Chance for højst   -7 kugler:   0.000%",
                     "Chance for mindst  -7 kugler: 100.000%"},
        EstimateCase{"PlusSign", 2, TwoAndFive, "+5", "Chance for højst    5 kugler: 100.000%",
                     "Chance for mindst   5 kugler:  40.000%"}),
    [](const ::testing::TestParamInfo<EstimateCase>& info) { return std::string(info.param.name); });

TEST_F(AtMost, SameQueryTwiceAppendsItsLinesTwice)
{
    NewSeries(FiveThreeTwo);
    DetailedOverview = true;
    BuildOverviewLines();
    const size_t before = OutputLines.size();

    Ask("1");
    Ask("1");

    const StringList once =
        Appended("Chance for højst    1 rød kugle:    80.000%", "Chance for mindst   1 rød kugle:    50.000%");
    ASSERT_EQ(OutputLines.size(), before + 8);
    EXPECT_EQ(StringList(OutputLines.begin() + static_cast<long>(before),
                         OutputLines.begin() + static_cast<long>(before) + 4),
              once);
    EXPECT_EQ(StringList(OutputLines.begin() + static_cast<long>(before) + 4, OutputLines.end()), once);
}

// --- Refused texts -------------------------------------------------------------

class BadText : public AtMost, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadText, GivesTheMessageAndChangesNothing)
{
    NewSeries(FiveThreeTwo);
    DetailedOverview = true;
    BuildOverviewLines();
    Ask("1");
    const StringList lines = OutputLines;

    const AtMostMessage m = Ask(GetParam());

    EXPECT_EQ(m.Text, "Fejl i indtastningen.");
    EXPECT_EQ(m.Caption, "Ups");
    EXPECT_EQ(OutputLines, lines);
    EXPECT_EQ(AtMostText, "Chance for højst    1 rød kugle:    80.000%");
    EXPECT_EQ(AtLeastText, "Chance for mindst   1 rød kugle:    50.000%");
    EXPECT_EQ(LimitInputText, ""); // read once, also when refused
}

INSTANTIATE_TEST_SUITE_P(Texts, BadText,
                         ::testing::Values("", " ", "abc", "12a", "1 ", "1.5", "-", "+", "--1", "2147483648",
                                           "-2147483649", "99999999999999999999"));

TEST_F(AtMost, ReadsTheWholeThirtyTwoBitRange)
{
    int32_t v = 0;
    ASSERT_TRUE(ReadLimitNumber("2147483647", v));
    EXPECT_EQ(v, 2147483647);
    ASSERT_TRUE(ReadLimitNumber("-2147483648", v));
    EXPECT_EQ(v, -2147483647 - 1);
    ASSERT_TRUE(ReadLimitNumber("007", v));
    EXPECT_EQ(v, 7);
}

// --- Stale cumulative per cents ------------------------------------------------

// Values 1..30 once each: a grouped overview has rows of three values and
// writes CumPercent only at 1, 4, 7, ... with the per cent at each row's end.
TEST_F(AtMost, GroupedOverviewBeforeTheEstimateGivesThePerValueAnswer)
{
    ModelNo = 2;
    Counts each;
    for (int v = 1; v <= 30; ++v)
        each.push_back({v, 1});
    NewSeries(each);
    DetailedOverview = false;
    BuildOverviewLines();
    const StringList overview = OutputLines;

    Ask("2");

    // At most 2: two of 30; at least 2: 29 of 30.
    EXPECT_EQ(AtMostText, "Chance for højst    2 kugler:   6.667%");
    EXPECT_EQ(AtLeastText, "Chance for mindst   2 kugler:  96.667%");
    // The view is left as it was, with the lines appended.
    EXPECT_EQ(CurrentView, 2);
    EXPECT_FALSE(DetailedOverview);
    ASSERT_EQ(OutputLines.size(), overview.size() + 4);
    EXPECT_TRUE(std::equal(overview.begin(), overview.end(), OutputLines.begin()));

    Ask("4");
    EXPECT_EQ(AtMostText, "Chance for højst    4 kugler:  13.333%");
    EXPECT_EQ(AtLeastText, "Chance for mindst   4 kugler:  90.000%");
}

// A detailed overview of 10 experiments, then 10 more in a batch while the
// results list is the view: the overview's entries belong to the first batch.
TEST_F(AtMost, ContinuedSeriesBeforeTheEstimateGivesThePerValueAnswer)
{
    NewSeries(FiveThreeTwo);
    DetailedOverview = true;
    BuildOverviewLines();
    BuildResultsListLines();
    AddBatch({{3, 10}});
    ASSERT_EQ(RunsDone, 20);
    ASSERT_EQ(DistinctCount, 4);

    Ask("1");
    // At most 1: 8 of 20; at least 1: 15 of 20.
    EXPECT_EQ(AtMostText, "Chance for højst    1 rød kugle:    40.000%");
    EXPECT_EQ(AtLeastText, "Chance for mindst   1 rød kugle:    75.000%");

    Ask("3");
    // The new value 3 had no entry at all before.
    EXPECT_EQ(AtMostText, "Chance for højst    3 røde kugler: 100.000%");
    EXPECT_EQ(AtLeastText, "Chance for mindst   3 røde kugler:  50.000%");
    EXPECT_EQ(CurrentView, 1);
}

// The rebuilt entries are the detailed overview's, to the last bit, so the
// estimate repeats the overview's column.
TEST_F(AtMost, RebuiltEntriesEqualTheDetailedOverviews)
{
    Counts uneven;
    for (int v = 0; v < 40; ++v)
        uneven.push_back({v * 3, 1 + (v * 7) % 5});
    NewSeries(uneven);
    DetailedOverview = true;
    BuildOverviewLines();
    std::vector<double> fromOverview(CumPercent + 1, CumPercent + 1 + DistinctCount);
    std::fill(CumPercent + 1, CumPercent + 1 + DistinctCount, -1.0);

    RebuildValueCumPercents();

    EXPECT_EQ(std::vector<double>(CumPercent + 1, CumPercent + 1 + DistinctCount), fromOverview);
    EXPECT_EQ(CumPercent[0], 0.0);
}

} // namespace
