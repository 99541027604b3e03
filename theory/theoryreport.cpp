#include "theory/theoryreport.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "presentation/barchart.h"
#include "simulation/drawing.h"
#include "statistics/stattable.h"

namespace {

// Without a series the table shows the outcomes that hold all but this much
// of the distribution, half of it at each end.
constexpr double LeftOutOfTheory = 0.001;
// A sum of chances that is a quarter exactly may come out a hair below it;
// the chances themselves are good to about 1e-12.
constexpr double CumulativeSlack = 1e-9;
constexpr double BoxEndShare = 0.01; // the theory's whiskers end at these fractiles

// A series as a completed batch leaves it: 1..MaxRuns experiments.
bool SeriesComplete(const Series& series) { return series.Size() >= 1 && series.Size() <= MaxRuns; }

// The exact chance of each class, and of the possible outcomes below the
// first class and above the last one.
void SetChances(TheoryReport& r)
{
    for (TheoryClass& c : r.Classes)
        c.Exact = r.Exact.Between(c.Low, c.High);
    const int lowest = r.Classes.front().Low;
    const int top = r.Classes.back().High;
    r.HasBelow = r.Exact.SupportLow < lowest;
    r.HasAbove = r.Exact.Unbounded || r.Exact.SupportHigh > top;
    r.ExactBelow = r.HasBelow ? r.Exact.Between(INT_MIN, lowest - 1) : 0.0;
    r.ExactAbove = r.HasAbove ? r.Exact.Between(top + 1, INT_MAX) : 0.0;
}

// Without a series: classes of the bar chart's width over the bulk of the
// distribution.
void GroupTheoryClasses(TheoryReport& r, int lowest, int highest)
{
    const int w = ClassWidthFor(lowest, highest);
    r.ClassWidth = w;
    const int count = (highest - lowest) / w + 1;
    for (int i = 0; i < count; ++i)
        r.Classes.push_back({lowest + i * w, lowest + (i + 1) * w - 1, 0, 0});
    SetChances(r);
}

// With a series: the classes of the main bar chart, counts and all.
void GroupBarChartClasses(TheoryReport& r, const Series& series)
{
    const BarChartLayout bars = GroupBarClasses(series);
    r.ClassWidth = bars.ClassWidth;
    for (const BarClass& bar : bars.Classes)
        r.Classes.push_back({bar.Low, bar.Low + bars.ClassWidth - 1, bar.Count, 0});
    SetChances(r);
}

// The test's smallest units: classes of the bar chart's width from the
// smaller of the smallest outcome and the 0.05 % fractile to the larger of
// the largest outcome and the 99.95 % fractile, so they part the bulk of
// the distribution however the series lies; the first reaches down and the
// last up to every outcome, possible or not.
std::vector<FitClass> FitCells(int lowest, int highest)
{
    const int w = ClassWidthFor(lowest, highest);
    std::vector<FitClass> cells;
    for (int low = lowest; low <= highest; low += w)
        cells.push_back({low, low + w - 1, 0, 0});
    cells.front().Low = INT_MIN;
    cells.back().High = INT_MAX;
    return cells;
}

// Two groups need a split with at least 5 expected on each side, so the
// fewest experiments are 5 / max_k min(P(X <= k), P(X > k)).
int RunsForTwoGroups(const ExactDistribution& d)
{
    double best = 0;
    double sum = d.MassBelow;
    for (double p : d.Probabilities) {
        sum += p;
        best = std::max(best, std::min(sum, 1 - sum));
    }
    if (best < 1e-12)
        return 0;
    return static_cast<int>(std::min(1e9, std::ceil(MinExpectedPerClass / best - CumulativeSlack)));
}

} // namespace

int ExactFractile(const ExactDistribution& d, double q)
{
    double sum = d.MassBelow;
    for (size_t i = 0; i < d.Probabilities.size(); ++i) {
        sum += d.Probabilities[i];
        if (sum >= q - CumulativeSlack)
            return d.First + static_cast<int>(i);
    }
    return d.Last();
}

FiveNumbers SeriesFiveNumbers(const std::vector<std::pair<int, int>>& frequencies, int runs)
{
    FiveNumbers f;
    if (frequencies.empty() || runs < 1)
        return f;
    auto atRank = [&](double percent) {
        const int k = FractileRank(runs, percent);
        int cumulative = 0;
        for (const auto& [value, count] : frequencies) {
            cumulative += count;
            if (cumulative >= k)
                return value;
        }
        return frequencies.back().first;
    };
    f.Min = frequencies.front().first;
    f.Q1 = atRank(25);
    f.Median = atRank(50);
    f.Q3 = atRank(75);
    f.Max = frequencies.back().first;
    return f;
}

