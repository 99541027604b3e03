// Results-window views that do nothing: core tests build a series with the
// real series routines without any window behind them.
#pragma once

#include "simulation/series.h"

class NoViews : public SeriesViews {
public:
    void RefreshView() override {}
    void BuildResultsList() override {}
    void BuildOverview() override {}
    void BuildBarChart() override {}
};
