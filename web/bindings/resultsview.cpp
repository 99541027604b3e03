// The results window's view state for the page: which view a command
// chooses, what a finished batch or an opened lesson shows, and which page
// (text or drawing) shows it. The page keeps the value and changes it only
// through these.
#include <emscripten/bind.h>

#include "convert.h"
#include "presentation/resultsview.h"

namespace {

// The list ChoiceOf searches. A choice left out here would still have a name in ChoiceName, but
// that name would be read as ResultsButton.
constexpr ViewChoice AllChoices[]
    = {ViewChoice::ResultsButton,   ViewChoice::OverviewItem,    ViewChoice::DetailedOverviewItem,
       ViewChoice::BarChartButton,  ViewChoice::ResultsMenuItem, ViewChoice::OverviewMenuItem,
       ViewChoice::BarChartMenuItem};

const char* ChoiceName(ViewChoice choice)
{
    switch (choice) {
    case ViewChoice::ResultsButton:
        return "resultsButton";
    case ViewChoice::OverviewItem:
        return "overviewItem";
    case ViewChoice::DetailedOverviewItem:
        return "detailedOverviewItem";
    case ViewChoice::BarChartButton:
        return "barChartButton";
    case ViewChoice::ResultsMenuItem:
        return "resultsMenuItem";
    case ViewChoice::OverviewMenuItem:
        return "overviewMenuItem";
    case ViewChoice::BarChartMenuItem:
        return "barChartMenuItem";
    }
    return "resultsButton";
}

// Finds the choice by comparing names, so the spelling lives in ChoiceName alone: "overviewItem"
// fails against "resultsButton" and matches the second entry.
ViewChoice ChoiceOf(const std::string& name)
{
    for (ViewChoice choice : AllChoices)
        if (name == ChoiceName(choice))
            return choice;
    // An unknown name is not reported to the page; it acts as the results button.
    return ViewChoice::ResultsButton;
}

// Packs the two answers of a view change: the new view, which the page keeps, and the name of the
// page to build, "none" for ResultsPage::None.
val ChangedView(const ResultsView& view, ResultsPage build)
{
    val out = val::object();
    out.set("view", ResultsViewToJs(view));
    out.set("build", std::string(PageName(build)));
    return out;
}

val Choose(val viewJs, std::string choice)
{
    ResultsView view = ResultsViewFromJs(viewJs);
    // Changes view in place and returns the page to build, so it has to run before the view is
    // converted back.
    const ResultsPage build = ChooseView(view, ChoiceOf(choice));
    return ChangedView(view, build);
}

bool AtMostOn(std::string choice) { return SwitchesOnAtMost(ChoiceOf(choice)); }

// The views a new series, a trial run and a model choice start from.
template <void (*Start)(ResultsView&)>
val Started(val viewJs)
{
    // The core function to run is a template argument, so each use below is a plain function that
    // Embind can register, with one shared conversion in and out.
    ResultsView view = ResultsViewFromJs(viewJs);
    Start(view);
    return ResultsViewToJs(view);
}

// Like Choose, but what to show is decided from the view alone, without a command.
val AfterBatch(val viewJs)
{
    ResultsView view = ResultsViewFromJs(viewJs);
    const ResultsPage build = ViewAfterBatch(view);
    return ChangedView(view, build);
}

// Takes the view in the form WebLesson::Open returns it, and makes from its page and detailed
// overview setting the view the window starts with.
val Opened(val kept)
{
    const LessonView saved = ViewFromJs(kept);
    return ResultsViewToJs(ViewOfOpenedLesson(saved.Page, saved.DetailedOverview));
}

// The answer depends on the model's kind as well as the view, so ask again when either changes.
std::string Shown(val view, int kind)
{
    switch (PageShown(ResultsViewFromJs(view), KindFromJs(kind))) {
    case PageKind::None:
        return "none";
    case PageKind::Text:
        return "text";
    case PageKind::Drawing:
        return "drawing";
    }
    return "none";
}

bool TrialPicture(val view, int kind) { return ShowsTrialPicture(ResultsViewFromJs(view), KindFromJs(kind)); }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_resultsview)
{
    emscripten::function("chooseView", &Choose);
    emscripten::function("switchesOnAtMost", &AtMostOn);
    emscripten::function("viewAfterBatch", &AfterBatch);
    emscripten::function("startSeriesView", &Started<StartSeriesView>);
    emscripten::function("startTrialView", &Started<StartTrialView>);
    emscripten::function("startModelChoiceView", &Started<StartModelChoiceView>);
    emscripten::function("viewOfOpenedLesson", &Opened);
    emscripten::function("pageShown", &Shown);
    emscripten::function("showsTrialPicture", &TrialPicture);
}
