/*
 * Compares the number and text routines with tables of expected results: formatting to a width,
 * rounding, reading whole numbers, padding, key filtering and trimming. Two rounding rules are
 * pinned down and must not be swapped: FixedInWidth takes halves away from zero, RoundHalfEven
 * takes them to the even neighbour. Widths are minimums counted in characters, so a long text is
 * returned whole.
 */
#include <gtest/gtest.h>

#include "shell/numtext.h"

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct FixedCase {
    const char* name;
    double x;
    int width;
    int decimals;
    const char* expected;
};

class FixedFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, WritesWidthDecimalsAndHalfAwayFromZero)
{
    const FixedCase& c = GetParam();
    // For 0.0 with width 15 and 3 decimals, the five characters of 0.000 get ten blanks in front.
    // Width 0 adds none.
    EXPECT_EQ(FixedInWidth(c.x, c.width, c.decimals), c.expected);
}

// Ties are judged by the decimal value, not the stored one: 2.675 is held as slightly less than
// that, yet two decimals must give 2.68.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FixedFormat,
    ::testing::Values(
        FixedCase{"share_of_zero", 0.0, 15, 3, "          0.000"},
        FixedCase{"hundred_per_cent", 100.0, 12, 2, "      100.00"},
        FixedCase{"exact_half_goes_up", 12.25, 0, 1, "12.3"},
        FixedCase{"binary_noise_does_not_decide_a_tie", 1.0 / 80 * 100, 0, 1, "1.3"},
        FixedCase{"decimal_half_below_double", 2.675, 0, 2, "2.68"},
        FixedCase{"below_half_goes_down", 0.12449, 0, 2, "0.12"},
        FixedCase{"carry_into_new_digit", 99.995, 6, 2, "100.00"},
        FixedCase{"negative_half_away_from_zero", -2.5, 0, 0, "-3"},
        FixedCase{"no_point_without_decimals", 7.4, 3, 0, "  7"},
        FixedCase{"small_value", 0.0004, 0, 3, "0.000"},
        FixedCase{"small_value_rounds_up", 0.0005, 0, 3, "0.001"},
        FixedCase{"wider_than_width_is_not_cut", 123456.789, 5, 1, "123456.8"},
        FixedCase{"mean_in_width_7", 3.14159, 7, 2, "   3.14"},
        FixedCase{"large_value", 1234567.0, 0, 2, "1234567.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerFormat, RightAlignsAndNeverCuts)
{
    EXPECT_EQ(IntInWidth(5, 3), "  5");
    EXPECT_EQ(IntInWidth(10, 3), " 10");
    EXPECT_EQ(IntInWidth(12345, 3), "12345");
    // The minus sign counts towards the width, so two blanks are left of four.
    EXPECT_EQ(IntInWidth(-7, 4), "  -7");
    EXPECT_EQ(IntText(0), "0");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Both 1.5 and 2.5 give 2, while 2.5001 is no tie and gives 3.
    struct {
        double x;
        long long expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {59.7, 60}, {-3.2, -3}, {7.0, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(ReadWholeNumber, OnlyDigitsWithinThe32BitRange)
{
    // Signs, blanks, commas and letters are refused, and so is the first value past the 32-bit
    // maximum.
    struct {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {{"0", true, 0},           {"0100", true, 100},  {"2147483647", true, INT32_MAX},
                 {"2147483648", false, 0}, {"99999999999", false, 0}, {"", false, 0},
                 {"-1", false, 0},         {" 1", false, 0},     {"12a", false, 0},
                 {"1,5", false, 0}};
    for (const auto& c : cases) {
        // A start value that no accepted text can produce, since a minus sign is refused. Finding
        // it afterwards proves that a refused text left the variable alone.
        int32_t value = -7;
        EXPECT_EQ(ReadWholeNumber(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -7) << '"' << c.text << "\" leaves the value alone when refused";
    }
}

TEST(Utf8, WidthsCountCharactersNotBytes)
{
    EXPECT_EQ(Utf8Length("rød"), 3);
    // The word has three characters but four bytes in UTF-8; counting bytes would add one blank
    // instead of two.
    EXPECT_EQ(PadLeft("rød", 5), "  rød");
    EXPECT_EQ(PadRight("æ", 3), "æ  ");
    EXPECT_EQ(PadRight("1234567", 6), "1234567");
}

TEST(RefusalMessages, LengthsInCharacters)
{
    // Lengths in characters, blanks included.
    EXPECT_EQ(Utf8Length(MsgOutOfRange), 36);
    EXPECT_EQ(Utf8Length(MsgTooFewBalls), 30);
    EXPECT_EQ(Utf8Length(MsgTooLarge), 22);
    EXPECT_EQ(Utf8Length(MsgMoreOccurrences), 38);
}

TEST(NumberFields, KeySets)
{
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_TRUE(KeyInSet(DigitKeys, c));
        EXPECT_TRUE(KeyInSet(NumberKeys, c));
    }
    EXPECT_TRUE(KeyInSet(DigitKeys, '\b'));
    EXPECT_FALSE(KeyInSet(DigitKeys, ','));
    EXPECT_FALSE(KeyInSet(DigitKeys, '\r'));
    // A set searched with strchr would match its own terminator, so the null character is checked
    // separately.
    EXPECT_FALSE(KeyInSet(DigitKeys, '\0'));
    EXPECT_TRUE(KeyInSet(NumberKeys, ','));
    EXPECT_TRUE(KeyInSet(NumberKeys, '.'));
    EXPECT_FALSE(KeyInSet(NumberKeys, '-'));
}

TEST(SmallRoutines, TrimLeadingBlanks)
{
    // Trailing and inner blanks stay; a text of blanks alone becomes empty.
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"     123", "123"}, {"123  ", "123  "}, {"  1 2", "1 2"}, {"", ""}, {"    ", ""}};
    for (const auto& c : cases) {
        std::string s = c.in;
        TrimLeadingBlanks(s);
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
}

TEST(SmallRoutines, IntMaxMinAndFilledTexts)
{
    EXPECT_EQ(IntMax(-3, 2), 2);
    EXPECT_EQ(IntMin(-3, 2), -3);
    EXPECT_EQ(IntMax(INT32_MIN, INT32_MAX), INT32_MAX);
    // Not a test for visible text: one blank or one tab counts as unfilled, but two blanks count
    // as filled.
    EXPECT_FALSE(IsFilled(""));
    EXPECT_FALSE(IsFilled(" "));
    EXPECT_TRUE(IsFilled("  "));
    EXPECT_TRUE(IsFilled("0"));
    EXPECT_FALSE(IsFilled("\t"));
}

} // namespace
