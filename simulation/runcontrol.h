// The bookkeeping of the run commands and the count dialog: how many
// experiments "Ny kørsel", "Fortsæt" and "Gentag" may ask for and how a
// typed count is read. The results window asks these and shows the result.
#pragma once

#include <optional>
#include <string>

#include "simulation/series.h"

// "Ny kørsel" asks for a whole new series, "Fortsæt" for experiments to
// append to the series on show.
enum class CountMode { NewRun, Continue };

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
