/*
 * Measures how often an event holds in a series and sets it beside the range that chance allows.
 * EventFrequencyOf drives the rest: it takes the event's chance from the distribution, counts the
 * outcomes where the event holds, and builds one range per series length from that chance. Each
 * range is found by cutting both ends off a window of binomial probabilities. WithinBand then
 * looks up the range for the series' own length.
 */
#include "theory/eventfrequency.h"

#include <algorithm>
#include <cmath>

#include "theory/distribution.h"

namespace {

// The probabilities of k = First..First + size - 1 of the binomial (n, p),
// 0 < p < 1, over a window around the mode wide enough that what lies
// outside it is below 1e-20: computed from the mode outwards, where no term
// underflows before it is negligible.
struct BinomialWindow {
    int First = 0;
    std::vector<double> P;
};

BinomialWindow WindowOf(int n, double p)
{
    const double q = 1 - p;
    // With p close to 1 the product can round up to n + 1, so the mode is clamped to n.
    const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * p)), 0, n);
    const int reach = static_cast<int>(std::ceil(12 * std::sqrt(n * p * q) + 20));
    const int first = std::max(0, mode - reach);
    const int last = std::min(n, mode + reach);
    BinomialWindow w;
    w.First = first;
    w.P.assign(static_cast<size_t>(last - first + 1), 0.0);
    // Worked out in logarithms because the factorials themselves overflow a double for n above
    // 170.
    const double logMode = std::lgamma(n + 1.0) - std::lgamma(mode + 1.0) - std::lgamma(n - mode + 1.0) +
                           mode * std::log(p) + (n - mode) * std::log(q);
    double term = std::exp(logMode);
    w.P[static_cast<size_t>(mode - first)] = term;
    for (int k = mode; k < last; ++k) {
        term *= (static_cast<double>(n - k) / (k + 1)) * (p / q);
        w.P[static_cast<size_t>(k + 1 - first)] = term;
    }
    term = std::exp(logMode);
    for (int k = mode; k > first; --k) {
        term *= (static_cast<double>(k) / (n - k + 1)) * (q / p);
        w.P[static_cast<size_t>(k - 1 - first)] = term;
    }
    return w;
}

} // namespace

CountRange CentralBinomialRange(int n, double p, double coverage)
{
    if (n < 1)
        return {};
    // Impossible and certain events return early: WindowOf would multiply 0 by log(0) and fill the
    // window with NaN.
    if (p <= 0)
        return {0, 0};
    if (p >= 1)
        return {n, n};
    const double tail = (1 - coverage) / 2;
    const BinomialWindow w = WindowOf(n, p);
    const int size = static_cast<int>(w.P.size());

    CountRange range;
    // Each tail summed from its own end, so neither loses the small terms.
    double below = 0;
    int i = 0;
    // For n = 10, p = 0.5 and tail 0.025, P(0) + P(1) is about 0.011 and P(2) lifts it to 0.055,
    // so Low is 2.
    for (; i < size - 1; ++i) {
        below += w.P[static_cast<size_t>(i)];
        if (below >= tail)
            break;
    }
    range.Low = w.First + i;
    double above = 0; // P(X > k) for k = First + j
    int j = size - 1;
    // An entry is dropped only if the sum stays within the tail: in the same example 10 and 9 go,
    // but 8 would make 0.055, so High is 8.
    while (j > 0 && above + w.P[static_cast<size_t>(j)] <= tail) {
        above += w.P[static_cast<size_t>(j)];
        --j;
    }
    range.High = w.First + j;
    return range;
}

std::vector<CountRange> CentralBinomialRanges(int maxN, double p, double coverage)
{
    std::vector<CountRange> ranges;
    ranges.reserve(static_cast<size_t>(std::max(0, maxN)));
    for (int n = 1; n <= maxN; ++n)
        ranges.push_back(CentralBinomialRange(n, p, coverage));
    return ranges;
}

std::vector<double> RunningShares(const std::vector<int>& outcomes, const std::function<bool(int)>& holds)
{
    std::vector<double> shares;
    shares.reserve(outcomes.size());
    int count = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        count += holds(outcomes[i]) ? 1 : 0;
        shares.push_back(static_cast<double>(count) / static_cast<double>(i + 1));
    }
    return shares;
}

bool EventFrequency::WithinBand() const
{
    // Also false when the band is shorter than the series and has no entry for its length.
    if (Runs < 1 || static_cast<int>(Band.size()) < Runs)
        return false;
    const CountRange& range = Band[static_cast<size_t>(Runs - 1)];
    return Count >= range.Low && Count <= range.High;
}

EventFrequency EventFrequencyOf(const CoverageEvent& event, const ExactDistribution& d,
                                const std::vector<int>& outcomes, int bandLength)
{
    EventFrequency f;
    f.Event = event;
    f.Chance = EventChance(event, d);
    f.Runs = static_cast<int>(outcomes.size());
    const auto holds = [&event](int x) { return event.Holds(x); };
    f.Shares = RunningShares(outcomes, holds);
    f.Count = static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), holds));
    // Built from the exact Chance set above, not from the observed share, so the outcomes do not
    // move the band.
    f.Band = CentralBinomialRanges(bandLength, f.Chance);
    if (f.Runs > 0) {
        f.Interval = IntervalOf(f.Runs, f.Count);
        f.IntervalHoldsChance = IntervalHolds(f.Interval, f.Chance);
    }
    return f;
}

CoverageEvent MedianEvent(const ExactDistribution& d) { return {CoverageEventKind::AtMost, MedianOutcome(d)}; }
