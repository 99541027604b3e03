// A completed series of given outcomes, recorded the way a batch records
// them, with no window behind it.
#pragma once

#include <vector>

#include "no_views.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/series.h"

inline void MakeSeries(const std::vector<int>& outcomes)
{
    NoViews views;
    RunsDone = static_cast<int>(outcomes.size());
    ResetSeries(views);
    CurrentView = 0; // no view to rebuild
    BatchStart = 0;
    int i = 0;
    for (int x : outcomes)
        RecordOutcome(++i, x);
    FinishBatch(i, views);
}
