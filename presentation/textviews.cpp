/*
 * Turns a series into fixed-width lines of text, either the outcomes in drawn order or a table of
 * how often each value came. The table is made in two steps: ranks are first gathered into rows
 * with counts and per cents, then each row is written as columns. Both steps take their grouping
 * from the same helper, so the column layout fits the rows. Nothing is kept between calls, and a
 * last step indents finished lines for the page.
 */
#include "presentation/textviews.h"

#include <algorithm>

namespace {

constexpr int OutcomesPerLine = 10;
constexpr int LinesPerBlock = 5; // a blank line follows every 5 value lines or rows
constexpr int MaxGroupedRows = 14;

// The value columns of one overview row, followed by its count.
std::string OverviewValueColumns(const Model& model, const Series& series, const OverviewRow& row, bool grouped)
{
    // Decides whether the share columns appear, so DrawCount is a divisor only for models that
    // have one.
    const bool model1 = HasDrawCount(model.Kind);
    const int lo = series.Value(row.First);
    const int hi = series.Value(row.Last);
    std::string line;
    if (!grouped) {
        line += IntInWidth(lo, 11);
        if (model1)
            line += FixedInWidth(static_cast<double>(lo) / model.DrawCount, 15, 3);
        line += IntInWidth(row.Count, model1 ? 13 : 11);
    } else {
        line += IntInWidth(lo, 7) + "-" + PadRight(IntText(hi), 6);
        if (model1) {
            line += "    " + FixedInWidth(static_cast<double>(lo) / model.DrawCount, 5, 3) + "-" +
                    FixedInWidth(static_cast<double>(hi) / model.DrawCount, 5, 3) + " ";
        }
        line += IntInWidth(row.Count, 11);
    }
    return line;
}

// How many ranks a row takes beyond its first, so 0 means one value per row. Integer division
// keeps the rows within the limit: 14 values give 13 / 14 = 0 and 14 rows, 15 give 1 and 8 rows,
// 29 give 2 and 10 rows.
int GroupSize(const Series& series, bool detailed)
{
    return detailed ? 0 : (series.DistinctCount() - 1) / MaxGroupedRows;
}

} // namespace

StringList ResultsListLines(const Model& model, const Series& series)
{
    StringList lines;
    const int runs = series.Size();
    if (HasDrawCount(model.Kind))
        lines.push_back(" Antal røde kugler i de " + IntText(runs) + " eksperimenter" + OwnResultsMark(series) + " ");
    else
        lines.push_back(" Antal kugler der blev udtaget i de " + IntText(runs) + " eksperimenter" +
                        OwnResultsMark(series) + " ");
    lines.push_back(" ");

    std::string line;
    int valueLines = 0;
    for (int i = 1; i <= runs; ++i) {
        line += IntInWidth(series.Outcome(i), 7);
        if (i % OutcomesPerLine == 0) {
            lines.push_back(line);
            line.clear();
            // The count runs over full lines, so the blank comes after outcomes 50, 100 and so on.
            if (++valueLines % LinesPerBlock == 0)
                lines.push_back(" ");
        }
    }
    // A last line short of ten outcomes is still held here: 23 outcomes leave 3. After an exact
    // multiple of ten it is empty and adds nothing.
    if (!line.empty())
        lines.push_back(line);
    lines.push_back(" ");
    lines.push_back(" ");
    return lines;
}

std::vector<OverviewRow> OverviewRows(const Series& series, bool detailed)
{
    const int distinct = series.DistinctCount();
    const int groupSize = GroupSize(series, detailed);
    std::vector<OverviewRow> rows;
    double cumulative = 0;
    // Ranks start at 1. With no values the loop never runs, so the division by the series' size is
    // not reached.
    for (int s = 1; s <= distinct; s += groupSize + 1) {
        OverviewRow row;
        row.First = s;
        // The last group may be short: 15 values in pairs end with a row for rank 15 alone.
        row.Last = std::min(s + groupSize, distinct);
        for (int k = row.First; k <= row.Last; ++k)
            row.Count += series.Count(k);
        row.Percent = static_cast<double>(row.Count) / series.Size() * 100;
        // A plain running sum: the last row shows what the sum gives, uncorrected.
        cumulative += row.Percent;
        row.Cumulative = cumulative;
        rows.push_back(row);
    }
    return rows;
}

StringList OverviewLines(const Model& model, const Series& series, bool detailed)
{
    StringList lines;
    const bool model1 = HasDrawCount(model.Kind);
    if (model1) {
        lines.push_back(" Antal røde      Andel røde      Antal           Antal     Kumuleret");
        lines.push_back("       kugler          kugler    eksperimenter    i %         %");
    } else {
        lines.push_back(" Antal udtagne   Antal           Antal     Kumuleret");
        lines.push_back("       kugler    eksperimenter    i %         %");
    }
    lines.push_back(" ");

    // Holds for the whole table, so a short last row with a single value is still written as a
    // range, with the same value at both ends.
    const bool grouped = GroupSize(series, detailed) > 0;
    int rows = 0;
    for (const OverviewRow& row : OverviewRows(series, detailed)) {
        lines.push_back(OverviewValueColumns(model, series, row, grouped) + FixedInWidth(row.Percent, 15, 2) +
                        FixedInWidth(row.Cumulative, 12, 2));
        if (++rows % LinesPerBlock == 0)
            lines.push_back(" ");
    }

    lines.push_back(" ");
    lines.push_back("Udført i alt: " + IntText(series.Size()) + " eksperimenter" + OwnResultsMark(series));
    lines.push_back(" ");
    if (model1) {
        lines.push_back("Gennemsnit: Antal røde kugler pr. eksperiment: " + FixedInWidth(series.Mean(), 7, 2));
        lines.push_back("            Andel   -    -     -     -  -    : " +
                        FixedInWidth(series.Mean() / model.DrawCount, 8, 3));
    } else {
        lines.push_back(" Gennemsnit: Antal kugler pr. eksperiment: " + FixedInWidth(series.Mean(), 7, 2));
    }
    lines.push_back(" ");
    lines.push_back(" ");
    return lines;
}

StringList TextPageLines(const StringList& pageLines)
{
    StringList page;
    page.reserve(pageLines.size() + 1);
    page.push_back(" ");
    for (const std::string& line : pageLines)
        page.push_back(" " + line);
    return page;
}
