/*
 * Checks how typed range and per cent questions are answered from a table of ten fixed outcomes,
 * from reading a number up to the line that lands behind the table. The fixture keeps one series,
 * while Use swaps the model and rebuilds the table, so it has to run before a query does. Queries
 * write into that shared table and count themselves in it, which makes their order matter: the
 * first after a build settles the heading, later ones add lines and gaps. An answer shows as
 * appended lines and no message, a refusal as a message and an unchanged table. Number reading,
 * the key filter and blank removal are checked without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "stat_series.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

namespace {

// The heading depends on the model and on the kind of the first query. Only model 1 mentions a
// share ("andel"), since only there a number below 1 is read as one.
const std::string Model23RangeHeading = "     Talområde                  Frekvens";
const std::string Model1RangeHeading = "     Talområde/andel            Frekvens";
const std::string Model23PercentHeading = "    Talområde                   Frekvens";
const std::string Model1PercentHeading = "    Talområde (andel)           Frekvens";
// Three blanks, unlike the single blank of the table's own empty lines.
const std::string Gap = "   ";

// A refused range names the model's own choices; a refused per cent has one message for all
// models.
const std::string Model23Message = "Angiv et talområde indenfor tabellen ";
const std::string Model1Message = "Angiv et talområde indenfor tabellen eller en andel (fx 0.3)";
const std::string PercentMessage = "Angiv en % (fx 45) ";

// Six head lines, nine fractile rows and a closing blank line. Appended() cuts at this index, so a
// change in the table's layout must be followed here.
constexpr size_t TableLineCount = 16;

// The statistics of the ten example outcomes, freshly built; model 1 draws 10
// balls per experiment.
class StatQuery : public ::testing::Test {
protected:
    // Sorted, the outcomes are 1, 2, 2, 3, 3, 3, 4, 4, 5, 7; the shares and ranks expected below
    // can be counted off this row.
    const Series series = Series::FromOutcomes(ExampleOutcomes);
    Model model;
    StatisticsTable table;

    void SetUp() override { Use(2); }
    // Drops earlier queries along with the old table, so the next query is again the first one.
    // Model and table change together, because the queries are handed both.
    void Use(int number)
    {
        model = ExampleModel(number);
        table = BuildStatisticsTable(model, series);
        // Appended() steps this many lines into the list, which is only valid if they exist. A
        // failure here during SetUp keeps the test body from running; in a later call it only
        // leaves Use.
        ASSERT_EQ(table.Lines.size(), TableLineCount);
    }
    // What the queries appended behind the table.
    StringList Appended() const { return StringList(table.Lines.begin() + TableLineCount, table.Lines.end()); }

    // The Ask forms hand back the message for tests that expect a refusal. Range and Percent below
    // fail when a message comes back, but being helpers they do not end the calling test.
    StatMessage AskRange(const std::string& t) { return RangeQuery(model, series, table, t); }
    StatMessage AskPercent(const std::string& t) { return PercentQuery(model, series, table, t); }
    void Range(const std::string& t) { ASSERT_FALSE(AskRange(t).Present()) << t; }
    void Percent(const std::string& t) { ASSERT_FALSE(AskPercent(t).Present()) << t; }
};

// ---------------------------------------------------------- answer blocks

TEST_F(StatQuery, RangeThenPercentQueriesOfModel2)
{
    // Counted among the ten outcomes: 3 occurs three times, 2..4 covers seven, ..3 six and 4..
    // four. 3.5 lies between the smallest and the largest value, so it is answered with 0.0 %
    // rather than refused.
    for (const char* t : {"3", "2..4", "..3", "4..", "3.5"})
        Range(t);
    // 45 % of ten is rank 4.5, raised to 5, and the fifth outcome is a 3; 100 % is rank 10, the 7.
    for (const char* t : {"45", "0.5", "1", "100"})
        Percent(t);

    // The second gap comes from the count, not from the change of kind: the first per cent query
    // is simply the sixth query. The star stands on the side of what was typed, left for a range
    // and right for a per cent.
    EXPECT_EQ(Appended(),
        (StringList {
            Model23RangeHeading,
            Gap,
            "*       3                        30.0 %",
            "*       2..4                     70.0 %",
            "*        ..3                     60.0 %",
            "*       4..                      40.0 %",
            "*     3.5                         0.0 %",
            Gap,
            "        1..3                     45 % *",
            "        1..3                     50 % *",
            "        1..7                    100 % *",
            "        1..7                    100 % *",
        }));
    // Both kinds share one counter: five ranges and four per cents. The gaps are not counted.
    EXPECT_EQ(table.QueryCount, 9);
}

// The line names the per cent the query used, in the column of the typed
// per cent: 0.45 and 45 are the same question, and so are 1 and 100. A
// per cent above 1 is written as typed.
TEST_F(StatQuery, PercentLineNamesThePerCentUsed)
{
    // The typed 1 is the border: it still counts as a share and gives 100 %, while 1.5 is taken as
    // 1.5 %. That is rank 0.15, raised to 1, hence the range 1..1.
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"45", "        1..3                     45 % *"},
        {"0.45", "        1..3                     45 % *"},
        {"1", "        1..7                    100 % *"},
        {"0.5", "        1..3                     50 % *"},
        {"100", "        1..7                    100 % *"},
        {"45.5", "        1..3                     45.5 % *"},
        {".455", "        1..3                     45.5 % *"},
        {"1.5", "        1..1                      1.5 % *"},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, so that no case depends on how many queries ran before it.
        Use(2);
        Percent(c.typed);
        EXPECT_EQ(Appended().back(), c.line) << c.typed;
    }
}

struct LineCase {
    const char* name;
    int model;
    bool percent;
    const char* text;
    StringList appended; // after a fresh build, this query alone
};

class QueryLine : public StatQuery, public ::testing::WithParamInterface<LineCase> { };

TEST_P(QueryLine, AppendsHeadingGapAndLine)
{
    const LineCase& c = GetParam();
    // Replaces the model 2 table from SetUp; the heading expected in the case belongs to this
    // model.
    Use(c.model);
    if (c.percent)
        Percent(c.text);
    else
        Range(c.text);
    // The whole tail is compared, so a missing gap or a surplus line fails as well as a wrong
    // answer.
    EXPECT_EQ(Appended(), c.appended);
}

// In model 1 the upper limit 0.4 stands for 10 x 0.4 = 4 balls, so 2..0.4 counts the seven
// outcomes from 2 to 4, yet the line keeps the text as typed. A per cent answer there also gives
// its upper value as a share, 3 of 10 as 0.300. The last part names each test after its case:
// gtest needs these names to be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(Cases, QueryLine,
    ::testing::Values(
        // Model 1: a number below 1 is a share of the 10 balls drawn.
        LineCase {"Model1Share", 1, false, "0.3", {Model1RangeHeading, Gap, "*     0.3                        30.0 %"}},
        LineCase {"Model1ShareAsUpperLimit", 1, false, "2..0.4",
            {Model1RangeHeading, Gap, "*       2..0.4                   70.0 %"}},
        // 10 x 0.25 = 2.5 goes to the even 2: the range is 1..2.
        LineCase {"Model1ShareTieGoesToEven", 1, false, "1..0.25",
            {Model1RangeHeading, Gap, "*       1..0.25                  30.0 %"}},
        LineCase {"Model1PercentFirst", 1, true, "45",
            {Model1PercentHeading, Gap, "        1..3 (0.300)             45 % *"}},
        LineCase {"Model2PercentFirst", 2, true, "45",
            {Model23PercentHeading, Gap, "        1..3                     45 % *"}},
        // Rank 3 is the last 2 (CumCount 3); rank 3.1 goes up to 4, a 3.
        LineCase {
            "PercentOnARank", 2, true, "30", {Model23PercentHeading, Gap, "        1..2                     30 % *"}},
        LineCase {"PercentJustAboveARank", 2, true, "31",
            {Model23PercentHeading, Gap, "        1..3                     31 % *"}},
        LineCase {
            "OpenUpperEnd", 2, false, "5..", {Model23RangeHeading, Gap, "*       5..                      20.0 %"}},
        LineCase {
            "EmptyRange", 3, false, "4..2", {Model23RangeHeading, Gap, "*       4..2                      0.0 %"}},
        LineCase {"ClippedToTheTable", 2, false, "0..100",
            {Model23RangeHeading, Gap, "*       0..100                  100.0 %"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted share far below zero used to wrap round to a large count (or
// overflow): the range from it covers the whole table, not none of it.
TEST_F(StatQuery, Model1ShareFarBelowZeroReachesDownToTheTable)
{
    Use(1);
    // Times the 10 balls these give -3e10 and about -3.8e18, both far below what a 32-bit int
    // holds.
    for (const char* text : {"-3000000000..4", "-377777777777777777..4"}) {
        Use(1);
        Range(text);
        const StringList lines = Appended();
        ASSERT_EQ(lines.size(), 3u) << text;
        Use(1);
        Range("0..4");
        const std::string expected = Appended().back();
        // Only the end of the line with the per cent is compared, since the typed text before it
        // differs. The eight outcomes from 1 to 4 make 80.0 % in both.
        EXPECT_EQ(lines.back().substr(lines.back().size() - 8), expected.substr(expected.size() - 8)) << text;
    }
}

// The first query decides the heading; the other kind adds none of its own.
TEST_F(StatQuery, OnlyTheFirstQueryWritesAHeading)
{
    Percent("45");
    Range("3");
    Percent("50");
    EXPECT_EQ(Appended(),
        (StringList {Model23PercentHeading, Gap, "        1..3                     45 % *",
            "*       3                        30.0 %", "        1..3                     50 % *"}));
}

TEST_F(StatQuery, AGapPrecedesEveryFifthQueryLine)
{
    for (int i = 0; i < 11; ++i)
        Range("3");
    const StringList lines = Appended();
    // One heading, three gaps and eleven query lines.
    ASSERT_EQ(lines.size(), 15u);
    std::vector<size_t> gaps;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == Gap)
            gaps.push_back(i);
    // heading, gap, 5 lines, gap, 5 lines, gap, the 11th line
    EXPECT_EQ(gaps, (std::vector<size_t> {1, 7, 13}));
    EXPECT_EQ(lines[14], "*       3                        30.0 %");
}

// ---------------------------------------------------------------- refusals

struct RefusalCase {
    const char* name;
    int model;
    bool percent;
    const char* text;
    std::string message;
};

class Refusal : public StatQuery, public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(Refusal, ShowsTheMessageAndAppendsNothing)
{
    const RefusalCase& c = GetParam();
    Use(c.model);
    Range("3"); // a query before, so the count and lines have something to keep
    // Has to be a copy: the refused query gets the same table, and a reference would compare the
    // lines with themselves.
    const StringList before = table.Lines;

    // Goes through the Ask forms because Range and Percent would report the expected message as a
    // failure.
    const StatMessage m = c.percent ? AskPercent(c.text) : AskRange(c.text);

    EXPECT_EQ(m.Text, c.message);
    EXPECT_EQ(m.Caption, "Fejl");
    EXPECT_EQ(table.Lines, before);
    EXPECT_EQ(table.QueryCount, 1);
}

// A single value outside 1 to 7 is refused, whereas a range reaching outside is clipped or comes
// out empty. Model 1's share 0.9 means 9 balls and so lies above the 7. A limit that cannot be
// read refuses the whole range, even if the other one is fine. A point alone reads as the number
// 0, which is no more accepted as a per cent than a typed 0.
INSTANTIATE_TEST_SUITE_P(Cases, Refusal,
    ::testing::Values(
        // ".." is "..b" with an empty b, which cannot be read.
        RefusalCase {"TwoPointsAlone", 2, false, "..", Model23Message},
        RefusalCase {"AboveLargest", 2, false, "9", Model23Message},
        RefusalCase {"BelowSmallest", 3, false, "0", Model23Message},
        // Outside model 1 a fraction is just a number below the smallest value.
        RefusalCase {"FractionOutsideModel1", 2, false, "0.3", Model23Message},
        RefusalCase {"Model1AboveLargest", 1, false, "9", Model1Message},
        RefusalCase {"Model1ShareAboveLargest", 1, false, "0.9", Model1Message},
        RefusalCase {"UpperLimitNoNumber", 2, false, "1.2..3.4.5", Model23Message},
        RefusalCase {"LowerLimitNoNumber", 2, false, "1.1.1..4", Model23Message},
        RefusalCase {"ThreePoints", 2, false, "1.2.3", Model23Message},
        RefusalCase {"Pasted", 2, false, "abc", Model23Message},
        RefusalCase {"PercentAbove100", 2, true, "150", PercentMessage},
        RefusalCase {"PercentZero", 2, true, "0", PercentMessage},
        RefusalCase {"PercentPointAlone", 1, true, ".", PercentMessage},
        RefusalCase {"PercentBlanksOnly", 2, true, "  ", PercentMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers a double cannot hold are answered, not refused: "..1e400" runs to
// the largest outcome, "1e-400.." from a value below every outcome.
TEST_F(StatQuery, NumbersBeyondADoubleAreAnswered)
{
    Use(2);
    Range("..1e400");
    EXPECT_EQ(Appended().back(), "*        ..1e400                100.0 %");
    Use(2);
    Range("1e-400..3");
    EXPECT_EQ(Appended().back(), "*  1e-400..3                     60.0 %");
    Use(2);
    // The same number is accepted as the upper limit of a range, where it is cut down to 7.
    EXPECT_EQ(AskRange("1e400").Text, Model23Message); // a single value above the table
    Use(1);
    Range("1e-400..4"); // a share of the balls drawn: none of them, so from the smallest
    EXPECT_EQ(Appended().back(), "*  1e-400..4                     80.0 %");
}

// ------------------------------------------------------------ range parsing

TEST_F(StatQuery, RangeLimitsAndPadsOfTheFourForms)
{
    struct Case {
        const char* text;
        double lo, hi;
        int p1, p2;
    };
    // P1 is 8 less the length of the lower limit, which puts its last digit in one column: 7
    // blanks for "3", 5 for "3.5", 8 for none. P2 fills up behind, so that P1, the text and P2
    // make 21 in every case: 7 + 4 + 10 for "2..4". Limits are clipped towards the table only: in
    // "10..20" the 20 drops to 7 but the 10 stays, leaving an empty range.
    const Case cases[] = {
        {"3", 3, 3, 7, 13},
        {"3.5", 3.5, 3.5, 5, 13},
        {"..3", 1, 3, 8, 10},
        {"4..", 4, 7, 7, 11},
        {"2..4", 2, 4, 7, 10},
        {"10..20", 10, 7, 6, 9},
        {"0..100", 1, 7, 7, 8},
    };
    for (const Case& c : cases) {
        const RangeInput r = ParseRangeInput(model, series, c.text);
        EXPECT_TRUE(r.Valid) << c.text;
        EXPECT_EQ(r.Lo, c.lo) << c.text;
        EXPECT_EQ(r.Hi, c.hi) << c.text;
        EXPECT_EQ(r.P1, c.p1) << c.text;
        EXPECT_EQ(r.P2, c.p2) << c.text;
    }
}

// Blanks are accepted in front of a number but not behind it, and a decimal comma is refused. Size
// alone never makes these inputs fail: "1e400" is read, while "1e400x" is refused for its last
// character.
TEST(ReadQueryNumber, AcceptsTheDecimalFormsOnly)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"3", true, 3},
        {"  3", true, 3},
        {"0.45", true, 0.45},
        {".5", true, 0.5},
        {"5.", true, 5},
        {".", true, 0},
        {"1e2", true, 100},
        {"-2", true, -2},
        {"+2", true, 2},
        {"", false, 0},
        {"   ", false, 0},
        {"3 ", false, 0},
        {"1.2.3", false, 0},
        {"1e", false, 0},
        {"0,5", false, 0},
        {"x", false, 0},
        // Beyond a double's range: the largest or the smallest positive value.
        {"1e400", true, std::numeric_limits<double>::max()},
        {"-1e400", true, -std::numeric_limits<double>::max()},
        {"1e-400", true, std::numeric_limits<double>::denorm_min()},
        {"0.00001e-320", true, std::numeric_limits<double>::denorm_min()},
        {"123456e305", true, std::numeric_limits<double>::max()},
        {"0.001e-999999999999", true, std::numeric_limits<double>::denorm_min()},
        {"1e99999999999999999999", true, std::numeric_limits<double>::max()},
        {"1e400x", false, 0},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a call that reports success without storing a number is
        // noticed.
        double v = -99;
        EXPECT_EQ(ReadQueryNumber(c.text, v), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << "'" << c.text << "'";
        }
    }
}

// ---------------------------------------------------------------- key filter

TEST(StatQueryKeys, DigitsPointAndBackspacePassACommaBecomesAPoint)
{
    struct Case {
        char key;
        char after;
    };
    // Minus and e are stopped at the keyboard although ReadQueryNumber accepts them, so the signs
    // and exponents in the tests above stand for pasted text.
    const Case cases[] = {{'0', '0'}, {'7', '7'}, {'.', '.'}, {',', '.'}, {'\b', '\b'}, {'a', '\0'}, {' ', '\0'},
        {'-', '\0'}, {'e', '\0'}};
    for (const Case& c : cases) {
        char key = c.key;
        // The result says whether to run the query, which these keys never do; what becomes of the
        // key is passed back through the first argument, '\0' meaning that it is swallowed.
        EXPECT_FALSE(StatQueryKeyPress(key, "12"));
        EXPECT_EQ(key, c.after) << "key " << int(c.key);
    }
}

// Enter is swallowed in either case; only the result depends on the field, and a single blank
// counts as not filled.
TEST(StatQueryKeys, EnterRunsTheQueryOnlyOnAFilledField)
{
    char key = '\r';
    EXPECT_TRUE(StatQueryKeyPress(key, "2..4"));
    EXPECT_EQ(key, '\0');
    for (const char* text : {"", " "}) {
        key = '\r';
        EXPECT_FALSE(StatQueryKeyPress(key, text)) << "'" << text << "'";
        EXPECT_EQ(key, '\0');
    }
}

// Blanks between digits go too, so "4 5" becomes the number 45 and not two numbers.
TEST(RemoveBlanks, TakesOutEveryBlank)
{
    EXPECT_EQ(RemoveBlanks(" 4 5 "), "45");
    EXPECT_EQ(RemoveBlanks("45"), "45");
}

} // namespace
