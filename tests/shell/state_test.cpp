/*
 * Checks that InitSharedState returns the program's global variables to their starting values,
 * then checks fixed tables and small text helpers. The globals belong to the whole process, so
 * values set in one test remain for later ones until that function is called.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"

namespace {

TEST(SharedState, InitialValuesAreRestored)
{
    // Values unlike the starting ones go into scalars, texts, arrays, records and a list, so one
    // the reset misses is noticed. High indexes such as 2000 show that it reaches far into the
    // arrays.
    ModelNo = 3;
    ModelCode = "Zorvel3(5,5,ja)";
    RunsDone = 17;
    Outcomes[2000] = 9;
    FreqValues[0] = -1;
    FreqCounts[5].CumCount = 4;
    ChartShown = true;
    BarLows[15] = 3;
    CumPercent[7] = 12.5;
    StatTicks[19].Label = "x";
    OutputLines.push_back("a");
    DrawInput.Ok = true;

    InitSharedState();

    EXPECT_EQ(ModelNo, 0);
    EXPECT_TRUE(ModelCode.empty());
    EXPECT_EQ(RunsDone, 0);
    EXPECT_EQ(Outcomes[2000], 0);
    EXPECT_EQ(FreqValues[0], 0);
    EXPECT_EQ(FreqCounts[5].CumCount, 0);
    EXPECT_FALSE(ChartShown);
    EXPECT_EQ(BarLows[15], 0);
    EXPECT_EQ(CumPercent[7], 0.0);
    EXPECT_TRUE(StatTicks[19].Label.empty());
    EXPECT_TRUE(OutputLines.empty());
    EXPECT_FALSE(DrawInput.Ok);
    // Not set beforehand, so this confirms the null pointer but not that the reset caused it.
    EXPECT_EQ(PictureCanvas, nullptr);
}

TEST(SharedState, MessagesAndConstants)
{
    // Lengths in characters, blanks included.
    EXPECT_EQ(Utf8Length(MsgOutOfRange), 36);
    EXPECT_EQ(Utf8Length(MsgTooFewBalls), 30);
    EXPECT_EQ(Utf8Length(MsgTooLarge), 22);
    EXPECT_EQ(Utf8Length(MsgMoreOccurrences), 38);
    const double expected[] = {1, 5, 10, 25, 50, 75, 90, 95, 99};
    // The table is read from index 1, the expected list from 0: index 1 must hold 1 and index 9
    // must hold 99.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(FractilePercents[i], expected[i - 1]);
}

TEST(SharedState, KeySets)
{
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_TRUE(KeyInSet(DigitKeys, c));
        EXPECT_TRUE(KeyInSet(NumberKeys, c));
    }
    EXPECT_TRUE(KeyInSet(DigitKeys, '\b'));
    // The comma belongs to the number keys alone, so a field for whole numbers refuses it.
    EXPECT_FALSE(KeyInSet(DigitKeys, ','));
    EXPECT_FALSE(KeyInSet(DigitKeys, '\r'));
    EXPECT_FALSE(KeyInSet(DigitKeys, '\0'));
    EXPECT_TRUE(KeyInSet(NumberKeys, ','));
    EXPECT_TRUE(KeyInSet(NumberKeys, '.'));
    EXPECT_FALSE(KeyInSet(NumberKeys, '-'));
}

TEST(SmallRoutines, TrimLeadingBlanks)
{
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"     123", "123"}, {"123  ", "123  "}, {"  1 2", "1 2"}, {"", ""}, {"    ", ""}};
    for (const auto& c : cases) {
        std::string s = c.in;
        // Trims the string in place, hence the copy of the table's text.
        TrimLeadingBlanks(s);
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
}

TEST(SmallRoutines, IntMaxMinAndFilledTexts)
{
    EXPECT_EQ(IntMax(-3, 2), 2);
    EXPECT_EQ(IntMin(-3, 2), -3);
    EXPECT_EQ(IntMax(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_FALSE(IsFilled(""));
    EXPECT_FALSE(IsFilled(" "));
    // Two blanks are filled although one is not, so the check does not trim its text.
    EXPECT_TRUE(IsFilled("  "));
    EXPECT_TRUE(IsFilled("0"));
    EXPECT_FALSE(IsFilled("\t"));
}

} // namespace
