// The run commands for the page: the count dialog's reading and the command
// table's rows.
#include <emscripten/bind.h>

#include "convert.h"
#include "simulation/commands.h"
#include "simulation/runcontrol.h"

namespace {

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

constexpr CommandRow AllRows[] = {CommandRow::Start,
                                  CommandRow::ValidModel,
                                  CommandRow::NewRunWithCount,
                                  CommandRow::ContinueReaching2000,
                                  CommandRow::TypedSeriesShown,
                                  CommandRow::TrialRun,
                                  CommandRow::StatisticsOpened,
                                  CommandRow::StatisticsClosed,
                                  CommandRow::DetailedOverviewShown};

val Cells(std::string rowName)
{
    val out = val::array();
    for (CommandRow row : AllRows) {
        if (rowName != RowName(row))
            continue;
        for (const CommandCell& cell : CellsOf(row)) {
            val js = val::object();
            js.set("which", std::string(CommandName(cell.Which)));
            js.set("on", cell.On);
            js.set("part", std::string(ReachName(cell.Part)));
            out.call<void>("push", js);
        }
    }
    return out;
}

val Count(std::string text, int limit)
{
    const CountReading reading = ReadCount(text, limit);
    val out = val::object();
    switch (reading.State) {
    case CountInput::Empty:
        out.set("state", std::string("empty"));
        break;
    case CountInput::Accepted:
        out.set("state", std::string("accepted"));
        out.set("count", *reading.Count);
        break;
    case CountInput::Refused:
        out.set("state", std::string("refused"));
        break;
    }
    return out;
}

val CountRefusal()
{
    val out = val::object();
    out.set("text", std::string(MsgOutOfRange));
    out.set("caption", std::string("Fejl i antal eksperimenter"));
    return out;
}

std::string CountLabel(int limit) { return "Antal eksperimenter (max: " + IntText(limit) + "):"; }

// The progress window's gauge after `done` of `count` experiments.
int GaugePercent(int done, int count) { return count > 0 ? done * 100 / count : 0; }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_runs)
{
    emscripten::function("commandCells", &Cells);
    emscripten::function("readCount", &Count);
    emscripten::function("countRefusal", &CountRefusal);
    emscripten::function("countLabel", &CountLabel);
    emscripten::function("gaugePercent", &GaugePercent);
}
