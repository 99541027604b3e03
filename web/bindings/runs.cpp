// The run commands for the page: the count dialog's reading and the command
// table's rows.
#include <emscripten/bind.h>

#include "convert.h"
#include "simulation/batch.h"
#include "simulation/commands.h"
#include "simulation/runcontrol.h"
#include "weblesson.h"

namespace {

// The rows Cells can find. A row missing here would give the page an empty array, even though
// RowName knows it.
constexpr CommandRow AllRows[] = {CommandRow::Start,
                                  CommandRow::ValidModel,
                                  CommandRow::NewRunWithCount,
                                  CommandRow::ContinueReaching2000,
                                  CommandRow::TypedSeriesShown,
                                  CommandRow::TrialRun,
                                  CommandRow::StatisticsOpened,
                                  CommandRow::StatisticsClosed,
                                  CommandRow::DetailedOverviewShown};

// Returns one object for each cell of the named row, in the order CellsOf gives them. An unknown
// name matches no row and gives an empty array.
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

// The page should look at "state" first: "count" is set just for an accepted text and is otherwise
// undefined.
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
        // Reading.Count is an optional, dereferenced in this case alone, where a number was
        // accepted.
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
    out.set("caption", std::string(CountRefusalCaption));
    return out;
}

// Any text other than "continue" and "repeat" is taken as a new run, so a misspelled command is
// not refused.
RunCommand CommandOf(const std::string& name)
{
    if (name == "continue")
        return RunCommand::Continue;
    if (name == "repeat")
        return RunCommand::Repeat;
    return RunCommand::NewRun;
}

const char* ModeName(CountMode mode)
{
    switch (mode) {
    case CountMode::NewRun:
        return "newRun";
    case CountMode::Continue:
        return "continue";
    }
    return "newRun";
}

} // namespace

val WebLesson::RunStartOf(std::string command) const
{
    const RunStart start = StartOf(CommandOf(command), m_lesson.CurrentSeries());
    val out = val::object();
    out.set("refused", start.Refused);
    out.set("asksToKeepTypedWork", start.AsksToKeepTypedWork);
    // Null tells the page that there is no count to ask for; otherwise it gets the mode the count
    // dialog should ask in, "newRun" or "continue".
    out.set("ask", start.Ask ? val(std::string(ModeName(*start.Ask))) : val::null());
    out.set("limit", start.Limit);
    out.set("clearsTrialAtOnce", start.ClearsTrialAtOnce);
    return out;
}

// Works out what a command will do and returns it as data; the method is const and runs nothing.
val WebLesson::RunPlanOf(std::string command, val count) const
{
    std::optional<int> answered;
    // Null and undefined both mean that no count was answered and leave the optional empty. A
    // count of 0 still passes as an answer, which a plain truth test would have lost.
    if (!count.isNull() && !count.isUndefined())
        answered = count.as<int>();
    const RunBatchPlan plan = PlanOf(CommandOf(command), answered, m_lesson.CurrentSeries());
    val out = val::object();
    out.set("runs", plan.Runs);
    out.set("count", plan.Count);
    out.set("emptiesSeries", plan.EmptiesSeries);
    out.set("startsOnResultsList", plan.StartsOnResultsList);
    return out;
}

// Reads the series as it stands when called, so call it once the batch's outcomes are in the
// lesson.
val WebLesson::RowsAfterRun(std::string command) const
{
    return RowsToJs(RowsAfterBatch(CommandOf(command), m_lesson.CurrentSeries()));
}

val WebLesson::RowsOnShow() const { return RowsToJs(RowsForSeriesOnShow(m_lesson.CurrentSeries())); }

val WebLesson::RowsOpened(val view) const
{
    // A null pointer stands for a lesson without a series, so the core can tell that from a series
    // that is present.
    return RowsToJs(
        RowsForOpenedLesson(m_lesson.HasSeries() ? &m_lesson.CurrentSeries() : nullptr, ResultsViewFromJs(view)));
}

// CountLabel and GaugePercent are registered straight from the core, with no wrapper here, so a
// change to their signatures changes what the page calls.
EMSCRIPTEN_BINDINGS(zorvel_runs)
{
    emscripten::function("commandCells", &Cells);
    emscripten::function("readCount", &Count);
    emscripten::function("countRefusal", &CountRefusal);
    emscripten::function("countLabel", &CountLabel);
    emscripten::function("gaugePercent", &GaugePercent);
}
