// The text views of a series: the results list and the frequency overview,
// each built as a whole list of lines.
#pragma once

#include <vector>

#include "model/model.h"
#include "shell/numtext.h"
#include "simulation/series.h"

// The outcomes in the order drawn, ten to a line, a blank after every five lines.
StringList ResultsListLines(const Model& model, const Series& series);

// One row of the overview: the values of ranks First..Last of the series'
// table, how many experiments gave one of them, that as a per cent of all,
// and the running sum of the per cents up to and including this row.
struct OverviewRow {
    int First = 1;
    int Last = 1;
    int Count = 0;
    double Percent = 0;
    double Cumulative = 0;
};
// Detailed: one row per value. Grouped: consecutive values by rank, so that
// no more than 14 rows result.
std::vector<OverviewRow> OverviewRows(const Series& series, bool detailed);

// The overview, grouped or detailed, with the count and the mean below it.
StringList OverviewLines(const Model& model, const Series& series, bool detailed);

// What the text page shows: one blank line, then every page line behind one blank.
StringList TextPageLines(const StringList& pageLines);
