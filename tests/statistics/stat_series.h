// A completed series of given outcomes, built the way a batch builds it, for
// the statistics tests.
#pragma once

#include <vector>

#include "no_views.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/series.h"

// The ten outcomes the statistics examples use: n = 10, mean 3.4.
inline const std::vector<int> ExampleOutcomes = {1, 2, 2, 3, 3, 3, 4, 4, 5, 7};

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
