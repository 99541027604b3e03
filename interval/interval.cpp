#include "interval/interval.h"

#include <cmath>

#include "shell/numtext.h"

int IntervalTrials = 0;
int IntervalHits = 0;
double IntervalP = 0;
double BinomialTable[MaxIntervalTrials + 2] = {};
std::string IntervalLowerText;
std::string IntervalUpperText;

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
void MoveTo(double p)
{
    if (p < 0.5 / GridPerUnit)
        p = 0;
    else if (p > 1 - 0.5 / GridPerUnit)
        p = 1;
    IntervalP = p;
    FillBinomialTable();
}

double RoundToGrid(double p) { return RoundHalfEven(p * GridPerUnit) / GridPerUnit; }

// 0.025^(1/n): the lower limit for x = n, and 1 minus the upper one for x = 0.
double ClosedFormLimit(int n) { return std::exp(std::log(TailProbability) / n); }

} // namespace

void InitIntervalState()
{
    IntervalTrials = 0;
    IntervalHits = 0;
    IntervalP = 0;
    for (double& t : BinomialTable)
        t = 0;
    IntervalLowerText.clear();
    IntervalUpperText.clear();
}

double WilsonStart(double c, double z)
{
    const double n = IntervalTrials;
    return (z * std::sqrt(c - c * c / n + z * z / 4) + (z * z / 2 + c)) / (z * z + n);
}

void FillBinomialTable()
{
    const int n = IntervalTrials;
    if (n < 1 || n > MaxIntervalTrials)
        return;
    double* const T = BinomialTable;
    double p = IntervalP;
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

void SearchLimit(bool Lower)
{
    const int n = IntervalTrials;
    const int x = IntervalHits;
    if (n < 1 || n > MaxIntervalTrials || x < 1 || x >= n)
        return;
    const double* const T = BinomialTable;

    // With 0 < x < n the tail at a bound is 0 on one side and 1 on the other,
    // so every walk below stops at the latest on the bound it heads for.
    if (!Lower) {
        // P(X <= x) falls as p grows.
        auto tail = [&] { return std::fabs(T[x + 1] - T[0]); };
        if (tail() > TailProbability) {
            while (tail() > TailProbability)
                MoveTo(Step(IntervalP, +1));
        } else {
            while (tail() <= TailProbability)
                MoveTo(Step(IntervalP, -1));
            IntervalP = Step(IntervalP, +1);
        }
    } else {
        // P(X >= x) grows with p.
        auto tail = [&] { return std::fabs(T[n + 1] - T[x]); };
        if (tail() > TailProbability) {
            while (tail() > TailProbability)
                MoveTo(Step(IntervalP, -1));
        } else {
            while (tail() <= TailProbability)
                MoveTo(Step(IntervalP, +1));
            IntervalP = Step(IntervalP, -1);
        }
    }
}

double FindLimit(bool Lower)
{
    const int n = IntervalTrials;
    const int x = IntervalHits;
    if (x == 0)
        return Lower ? 0 : 1 - ClosedFormLimit(n);
    if (x == n)
        return Lower ? ClosedFormLimit(n) : 1;
    const double z = Lower ? -NormalQuantile : NormalQuantile;
    IntervalP = RoundToGrid(WilsonStart(Lower ? x - 0.5 : x + 0.5, z));
    FillBinomialTable();
    SearchLimit(Lower);
    return IntervalP;
}

IntervalResult ComputeInterval()
{
    const int n = IntervalTrials;
    const int x = IntervalHits;
    IntervalResult result;
    if (n < 1 || x < 0 || x > n)
        return result;
    if (x > 0 && x < n && n > MaxIntervalTrials)
        return result;

    // The upper limit first, so that IntervalP ends on the lower one.
    const double upper = FindLimit(false);
    const double lower = FindLimit(true);

    IntervalLowerText = FixedInWidth(lower, 6, 4);
    IntervalUpperText = FixedInWidth(upper, 6, 4);
    result.Computed = true;
    result.LowerText = IntervalLowerText;
    result.UpperText = IntervalUpperText;
    return result;
}
