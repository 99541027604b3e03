#include "interval/interval.h"

#include <cmath>

#include "shell/numtext.h"

namespace {

constexpr double NormalQuantile = 1.959964;
constexpr double TailProbability = 0.025;
constexpr long double GridStep = 0.0001L; // extended, so each step rounds once
constexpr double GridPerUnit = 10000.0;
constexpr double LogCutoff = -14.0;
constexpr double CumulativeCutoff = 0.99995;
constexpr double MirrorThreshold = 0.5;

// One grid step up (+1) or down (-1) from p.
double Step(double p, int direction)
{
    return static_cast<double>(static_cast<long double>(p) + direction * GridStep);
}

// Steps add up small errors, so a walk towards 0 or 1 lands a little below, on
// or a little above the bound. Within half a step it is the bound itself, where
// the table is the exact one and the search must end.
double MoveTo(BinomialTable& table, int n, double p)
{
    if (p < 0.5 / GridPerUnit)
        p = 0;
    else if (p > 1 - 0.5 / GridPerUnit)
        p = 1;
    FillBinomialTable(table, n, p);
    return p;
}

double RoundToGrid(double p) { return RoundHalfEven(p * GridPerUnit) / GridPerUnit; }

// 0.025^(1/n): the lower limit for x = n, and 1 minus the upper one for x = 0.
double ClosedFormLimit(int n) { return std::exp(std::log(TailProbability) / n); }

bool TableHolds(int n) { return n >= 1 && n <= MaxIntervalTrials; }

} // namespace

double WilsonStart(int n, double c, double z)
{
    const double trials = n;
    return (z * std::sqrt(c - c * c / trials + z * z / 4) + (z * z / 2 + c)) / (z * z + trials);
}

void FillBinomialTable(BinomialTable& table, int n, double p)
{
    if (!TableHolds(n))
        return;
    double* const T = table.data();
    T[0] = 0;

    // The logarithm of 0 does not exist; at the bounds the distribution sits
    // entirely on 0 or on n.
    if (!(p > 0)) {
        for (int i = 1; i <= n + 1; ++i)
            T[i] = 1;
        return;
    }
    if (!(p < 1)) {
        for (int i = 1; i <= n; ++i)
            T[i] = 0;
        T[n + 1] = 1;
        return;
    }

    // Above one half the table is built from Y = n - X, whose success
    // probability 1 - p is below one half: the skipped tail is then always the
    // left one, and the sum reaches the cut-off before k passes n.
    const bool mirrored = p > MirrorThreshold;
    if (mirrored) {
        p = 1 - p;
        T[n + 1] = 1;
    }
    const double q = 1 - p;
    const double LR = std::log(p / q);
    double LT = n * std::log(q);

    int k = 0;
    while (LT < LogCutoff && k < n) {
        if (mirrored)
            T[n - k] = 1;
        else
            T[k + 1] = 0;
        ++k;
        LT = std::log(static_cast<double>(n - k + 1) / k) + (LT + LR);
    }

    double G = std::exp(LT);
    for (;;) {
        if (mirrored)
            T[n - k] = 1 - G;
        else
            T[k + 1] = G;
        ++k;
        if (k > n)
            break;
        LT = std::log(static_cast<double>(n - k + 1) / k) + (LT + LR);
        G = std::exp(LT) + G;
        if (!(G <= CumulativeCutoff))
            break;
    }

    if (mirrored) {
        for (int i = 1; i <= n - k; ++i)
            T[i] = 0;
    } else {
        for (int i = k + 1; i <= n + 1; ++i)
            T[i] = 1;
    }
}

double SearchLimit(BinomialTable& table, int n, int x, double p, bool lower)
{
    if (!TableHolds(n) || x < 1 || x >= n)
        return p;
    const BinomialTable& T = table;

    // With 0 < x < n the tail at a bound is 0 on one side and 1 on the other,
    // so every walk below stops at the latest on the bound it heads for.
    if (!lower) {
        // P(X <= x) falls as p grows.
        auto tail = [&] { return std::fabs(T[x + 1] - T[0]); };
        if (tail() > TailProbability) {
            while (tail() > TailProbability)
                p = MoveTo(table, n, Step(p, +1));
        } else {
            while (tail() <= TailProbability)
                p = MoveTo(table, n, Step(p, -1));
            p = Step(p, +1);
        }
    } else {
        // P(X >= x) grows with p.
        auto tail = [&] { return std::fabs(T[n + 1] - T[x]); };
        if (tail() > TailProbability) {
            while (tail() > TailProbability)
                p = MoveTo(table, n, Step(p, -1));
        } else {
            while (tail() <= TailProbability)
                p = MoveTo(table, n, Step(p, +1));
            p = Step(p, -1);
        }
    }
    return p;
}

double FindLimit(int n, int x, bool lower)
{
    if (x == 0)
        return lower ? 0 : 1 - ClosedFormLimit(n);
    if (x == n)
        return lower ? ClosedFormLimit(n) : 1;
    const double z = lower ? -NormalQuantile : NormalQuantile;
    const double start = RoundToGrid(WilsonStart(n, lower ? x - 0.5 : x + 0.5, z));
    BinomialTable table(TableHolds(n) ? n + 2 : 0);
    FillBinomialTable(table, n, start);
    return SearchLimit(table, n, x, start, lower);
}

IntervalResult ComputeInterval(int n, int x)
{
    IntervalResult result;
    if (n < 1 || x < 0 || x > n)
        return result;
    if (x > 0 && x < n && n > MaxIntervalTrials)
        return result;

    const double upper = FindLimit(n, x, false);
    const double lower = FindLimit(n, x, true);
    result.Computed = true;
    result.LowerText = FixedInWidth(lower, 6, 4);
    result.UpperText = FixedInWidth(upper, 6, 4);
    return result;
}
