/*
 * Checks the estimated chances of getting at most and at least x, worked out from the outcomes of
 * a series. Each test writes its series as pairs of value and count, which the helpers expand into
 * outcomes and make into a Series; the query then takes the model, the series and x as typed text.
 * An accepted query returns two result texts and the lines to append, a refused one only a message
 * with its caption. The last tests compare the estimate with the overview, which may group several
 * values in a row while the estimate does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "presentation/atmost.h"
#include "presentation/textviews.h"
#include "simulation/series.h"
#include "test_models.h"

namespace {

// (value, how many experiments gave it)
using Counts = std::vector<std::pair<int, int>>;

// Repeats each value as often as its count says: {0, 5}, {1, 3}, {2, 2} becomes five 0s, three 1s
// and two 2s, ten outcomes in all.
std::vector<int> OutcomesOf(const Counts& counts)
{
    std::vector<int> outcomes;
    for (const auto& [value, count] : counts)
        outcomes.insert(outcomes.end(), static_cast<size_t>(count), value);
    return outcomes;
}

Series SeriesOf(const Counts& counts) { return Series::FromOutcomes(OutcomesOf(counts)); }

// Only the kind and n are set. In the expected texts the kind decides the noun: model 1 speaks of
// red balls, models 2 and 3 of balls.
Model ModelOf(int number)
{
    Model m;
    m.Kind = KindNumbered(number);
    m.DrawCount = 10;
    return m;
}

// The two result lines and two blanks that a query appends.
StringList Appended(const std::string& atMost, const std::string& atLeast)
{
    // The result texts are indented by three blanks here, while AtMostText and AtLeastText are
    // compared without the indent.
    return {"   " + atMost, "   " + atLeast, " ", " "};
}

// --- The worked examples ------------------------------------------------------

struct EstimateCase {
    const char* name;
    int model;
    Counts series;
    // Kept as text, because reading it is part of what is tested.
    std::string x;
    std::string atMost;
    std::string atLeast;
};

class Estimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(Estimate, ResultLinesAreExact)
{
    const EstimateCase& c = GetParam();

    const AtMostEstimate e = EstimateAtMostAtLeast(ModelOf(c.model), SeriesOf(c.series), c.x);

    EXPECT_TRUE(e.Accepted());
    EXPECT_EQ(e.Refusal.Text, ""); // accepted: no box to show
    EXPECT_EQ(e.Refusal.Caption, "");
    EXPECT_EQ(e.AtMostText, c.atMost);
    EXPECT_EQ(e.AtLeastText, c.atLeast);
    EXPECT_EQ(e.AppendedLines, Appended(c.atMost, c.atLeast));
}

// Ten outcomes, so at most 1 is 8 of 10, or 80 per cent. At least 1 is what remains when the five
// 0s below it are taken away, 50 per cent. The two overlap in x itself and need not add up to 100.
const Counts FiveThreeTwo{{0, 5}, {1, 3}, {2, 2}};
const Counts TwoAndFive{{2, 3}, {5, 2}};

// x need not be an observed value. For 3 in the series of 2 and 5, the three 2s lie at or below it
// and the two 5s above, giving 60 and 40 per cent. x is set right-aligned in four places, which is
// why 12345 touches "mindst". Only x = 1 takes the singular, with extra blanks to keep the per
// cents in their column; 0 and -1 take the plural.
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
                     "Chance for mindst   5 kugler:  40.000%"},
        // No outcomes: from 0 up every x lies above the series, below 0 under it.
        EstimateCase{"EmptySeriesZero", 2, {}, "0", "Chance for højst    0 kugler: 100.000%",
                     "Chance for mindst   0 kugler:   0.000%"},
        EstimateCase{"EmptySeriesNegative", 2, {}, "-1", "Chance for højst   -1 kugler:   0.000%",
                     "Chance for mindst  -1 kugler: 100.000%"}),
    [](const ::testing::TestParamInfo<EstimateCase>& info) { return std::string(info.param.name); });

TEST(AtMost, SameQueryTwiceGivesTheSameLinesTwice)
{
    const Model model = ModelOf(1);
    const Series series = SeriesOf(FiveThreeTwo);

    const AtMostEstimate first = EstimateAtMostAtLeast(model, series, "1");
    // A query leaves nothing behind: the second result holds its own four lines, not eight.
    const AtMostEstimate second = EstimateAtMostAtLeast(model, series, "1");

    const StringList once =
        Appended("Chance for højst    1 rød kugle:    80.000%", "Chance for mindst   1 rød kugle:    50.000%");
    EXPECT_EQ(first.AppendedLines, once);
    EXPECT_EQ(second.AppendedLines, once);
}

// --- Refused texts -------------------------------------------------------------

class BadText : public ::testing::TestWithParam<const char*> {};

// The series is a valid one, so the refusal can come only from the text.
TEST_P(BadText, GivesTheMessageAndNothingElse)
{
    const AtMostEstimate m = EstimateAtMostAtLeast(ModelOf(1), SeriesOf(FiveThreeTwo), GetParam());

    EXPECT_FALSE(m.Accepted());
    EXPECT_EQ(m.Refusal.Text, "Fejl i indtastningen.");
    EXPECT_EQ(m.Refusal.Caption, "Ups");
    EXPECT_EQ(m.AtMostText, "");
    EXPECT_EQ(m.AtLeastText, "");
    EXPECT_TRUE(m.AppendedLines.empty());
}

// Blanks are accepted before the number but not after it, so "1 " is refused although "  -7" is
// read. 2147483648 and -2147483649 lie one step outside the 32-bit range at either end.
INSTANTIATE_TEST_SUITE_P(Texts, BadText,
                         ::testing::Values("", " ", "abc", "12a", "1 ", "1.5", "-", "+", "--1", "2147483648",
                                           "-2147483649", "99999999999999999999"));

TEST(AtMost, ReadsTheWholeThirtyTwoBitRange)
{
    int32_t v = 0;
    // The return value tells whether the text was a number, and v receives it. ASSERT ends the
    // test on a refusal, so an old v is not compared.
    ASSERT_TRUE(ReadLimitNumber("2147483647", v));
    EXPECT_EQ(v, 2147483647);
    ASSERT_TRUE(ReadLimitNumber("-2147483648", v));
    // Written as a difference because 2147483648 by itself does not fit a 32-bit int.
    EXPECT_EQ(v, -2147483647 - 1);
    ASSERT_TRUE(ReadLimitNumber("007", v));
    EXPECT_EQ(v, 7);
}

// --- Per value, whatever the page shows ----------------------------------------

// Values 1..30 once each: a grouped overview has rows of three values, but
// the estimate counts value by value.
TEST(AtMost, GroupedOverviewOnThePageGivesThePerValueAnswer)
{
    Counts each;
    for (int v = 1; v <= 30; ++v)
        each.push_back({v, 1});
    const Series series = SeriesOf(each);
    const Model model = ModelOf(2);
    // Makes sure that the overview really is grouped, 30 values in 10 rows; otherwise the test
    // would prove nothing about grouping.
    ASSERT_EQ(OverviewRows(series, false).size(), 10u);

    // At most 2: two of 30; at least 2: 29 of 30.
    const AtMostEstimate two = EstimateAtMostAtLeast(model, series, "2");
    // 2 lies inside the first row of three. Counting whole rows would give 3 of 30, or 10 per
    // cent, instead of 6.667.
    EXPECT_EQ(two.AtMostText, "Chance for højst    2 kugler:   6.667%");
    EXPECT_EQ(two.AtLeastText, "Chance for mindst   2 kugler:  96.667%");
    ASSERT_EQ(two.AppendedLines.size(), 4u);

    // 4 opens the second row. At most 4 is 4 of 30, and at least 4 leaves out the three values
    // below it, 27 of 30.
    const AtMostEstimate four = EstimateAtMostAtLeast(model, series, "4");
    EXPECT_EQ(four.AtMostText, "Chance for højst    4 kugler:  13.333%");
    EXPECT_EQ(four.AtLeastText, "Chance for mindst   4 kugler:  90.000%");
}

// A series of 10 experiments continued by 10 more: the estimate is the
// whole series', including a value that only the second batch gave.
TEST(AtMost, ContinuedSeriesGivesThePerValueAnswer)
{
    Counts both = FiveThreeTwo;
    both.push_back({3, 10});
    const Series series = SeriesOf(both);
    // Both preconditions matter: all 20 outcomes are counted, and 3 is a fourth value beside 0, 1
    // and 2.
    ASSERT_EQ(series.Size(), 20);
    ASSERT_EQ(series.DistinctCount(), 4);
    const Model model = ModelOf(1);

    // The first ten experiments alone would give 80 per cent for at most 1, so 40 shows that the
    // second ten are in the total.
    const AtMostEstimate one = EstimateAtMostAtLeast(model, series, "1");
    // At most 1: 8 of 20; at least 1: 15 of 20.
    EXPECT_EQ(one.AtMostText, "Chance for højst    1 rød kugle:    40.000%");
    EXPECT_EQ(one.AtLeastText, "Chance for mindst   1 rød kugle:    75.000%");

    // 3 is the largest value, so at most 3 covers everything; the ten outcomes below it leave 50
    // per cent for at least 3.
    const AtMostEstimate three = EstimateAtMostAtLeast(model, series, "3");
    EXPECT_EQ(three.AtMostText, "Chance for højst    3 røde kugler: 100.000%");
    EXPECT_EQ(three.AtLeastText, "Chance for mindst   3 røde kugler:  50.000%");
}

// The entries are the detailed overview's, to the last bit, so the estimate
// repeats the overview's column.
TEST(AtMost, ValueEntriesEqualTheDetailedOverviews)
{
    // The values run 0, 3, 6 up to 117 and the counts repeat 1, 3, 5, 2, 4. That makes 120
    // outcomes, and many of the percentages have no exact binary form, so a different way of
    // summing could show in the last bits.
    Counts uneven;
    for (int v = 0; v < 40; ++v)
        uneven.push_back({v * 3, 1 + (v * 7) % 5});
    const Series series = SeriesOf(uneven);

    std::vector<double> fromOverview;
    for (const OverviewRow& row : OverviewRows(series, true))
        fromOverview.push_back(row.Cumulative);
    const std::vector<double> entries = ValueCumPercents(series);

    // There is one entry more than there are values: the first is the 0 per cent below the
    // smallest value, and each later one belongs to the value before it in position.
    ASSERT_EQ(entries.size(), static_cast<size_t>(series.DistinctCount()) + 1);
    EXPECT_EQ(entries[0], 0.0);
    // Skips that leading 0 and compares the doubles with ==, without any tolerance.
    EXPECT_EQ(std::vector<double>(entries.begin() + 1, entries.end()), fromOverview);
}

} // namespace