FiveNumbers ExactFiveNumbers(const ExactDistribution& d)
{
    FiveNumbers f;
    if (d.Probabilities.empty())
        return f;
    // Bounded or not, the ends of the support can lie far out in tails no
    // series reaches, and would squeeze the box to a few pixels.
    f.Fractiles = true;
    f.Min = ExactFractile(d, BoxEndShare);
    f.Q1 = ExactFractile(d, 0.25);
    f.Median = ExactFractile(d, 0.5);
    f.Q3 = ExactFractile(d, 0.75);
    f.Max = ExactFractile(d, 1 - BoxEndShare);
    return f;
}

TheoryReport BuildTheoryReport(const Model& model, const Series& series, bool hasSeries,
                               const TheoryChoices& choices)
{
    DistributionWorkspace workspace;
    return BuildTheoryReport(model, series, hasSeries, workspace, choices);
}

void SetTestLevel(TheoryReport& r, SignificanceLevel level)
{
    r.Level = level;
    r.Critical = r.Fit.Possible ? ChiSquareCritical(r.Fit.DegreesOfFreedom, LevelShare(level)) : 0.0;
}

void SetEvent(TheoryReport& r, const CoverageEvent& event)
{
    if (r.HasTheory)
        r.Event = EventFrequencyOf(event, r.Exact, r.Outcomes, ExperimentAxisLength(r));
}

int ExperimentAxisLength(const TheoryReport& r)
{
    return r.Valid ? std::max(r.Runs, ShortestExperimentAxis) : MaxRuns;
}

TheoryReport BuildTheoryReport(const Model& model, const Series& series, bool hasSeries,
                               DistributionWorkspace& workspace, const TheoryChoices& choices)
{
    TheoryReport r;
    r.Model = model;
    if (!model.Runnable())
        return r;
    r.HasTheory = true;
    r.Exact = ExactDistributionOf(model, workspace);
    r.SingleOutcome = !r.Exact.Unbounded && r.Exact.SupportLow == r.Exact.SupportHigh;
    r.RunsForATest = RunsForTwoGroups(r.Exact);
    r.ExactBox = ExactFiveNumbers(r.Exact);
    const int theoryLow = ExactFractile(r.Exact, LeftOutOfTheory / 2);
    const int theoryHigh = ExactFractile(r.Exact, 1 - LeftOutOfTheory / 2);
    r.Level = choices.Level;
    if (!hasSeries || !SeriesComplete(series)) {
        GroupTheoryClasses(r, theoryLow, theoryHigh);
        SetEvent(r, choices.Event.value_or(MedianEvent(r.Exact)));
        return r;
    }
    r.Valid = true;
    r.Runs = series.Size();
    r.Typed = series.Typed();
    r.Outcomes.reserve(static_cast<size_t>(r.Runs));
    for (int i = 1; i <= r.Runs; ++i)
        r.Outcomes.push_back(series.Outcome(i));
    for (int j = 1; j <= series.DistinctCount(); ++j)
        if (series.Count(j) > 0)
            r.Frequencies.emplace_back(series.Value(j), series.Count(j));
    GroupBarChartClasses(r, series);
    r.SeriesBox = SeriesFiveNumbers(r.Frequencies, r.Runs);

    long double sum = 0;
    for (int x : r.Outcomes)
        sum += x;
    const long double mean = sum / r.Runs;
    long double squares = 0;
    for (int x : r.Outcomes)
        squares += (x - mean) * (x - mean);
    r.ObservedMean = static_cast<double>(mean);
    r.ObservedStandardDeviation = static_cast<double>(std::sqrt(squares / r.Runs));

    r.Fit = ChiSquareTestOver(r.Exact,
                              FitCells(std::min(theoryLow, r.Frequencies.front().first),
                                       std::max(theoryHigh, r.Frequencies.back().first)),
                              r.Frequencies, r.Runs);
    // The batches draw so; the class's own results come from real balls.
    r.Approximated = !r.Typed && HasDrawCount(model.Kind) && NormalApproximationApplies(model);
    SetTestLevel(r, choices.Level);
    SetEvent(r, choices.Event.value_or(MedianEvent(r.Exact)));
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
