#include "theory/theoryreport.h"

#include <climits>
#include <cmath>

#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"

namespace {

constexpr int MaxClasses = 14;
constexpr int MaxClassesForLargeValues = 10; // outcomes above 10000 need wider labels
constexpr int LargeValue = 10000;
// Without a series the table shows the outcomes that hold all but this much
// of the distribution, half of it at each end.
constexpr double LeftOutOfTheory = 0.001;

// A series whose counts add up to its experiments, as a completed batch
// leaves it.
bool SeriesComplete()
{
    if (RunsDone < 1 || RunsDone > MaxRuns || DistinctCount < 1 || FreqValues[1] < 0)
        return false;
    long long total = 0;
    for (int j = 1; j <= DistinctCount; ++j)
        total += FreqCounts[j].Count;
    return total == RunsDone;
}

// The smallest outcome k with P(X <= k) >= q.
int Fractile(const ExactDistribution& d, double q)
{
    double sum = d.MassBelow;
    for (size_t i = 0; i < d.Probabilities.size(); ++i) {
        sum += d.Probabilities[i];
        if (sum >= q)
            return d.First + static_cast<int>(i);
    }
    return d.Last();
}

void GroupClasses(TheoryReport& r, int lowest, int highest)
{
    const int maxClasses = highest > LargeValue ? MaxClassesForLargeValues : MaxClasses;
    const int range = highest - lowest + 1;
    const int w = (range + maxClasses - 1) / maxClasses;
    r.ClassWidth = w;
    const int count = (highest - lowest) / w + 1;
    r.Classes.assign(static_cast<size_t>(count), TheoryClass{});
    for (int i = 0; i < count; ++i) {
        TheoryClass& c = r.Classes[static_cast<size_t>(i)];
        c.Low = lowest + i * w;
        c.High = c.Low + w - 1;
        c.Exact = r.Exact.Between(c.Low, c.High);
    }
    for (const auto& [value, n] : r.Frequencies)
        r.Classes[static_cast<size_t>((value - lowest) / w)].Count += n;

    const int top = r.Classes.back().High;
    r.HasBelow = r.Exact.SupportLow < lowest;
    r.HasAbove = r.Exact.Unbounded || r.Exact.SupportHigh > top;
    r.ExactBelow = r.HasBelow ? r.Exact.Between(INT_MIN, lowest - 1) : 0.0;
    r.ExactAbove = r.HasAbove ? r.Exact.Between(top + 1, INT_MAX) : 0.0;
}

} // namespace

TheoryReport BuildTheoryReport()
{
    TheoryReport r;
    r.Model = CurrentDistributionModel();
    r.ModelCode = ModelCode;
    if (!DistributionDefined(r.Model))
        return r;
    r.HasTheory = true;
    r.Exact = ExactDistributionOf(r.Model);
    if (!SeriesPresent || !SeriesComplete()) {
        GroupClasses(r, Fractile(r.Exact, LeftOutOfTheory / 2), Fractile(r.Exact, 1 - LeftOutOfTheory / 2));
        return r;
    }
    r.Valid = true;
    r.Runs = RunsDone;
    r.Outcomes.assign(Outcomes + 1, Outcomes + 1 + RunsDone);
    for (int j = 1; j <= DistinctCount; ++j)
        if (FreqCounts[j].Count > 0)
            r.Frequencies.emplace_back(FreqValues[j], FreqCounts[j].Count);
    GroupClasses(r, r.Frequencies.front().first, r.Frequencies.back().first);

    long double sum = 0;
    for (int x : r.Outcomes)
        sum += x;
    const long double mean = sum / r.Runs;
    long double squares = 0;
    for (int x : r.Outcomes)
        squares += (x - mean) * (x - mean);
    r.ObservedMean = static_cast<double>(mean);
    r.ObservedStandardDeviation = static_cast<double>(std::sqrt(squares / r.Runs));

    r.Fit = ChiSquareTest(r.Exact, r.Frequencies, r.Runs);
    r.Approximated = r.Model.ModelNo == 1 && NormalApproximationApplies();
    return r;
}

std::vector<double> RunningMeans(const TheoryReport& report)
{
    std::vector<double> means;
    means.reserve(report.Outcomes.size());
    long double sum = 0;
    for (size_t k = 0; k < report.Outcomes.size(); ++k) {
        sum += report.Outcomes[k];
        means.push_back(static_cast<double>(sum / static_cast<long double>(k + 1)));
    }
    return means;
}
