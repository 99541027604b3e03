// What the results window shows: its page and the flags the views, the
// printouts and the copies read, and the rules that move them. The window
// owns the value; both front ends change it only through these functions.
#pragma once

#include <vector>

#include "model/model.h"
#include "simulation/commands.h"

class Series;

enum class ResultsPage { None, ResultsList, Overview, BarChart };

struct ResultsView {
    // The view a finished batch rebuilds.
    ResultsPage Page = ResultsPage::None;
    bool DetailedOverview = false;
    bool ChartShown = false;
    bool TrialShown = false;
    bool ResultsShown = false;
};

// The commands that choose a view of the series. The tool buttons and the
// overview popup's items take a trial off the page; the main menu's
// "&Resultater", "&Oversigt" and "&Søjlediagram" leave the trial's flag, and
// "&Oversigt" keeps the overview grouped or detailed as it was.
enum class ViewChoice {
    ResultsButton,
    OverviewItem,         // the popup's "Oversigt": grouped
    DetailedOverviewItem, // "Detaljeret oversigt", in the popup and the menu
    BarChartButton,
    ResultsMenuItem,
    OverviewMenuItem,
    BarChartMenuItem,
};

// Sets the view's flags for the choice and returns the view to build.
ResultsPage ChooseView(ResultsView& view, ViewChoice choice);
// Only the detailed overview switches "Mindst/Højst x" on (the row
// DetailedOverviewShown).
bool SwitchesOnAtMost(ViewChoice choice);

// A new series, drawn or typed, is first shown as the results list, with
// the chart and the trial off the page.
void StartSeriesView(ResultsView& view);
// A trial run takes the page (its picture or its text), the chart off.
void StartTrialView(ResultsView& view);
// A model choice empties the page before its dialog asks, whatever comes.
void StartModelChoiceView(ResultsView& view);

// After a batch: the view the page names is rebuilt; the bar chart sets
// ChartShown again, every other view clears it. Returns the view to build.
ResultsPage ViewAfterBatch(ResultsView& view);

// A lesson opened from a file is shown in the view it was saved with (the
// results list when it names none), without chart and trial flags; the
// chart comes back through its page.
ResultsView ViewOfOpenedLesson(ResultsPage page, bool detailedOverview);

// The rows that set the commands for an opened lesson after those of a
// valid model: with a series on show (`shown`), as for a series just put on
// show, and "Mindst/Højst x" when it opens in the detailed overview.
std::vector<CommandRow> RowsForOpenedLesson(const Series* shown, const ResultsView& view);

enum class PageKind { None, Text, Drawing };
// Which page of the results window shows the view of a model of `kind`:
// the drawing page for the chart, and for a trial of a model whose trial
// shows its balls; nothing before a model is chosen.
PageKind PageShown(const ResultsView& view, ModelKind kind);
// On the drawing page: the trial's picture rather than the bar chart.
bool ShowsTrialPicture(const ResultsView& view, ModelKind kind);
