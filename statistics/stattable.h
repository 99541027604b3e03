// The statistics table of a series: nine fractiles, mean, standard deviation,
// maximum and minimum, as the lines the statistics window shows, and the
// query lines appended behind them.
#pragma once

#include <array>
#include <string>

#include "shell/numtext.h"

struct Model;
class Series;

// The per cents of the table's nine fractile rows, 1-based.
inline constexpr double FractilePercents[10] = {0, 1, 5, 10, 25, 50, 75, 90, 95, 99};

// The 10, 25, 50, 75 and 90 % fractiles that the box chart draws, at 1..5.
using StatQuantiles = std::array<double, 6>;

// What the statistics window shows of a series: the table up to and
// including its closing blank line, then the answers of the queries.
struct StatisticsTable {
    StringList Lines;
    int QueryCount = 0; // query lines appended since the table was built
    StatQuantiles Quantiles {};
};

// The rank of the p % fractile among n outcomes: Round(n / 100 * p + 0.499999),
// ties to even; the smallest integer not below n * p / 100 unless the excess is
// at most 0.000001.
int FractileRank(int n, double p);
// The smallest slot j >= 1 of the series' frequency table whose CumCount
// reaches k (the last slot when none does).
int FractileSlot(const Series& series, int k);

// The table of a completed series with at least one outcome, no queries yet.
StatisticsTable BuildStatisticsTable(const Model& model, const Series& series);

// What the statistics text pane shows: one blank line, then every line.
StringList StatMemoLines(const StringList& lines);

// The text that "copy statistics" puts on the clipboard: a blank line, the
// heading and a blank line when the heading is filled, then the pane's lines.
StringList StatCopyLines(const std::string& heading, const StringList& lines);
