// The statistics window's queries (StatQueryKeyPress, ReadQueryNumber,
// ParseRangeInput, RangeQuery, PercentQuery) against readings and counts made
// here from the outcomes themselves.
//
// Input: the first line names the model by its first character ('1'..'3';
// anything else is taken modulo 3) and may hold the balls drawn in model 1
// after it (digits; 1..2000, else 10). The second line holds the outcomes of
// the series (whole numbers between blanks or commas; none gives {1}). Every
// further line is one action, by its first character:
//   'r' text   the range query for the text
//   'p' text   the percent query for the text
//   'k' c text the key c pressed in a field holding the text
//   'b'        the table is built again (the query lines go)
//
// Properties: numbers are read by the decimal rule (blanks, sign, digits,
// point, exponent after a digit; "." is 0); a range is accepted exactly when
// its parts read (a single value within the observed ones) and its share is
// the share of outcomes in it, in model 1 with a number below 1 taken as
// Round(n * v) balls; a percentage is accepted exactly when it is in (0, 1]
// after 45 -> 0.45, and its value is the smallest outcome that reaches that
// share; an accepted query appends its line (behind the heading and the gap
// lines due); a refused one shows its box and changes nothing; the key filter
// passes only digits, Backspace, point and comma (as a point).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz_support.h"
#include "model/model.h"
#include "simulation/series.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

