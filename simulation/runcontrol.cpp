#include "simulation/runcontrol.h"

#include <algorithm>
#include <cstdint>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"
#include "simulation/seriesnotice.h"

void BeginNewRun(SeriesViews& views)
{
    TrialShown = false;
    CurrentView = 1;
    ResetSeries(views);
}

bool AcceptNewRunCount()
{
    if (RequestedRuns <= 0) {
        AnnounceSeriesChange(SeriesChange::SeriesEmptied);
        return false;
    }
    RunsDone = RequestedRuns;
    return true;
}

void ConfirmModel()
{
    SeriesPresent = false;
    AnnounceSeriesChange(SeriesChange::ModelChosen);
}

void BeginContinueRun()
{
    TrialShown = false;
    RequestedRuns = -1;
}

void AcceptContinueCount()
{
    BatchStart = RunsDone;
    RunsDone = RunsDone + std::max(RequestedRuns, 0);
}

void BeginRepeatRun(SeriesViews& views)
{
    TrialShown = false;
    ResetSeries(views);
}

bool SeriesFull() { return RunsDone == MaxRuns; }

int OpenCountDialog()
{
    // The mode is read before RequestedRuns is cleared.
    int limit = MaxRuns;
    if (RequestedRuns < 0)
        limit = MaxRuns - RunsDone;
    else
        RunsDone = 0;
    RequestedRuns = 0;
    return limit;
}

CountInput CountTextChanged(const std::string& text)
{
    if (!IsFilled(text)) {
        RequestedRuns = 0;
        return CountInput::Empty;
    }
    int32_t count = 0;
    if (ReadWholeNumber(text, count) && count >= 1 && count <= MaxRuns - RunsDone) {
        RequestedRuns = count;
        return CountInput::Accepted;
    }
    RequestedRuns = 0;
    return CountInput::Refused;
}

void CountDialogClosed(bool withCount)
{
    if (!withCount)
        RequestedRuns = 0;
}
