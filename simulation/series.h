// The series of experiments: emptying it, running a batch into it behind a
// progress window, and keeping its sorted frequency table, sum and mean.
#pragma once

// What a batch needs of the progress window.
class ProgressHost {
public:
    virtual ~ProgressHost() = default;
    virtual void ShowProgress() = 0;           // gauge to 0, window shown
    virtual void DispatchPendingEvents() = 0;  // repaint, let cancel be pressed
    virtual void SetGauge(int percent) = 0;
    virtual bool ProgressVisible() const = 0;  // hidden means cancelled
    virtual void HideProgress() = 0;
};

// What the series needs of the results window.
class SeriesViews {
public:
    virtual ~SeriesViews() = default;
    virtual void RefreshView() = 0;
    virtual void BuildResultsList() = 0;
    virtual void BuildOverview() = 0;
    virtual void BuildBarChart() = 0;
};

void ResetSeries(SeriesViews& views);
// Puts outcome x of experiment i of the running batch into the series.
void RecordOutcome(int i, int x);
// Completes a batch that recorded `recorded` experiments: a cancelled batch
// keeps exactly what it did, so RunsDone follows the outcomes recorded.
void FinishBatch(int recorded, SeriesViews& views);

// Whether every experiment of the model in the shared state comes to an end:
// a box of 1..10000 balls with 1..N red ones, and for model 1 a number drawn
// of 1..2000 that a box without replacement can give.
bool SeriesParametersRunnable();

// Runs RequestedRuns experiments into the slots after BatchStart. Parameters
// under which an experiment could never end run nothing: the series keeps
// what it had before the batch (RunsDone = BatchStart) and no view changes.
// A batch that was asked for announces BatchEnded when it has returned.
void RunBatch(ProgressHost& progress, SeriesViews& views);
void RunBatchModel1(ProgressHost& progress, SeriesViews& views);
void RunBatchModel2(ProgressHost& progress, SeriesViews& views);
void RunBatchModel3(ProgressHost& progress, SeriesViews& views);
