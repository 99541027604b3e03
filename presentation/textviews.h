// The text views of a series: the results list and the frequency overview,
// built as whole lists of lines into OutputLines.
#pragma once

#include "shell/Zorvel_erkl.h"

// CurrentView := 1; OutputLines := the results list.
void BuildResultsListLines();
// CurrentView := 2; OutputLines := the overview, grouped or detailed as
// DetailedOverview says; CumPercent written for the first value of each row.
void BuildOverviewLines();
// What the text page shows: one blank line, then every line of OutputLines
// behind one blank.
StringList TextPageLines();
