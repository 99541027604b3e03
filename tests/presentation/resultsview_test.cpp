// The results window's page state as the core moves it: the view commands,
// the view after a batch and after opening a lesson, and which page shows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "presentation/resultsview.h"
#include "simulation/commands.h"
#include "simulation/series.h"

namespace {

// Names the flags that are on in a fixed order, so a failed comparison prints which ones differ.
// The first three names carry a trailing space and "detailed" has none: a view with the results
// flag alone gives "results ", and the expected strings must keep that space.
std::string FlagsOf(const ResultsView& v)
{
    return std::string(v.TrialShown ? "trial " : "") + (v.ChartShown ? "chart " : "") +
           (v.ResultsShown ? "results " : "") + (v.DetailedOverview ? "detailed" : "");
}

// A view with every flag set: what a command clears shows.
ResultsView EveryFlag()
{
    ResultsView v;
    v.Page = ResultsPage::Overview;
    v.TrialShown = v.ChartShown = v.ResultsShown = v.DetailedOverview = true;
    return v;
}

// Relies on a new ResultsView having its flags off. The page is BarChart, unlike the Overview of
// EveryFlag(), so the two starting views differ in page as well as in flags.
ResultsView NoFlag()
{
    ResultsView v;
    v.Page = ResultsPage::BarChart;
    return v;
}

// Both starting views are needed to read what a command does to a flag. Named in both columns, the
// flag is switched on; in neither, it is switched off; in the first alone, it is left as it was.
// "trial results detailed" beside "results " thus means: results set, chart cleared, trial and
// detail untouched.
struct ChoiceCase {
    const char* name;
    ViewChoice choice;
    ResultsPage built;
    const char* fromEveryFlag; // the flags afterwards, from EveryFlag()
    const char* fromNoFlag;    // and from NoFlag()
};

class ViewChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ViewChoices, SetTheFlagsAndNameTheViewToBuild)
{
    const ChoiceCase& c = GetParam();
    ResultsView all = EveryFlag(), none = NoFlag();
    // ChooseView changes the flags of the view it is given and returns the page to build, which
    // must come out the same whatever flags were set before.
    EXPECT_EQ(ChooseView(all, c.choice), c.built);
    EXPECT_EQ(ChooseView(none, c.choice), c.built);
    EXPECT_EQ(FlagsOf(all), c.fromEveryFlag);
    EXPECT_EQ(FlagsOf(none), c.fromNoFlag);
    // The builder sets the page; the choice leaves it.
    EXPECT_EQ(all.Page, ResultsPage::Overview);
}

using P = ResultsPage;
using V = ViewChoice;
// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, ViewChoices,
    ::testing::Values(
        // Tool buttons and the popup take the trial off the page.
        ChoiceCase{"ResultsButton", V::ResultsButton, P::ResultsList, "results detailed", "results "},
        ChoiceCase{"OverviewItem", V::OverviewItem, P::Overview, "", ""},
        ChoiceCase{"DetailedOverviewItem", V::DetailedOverviewItem, P::Overview, "detailed", "detailed"},
        ChoiceCase{"BarChartButton", V::BarChartButton, P::BarChart, "chart results detailed", "chart "},
        // The menu items leave the trial's flag, and "&Oversigt" the detail.
        ChoiceCase{"ResultsMenuItem", V::ResultsMenuItem, P::ResultsList, "trial results detailed", "results "},
        ChoiceCase{"OverviewMenuItem", V::OverviewMenuItem, P::Overview, "trial detailed", ""},
        ChoiceCase{"BarChartMenuItem", V::BarChartMenuItem, P::BarChart, "trial chart results detailed", "chart "}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ViewChoices, OnlyTheDetailedOverviewSwitchesOnAtMost)
{
    // The choices are listed by hand, so a new ViewChoice goes untested here until it is added.
    for (ViewChoice c : {V::ResultsButton, V::OverviewItem, V::DetailedOverviewItem, V::BarChartButton,
                         V::ResultsMenuItem, V::OverviewMenuItem, V::BarChartMenuItem})
        EXPECT_EQ(SwitchesOnAtMost(c), c == V::DetailedOverviewItem) << static_cast<int>(c);
    // Starting from false makes a row without an AtMostAtLeast cell fail just like one that
    // switches the command off. SwitchesOnAtMost and the command table have to agree on the
    // detailed overview.
    bool atMost = false;
    for (const CommandCell& cell : CellsOf(CommandRow::DetailedOverviewShown))
        if (cell.Which == Command::AtMostAtLeast)
            atMost = cell.On;
    EXPECT_TRUE(atMost);
}

