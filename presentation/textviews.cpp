#include "presentation/textviews.h"

#include <algorithm>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"

namespace {

constexpr int OutcomesPerLine = 10;
constexpr int LinesPerBlock = 5; // a blank line follows every 5 value lines or rows
constexpr int MaxGroupedRows = 14;

// The value columns of one overview row covering the value indexes s..e,
// followed by its count.
std::string OverviewValueColumns(int s, int e, int groupSize, int rowCount)
{
    const bool model1 = ModelNo == 1;
    const int lo = FreqValues[s];
    const int hi = FreqValues[e];
    std::string line;
    if (groupSize == 0) {
        line += IntInWidth(lo, 11);
        if (model1)
            line += FixedInWidth(static_cast<double>(lo) / DrawCount, 15, 3);
        line += IntInWidth(rowCount, model1 ? 13 : 11);
    } else {
        line += IntInWidth(lo, 7) + "-" + PadRight(IntText(hi), 6);
        if (model1) {
            line += "    " + FixedInWidth(static_cast<double>(lo) / DrawCount, 5, 3) + "-" +
                    FixedInWidth(static_cast<double>(hi) / DrawCount, 5, 3) + " ";
        }
        line += IntInWidth(rowCount, 11);
    }
    return line;
}

} // namespace

void BuildResultsListLines()
{
    CurrentView = 1;
    OutputLines.clear();
    const int runs = RunsDone;
    if (ModelNo == 1)
        OutputLines.push_back(" Antal røde kugler i de " + IntText(runs) + " eksperimenter ");
    else
        OutputLines.push_back(" Antal kugler der blev udtaget i de " + IntText(runs) + " eksperimenter ");
    OutputLines.push_back(" ");

    std::string line;
    int valueLines = 0;
    for (int i = 1; i <= runs; ++i) {
        line += IntInWidth(Outcomes[i], 7);
        if (i % OutcomesPerLine == 0) {
            OutputLines.push_back(line);
            line.clear();
            if (++valueLines % LinesPerBlock == 0)
                OutputLines.push_back(" ");
        }
    }
    if (!line.empty())
        OutputLines.push_back(line);
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
}

void BuildOverviewLines()
{
    CurrentView = 2;
    OutputLines.clear();
    const bool model1 = ModelNo == 1;
    if (model1) {
        OutputLines.push_back(" Antal røde      Andel røde      Antal           Antal     Kumuleret");
        OutputLines.push_back("       kugler          kugler    eksperimenter    i %         %");
    } else {
        OutputLines.push_back(" Antal udtagne   Antal           Antal     Kumuleret");
        OutputLines.push_back("       kugler    eksperimenter    i %         %");
    }
    OutputLines.push_back(" ");

    const int distinct = DistinctCount;
    // Rows group consecutive distinct values by rank, so that a grouped
    // overview never has more than 14 rows.
    const int groupSize = DetailedOverview ? 0 : (distinct - 1) / MaxGroupedRows;
    double cumulative = 0;
    int rows = 0;
    for (int s = 1; s <= distinct; s += groupSize + 1) {
        const int e = std::min(s + groupSize, distinct);
        int rowCount = 0;
        for (int k = s; k <= e; ++k)
            rowCount += FreqCounts[k].Count;
        const double percent = static_cast<double>(rowCount) / RunsDone * 100;
        // A plain running sum: the last row shows what the sum gives, uncorrected.
        cumulative += percent;
        CumPercent[s] = cumulative;
        OutputLines.push_back(OverviewValueColumns(s, e, groupSize, rowCount) + FixedInWidth(percent, 15, 2) +
                              FixedInWidth(cumulative, 12, 2));
        if (++rows % LinesPerBlock == 0)
            OutputLines.push_back(" ");
    }

    OutputLines.push_back(" ");
    OutputLines.push_back("Udført i alt: " + IntText(RunsDone) + " eksperimenter");
    OutputLines.push_back(" ");
    if (model1) {
        OutputLines.push_back("Gennemsnit: Antal røde kugler pr. eksperiment: " + FixedInWidth(OutcomeMean, 7, 2));
        OutputLines.push_back("            Andel   -    -     -     -  -    : " +
                              FixedInWidth(OutcomeMean / DrawCount, 8, 3));
    } else {
        OutputLines.push_back(" Gennemsnit: Antal kugler pr. eksperiment: " + FixedInWidth(OutcomeMean, 7, 2));
    }
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
}

StringList TextPageLines()
{
    StringList page;
    page.reserve(OutputLines.size() + 1);
    page.push_back(" ");
    for (const std::string& line : OutputLines)
        page.push_back(" " + line);
    return page;
}
