/*
 * Turns the core's enumeration values into fixed texts, and a page's text back into its value. The
 * switches are the one place each name is spelled, and PageNamed searches through PageName instead
 * of keeping a second table. The texts are string literals, so callers may hold the returned
 * pointers without freeing them.
 */
#include "names.h"

const char* PageName(ResultsPage page)
{
    switch (page) {
    case ResultsPage::None:
        return "none";
    case ResultsPage::ResultsList:
        return "resultsList";
    case ResultsPage::Overview:
        return "overview";
    case ResultsPage::BarChart:
        return "barChart";
    }
    return "none";
}

// Tries each page in turn and compares its name: "overview" fails against "none" and "resultsList"
// and matches the third. Case counts, so "Overview" is not found.
std::optional<ResultsPage> PageNamed(const std::string& name)
{
    // A page added to the enumeration must be added to this list as well, or its name can be
    // written but not read back.
    for (ResultsPage page : {ResultsPage::None, ResultsPage::ResultsList, ResultsPage::Overview, ResultsPage::BarChart})
        if (name == PageName(page))
            return page;
    // An unknown name is kept apart from "none", which is a real page value.
    return std::nullopt;
}

const char* RowName(CommandRow row)
{
    switch (row) {
    case CommandRow::Start:
        return "start";
    case CommandRow::ValidModel:
        return "validModel";
    case CommandRow::NewRunWithCount:
        return "newRunWithCount";
    case CommandRow::ContinueReaching2000:
        return "continueReaching2000";
    case CommandRow::TypedSeriesShown:
        return "typedSeriesShown";
    case CommandRow::TrialRun:
        return "trialRun";
    case CommandRow::StatisticsOpened:
        return "statisticsOpened";
    case CommandRow::StatisticsClosed:
        return "statisticsClosed";
    case CommandRow::DetailedOverviewShown:
        return "detailedOverviewShown";
    }
    return "start";
}

const char* CommandName(Command command)
{
    switch (command) {
    case Command::NewRun:
        return "newRun";
    case Command::Continue:
        return "continue";
    case Command::Repeat:
        return "repeat";
    case Command::Print:
        return "print";
    case Command::Views:
        return "views";
    case Command::TheoryAndCoverage:
        return "theoryAndCoverage";
    case Command::Statistics:
        return "statistics";
    case Command::AtMostAtLeast:
        return "atMostAtLeast";
    case Command::Copy:
        return "copy";
    case Command::EditMenu:
        return "editMenu";
    case Command::TrialAndRunMenus:
        return "trialAndRunMenus";
    case Command::SeeModel:
        return "seeModel";
    case Command::ModelInput:
        return "modelInput";
    case Command::FileAndModelMenus:
        return "fileAndModelMenus";
    case Command::Save:
        return "save";
    case Command::SaveAs:
        return "saveAs";
    case Command::Export:
        return "export";
    }
    // The switch returns for each command it lists; this line answers for a value outside them.
    return "newRun";
}

const char* ReachName(Reach reach)
{
    switch (reach) {
    case Reach::Both:
        return "both";
    case Reach::Buttons:
        return "buttons";
    case Reach::MenuItems:
        return "menuItems";
    }
    return "both";
}