// What a new series, a trial and a model choice keep of the view: the
// overview's detail and the results flag stay for the next view command.
TEST(StartViews, TakeTheChartOffAndKeepTheChoicesMade)
{
    // Starting with all flags on shows what is cleared: the trial and the chart go, and the page
    // moves from Overview to ResultsList.
    ResultsView series = EveryFlag();
    StartSeriesView(series);
    EXPECT_EQ(series.Page, P::ResultsList);
    EXPECT_EQ(FlagsOf(series), "results detailed");

    // Starting with no flag shows what is set instead: the trial's flag alone, with the page still
    // BarChart as NoFlag() made it.
    ResultsView trial = NoFlag();
    StartTrialView(trial);
    EXPECT_EQ(trial.Page, P::BarChart);
    EXPECT_EQ(FlagsOf(trial), "trial ");

    ResultsView choice = EveryFlag();
    StartModelChoiceView(choice);
    EXPECT_EQ(choice.Page, P::Overview);
    EXPECT_EQ(FlagsOf(choice), "results detailed");
}

TEST(ViewAfterBatch, RebuildsThePageAndOnlyTheBarChartKeepsTheChart)
{
    // The page to rebuild is the one the view already has, None included. ChartShown is on at the
    // start of each round, so it has to be cleared for three of the pages and kept for BarChart.
    for (ResultsPage page : {P::None, P::ResultsList, P::Overview, P::BarChart}) {
        ResultsView v = EveryFlag();
        v.Page = page;
        EXPECT_EQ(ViewAfterBatch(v), page);
        EXPECT_EQ(v.ChartShown, page == P::BarChart) << static_cast<int>(page);
        EXPECT_TRUE(v.DetailedOverview && v.ResultsShown && v.TrialShown) << "the other flags stay";
    }
}

TEST(OpenedLesson, ShowsTheSavedViewWithoutChartOrTrial)
{
    struct Case {
        ResultsPage saved;
        ResultsPage shown;
        bool resultsShown;
    };
    // A lesson saved with no page falls back to the results list; the other pages are shown as
    // saved. The results flag follows the page shown, not the page saved, so None gives true as
    // well.
    for (const Case& c : {Case{P::None, P::ResultsList, true}, Case{P::ResultsList, P::ResultsList, true},
                          Case{P::Overview, P::Overview, false}, Case{P::BarChart, P::BarChart, false}}) {
        const ResultsView v = ViewOfOpenedLesson(c.saved, true);
        EXPECT_EQ(v.Page, c.shown);
        EXPECT_EQ(v.ResultsShown, c.resultsShown);
        EXPECT_TRUE(v.DetailedOverview);
        EXPECT_FALSE(v.ChartShown || v.TrialShown);
    }
}

TEST(OpenedLesson, SwitchesOnAtMostOnlyInTheDetailedOverview)
{
    const Series series = Series::FromOutcomes({3, 4});
    // Reads the cells in row order and lets a later one overwrite an earlier one, as applying the
    // rows in turn would. A command that no row mentions counts as off.
    auto atMostOn = [&](ResultsPage page, bool detailed) {
        bool on = false;
        for (CommandRow row : RowsForOpenedLesson(&series, ViewOfOpenedLesson(page, detailed)))
            for (const CommandCell& cell : CellsOf(row))
                if (cell.Which == Command::AtMostAtLeast)
                    on = cell.On;
        return on;
    };
    EXPECT_TRUE(atMostOn(P::Overview, true));
    EXPECT_FALSE(atMostOn(P::Overview, false));
    EXPECT_FALSE(atMostOn(P::ResultsList, true)) << "detailed, but another page on show";
    EXPECT_TRUE(RowsForOpenedLesson(nullptr, ViewOfOpenedLesson(P::Overview, true)).empty())
        << "no series: the rows of a valid model alone";
}

TEST(PageShown, ChartOrATrialWithBallsOnTheDrawingPage)
{
    struct Case {
        const char* name;
        bool chart, trial;
        ModelKind kind;
        PageKind page;
        bool trialPicture;
    };
    // The rows show the precedence: without a model there is no page, whatever the flags say; then
    // a chart beats a trial; then the trial's model decides. In the last row the chart brings the
    // drawing page, yet no trial picture is due.
    const Case cases[] = {
        {"no model", true, true, ModelKind::None, PageKind::None, false},
        {"list", false, false, ModelKind::RedAmongDrawn, PageKind::Text, false},
        {"chart", true, false, ModelKind::UntilAllRed, PageKind::Drawing, false},
        {"trial of model 1", false, true, ModelKind::RedAmongDrawn, PageKind::Drawing, true},
        {"trial of model 2", false, true, ModelKind::UntilFirstRed, PageKind::Drawing, true},
        // Model 3's trial counts its draws in text.
        {"trial of model 3", false, true, ModelKind::UntilAllRed, PageKind::Text, false},
        {"chart over a trial of model 3", true, true, ModelKind::UntilAllRed, PageKind::Drawing, false},
    };
    for (const Case& c : cases) {
        // Page keeps its default value here, since the cases vary the flags and the model kind
        // alone.
        ResultsView v;
        v.ChartShown = c.chart;
        v.TrialShown = c.trial;
        EXPECT_EQ(PageShown(v, c.kind), c.page) << c.name;
        EXPECT_EQ(ShowsTrialPicture(v, c.kind), c.trialPicture) << c.name;
    }
}

} // namespace
