#include "simulation/series.h"

#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"
#include "simulation/seriesnotice.h"

void ResetSeries(SeriesViews& views)
{
    for (int j = 0; j <= MaxRuns; ++j) {
        FreqValues[j] = -1;
        FreqCounts[j] = FreqEntry{};
    }
    RequestedRuns = RunsDone; // a following batch repeats the same number
    BatchStart = 0;
    DistinctCount = 1;
    OutcomeSum = 0;
    SeriesPresent = false;
    OutputLines.clear();
    views.RefreshView();
}

void RecordOutcome(int i, int x)
{
    Outcomes[BatchStart + i] = x;
    OutcomeSum += x;
    int j = 1;
    while (FreqValues[j] < x && FreqValues[j] > -1)
        ++j;
    if (FreqValues[j] > x) {
        // A new value before slot j: shift the values and counts above it up.
        // The cumulative counts are recomputed when the batch ends.
        ++DistinctCount;
        for (int k = DistinctCount; k >= j + 1; --k) {
            FreqValues[k] = FreqValues[k - 1];
            FreqCounts[k].Count = FreqCounts[k - 1].Count;
        }
        FreqCounts[j].Count = 1;
    } else {
        ++FreqCounts[j].Count;
    }
    FreqValues[j] = x;
    if (j > DistinctCount)
        DistinctCount = j;
}

void FinishBatch(int recorded, SeriesViews& views)
{
    RunsDone = BatchStart + recorded;
    FreqCounts[0].CumCount = 0;
    for (int j = 1; j <= DistinctCount; ++j)
        FreqCounts[j].CumCount = FreqCounts[j - 1].CumCount + FreqCounts[j].Count;
    OutcomeMean = RunsDone > 0 ? OutcomeSum / RunsDone : 0.0;
    SeriesPresent = RunsDone > 0;
    ChartShown = false;
    switch (CurrentView) {
    case 1:
        views.BuildResultsList();
        break;
    case 2:
        views.BuildOverview();
        break;
    case 3:
        ChartShown = true;
        views.BuildBarChart();
        break;
    default:
        break;
    }
}

namespace {

// A batch under parameters that could never finish runs nothing and leaves
// the series as it was before the batch.
bool RefuseUnrunnableBatch()
{
    if (SeriesParametersRunnable())
        return false;
    RunsDone = BatchStart;
    return true;
}

template <typename Experiment>
void BatchLoop(ProgressHost& progress, SeriesViews& views, Experiment experiment)
{
    progress.SetGauge(0);
    progress.ShowProgress();
    int i = 0;
    do {
        ++i;
        progress.DispatchPendingEvents();
        progress.SetGauge(i * 100 / RequestedRuns);
        int x = 0;
        experiment(x);
        RecordOutcome(i, x);
    } while (i < RequestedRuns && progress.ProgressVisible());
    FinishBatch(i, views);
    progress.HideProgress();
}

} // namespace

void RunBatchModel1(ProgressHost& progress, SeriesViews& views)
{
    if (RefuseUnrunnableBatch())
        return;
    TrialShown = false;
    if (RequestedRuns <= 0)
        return;
    UseNormalApproximation = NormalApproximationApplies();
    BatchLoop(progress, views, [](int& x) {
        if (UseNormalApproximation)
            NormalOutcomeModel1(x);
        else
            ExperimentModel1(false, x);
    });
}

void RunBatchModel2(ProgressHost& progress, SeriesViews& views)
{
    if (RefuseUnrunnableBatch())
        return;
    TrialShown = false;
    if (RequestedRuns <= 0)
        return;
    BatchLoop(progress, views, [](int& x) { ExperimentModel2(false, x); });
}

void RunBatchModel3(ProgressHost& progress, SeriesViews& views)
{
    if (RefuseUnrunnableBatch())
        return;
    TrialShown = false;
    if (RequestedRuns <= 0)
        return;
    BatchLoop(progress, views, [](int& x) { ExperimentModel3(x); });
}

bool SeriesParametersRunnable()
{
    if (ModelNo < 1 || ModelNo > 3)
        return false;
    if (BallCount < 1 || BallCount > MaxBalls || RedCount < 1 || RedCount > BallCount)
        return false;
    if (ModelNo == 1)
        return DrawCount >= 1 && DrawCount <= MaxDrawCount && !(NoReplacement && DrawCount > BallCount);
    return true;
}

void RunBatch(ProgressHost& progress, SeriesViews& views)
{
    // Announced once the batch has returned, also when it was cancelled or
    // refused; a batch that was given no count changes nothing.
    const bool asked = RequestedRuns > 0;
    switch (ModelNo) {
    case 1:
        RunBatchModel1(progress, views);
        break;
    case 2:
        RunBatchModel2(progress, views);
        break;
    case 3:
        RunBatchModel3(progress, views);
        break;
    default:
        break;
    }
    if (asked)
        AnnounceSeriesChange(SeriesChange::BatchEnded);
}
