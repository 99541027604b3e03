/*
 * Turns a run command and the series on show into plain values that the caller acts on. StartOf
 * comes first and gives the limit, ReadCount judges the typed text against it, and PlanOf turns
 * the answer into a batch. The row functions then describe the commands from the series the batch
 * left. The series is only read here, so emptying and filling it is the caller's part.
 */
#include "simulation/runcontrol.h"

#include <cstdint>

#include "shell/numtext.h"

std::string CountLabel(int limit) { return "Antal eksperimenter (max: " + std::to_string(limit) + "):"; }

const char* const CountRefusalCaption = "Fejl i antal eksperimenter";

int CountLimit(CountMode mode, const Series& series)
{
    // With 1990 outcomes recorded, continue may ask for 10 more; a full series gives 0, a limit
    // under which ReadCount refuses every number.
    return mode == CountMode::Continue ? MaxRuns - series.Size() : MaxRuns;
}

CountReading ReadCount(const std::string& text, int limit)
{
    if (!IsFilled(text))
        return {CountInput::Empty, std::nullopt};
    int32_t count = 0;
    // The range test relies on the reading having succeeded first. With limit 2000, both 0 and
    // 2001 are refused, and a refusal carries no count.
    if (ReadWholeNumber(text, count) && count >= 1 && count <= limit)
        return {CountInput::Accepted, count};
    return {CountInput::Refused, std::nullopt};
}

bool SeriesFull(const Series& series) { return series.Size() == MaxRuns; }

RunStart StartOf(RunCommand command, const Series& series)
{
    RunStart start;
    switch (command) {
    case RunCommand::NewRun:
        start.AsksToKeepTypedWork = true;
        start.Ask = CountMode::NewRun;
        start.Limit = CountLimit(CountMode::NewRun, series);
        break;
    case RunCommand::Continue:
        // The other fields are filled in even when the command is refused, so Refused must be
        // looked at before them.
        start.Refused = series.Typed();
        start.Ask = CountMode::Continue;
        start.Limit = CountLimit(CountMode::Continue, series);
        start.ClearsTrialAtOnce = true;
        break;
    case RunCommand::Repeat:
        start.Refused = series.Typed();
        start.ClearsTrialAtOnce = true;
        break;
    }
    return start;
}

RunBatchPlan PlanOf(RunCommand command, std::optional<int> count, const Series& series)
{
    RunBatchPlan plan;
    switch (command) {
    case RunCommand::NewRun:
        if (!count)
            return plan;
        plan.Runs = true;
        plan.Count = *count;
        plan.EmptiesSeries = true;
        plan.StartsOnResultsList = true;
        break;
    case RunCommand::Continue:
        plan.Runs = true;
        // Unlike a new run, a continue without a count still goes ahead, as a batch of 0
        // experiments.
        plan.Count = count.value_or(0);
        break;
    case RunCommand::Repeat:
        plan.Runs = true;
        // The length must be taken while the old series still stands: planned after the emptying,
        // the repeat would run 0 experiments.
        plan.Count = series.Size();
        plan.EmptiesSeries = true;
        break;
    }
    return plan;
}

std::vector<CommandRow> RowsForSeriesOnShow(const Series& series)
{
    // The rows add up: a full typed series gives all three, in this order.
    std::vector<CommandRow> rows{CommandRow::NewRunWithCount};
    if (SeriesFull(series))
        rows.push_back(CommandRow::ContinueReaching2000);
    if (series.Typed())
        rows.push_back(CommandRow::TypedSeriesShown);
    return rows;
}

std::vector<CommandRow> RowsAfterBatch(RunCommand command, const Series& series)
{
    switch (command) {
    case RunCommand::NewRun:
        return RowsForSeriesOnShow(series);
    case RunCommand::Continue:
    case RunCommand::Repeat:
        break;
    }
    // Checked after the batch: one cancelled short of a full series leaves
    // continue available.
    if (SeriesFull(series))
        return {CommandRow::ContinueReaching2000};
    return {};
}
