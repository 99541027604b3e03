// The one place where numbers become text. Every view, printout and copy
// formats through these, so a width or a rounding rule is the same everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole number in decimal without blanks.
std::string IntText(long long v);
// v right-aligned in w characters; a wider number is written in full.
std::string IntInWidth(long long v, int w);
// x in fixed notation with d decimals and a point, rounded half away from zero.
std::string FixedText(double x, int d);
// FixedText right-aligned in w characters.
std::string FixedInWidth(double x, int w, int d);
// Nearest whole number, a half going to the even neighbour.
long long RoundHalfEven(double x);

// A whole number in the 32-bit range written with digits only. Anything else
// (a pasted text, a sign, a number beyond the range) is no number.
bool ReadWholeNumber(const std::string& text, int32_t& value);

// Characters (not bytes) of a UTF-8 text.
int Utf8Length(const std::string& s);
std::string PadLeft(const std::string& s, int w);
std::string PadRight(const std::string& s, int w);

// The lines of a text view, printout or copy.
using StringList = std::vector<std::string>;

// A text counts as filled when it compares greater than a single blank.
bool IsFilled(const std::string& s);
void TrimLeadingBlanks(std::string& s);
int32_t IntMax(int32_t a, int32_t b);
int32_t IntMin(int32_t a, int32_t b);

// Key filters of the number fields: a typed character outside the set is dropped.
constexpr std::string_view DigitKeys = "0123456789\b";
constexpr std::string_view NumberKeys = "0123456789\b,.";
inline bool KeyInSet(std::string_view set, char c) { return c != '\0' && set.find(c) != std::string_view::npos; }

// The messages that refuse a typed number.
extern const char* const MsgOutOfRange;
extern const char* const MsgTooFewBalls;
extern const char* const MsgTooLarge;
extern const char* const MsgMoreOccurrences;
