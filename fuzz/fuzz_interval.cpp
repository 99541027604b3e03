// The interval dialog's readers (TrialsTextChanged, HitsTextChanged,
// IntervalOk) and the computation behind them (ComputeInterval), the limits
// held against binomial tails summed here.
//
// Input: every line is one action, by its first character:
//   'n' text   the text of the field n after a change
//   'x' text   the text of the field x after a change
//   'o'        OK
//   'c' n x    ComputeInterval for these two numbers (signed, between a
//              blank), whatever the dialog would allow; the dialog's entry
//              is not involved
//
// Properties: a text that is no whole number changes nothing and says so;
// any other filled text is the new n or x; n above 10000 and x above n are
// reported; OK refuses n < 1, then x > n, then n > 10000 with 0 < x < n, and
// otherwise computes; a computation gives two texts "d.dddd" within [0, 1],
// lower <= x/n <= upper, each the grid value where the 2.5 % tail crosses
// (the closed forms for x = 0 and x = n); whatever OK refuses leaves the last texts as they were, and a
// computation that is refused gives no texts.
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "interval/interval.h"
#include "interval/intervaltext.h"

namespace {

// P(X <= k) or P(X >= k) for X ~ Bin(n, p), summed term by term in long double.
long double Tail(int n, double p, int k, bool atMost)
{
    if (p <= 0)
        return atMost ? 1.0L : (k <= 0 ? 1.0L : 0.0L);
    if (p >= 1)
        return atMost ? (k >= n ? 1.0L : 0.0L) : 1.0L;
    const long double logP = std::log(static_cast<long double>(p));
    const long double logQ = std::log1p(-static_cast<long double>(p));
    const long double logN = std::lgamma(static_cast<long double>(n) + 1);
    long double sum = 0;
    for (int j = atMost ? 0 : k; j <= (atMost ? k : n); ++j)
        sum += std::exp(logN - std::lgamma(static_cast<long double>(j) + 1)
                        - std::lgamma(static_cast<long double>(n - j) + 1) + j * logP + (n - j) * logQ);
    return sum;
}

bool ReadLimitText(const std::string& text, double& value)
{
    if (text.size() != 6 || text[1] != '.' || (text[0] != '0' && text[0] != '1'))
        return false;
    for (size_t i = 2; i < 6; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    value = std::strtod(text.c_str(), nullptr);
    return value <= 1;
}

// The table drops terms below e^-14 and stops summing above 0.99995, so the
// tails it compares with 2.5 % are off by well under this.
constexpr long double TailSlack = 2e-4L;
constexpr double Grid = 0.0001;

void CheckComputed(int n, int x, const std::string& lowerText, const std::string& upperText,
                   const std::string& what)
{
    double lower = -1, upper = -1;
    FUZZ_CHECK(ReadLimitText(lowerText, lower), what + ": lower " + Quoted(lowerText));
    FUZZ_CHECK(ReadLimitText(upperText, upper), what + ": upper " + Quoted(upperText));
    const std::string shown = what + ": " + lowerText + " .. " + upperText;
    const double share = static_cast<double>(x) / n;
    FUZZ_CHECK(lower <= share + 1e-9 && share <= upper + 1e-9, shown);

    if (x == 0) {
        FUZZ_CHECK(lower == 0, shown);
        FUZZ_CHECK(std::fabs(upper - (1 - std::pow(0.025, 1.0 / n))) <= 0.00005 + 1e-9, shown);
        return;
    }
    if (x == n) {
        FUZZ_CHECK(upper == 1, shown);
        FUZZ_CHECK(std::fabs(lower - std::pow(0.025, 1.0 / n)) <= 0.00005 + 1e-9, shown);
        return;
    }
    // Upper: the smallest grid value with P(X <= x) at most 2.5 %.
    FUZZ_CHECK(Tail(n, upper, x, true) <= 0.025L + TailSlack, shown);
    FUZZ_CHECK(Tail(n, upper - Grid, x, true) > 0.025L - TailSlack, shown);
    // Lower: the largest grid value with P(X >= x) at most 2.5 %.
    FUZZ_CHECK(Tail(n, lower, x, false) <= 0.025L + TailSlack, shown);
    FUZZ_CHECK(Tail(n, lower + Grid, x, false) > 0.025L - TailSlack, shown);
}

void FieldChanged(IntervalEntry& entry, bool trials, const std::string& text)
{
    const int& stored = trials ? entry.Trials : entry.Hits;
    const int before = stored;
    const IntervalMessage message = trials ? TrialsTextChanged(entry, text) : HitsTextChanged(entry, text);
    const std::string what = std::string(trials ? "n " : "x ") + Quoted(text) + " after " + std::to_string(before);

    long long v = 0;
    if (text.empty()) {
        FUZZ_CHECK(stored == before, what);
    } else if (!RefWholeNumber(text, v)) {
        FUZZ_CHECK(stored == before, what);
        FUZZ_CHECK(message.Text == MsgNotWholeNumber && message.Caption == "Fejl", what);
        return;
    } else {
        FUZZ_CHECK(stored == v, what + ": stored " + std::to_string(stored));
    }
    const bool tooLarge = trials ? entry.Trials > MaxIntervalTrials : entry.Hits > entry.Trials;
    if (tooLarge) {
        FUZZ_CHECK(message.Text == MsgTooLarge, what + ": " + Quoted(message.Text));
        FUZZ_CHECK(message.Caption == (trials ? "Fejl i antal eksperimenter" : "Fejl i antal forekomster"), what);
    } else {
        FUZZ_CHECK(message.Text.empty(), what + ": " + Quoted(message.Text));
    }
}

void Ok(IntervalEntry& entry)
{
    const int n = entry.Trials;
    const int x = entry.Hits;
    const std::string lowerBefore = entry.LowerText;
    const std::string upperBefore = entry.UpperText;
    const std::string what = "OK with n " + std::to_string(n) + ", x " + std::to_string(x);
    const IntervalOkResult r = IntervalOk(entry);
    FUZZ_CHECK(entry.Trials == n && entry.Hits == x, what);

    if (n < 1) {
        FUZZ_CHECK(r.Message.Text == MsgOutOfRange && r.Message.Caption == "Fejl i antal eksperimenter", what);
        FUZZ_CHECK(r.Focus == IntervalField::Trials && r.ClearTrials, what);
    } else if (n < x) {
        FUZZ_CHECK(r.Message.Text == MsgMoreOccurrences && r.Message.Caption == "Fejl", what);
        FUZZ_CHECK(r.Focus == IntervalField::Hits && !r.ClearTrials, what);
    } else if (n > MaxIntervalTrials && x > 0 && x < n) {
        FUZZ_CHECK(r.Message.Text == MsgTooLarge && r.Message.Caption == "Fejl i antal eksperimenter", what);
        FUZZ_CHECK(r.Focus == IntervalField::Trials && !r.ClearTrials, what);
    } else {
        FUZZ_CHECK(r.Message.Text.empty() && r.Focus == IntervalField::None && r.Computed, what);
        FUZZ_CHECK(IntervalOutputText(entry) == " " + entry.LowerText + " .. " + entry.UpperText, what);
        CheckComputed(n, x, entry.LowerText, entry.UpperText, what);
        return;
    }
    FUZZ_CHECK(!r.Computed, what);
    FUZZ_CHECK(entry.LowerText == lowerBefore && entry.UpperText == upperBefore, what);
}

void Compute(const std::string& args)
{
    const char* p = args.c_str();
    char* end = nullptr;
    const long long n = std::strtoll(p, &end, 10);
    const long long x = std::strtoll(end, nullptr, 10);
    const int N = static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, n)));
    const int X = static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, x)));
    const std::string what = "ComputeInterval for n " + std::to_string(N) + ", x " + std::to_string(X);

    const IntervalResult r = ComputeInterval(N, X);
    const bool computable = N >= 1 && X >= 0 && X <= N && (N <= MaxIntervalTrials || X == 0 || X == N);
    FUZZ_CHECK(r.Computed == computable, what);
    if (computable)
        CheckComputed(N, X, r.LowerText, r.UpperText, what);
    else
        FUZZ_CHECK(r.LowerText.empty() && r.UpperText.empty(), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    IntervalEntry entry;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        const std::string rest = line.substr(1);
        switch (line[0]) {
        case 'n':
            FieldChanged(entry, true, rest);
            break;
        case 'x':
            FieldChanged(entry, false, rest);
            break;
        case 'o':
            Ok(entry);
            break;
        case 'c':
            Compute(rest);
            break;
        default:
            break;
        }
    }
    return 0;
}
