#include "statistics/statquery.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "model/model.h"
#include "shell/numtext.h"
#include "simulation/series.h"

namespace {

constexpr char EnterKey = '\r';
const char* const ErrorCaption = "Fejl";
const char* const QueryBlockGap = "   "; // before every 5th query line, from the 1st

std::string Blanks(int k, int most)
{
    if (k > most)
        k = most;
    return k > 0 ? std::string(static_cast<size_t>(k), ' ') : std::string();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number of the range field, with the model-1 share rule applied.
bool ReadLimit(const Model& model, const std::string& text, double& value)
{
    if (!ReadQueryNumber(text, value))
        return false;
    if (HasDrawCount(model.Kind) && value < 1.0)
        value = ShareToCount(model, value);
    return true;
}

// The heading once after a build, whichever kind of query comes first, and a
// blank line before each block of five query lines.
void StartQueryLine(StatisticsTable& table, const char* heading)
{
    if (table.QueryCount == 0)
        table.Lines.push_back(heading);
    if (table.QueryCount % 5 == 0)
        table.Lines.push_back(QueryBlockGap);
    ++table.QueryCount;
}

// A written number too large or too small for a double (say 1e400 or
// 1e-400) stands for the largest or the smallest positive value there is.
// Which one it is follows from the power of ten of its first nonzero digit.
double OutOfRangeMagnitude(const std::string& number)
{
    long long power = 0; // the first nonzero digit is 10^power
    bool found = false;
    bool afterPoint = false;
    size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!found) {
            if (c != '0') {
                found = true;
                power = afterPoint ? power - 1 : 0;
            } else if (afterPoint) {
                --power;
            }
        } else if (!afterPoint) {
            ++power;
        }
    }
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
        if (minus)
            exponent = -exponent;
    }
    return power + exponent >= 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::denorm_min();
}

} // namespace

bool StatQueryKeyPress(char& key, const std::string& fieldText)
{
    if (key == EnterKey && IsFilled(fieldText)) {
        key = '\0';
        return true;
    }
    if (!KeyInSet(NumberKeys, key))
        key = '\0';
    else if (key == ',')
        key = '.';
    return false;
}

bool ReadQueryNumber(const std::string& text, double& value)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    const size_t n = text.size();
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const size_t start = i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    bool point = false;
    if (i < n && text[i] == '.') {
        point = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 && !point)
        return false;
    if (digits > 0 && i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    if (digits == 0) {
        value = 0; // a point alone
        return true;
    }
    // The point is the separator whatever the process locale says.
    double v = 0;
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(text.data() + start, text.data() + n, v);
    if (result.ptr != text.data() + n)
        return false;
    if (result.ec == std::errc::result_out_of_range)
        v = OutOfRangeMagnitude(text.substr(start));
    else if (result.ec != std::errc())
        return false;
#else
    // A standard library without from_chars for double (the WebAssembly
    // build's) reads the checked digits with strtod; that build never leaves
    // the "C" locale, so its separator is the point too.
    const std::string digitsText = text.substr(start, n - start);
    char* end = nullptr;
    errno = 0;
    v = std::strtod(digitsText.c_str(), &end);
    if (end != digitsText.c_str() + digitsText.size())
        return false;
    // from_chars reports a range error only for a result beyond the doubles
    // (infinite or zero); strtod also for one among the smallest.
    if (errno == ERANGE && (v == 0 || std::isinf(v)))
        v = OutOfRangeMagnitude(digitsText);
#endif
    value = negative ? -v : v;
    return true;
}

std::string RemoveBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

