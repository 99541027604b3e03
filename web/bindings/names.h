// The names the page and the differential test's data give the core's
// enumerations, spelled once for both (zorvel.d.ts declares them).
#pragma once

#include <optional>
#include <string>

#include "presentation/resultsview.h"
#include "simulation/commands.h"

const char* PageName(ResultsPage page);
std::optional<ResultsPage> PageNamed(const std::string& name);
const char* RowName(CommandRow row);
const char* CommandName(Command command);
const char* ReachName(Reach reach);
