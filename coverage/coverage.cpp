#include "coverage/coverage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <optional>
#include <vector>

#include "coverage/binomialcounts.h"
#include "interval/interval.h"
#include "shell/numtext.h"
#include "theory/distribution.h"

namespace {

// A limit as the interval shows it, in ten-thousandths: the digits of its
// 4-decimal text, so the value judged is the one on the screen.
int ShownTenThousandths(const std::string& text)
{
    int v = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            v = v * 10 + (c - '0');
    return v;
}

int ShownLimit(int n, int x, bool lower) { return ShownTenThousandths(FixedText(FindLimit(n, x, lower), 4)); }

// p against the shown limit t / 10000: -1 below it, 0 on it, +1 above it.
// The chance p comes out of sums with a rounding error near 1e-15, and a
// chance that really is a grid value (7 red of 10000: 0.0007) may be held
// as a double just below or above it. Within 1e-12 of the limit, far inside
// one grid step, p counts as on the limit.
int CompareWithShown(double p, int t)
{
    constexpr double Slack = 1e-8; // in ten-thousandths: 1e-12 of a chance
    const double scaled = p * 10000.0;
    if (scaled < t - Slack)
        return -1;
    if (scaled > t + Slack)
        return 1;
    return 0;
}

// P(lo <= X <= hi) for X ~ Bin(n, p) with 0 < p < 1, each term from its
// logarithm so that neither the binomial coefficients nor the powers
// overflow or underflow on the way.
double BinomialBetween(int n, double p, int lo, int hi)
{
    const long double lp = std::log(static_cast<long double>(p));
    const long double lq = std::log1p(-static_cast<long double>(p));
    const long double lnFact = std::lgamma(static_cast<long double>(n) + 1);
    long double sum = 0;
    for (int k = lo; k <= hi; ++k) {
        const long double logTerm = lnFact - std::lgamma(static_cast<long double>(k) + 1)
            - std::lgamma(static_cast<long double>(n - k) + 1) + k * lp + (n - k) * lq;
        sum += std::exp(logTerm);
    }
    return static_cast<double>(std::min(sum, 1.0L));
}

// The first count in lo..hi for which holds() is true, or hi + 1; holds()
// must be false and then true along the counts.
template <typename Holds> int FirstHolding(int lo, int hi, Holds holds)
{
    ++hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace

double EventChance(const CoverageEvent& event, const Model& model)
{
    return EventChance(event, ExactDistributionOf(model));
}

EventCertainty CertaintyOf(const CoverageEvent& event, const ExactDistribution& d)
{
    const int x = event.X;
    if (event.Kind == CoverageEventKind::AtMost) {
        if (x < d.SupportLow)
            return EventCertainty::Never;
        if (!d.Unbounded && x >= d.SupportHigh)
            return EventCertainty::Always;
    } else {
        if (x <= d.SupportLow)
            return EventCertainty::Always;
        if (!d.Unbounded && x > d.SupportHigh)
            return EventCertainty::Never;
    }
    return EventCertainty::Sometimes;
}

double EventChance(const CoverageEvent& event, const ExactDistribution& d)
{
    switch (CertaintyOf(event, d)) {
    case EventCertainty::Never:
        return 0;
    case EventCertainty::Always:
        return 1;
    case EventCertainty::Sometimes:
        break;
    }
    // The upper tail summed on its own keeps a small chance exact.
    const double p = event.Kind == CoverageEventKind::AtMost ? d.AtMost(event.X) : d.Between(event.X, INT_MAX);
    return std::clamp(p, 0.0, 1.0);
}

int MedianOutcome(const ExactDistribution& d)
{
    // P(X <= k) carried from one outcome to the next, summed in the order
    // and precision of AtMost, so each step costs one addition and gives
    // the same sum.
    long double sum = d.MassBelow;
    int added = d.First; // the next outcome to add to the sum
    int k = d.SupportLow;
    while (k < d.Last()) {
        double atMost = 0;
        if (k < d.First || d.Probabilities.empty()) {
            atMost = 0;
        } else if (!d.Unbounded && k >= d.SupportHigh) {
            atMost = 1;
        } else {
            for (; added <= k; ++added)
                sum += d.Probabilities[static_cast<size_t>(added - d.First)];
            atMost = std::min(1.0, static_cast<double>(sum));
        }
        if (atMost >= 0.5)
            break;
        ++k;
    }
    return k;
}

bool SensibleLimit(int x, const ExactDistribution& d)
{
    // Half the last shown decimal: a smaller chance shows as 0.0000.
    constexpr double Seen = 0.00005;
    return EventChance({CoverageEventKind::AtMost, x}, d) >= Seen
        && EventChance({CoverageEventKind::AtLeast, x}, d) >= Seen;
}

int LimitForModel(std::optional<int> kept, const ExactDistribution& d)
{
    return kept && SensibleLimit(*kept, d) ? *kept : MedianOutcome(d);
}

ShownInterval IntervalOf(int n, int x)
{
    const IntervalResult r = ComputeInterval(n, x);
    ShownInterval shown;
    if (r.Computed) {
        shown.Lower = ShownTenThousandths(r.LowerText);
        shown.Upper = ShownTenThousandths(r.UpperText);
    }
    return shown;
}

bool IntervalHolds(const ShownInterval& interval, double p)
{
    return CompareWithShown(p, interval.Lower) >= 0 && CompareWithShown(p, interval.Upper) <= 0;
}

double ExactCoverage(int n, double p)
{
    if (n < 1 || n > MaxIntervalTrials)
        return 0;
    // Both limits grow with the count, so the counts whose interval holds p
    // run from the first whose upper limit reaches p to the last whose lower
    // limit has not passed it. Each bisection needs one of the two limits only.
    // The upper limit at x = n is 1 and the lower one at x = 0 is 0.
    const int first = FirstHolding(0, n, [&](int x) { return CompareWithShown(p, ShownLimit(n, x, false)) <= 0; });
    const int last = FirstHolding(0, n, [&](int x) { return CompareWithShown(p, ShownLimit(n, x, true)) < 0; }) - 1;
    if (first > last)
        return 0;
    // At p = 0 or 1 the count is 0 or n for certain.
    if (!(p > 0))
        return first == 0 ? 1 : 0;
    if (!(p < 1))
        return last == n ? 1 : 0;
    return BinomialBetween(n, p, first, last);
}

bool CoverageRunnable(const Model& model, int experiments, int series)
{
    return experiments >= 1 && experiments <= MaxCoverageExperiments && series >= 1 && series <= MaxCoverageSeries
        && model.Runnable();
}

CoverageRun RunCoverage(const Model& model, const CoverageEvent& event, int experiments, int series,
                        Generator& generator)
{
    // A model that cannot be run has no distribution; its run is refused
    // before one would be read.
    const bool runnable = CoverageRunnable(model, experiments, series);
    return RunCoverage(model, runnable ? ExactDistributionOf(model) : ExactDistribution(), event, experiments, series,
                       generator);
}

CoverageRun RunCoverage(const Model& model, const ExactDistribution& distribution, const CoverageEvent& event,
                        int experiments, int series, Generator& generator)
{
    CoverageRun run;
    run.Event = event;
    run.Model = model;
    run.Experiments = experiments;
    run.SeriesRequested = series;
    if (!CoverageRunnable(model, experiments, series))
        return run;
    run.P = EventChance(event, distribution);
    run.Coverage = ExactCoverage(experiments, run.P);
    // Only a certain or impossible event has nothing to draw: a chance that
    // merely rounds to 0 or 1 is drawn like any other.
    if (CertaintyOf(event, distribution) != EventCertainty::Sometimes) {
        run.Outcome = CoverageOutcome::Degenerate;
        return run;
    }

    const BinomialCounts counts(experiments, run.P);
    // Series share their counts: each count's interval is computed once.
    std::vector<std::optional<ShownInterval>> intervals(static_cast<size_t>(experiments) + 1);
    run.Series.reserve(static_cast<size_t>(series));
    run.Outcome = CoverageOutcome::Drawn;
    for (int s = 0; s < series; ++s) {
        CoverageSeries done;
        done.Count = counts.Draw(generator);
        done.Share = static_cast<double>(done.Count) / experiments;
        std::optional<ShownInterval>& interval = intervals[static_cast<size_t>(done.Count)];
        if (!interval)
            interval = IntervalOf(experiments, done.Count);
        done.Interval = *interval;
        done.HoldsP = IntervalHolds(done.Interval, run.P);
        run.Holding += done.HoldsP;
        run.Series.push_back(done);
    }
    return run;
}
