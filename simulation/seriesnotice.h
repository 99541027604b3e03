// The one notice that the windows showing the model or the series follow.
// The run bookkeeping announces each change; a window registers for the
// notice and never needs to be told by name.
#pragma once

#include <functional>

enum class SeriesChange {
    ModelChosen,   // a model confirmed: the old series is gone
    SeriesEmptied, // a new run given no count: the series is empty
    BatchEnded,    // a batch of new run, continue or repeat returned, complete or cancelled
    TrialRun,      // a trial overwrote the series
    Heading,       // a new heading for printouts
};

using SeriesObserver = std::function<void(SeriesChange)>;

// Keeps an observer registered while it lives.
class SeriesSubscription {
public:
    explicit SeriesSubscription(SeriesObserver observer);
    ~SeriesSubscription();
    SeriesSubscription(const SeriesSubscription&) = delete;
    SeriesSubscription& operator=(const SeriesSubscription&) = delete;

private:
    int m_id;
};

// Tells every observer, in the order they registered, unless a hold is on.
void AnnounceSeriesChange(SeriesChange change);

// While a hold lives, changes wait; when the outermost hold ends, the last
// change is announced once. A command holds the notice while it runs, so
// observers see its end state: the series complete, the commands switched.
class SeriesNoticeHold {
public:
    SeriesNoticeHold();
    ~SeriesNoticeHold();
    SeriesNoticeHold(const SeriesNoticeHold&) = delete;
    SeriesNoticeHold& operator=(const SeriesNoticeHold&) = delete;
};
