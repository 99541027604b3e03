/*
 * Turns a view command, a new series, a trial, a finished batch or an opened lesson into changes
 * of one ResultsView. Nothing is drawn here: some functions return the page that the caller must
 * build, and PageShown later picks text or drawing from the flags, not from Page. ChooseView
 * leaves Page alone, so the builder has to record it before ViewAfterBatch can rebuild the same
 * view.
 */
#include "presentation/resultsview.h"

#include "simulation/runcontrol.h"
#include "simulation/trial.h"

ResultsPage ChooseView(ResultsView& view, ViewChoice choice)
{
    switch (choice) {
    case ViewChoice::ResultsButton:
        view.TrialShown = false;
        view.ChartShown = false;
        view.ResultsShown = true;
        return ResultsPage::ResultsList;
    case ViewChoice::OverviewItem:
    case ViewChoice::DetailedOverviewItem:
        view.TrialShown = false;
        view.DetailedOverview = choice == ViewChoice::DetailedOverviewItem;
        view.ChartShown = false;
        view.ResultsShown = false;
        return ResultsPage::Overview;
    case ViewChoice::BarChartButton:
        view.TrialShown = false;
        view.ChartShown = true;
        return ResultsPage::BarChart;
    // TrialShown survives this choice, so for a trial that shows its balls PageShown still answers
    // Drawing after the list is built.
    case ViewChoice::ResultsMenuItem:
        view.ChartShown = false;
        view.ResultsShown = true;
        return ResultsPage::ResultsList;
    case ViewChoice::OverviewMenuItem:
        view.ChartShown = false;
        view.ResultsShown = false;
        return ResultsPage::Overview;
    case ViewChoice::BarChartMenuItem:
        view.ChartShown = true;
        return ResultsPage::BarChart;
    }
    return ResultsPage::None;
}

bool SwitchesOnAtMost(ViewChoice choice) { return choice == ViewChoice::DetailedOverviewItem; }

void StartSeriesView(ResultsView& view)
{
    view.ChartShown = false;
    view.TrialShown = false;
    view.Page = ResultsPage::ResultsList;
}

void StartTrialView(ResultsView& view)
{
    view.ChartShown = false;
    view.TrialShown = true;
}

void StartModelChoiceView(ResultsView& view)
{
    view.TrialShown = false;
    view.ChartShown = false;
}

ResultsPage ViewAfterBatch(ResultsView& view)
{
    // Derived from Page alone, so a chart flag left from another view cannot outlast the batch.
    view.ChartShown = view.Page == ResultsPage::BarChart;
    return view.Page;
}

ResultsView ViewOfOpenedLesson(ResultsPage page, bool detailedOverview)
{
    ResultsView view;
    view.DetailedOverview = detailedOverview;
    view.Page = page == ResultsPage::None ? ResultsPage::ResultsList : page;
    view.ResultsShown = view.Page == ResultsPage::ResultsList;
    return view;
}

std::vector<CommandRow> RowsForOpenedLesson(const Series* shown, const ResultsView& view)
{
    std::vector<CommandRow> rows;
    if (shown == nullptr)
        return rows;
    rows = RowsForSeriesOnShow(*shown);
    if (view.Page == ResultsPage::Overview && view.DetailedOverview)
        rows.push_back(CommandRow::DetailedOverviewShown);
    return rows;
}

PageKind PageShown(const ResultsView& view, ModelKind kind)
{
    if (kind == ModelKind::None)
        return PageKind::None;
    // The || binds tighter than the ?:, so either condition alone gives the drawing page.
    return view.ChartShown || ShowsTrialPicture(view, kind) ? PageKind::Drawing : PageKind::Text;
}

bool ShowsTrialPicture(const ResultsView& view, ModelKind kind) { return view.TrialShown && TrialShowsBalls(kind); }
