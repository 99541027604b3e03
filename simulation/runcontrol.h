// The bookkeeping of the run commands and the count dialog: how many
// experiments "Ny kørsel", "Fortsæt" and "Gentag" may ask for and how a
// typed count is read. The results window asks these and shows the result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation/commands.h"
#include "simulation/series.h"

// "Ny kørsel" asks for a whole new series, "Fortsæt" for experiments to
// append to the series on show.
enum class CountMode { NewRun, Continue };

// The count dialog's label: "Antal eksperimenter (max: 2000):".
std::string CountLabel(int limit);
// The caption of the box that refuses a count (its text is MsgOutOfRange).
extern const char* const CountRefusalCaption;

// The most experiments the count dialog accepts in the mode: a new series
// may hold MaxRuns, a continued one what the series leaves of it.
int CountLimit(CountMode mode, const Series& series);

enum class CountInput { Empty, Accepted, Refused };
struct CountReading {
    CountInput State = CountInput::Empty;
    std::optional<int> Count; // only when Accepted
};
// Every change of the count field: an empty field gives no count; a whole
// number 1..limit is the count; anything else is refused.
CountReading ReadCount(const std::string& text, int limit);

// The series holds all it can: "Fortsæt" has nothing left to ask for.
bool SeriesFull(const Series& series);

// "Ny kørsel" starts a new series, "Fortsæt" appends to it, "Gentag" runs a
// fresh series of the same length.
enum class RunCommand { NewRun, Continue, Repeat };

// What a run command does before any experiment, from the series on show.
struct RunStart {
    // Continue and repeat leave a typed series alone: drawn outcomes never
    // join the class's own.
    bool Refused = false;
    // A new run replaces the series: the class's unsaved typed work is asked
    // about first.
    bool AsksToKeepTypedWork = false;
    // The count dialog's mode and limit; a repeat asks nothing.
    std::optional<CountMode> Ask;
    int Limit = 0;
    // Continue and repeat take the trial off the page whatever comes; a new
    // run only once it has its count.
    bool ClearsTrialAtOnce = false;
};
RunStart StartOf(RunCommand command, const Series& series);

// The batch once the dialog has answered (`count`, nothing when it was
// closed without one).
struct RunBatchPlan {
    // A new run without a count changes nothing: series, page and commands
    // stay as they were.
    bool Runs = false;
    int Count = 0;              // experiments to run; 0 runs none
    bool EmptiesSeries = false; // a new run and a repeat start from slot 1
    // A new series is first shown as the results list, with the chart and
    // the trial off the page.
    bool StartsOnResultsList = false;
};
RunBatchPlan PlanOf(RunCommand command, std::optional<int> count, const Series& series);

// The command-table rows for a series just put on show, as a new run's
// batch, typed outcomes or an opened lesson leave it: the views and the
// further runs the series allows. A full series leaves nothing to continue.
std::vector<CommandRow> RowsForSeriesOnShow(const Series& series);

// The rows a run command applies once its batch has returned, completed or
// cancelled, from the series it left.
std::vector<CommandRow> RowsAfterBatch(RunCommand command, const Series& series);