int ShareToCount(const Model& model, double v)
{
    // A pasted number far below zero (say -3000000000) would overflow the
    // conversion or wrap round to a large positive count; a count beyond the
    // integers lies outside every series anyway, so it stops at their bounds.
    const double count = model.DrawCount * v;
    if (count <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (count >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int>(RoundHalfEven(count));
}

RangeInput ParseRangeInput(const Model& model, const Series& series, const std::string& text)
{
    RangeInput r;
    const int L = static_cast<int>(text.size());
    const size_t found = text.find("..");
    const int pos = found == std::string::npos ? 0 : static_cast<int>(found) + 1;
    const double lowest = series.Value(1);
    const double highest = series.Value(series.DistinctCount());
    const std::string before = pos > 0 ? text.substr(0, static_cast<size_t>(pos - 1)) : std::string();
    const std::string after = pos > 0 ? text.substr(static_cast<size_t>(pos + 1)) : std::string();

    bool ok = false;
    if (pos == 0) {
        ok = ReadLimit(model, text, r.Lo);
        r.P1 = 8 - L;
        r.P2 = 13;
        if (ok) {
            if (r.Lo < lowest || r.Lo > highest)
                ok = false;
            else
                r.Hi = r.Lo;
        }
    } else if (pos == 1) {
        r.Lo = lowest;
        ok = ReadLimit(model, after, r.Hi);
        r.P1 = 8;
        r.P2 = 13 - L;
    } else if (pos == L - 1) {
        ok = ReadLimit(model, before, r.Lo);
        r.Hi = highest;
        r.P1 = 10 - L;
        r.P2 = 11;
    } else {
        ok = ReadLimit(model, before, r.Lo) && ReadLimit(model, after, r.Hi);
        r.P1 = 9 - pos;
        r.P2 = pos + 12 - L;
    }

    r.Valid = ok;
    if (r.Valid) {
        // An empty range (Lo > Hi) is allowed and simply counts nothing.
        if (r.Lo < lowest)
            r.Lo = lowest;
        if (r.Hi > highest)
            r.Hi = highest;
    }
    return r;
}

StatMessage RangeQuery(const Model& model, const Series& series, StatisticsTable& table, const std::string& text)
{
    const RangeInput r = ParseRangeInput(model, series, text);
    if (!r.Valid) {
        if (HasDrawCount(model.Kind))
            return {"Angiv et talområde indenfor tabellen eller en andel (fx 0.3)", ErrorCaption};
        return {"Angiv et talområde indenfor tabellen ", ErrorCaption};
    }

    StartQueryLine(table,
        HasDrawCount(model.Kind) ? "     Talområde/andel            Frekvens" : "     Talområde                  Frekvens");

    int count = 0;
    for (int j = 1; j <= series.DistinctCount(); ++j)
        if (series.Value(j) >= r.Lo && series.Value(j) <= r.Hi)
            count += series.Count(j);
    const std::string pct = FixedInWidth(count * 100.0 / series.Size(), 10, 1);

    table.Lines.push_back("*" + Blanks(r.P1, 11) + text + Blanks(r.P2 + 5, 22) + pct + " %");
    return {};
}

StatMessage PercentQuery(const Model& model, const Series& series, StatisticsTable& table, const std::string& text)
{
    const std::string T = RemoveBlanks(text);

    double f = 0;
    bool ok = ReadQueryNumber(T, f);
    const bool typedAsFraction = ok && f <= 1;
    if (ok && f > 1)
        f /= 100;
    if (!ok || f <= 0 || f > 1)
        return {"Angiv en % (fx 45) ", ErrorCaption};
    // The line names the per cent used: 0.5 and 1 mean 50 % and 100 %.
    const std::string written = typedAsFraction ? PercentText(f) : T;
    const size_t point = written.find('.');
    const int D = static_cast<int>(point == std::string::npos ? written.size() : point);

    StartQueryLine(table,
        HasDrawCount(model.Kind) ? "    Talområde (andel)           Frekvens" : "    Talområde                   Frekvens");

    // The rank rule of the table's fractile rows, with f as a fraction.
    const long double rank = static_cast<long double>(series.Size()) * f + 0.499999L;
    const int k = static_cast<int>(RoundHalfEven(static_cast<double>(rank)));
    const int j = T == "100" ? series.DistinctCount() : FractileSlot(series, k);

    const std::string lowText = IntText(series.Value(1));
    const std::string valText = IntText(series.Value(j));
    std::string range = lowText + ".." + valText;
    if (HasDrawCount(model.Kind))
        range += " (" + FixedInWidth(static_cast<double>(series.Value(j)) / model.DrawCount, 5, 3) + ")";
    else
        range += "        ";

    table.Lines.push_back(
        Blanks(9 - Utf8Length(lowText), 11) + range + Blanks(16 - Utf8Length(valText) - D, 26) + written + " % *");
    return {};
}

std::string PercentText(double fraction)
{
    // Enough decimals for any fraction the five-character field can hold.
    std::string text = FixedText(fraction * 100, 6);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}
