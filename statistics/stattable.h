// The statistics table of the current series: nine fractiles, mean, standard
// deviation, maximum and minimum, written as lines into StatLines.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"
#include "statistics/statmessage.h"

// Query lines appended behind the table since its last build.
extern int StatQueryCount;

// The rank of the p % fractile among n outcomes: Round(n / 100 * p + 0.499999),
// ties to even; the smallest integer not below n * p / 100 unless the excess is
// at most 0.000001.
int FractileRank(int n, double p);
// The smallest slot j >= 1 of the frequency table whose CumCount reaches k
// (the last slot when none does).
int FractileSlot(int k);

// StatOpen := true, StatQueryCount := 0; StatLines := the table (up to and
// including its closing blank line); StatQuantiles := the 10, 25, 50, 75 and
// 90 % fractiles. Needs a completed series with RunsDone >= 1.
void BuildStatisticsTable();

// The table and its chart: BuildStatisticsTable, then RedrawStatChart.
void RebuildStatistics();

// What the statistics memo shows: one blank line, then every line of StatLines.
StringList StatMemoLines();

// The text that "copy statistics" puts on the clipboard: a blank line, the
// heading and a blank line when the heading is filled, then the memo's lines.
StringList StatCopyLines(const std::string& heading);
