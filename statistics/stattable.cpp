#include "statistics/stattable.h"

#include <cmath>

#include "presentation/clipboard.h"
#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"
#include "statistics/statchart.h"

int StatQueryCount = 0;

namespace {

std::string Blanks(int k)
{
    return k > 0 ? std::string(static_cast<size_t>(k), ' ') : std::string();
}

// Population standard deviation (divisor n) of the series' outcomes.
double StandardDeviation(int n)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = Outcomes[i] - OutcomeMean;
        sum += d * d;
    }
    return std::sqrt(sum / n);
}

} // namespace

int FractileRank(int n, double p)
{
    // The small addend turns "round" into "round up" without raising a rank
    // that falls on a whole number; the extended type keeps n / 100 * p close
    // enough to that whole number for this to hold.
    const long double x = static_cast<long double>(n) / 100.0L * static_cast<long double>(p) + 0.499999L;
    return static_cast<int>(RoundHalfEven(static_cast<double>(x)));
}

int FractileSlot(int k)
{
    const int m = DistinctCount;
    for (int j = 1; j <= m; ++j)
        if (FreqCounts[j].CumCount >= k)
            return j;
    return m;
}

void BuildStatisticsTable()
{
    StatOpen = true;
    StatQueryCount = 0;

    const int n = RunsDone;
    const int m = DistinctCount;
    const int lowest = FreqValues[1];
    const int highest = FreqValues[m];
    const int L = Utf8Length(IntText(highest));

    const std::string meanText = FixedInWidth(OutcomeMean, L + 6, 2);
    const std::string minText = IntInWidth(lowest, L + 3);
    const std::string maxText = IntInWidth(highest, L + 3);
    const std::string sdText = FixedInWidth(StandardDeviation(n), L + 6, 2);

    // Rows 3 to 7 carry the summary values beside them and store the
    // fractiles that the box chart draws.
    const std::string suffixes[10]
        = {"", " %", " %", " %           Gennemsnit:" + meanText, " %    Standardafvigelse:" + sdText,
            " %              Maximum:" + maxText, " %              Minimum:" + minText, " %", " %", " %"};
    const int quantileOfRow[10] = {0, 0, 0, 1, 2, 3, 4, 5, 0, 0};

    StatLines.clear();
    StatLines.push_back(" Zorvel-Model " + ModelCode);
    StatLines.push_back(" ");
    StatLines.push_back("   Statistik over " + IntText(n) + " eksperimenter ");
    StatLines.push_back(" ");
    StatLines.push_back("      Talområde            Fraktil");
    StatLines.push_back(" ");

    const std::string lowText = IntText(lowest);
    for (int r = 1; r <= 9; ++r) {
        const double p = FractilePercents[r];
        const int value = FreqValues[FractileSlot(FractileRank(n, p))];
        const std::string valText = IntText(value);
        std::string row = Blanks(9 - Utf8Length(lowText)) + lowText + ".." + valText + Blanks(8 - Utf8Length(valText))
            + FixedInWidth(p, 11, 0) + suffixes[r];
        StatLines.push_back(row);
        if (quantileOfRow[r] > 0)
            StatQuantiles[quantileOfRow[r]] = value;
    }
    StatLines.push_back(" ");
}

void RebuildStatistics()
{
    BuildStatisticsTable();
    RedrawStatChart();
}

StringList StatMemoLines()
{
    StringList lines {" "};
    lines.insert(lines.end(), StatLines.begin(), StatLines.end());
    return lines;
}

StringList StatCopyLines(const std::string& heading) { return CopyLinesUnderHeading(heading, StatMemoLines()); }
