// What the fuzz targets share: a failed property stops the run like a crash,
// an input is cut into lines, and the readers here are written apart from the
// program's own (a different route to the same rule), so that a target can
// hold the program's answer against an independent one.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "simulation/series.h"

[[noreturn]] inline void PropertyFailed(const char* file, int line, const char* property, const std::string& detail)
{
    std::fprintf(stderr, "\n*** property failed (%s:%d): %s\n    %s\n", file, line, property, detail.c_str());
    std::abort();
}

// The detail (a string expression) is only built when the property fails.
#define FUZZ_CHECK(property, detail)                                                                                   \
    do {                                                                                                               \
        if (!(property))                                                                                               \
            PropertyFailed(__FILE__, __LINE__, #property, (detail));                                                   \
    } while (0)

// A text as C would write it, for the messages of failed properties.
inline std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

inline std::vector<std::string> InputLines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    return lines;
}

// Filled: greater than a single blank, byte by byte as unsigned characters.
inline bool RefFilled(const std::string& text)
{
    const std::string blank = " ";
    for (size_t i = 0; i < text.size() && i < blank.size(); ++i)
        if (text[i] != blank[i])
            return static_cast<unsigned char>(text[i]) > static_cast<unsigned char>(blank[i]);
    return text.size() > blank.size();
}

// Digits only, and no more than the 32-bit range holds.
inline bool RefWholeNumber(const std::string& text, long long& value)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    const size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    if (digits.size() > 10)
        return false;
    value = std::stoll(digits);
    return value <= INT32_MAX;
}

// Leading blanks, an optional sign, then digits to the end, within 32 bits.
inline bool RefSignedNumber(const std::string& text, long long& value)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    const std::string rest = text.substr(i);
    size_t digitsAt = rest[0] == '+' || rest[0] == '-' ? 1 : 0;
    if (digitsAt == rest.size())
        return false;
    for (size_t k = digitsAt; k < rest.size(); ++k)
        if (rest[k] < '0' || rest[k] > '9')
            return false;
    errno = 0;
    value = std::strtoll(rest.c_str(), nullptr, 10);
    return errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
}

// The decimal reader of the statistics fields: leading blanks, a sign, digits
// with an optional point and decimals, an exponent only after a digit; "."
// alone (also signed) is 0. Here strtod does the reading and the text is only
// screened for what strtod would take beyond that rule (other white space,
// "inf", "nan", hexadecimal). Out of range: the number is not defined, too
// large for a double or too small for its smallest subnormal.
enum class RefDecimal { Number, NoNumber, OutOfRange };

inline RefDecimal RefReadDecimal(const std::string& text, double& value)
{
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return RefDecimal::NoNumber;
    const std::string rest = text.substr(start);
    for (char c : rest)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return RefDecimal::NoNumber;
    const size_t unsigned_at = rest[0] == '+' || rest[0] == '-' ? 1 : 0;
    if (rest.substr(unsigned_at) == ".") {
        value = 0;
        return RefDecimal::Number;
    }
    if (unsigned_at < rest.size() && (rest[unsigned_at] == '+' || rest[unsigned_at] == '-'))
        return RefDecimal::NoNumber; // strtod takes one sign only too, but say so
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(rest.c_str(), &end);
    if (end != rest.c_str() + rest.size())
        return RefDecimal::NoNumber;
    // strtod also says ERANGE for a number it gives as a subnormal, such as
    // 3e-312: that is the nearest double all the same, as a reader gives it.
    // Only a number beyond the largest double or nearer 0 than the smallest
    // subnormal is not held.
    if (!std::isfinite(v) || (errno == ERANGE && v == 0))
        return RefDecimal::OutOfRange;
    value = v;
    return RefDecimal::Number;
}

// Whole numbers of a line (blanks or commas between them) as the outcomes of a
// series (Series::FromOutcomes makes it): at most MaxRuns of them, each
// 0..1000000; none gives the series {1}.
inline std::vector<int> OutcomesFromLine(const std::string& line)
{
    std::vector<int> outcomes;
    std::string number;
    auto flush = [&] {
        long long v = 0;
        if (RefWholeNumber(number, v) && outcomes.size() < static_cast<size_t>(MaxRuns))
            outcomes.push_back(static_cast<int>(v % 1000001));
        number.clear();
    };
    for (char c : line) {
        if (c == ' ' || c == ',')
            flush();
        else
            number += c;
    }
    flush();
    if (outcomes.empty())
        outcomes.push_back(1);
    return outcomes;
}

// The model from the first character of a line: '1'..'3', anything else
// taken modulo 3.
inline int ModelFromLine(const std::string& line)
{
    if (line.empty())
        return 1;
    const unsigned char c = static_cast<unsigned char>(line[0]);
    return c >= '1' && c <= '3' ? c - '0' : 1 + c % 3;
}
