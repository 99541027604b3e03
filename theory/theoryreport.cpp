#include "theory/theoryreport.h"

#include <climits>
#include <cmath>

#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"

namespace {

constexpr int MaxClasses = 14;
constexpr int MaxClassesForLargeValues = 10; // outcomes above 10000 need wider labels
constexpr int LargeValue = 10000;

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

void GroupClasses(TheoryReport& r)
{
    const int lowest = r.Frequencies.front().first;
    const int highest = r.Frequencies.back().first;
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
    if (!DistributionDefined(r.Model) || !SeriesComplete())
        return r;
    r.Valid = true;
    r.Runs = RunsDone;
    r.Outcomes.assign(Outcomes + 1, Outcomes + 1 + RunsDone);
    for (int j = 1; j <= DistinctCount; ++j)
        if (FreqCounts[j].Count > 0)
            r.Frequencies.emplace_back(FreqValues[j], FreqCounts[j].Count);
    r.Exact = ExactDistributionOf(r.Model);
    GroupClasses(r);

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

bool ReportShowsCurrentSeries(const TheoryReport& report)
{
    const DistributionModel m = CurrentDistributionModel();
    // A trial of model 2 or 3 leaves its number of draws in DrawCount; only
    // model 1 has an n.
    if (m.ModelNo != report.Model.ModelNo || m.N != report.Model.N || m.R != report.Model.R ||
        (m.ModelNo == 1 && m.n != report.Model.n) || m.NoReplacement != report.Model.NoReplacement ||
        ModelCode != report.ModelCode)
        return false;
    if (!report.Valid)
        return !SeriesComplete();
    if (RunsDone != report.Runs)
        return false;
    for (int i = 0; i < report.Runs; ++i)
        if (Outcomes[i + 1] != report.Outcomes[static_cast<size_t>(i)])
            return false;
    return true;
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