namespace {

// One input's model and series, the statistics table the queries append
// to, and the outcomes as read, for the reference counts.
struct Session {
    Model model;
    std::vector<int> outcomes;
    Series series;
    int lowest = 0;
    int highest = 0;
    StatisticsTable table;
};

std::string ModelInfo(const Model& model)
{
    return "model " + std::to_string(ModelNumber(model.Kind))
        + (ModelNumber(model.Kind) == 1 ? " with n " + std::to_string(model.DrawCount) : "");
}

void CheckNumberReading(const std::string& text)
{
    double expected = 0;
    const RefDecimal kind = RefReadDecimal(text, expected);
    double value = -12345.0;
    const bool read = ReadQueryNumber(text, value);
    const std::string what = "number " + Quoted(text);
    if (kind == RefDecimal::Number) {
        FUZZ_CHECK(read && value == expected, what + " read as " + std::to_string(value));
    } else if (kind == RefDecimal::NoNumber) {
        FUZZ_CHECK(!read && value == -12345.0, what);
    } else {
        // Beyond what a double holds: the largest value, or the smallest
        // positive one, with its sign.
        const double magnitude = std::fabs(value);
        FUZZ_CHECK(read && (magnitude == std::numeric_limits<double>::max() ||
                            magnitude == std::numeric_limits<double>::denorm_min()),
                   what + " read as " + std::to_string(value));
    }
}

// A limit of the range field; in model 1 a number below 1 is a share of
// the balls drawn, rounded half to even (the default rounding of nearbyint).
bool RefLimit(const Model& model, const std::string& text, double& value)
{
    CheckNumberReading(text);
    const RefDecimal kind = RefReadDecimal(text, value);
    if (kind == RefDecimal::NoNumber)
        return false;
    // Beyond a double the program may refuse or read a finite number; follow it.
    if (kind == RefDecimal::OutOfRange && !ReadQueryNumber(text, value))
        return false;
    if (ModelNumber(model.Kind) == 1 && value < 1.0)
        value = std::nearbyint(static_cast<double>(model.DrawCount) * value);
    return true;
}

struct RefRange {
    bool Valid = false;
    double Lo = 0, Hi = 0;
};

RefRange ExpectedRange(const Session& s, const std::string& text)
{
    RefRange r;
    const size_t dots = text.find("..");
    if (dots == std::string::npos) {
        r.Valid = RefLimit(s.model, text, r.Lo) && r.Lo >= s.lowest && r.Lo <= s.highest;
        r.Hi = r.Lo;
    } else if (dots == 0) {
        r.Lo = s.lowest;
        r.Valid = RefLimit(s.model, text.substr(2), r.Hi);
    } else if (dots == text.size() - 2) {
        r.Valid = RefLimit(s.model, text.substr(0, dots), r.Lo);
        r.Hi = s.highest;
    } else {
        r.Valid = RefLimit(s.model, text.substr(0, dots), r.Lo) && RefLimit(s.model, text.substr(dots + 2), r.Hi);
    }
    return r;
}

int CountIn(const std::vector<int>& outcomes, double lo, double hi)
{
    int count = 0;
    for (int o : outcomes)
        if (o >= lo && o <= hi)
            ++count;
    return count;
}

// The lines a query adds in front of its own: the heading after a build, a
// line of three blanks before every fifth.
StringList LinesBefore(int queriesBefore, const char* heading)
{
    StringList lines;
    if (queriesBefore == 0)
        lines.push_back(heading);
    if (queriesBefore % 5 == 0)
        lines.push_back("   ");
    return lines;
}

void CheckAppended(const StringList& lines, const StringList& before, const StringList& extra, const std::string& what)
{
    FUZZ_CHECK(lines.size() == before.size() + extra.size() + 1, what);
    for (size_t i = 0; i < before.size(); ++i)
        FUZZ_CHECK(lines[i] == before[i], what);
    for (size_t i = 0; i < extra.size(); ++i)
        FUZZ_CHECK(lines[before.size() + i] == extra[i], what + ": " + Quoted(lines[before.size() + i]));
}

void Range(Session& s, const std::string& text)
{
    const int lowest = s.lowest;
    const int highest = s.highest;
    const std::string what = ModelInfo(s.model) + ", range " + Quoted(text);
    const RefRange expected = ExpectedRange(s, text);
    const RangeInput parsed = ParseRangeInput(s.model, s.series, text);
    FUZZ_CHECK(parsed.Valid == expected.Valid, what);
    if (expected.Valid) {
        // Limits that lie beyond the observed values count the same wherever
        // they lie, so they are compared as one step beyond.
        auto effective = [&](double limit) { return std::min(std::max(limit, lowest - 1.0), highest + 1.0); };
        FUZZ_CHECK(effective(parsed.Lo) == effective(std::max(expected.Lo, static_cast<double>(lowest))),
                   what + ": from " + std::to_string(parsed.Lo));
        FUZZ_CHECK(effective(parsed.Hi) == effective(std::min(expected.Hi, static_cast<double>(highest))),
                   what + ": to " + std::to_string(parsed.Hi));
    }

    const StringList before = s.table.Lines;
    const int queries = s.table.QueryCount;
    const StatMessage message = RangeQuery(s.model, s.series, s.table, text);
    if (!expected.Valid) {
        const char* refusal = ModelNumber(s.model.Kind) == 1 ? "Angiv et talområde indenfor tabellen eller en andel (fx 0.3)"
                                                  : "Angiv et talområde indenfor tabellen ";
        FUZZ_CHECK(message.Text == refusal && message.Caption == "Fejl", what + ": " + Quoted(message.Text));
        FUZZ_CHECK(s.table.Lines == before && s.table.QueryCount == queries, what);
        return;
    }
    FUZZ_CHECK(!message.Present(), what + ": " + Quoted(message.Text));
    FUZZ_CHECK(s.table.QueryCount == queries + 1, what);
    CheckAppended(s.table.Lines, before,
                  LinesBefore(queries,
                              ModelNumber(s.model.Kind) == 1 ? "     Talområde/andel            Frekvens"
                                                  : "     Talområde                  Frekvens"),
                  what);
    // "*", blanks, the text as typed, blanks, the per cent in 10 with 1 decimal, " %".
    const std::string& line = s.table.Lines.back();
    FUZZ_CHECK(line[0] == '*' && line.size() >= 13 && line.compare(line.size() - 2, 2, " %") == 0,
               what + ": " + Quoted(line));
    FUZZ_CHECK(text.empty() || line.find(text, 1) != std::string::npos, what + ": " + Quoted(line));
    const std::string shown = line.substr(line.size() - 12, 10);
    char* end = nullptr;
    const double percent = std::strtod(shown.c_str(), &end);
    const double share = CountIn(s.outcomes, std::max(expected.Lo, static_cast<double>(lowest)),
                                 std::min(expected.Hi, static_cast<double>(highest)))
        * 100.0 / static_cast<double>(s.outcomes.size());
    FUZZ_CHECK(*end == '\0' && shown.size() - shown.find('.') == 2, what + ": " + Quoted(line));
    FUZZ_CHECK(std::fabs(percent - share) <= 0.05 + 1e-9, what + ": " + Quoted(line) + " for " + std::to_string(share));
}

void Percent(Session& s, const std::string& text)
{
    std::string typed;
    for (char c : text)
        if (c != ' ')
            typed += c;
    const std::string what = ModelInfo(s.model) + ", percent " + Quoted(text);
    CheckNumberReading(typed);
    double f = 0;
    const RefDecimal kind = RefReadDecimal(typed, f);
    bool valid = kind == RefDecimal::Number;
    // Beyond a double the program may refuse or read a finite number; follow it.
    if (kind == RefDecimal::OutOfRange)
        valid = ReadQueryNumber(typed, f);
    const bool asFraction = valid && f <= 1;
    if (valid && f > 1)
        f /= 100;
    valid = valid && f > 0 && f <= 1;

    const StringList before = s.table.Lines;
    const int queries = s.table.QueryCount;
    const StatMessage message = PercentQuery(s.model, s.series, s.table, text);
    if (!valid) {
        FUZZ_CHECK(message.Text == "Angiv en % (fx 45) " && message.Caption == "Fejl", what + ": " + message.Text);
        FUZZ_CHECK(s.table.Lines == before && s.table.QueryCount == queries, what);
        return;
    }
    FUZZ_CHECK(!message.Present(), what + ": " + Quoted(message.Text));
    FUZZ_CHECK(s.table.QueryCount == queries + 1, what);
    CheckAppended(s.table.Lines, before,
                  LinesBefore(queries,
                              ModelNumber(s.model.Kind) == 1 ? "    Talområde (andel)           Frekvens"
                                                  : "    Talområde                   Frekvens"),
                  what);

    // Blanks, lowest..value, the share in model 1, blanks, the per cent, " % *":
    // as typed above 1, else the per cent the fraction stands for, with no
    // trailing zeros.
    const std::string& line = s.table.Lines.back();
    const std::string suffix = " % *";
    FUZZ_CHECK(line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0,
               what + ": " + Quoted(line));
    const size_t perCentStart = line.rfind(' ', line.size() - suffix.size() - 1) + 1;
    const std::string perCent = line.substr(perCentStart, line.size() - suffix.size() - perCentStart);
    if (!asFraction) {
        FUZZ_CHECK(perCent == typed, what + ": " + Quoted(line));
    } else {
        FUZZ_CHECK(std::fabs(std::strtod(perCent.c_str(), nullptr) - f * 100) <= 1e-6 * std::max(1.0, f * 100),
                   what + ": " + Quoted(line));
        FUZZ_CHECK(perCent.back() != '.' && (perCent.find('.') == std::string::npos || perCent.back() != '0'),
                   what + ": " + Quoted(line));
    }
    const size_t start = line.find_first_not_of(' ');
    const size_t dots = line.find("..", start);
    FUZZ_CHECK(start != std::string::npos && dots != std::string::npos, what + ": " + Quoted(line));
    const long long low = std::strtoll(line.c_str() + start, nullptr, 10);
    char* end = nullptr;
    const long long value = std::strtoll(line.c_str() + dots + 2, &end, 10);
    FUZZ_CHECK(low == s.lowest, what + ": " + Quoted(line));

    // The value is an outcome that reaches the share, and no smaller outcome
    // does. The rank is Round(n * f + 0.499999): about n * f rounded up.
    const double nf = static_cast<double>(s.outcomes.size()) * f;
    const double rankLow = std::max(0.0, std::ceil(nf - 1e-5));
    const double rankHigh = std::max(1.0, std::ceil(nf + 1e-9));
    const int atOrBelow = CountIn(s.outcomes, s.lowest, static_cast<double>(value));
    const int below = CountIn(s.outcomes, s.lowest, static_cast<double>(value) - 0.5);
    FUZZ_CHECK(CountIn(s.outcomes, static_cast<double>(value), static_cast<double>(value)) > 0,
               what + ": " + Quoted(line));
    FUZZ_CHECK(atOrBelow >= rankLow && below < rankHigh, what + ": " + Quoted(line));
    if (typed == "100")
        FUZZ_CHECK(value == s.highest, what + ": " + Quoted(line));

    if (ModelNumber(s.model.Kind) == 1) {
        // " (" + value / n in 5 with 3 decimals + ")".
        FUZZ_CHECK(end[0] == ' ' && end[1] == '(', what + ": " + Quoted(line));
        char* shareEnd = nullptr;
        const double share = std::strtod(end + 2, &shareEnd);
        FUZZ_CHECK(*shareEnd == ')', what + ": " + Quoted(line));
        FUZZ_CHECK(std::fabs(share - static_cast<double>(value) / s.model.DrawCount) <= 0.0005 + 1e-9,
                   what + ": " + Quoted(line));
    }
}

void KeyPress(char key, const std::string& field)
{
    const std::string what = "key " + Quoted(std::string(1, key)) + " in " + Quoted(field);
    const bool enter = key == '\r' && RefFilled(field);
    char after = key;
    const bool run = StatQueryKeyPress(after, field);
    FUZZ_CHECK(run == enter, what);
    char expected = '\0';
    if (!enter && key != '\0' && std::string("0123456789\b.").find(key) != std::string::npos)
        expected = key;
    if (!enter && key == ',')
        expected = '.';
    FUZZ_CHECK(after == expected, what + ": became " + Quoted(std::string(1, after)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    Session s;
    s.model.Kind = *ModelKindFromNumber(ModelFromLine(lines[0]));
    s.model.DrawCount = 10;
    const size_t digits = lines[0].find_first_of("0123456789", 1);
    if (digits != std::string::npos) {
        long long n = 0;
        const std::string number = lines[0].substr(digits, lines[0].find_first_not_of("0123456789", digits) - digits);
        if (RefWholeNumber(number, n) && n >= 1 && n <= MaxDrawCount)
            s.model.DrawCount = static_cast<int>(n);
    }
    s.outcomes = OutcomesFromLine(lines.size() > 1 ? lines[1] : std::string());
    s.series = Series::FromOutcomes(s.outcomes);
    s.lowest = *std::min_element(s.outcomes.begin(), s.outcomes.end());
    s.highest = *std::max_element(s.outcomes.begin(), s.outcomes.end());
    s.table = BuildStatisticsTable(s.model, s.series);

    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        const std::string rest = line.substr(1);
        switch (line[0]) {
        case 'r':
            Range(s, rest);
            break;
        case 'p':
            Percent(s, rest);
            break;
        case 'k':
            KeyPress(rest.empty() ? '\0' : rest[0], rest.empty() ? rest : rest.substr(1));
            break;
        case 'b':
            s.table = BuildStatisticsTable(s.model, s.series);
            break;
        default:
            CheckNumberReading(line);
            break;
        }
    }
    return 0;
}
