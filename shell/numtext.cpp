/*
 * Turns numbers into decimal text, pads text to a column width and checks typed whole numbers. The
 * fixed-width forms build the plain text first and hand it to PadLeft, which measures with
 * Utf8Length, so columns line up by characters rather than bytes. No state is kept between calls.
 */
#include "shell/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string IntText(long long v) { return std::to_string(v); }

std::string IntInWidth(long long v, int w) { return PadLeft(IntText(v), w); }

std::string FixedText(double x, int d)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    const bool negative = x < 0;
    // Take the value to 15 significant digits first, so that binary noise
    // (1.2500000000000002, 2.67499999999999982) does not decide a tie.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits(1, buf[0]);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    int intLen = exponent + 1;
    // Below 1, zeros go in front so that one digit stands before the point: 0.05 has exponent -2
    // and gets two, giving 005.
    if (intLen < 1) {
        digits.insert(0, static_cast<size_t>(1 - intLen), '0');
        intLen = 1;
    }
    const size_t keep = static_cast<size_t>(intLen + d);
    if (digits.size() < keep) {
        digits.append(keep - digits.size(), '0');
    } else if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        // The carry runs left through nines: 9.996 with d = 2 keeps 999, which becomes 000, then
        // 1000 with a longer whole part, so 10.00.
        if (up) {
            int i = static_cast<int>(keep) - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits.insert(0, "1");
                ++intLen;
            } else {
                ++digits[i];
            }
        }
    }
    std::string whole = digits.substr(0, intLen);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string out = whole;
    if (d > 0)
        out += "." + digits.substr(intLen, d);
    // A value that rounds to zero loses its sign: -0.004 with two decimals gives 0.00.
    if (negative && out.find_first_of("123456789") != std::string::npos)
        out.insert(0, "-");
    return out;
}

std::string FixedInWidth(double x, int w, int d) { return PadLeft(FixedText(x, d), w); }

long long RoundHalfEven(double x)
{
    double f = std::floor(x);
    // floor keeps rest non-negative below zero too: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const double rest = x - f;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1.0;
    return static_cast<long long>(f);
}

bool ReadWholeNumber(const std::string& text, int32_t& value)
{
    if (text.empty())
        return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // Tested after each digit, so v cannot overflow however long the text is; a refusal leaves
        // value unchanged.
        if (v > INT32_MAX)
            return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

int Utf8Length(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string PadLeft(const std::string& s, int w)
{
    const int len = Utf8Length(s);
    return len >= w ? s : std::string(static_cast<size_t>(w - len), ' ') + s;
}

std::string PadRight(const std::string& s, int w)
{
    const int len = Utf8Length(s);
    return len >= w ? s : s + std::string(static_cast<size_t>(w - len), ' ');
}

// Empty text and one blank are not filled, but two blanks are.
bool IsFilled(const std::string& s) { return s.compare(" ") > 0; }

void TrimLeadingBlanks(std::string& s)
{
    // Text of blanks alone finds npos, which min turns into the full length, leaving it empty.
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
}

int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t IntMin(int32_t a, int32_t b) { return a < b ? a : b; }

const char* const MsgOutOfRange = " Tallet er ikke indenfor grænserne. ";
const char* const MsgTooFewBalls = " Der er ikke så mange kugler. ";
const char* const MsgTooLarge = " Tallet er for stort. ";
const char* const MsgMoreOccurrences = " Flere forekomster end eksperimenter. ";
