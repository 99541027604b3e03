/*
 * Turns a series into the text lines of its statistics and wraps those lines for display and
 * copying. Each fractile goes from a per cent to a rank, from the rank to a slot of the frequency
 * table, and from the slot to an outcome. The series must hold an outcome before a table is built,
 * since its first value is read unchecked.
 */
#include "statistics/stattable.h"

#include <cmath>

#include "model/model.h"
#include "presentation/clipboard.h"
#include "simulation/series.h"

namespace {

std::string Blanks(int k)
{
    // A negative k cast to size_t would ask for a huge string, so text wider than its column gets
    // no padding.
    return k > 0 ? std::string(static_cast<size_t>(k), ' ') : std::string();
}

// Population standard deviation (divisor n) of the series' outcomes.
double StandardDeviation(const Series& series)
{
    const int n = series.Size();
    const double mean = series.Mean();
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = series.Outcome(i) - mean;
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
    // For n = 10 and p = 25, 2.5 + 0.499999 rounds to rank 3.
    return static_cast<int>(RoundHalfEven(static_cast<double>(x)));
}

int FractileSlot(const Series& series, int k)
{
    const int m = series.DistinctCount();
    for (int j = 1; j <= m; ++j)
        if (series.CumCount(j) >= k)
            return j;
    return m;
}

StatisticsTable BuildStatisticsTable(const Model& model, const Series& series)
{
    StatisticsTable table;
    const int n = series.Size();
    const int m = series.DistinctCount();
    // Taking the ends as minimum and maximum relies on slots in ascending order of value.
    const int lowest = series.Value(1);
    const int highest = series.Value(m);
    const int L = Utf8Length(IntText(highest));

    // Three places more than the integers get leave room for the point and two decimals.
    const std::string meanText = FixedInWidth(series.Mean(), L + 6, 2);
    const std::string minText = IntInWidth(lowest, L + 3);
    const std::string maxText = IntInWidth(highest, L + 3);
    const std::string sdText = FixedInWidth(StandardDeviation(series), L + 6, 2);

    // Rows 3 to 7 carry the summary values beside them and store the
    // fractiles that the box chart draws.
    const std::string suffixes[10]
        = {"", " %", " %", " %           Gennemsnit:" + meanText, " %    Standardafvigelse:" + sdText,
            " %              Maximum:" + maxText, " %              Minimum:" + minText, " %", " %", " %"};
    const int quantileOfRow[10] = {0, 0, 0, 1, 2, 3, 4, 5, 0, 0};

    StringList& lines = table.Lines;
    lines.push_back(" Zorvel-Model " + model.Code);
    lines.push_back(" ");
    lines.push_back("   Statistik over " + IntText(n) + " eksperimenter" + OwnResultsMark(series) + " ");
    lines.push_back(" ");
    lines.push_back("      Talområde            Fraktil");
    lines.push_back(" ");

    const std::string lowText = IntText(lowest);
    for (int r = 1; r <= 9; ++r) {
        const double p = FractilePercents[r];
        // No interpolation: for outcomes 2, 2, 5, 7 the 50 % row has rank 2 and shows 2, the 75 %
        // row rank 3 and shows 5.
        const int value = series.Value(FractileSlot(series, FractileRank(n, p)));
        const std::string valText = IntText(value);
        std::string row = Blanks(9 - Utf8Length(lowText)) + lowText + ".." + valText + Blanks(8 - Utf8Length(valText))
            + FixedInWidth(p, 11, 0) + suffixes[r];
        lines.push_back(row);
        // Zero marks a row the box chart doesn't use.
        if (quantileOfRow[r] > 0)
            table.Quantiles[static_cast<size_t>(quantileOfRow[r])] = value;
    }
    lines.push_back(" ");
    return table;
}

StringList StatMemoLines(const StringList& lines)
{
    StringList memo {" "};
    // The lines are copied, so line i of the table is line i + 1 here.
    memo.insert(memo.end(), lines.begin(), lines.end());
    return memo;
}

StringList StatCopyLines(const std::string& heading, const StringList& lines)
{
    return CopyLinesUnderHeading(heading, StatMemoLines(lines));
}
