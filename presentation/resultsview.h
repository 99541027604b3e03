// What the results window shows: its page and the flags the views, the
// printouts and the copies read. The window owns it; core functions that
// need it take it as a parameter.
#pragma once

enum class ResultsPage { None, ResultsList, Overview, BarChart };

struct ResultsView {
    // The view a finished batch rebuilds.
    ResultsPage Page = ResultsPage::None;
    bool DetailedOverview = false;
    bool ChartShown = false;
    bool TrialShown = false;
    bool ResultsShown = false;
};
