/*
 * Turns a filled TheoryReport into the Danish text of the theory: nothing is drawn or simulated
 * here, and the report is only read. TheoryBlocks picks the sections by the report's state (no
 * distribution, a distribution alone, or a distribution with a series) and has a helper append the
 * lines of each. The test section branches again, since a series may allow no test, and only a
 * possible test reaches the group table and the decision. Numbers are rounded for display only,
 * with extra decimals where rounding would seem to contradict the verdict. JoinedBlocks and
 * TheoryLines flatten the blocks to one list, while PrintTheory needs them apart to keep each
 * whole on a page.
 */
#include "theory/theorytext.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "coverage/coveragetext.h"
#include "presentation/clipboard.h"
#include "shell/numtext.h"

namespace {

// The table headings further down are typed out with their spaces, so they line up only with these
// widths: 13 + 15 + 13 + 13 characters for label, count and the two percentages. A change here
// needs the same change in those strings.
constexpr int LabelWidth = 13;
constexpr int CountWidth = 15;
constexpr int PercentWidth = 13;
// Exactly the length of "   Standardafvigelse:", the longest moment label; a longer label would
// need a larger width to keep the columns aligned.
constexpr int MomentLabelWidth = 21;
constexpr int RowsPerBlock = 5;

constexpr double MinShownPValue = 0.0001;
constexpr int PValueDecimals = 4;
constexpr int MaxPValueDecimals = 8;
constexpr int GroupWidth = 13;
constexpr int CriticalDecimals = 2;
constexpr int MaxCriticalDecimals = 8;
// Two more than the 37 characters of the longest label, "   95 %-interval for sandsynligheden:",
// so that a gap is left before the value.
constexpr int EventLabelWidth = 39;

// Four decimals, or as many more as it takes for the shown value to lie on
// the same side of the level as the value itself.
int DecimalsOf(double p, double level)
{
    // With p = 0.04996 and level 0.05, four decimals would show 0.0500, which is not below the
    // level although p is; five show 0.04996, so 5 is returned. The search stops at eight decimals
    // even if the sides still differ.
    int d = PValueDecimals;
    while (d < MaxPValueDecimals) {
        const double scale = std::pow(10.0, d);
        if ((std::round(p * scale) / scale < level) == (p < level))
            break;
        ++d;
    }
    return d;
}

// Two decimals for the statistic and the critical value side by side, or as
// many more as it takes for the shown values to stand in the order the
// decision says: the statistic above the critical value when rejected, else
// not above it.
int ComparisonDecimals(double statistic, double critical, bool rejected)
{
    // A rejected statistic of 3.844 against 3.841 would read 3.84 against 3.84 with two decimals;
    // three keep it visibly larger. When the statistic is not above the critical value, rounding
    // cannot turn the order round, so two decimals are enough.
    int d = CriticalDecimals;
    while (d < MaxCriticalDecimals) {
        const double scale = std::pow(10.0, d);
        if ((std::round(statistic * scale) > std::round(critical * scale)) == rejected)
            break;
        ++d;
    }
    return d;
}

std::string PerCentText(double share) { return FixedText(share * 100, 2) + " %"; }

// The outcomes of a group as the pupil reads them: the first group starts at
// the smallest possible outcome and the last of an unbounded model has no
// end.
std::string GroupLabel(const TheoryReport& r, const FitClass& g)
{
    // FitCells opens the outer cells to INT_MIN and INT_MAX, which must not be printed. With
    // smallest outcome 0, a group up to 3 reads "0-3". The min keeps the label from running
    // backwards should the group end below the smallest possible outcome.
    const int low = g.Low == INT_MIN ? std::min(r.Exact.SupportLow, g.High) : g.Low;
    if (g.High == INT_MAX && r.Exact.Unbounded)
        return "mindst " + IntText(low);
    // For a bounded model the open end becomes the largest possible outcome: from 7 with largest
    // 10 gives "7-10". The max covers a group that starts above that outcome, which then shows its
    // lower end alone.
    const int high = g.High == INT_MAX ? std::max(r.Exact.SupportHigh, low) : g.High;
    return low == high ? IntText(low) : IntText(low) + "-" + IntText(high);
}

std::string GroupRow(const std::string& label, int observed, double expected, double term)
{
    return PadLeft(label, GroupWidth) + IntInWidth(observed, GroupWidth) + FixedInWidth(expected, GroupWidth, 2) +
        FixedInWidth(term, GroupWidth, 2);
}

// Needs a possible test: each group is then expected at least 5 times, so the division by Expected
// is never by zero.
void AddGroups(const TheoryReport& r, StringList& lines)
{
    lines.push_back(PadLeft("Udfald", GroupWidth) + PadLeft("Observeret", GroupWidth) +
                    PadLeft("Forventet", GroupWidth) + PadLeft("(O - F)²/F", GroupWidth));
    // Right-aligned over two columns, so the O ends under "Observeret" and the label column stays
    // empty.
    lines.push_back(PadLeft("O", 2 * GroupWidth) + PadLeft("F", GroupWidth));
    lines.push_back(" ");
    int rows = 0;
    double expected = 0;
    for (const FitClass& g : r.Fit.Classes) {
        const double diff = g.Observed - g.Expected;
        lines.push_back(GroupRow(GroupLabel(r, g), g.Observed, g.Expected, diff * diff / g.Expected));
        expected += g.Expected;
        if (++rows % RowsPerBlock == 0)
            lines.push_back(" ");
    }
    // Gives one blank line before the total whatever the number of rows: 7 rows have blanks after
    // the 5th and the 7th, while 10 rows already got theirs in the loop.
    if (rows % RowsPerBlock != 0)
        lines.push_back(" ");
    // The sums come from the unrounded values, so the total may differ in the last decimal from
    // the sum of the rows as shown.
    lines.push_back(GroupRow("I alt", r.Runs, expected, r.Fit.Statistic));
}

// Relies on r.Critical belonging to r.Level, which SetTestLevel sets together; it leaves Critical
// at 0 when no test is possible.
void AddDecision(const TheoryReport& r, StringList& lines)
{
    const ChiSquareFit& fit = r.Fit;
    const double level = LevelShare(r.Level);
    const std::string levelText = LevelText(r.Level);
    // The p-value alone decides, and the critical value only illustrates it. A p-value equal to
    // the level does not reject, in step with "under" and "mindst" in the two conclusions.
    const bool rejected = fit.PValue < level;
    const int groups = static_cast<int>(fit.Classes.size());
    const std::string chi = FixedText(fit.Statistic, 2);
    const std::string p = PValueText(fit.PValue, r.Level);
    // Per cent needs two decimals fewer than the share to show the same digits: 0.04996 with five
    // decimals becomes 4.996 with three. The lower limit is the one PValueText uses, so both
    // halves of the line switch to "under" together.
    const std::string percent = fit.PValue < MinShownPValue
        ? "under " + FixedText(MinShownPValue * 100, PValueDecimals - 2)
        : FixedText(fit.PValue * 100, DecimalsOf(fit.PValue, level) - 2);
    const int d = ComparisonDecimals(fit.Statistic, r.Critical, rejected);
    const std::string critical = FixedText(r.Critical, d);
    lines.push_back("   Teststørrelse:   χ² = " + chi);
    lines.push_back("   Frihedsgrader:   " + IntText(groups) + " grupper - 1 = " + IntText(fit.DegreesOfFreedom));
    lines.push_back("   Kritisk værdi:   " + critical + " (χ²-fordelingen med " + IntText(fit.DegreesOfFreedom) +
                    (fit.DegreesOfFreedom == 1 ? " frihedsgrad, " : " frihedsgrader, ") + levelText + ")");
    lines.push_back("   p-værdi:         " + p + " = " + percent + " %");
    lines.push_back("   p-værdien er sandsynligheden for at få χ² på mindst " + chi + ",");
    lines.push_back("   hvis nulhypotesen er sand.");
    lines.push_back(" ");
    const std::string comparison = "   Teststørrelsen χ² = " + FixedText(fit.Statistic, d) +
        (rejected ? " er større end" : " er ikke større end") + " den kritiske værdi " + critical + ".";
    if (rejected) {
        lines.push_back("   Konklusion: p-værdien er under " + levelText + ", så nulhypotesen forkastes.");
        lines.push_back(comparison);
        lines.push_back("   Hvis modellen er rigtig, afviger under " + levelText + " af alle serier så meget.");
    } else {
        lines.push_back("   Konklusion: p-værdien er mindst " + levelText + ", så nulhypotesen forkastes ikke.");
        lines.push_back(comparison);
        lines.push_back("   Eksperimenterne strider ikke mod modellen, men de beviser ikke,");
        lines.push_back("   at den er rigtig.");
    }
}

// No test: how many groups there are, what a test needs, and whether more
// experiments would give it.
void AddTooFew(const TheoryReport& r, StringList& lines)
{
    const int groups = static_cast<int>(r.Fit.Classes.size());
    lines.push_back("   En test kræver mindst to grupper, der hver forventes mindst 5 gange.");
    lines.push_back("   Med " + IntText(r.Runs) + " eksperimenter er der kun " + IntText(groups) +
                    (groups == 1 ? " gruppe" : " grupper") + ", så der laves ingen test.");
    // The order of the cases matters: advice to run more experiments is given only after ruling
    // out that a full series would be too short and that the series is already full. More than
    // 2000 needed means 5 / best > 2000, so the best split leaves under 0.25 % on one side; hence
    // the 99.5 % below.
    if (r.RunsForATest > MaxRuns) {
        // Then one outcome holds more than 99.5 % of the distribution.
        int mode = r.Exact.First;
        // Strictly greater, so the smallest outcome wins a tie.
        for (int k = r.Exact.First; k <= r.Exact.Last(); ++k)
            if (r.Exact.P(k) > r.Exact.P(mode))
                mode = k;
        lines.push_back("   Modellen giver udfaldet " + IntText(mode) + " med sandsynligheden " +
                        FixedText(r.Exact.P(mode) * 100, 2) + " %, så selv");
        lines.push_back("   " + IntText(MaxRuns) +
                        " eksperimenter, det største antal i en serie, er for få til en test.");
    } else if (r.Runs >= MaxRuns) {
        lines.push_back("   Serien har allerede det største antal eksperimenter, " + IntText(MaxRuns) + ".");
    } else if (r.RunsForATest > r.Runs) {
        lines.push_back(std::string(r.Typed ? "   Udfør flere eksperimenter i klassen" : "   Kør flere eksperimenter") +
                        ": der skal mindst " + IntText(r.RunsForATest) + " til, før en test er mulig.");
    } else {
        // Reached though the count in RunsForATest is met: that count allows a split after any
        // single outcome, while the test can split only at the edges of its cells, which may be
        // several outcomes wide. No number is promised here for that reason.
        lines.push_back(std::string(r.Typed ? "   Udfør flere eksperimenter i klassen" : "   Kør flere eksperimenter") +
                        ", så flere grupper forventes mindst 5 gange.");
    }
}

// Takes both shares as fractions of 1 and prints them as per cent.
std::string Row(const std::string& label, int count, double observed, double exact)
{
    return PadLeft(label, LabelWidth) + IntInWidth(count, CountWidth) + FixedInWidth(observed * 100, PercentWidth, 2) +
        FixedInWidth(exact * 100, PercentWidth, 2);
}

std::string ClassLabel(const TheoryClass& c)
{
    return c.Low == c.High ? IntText(c.Low) : IntText(c.Low) + "-" + IntText(c.High);
}

void AddTable(const TheoryReport& r, StringList& lines)
{
    if (HasDrawCount(r.Model.Kind)) {
        lines.push_back("   Antal røde          Antal   Observeret    Teoretisk");
        lines.push_back("       kugler  eksperimenter          i %          i %");
    } else {
        lines.push_back("Antal udtagne          Antal   Observeret    Teoretisk");
        lines.push_back("       kugler  eksperimenter          i %          i %");
    }
    lines.push_back(" ");

    // A double, so that Count / n below is not an integer division. The table is built only for a
    // valid report, where Runs is at least 1.
    const double n = r.Runs;
    int rows = 0;
    auto add = [&](const std::string& line) {
        lines.push_back(line);
        if (++rows % RowsPerBlock == 0)
            lines.push_back(" ");
    };
    if (r.HasBelow)
        add(Row("under " + IntText(r.Classes.front().Low), 0, 0.0, r.ExactBelow));
    // Both tails are 0 when their rows are left out, so they can be added without asking HasBelow
    // or HasAbove.
    double exactTotal = r.ExactBelow + r.ExactAbove;
    for (const TheoryClass& c : r.Classes) {
        add(Row(ClassLabel(c), c.Count, c.Count / n, c.Exact));
        exactTotal += c.Exact;
    }
    if (r.HasAbove)
        add(Row("over " + IntText(r.Classes.back().High), 0, 0.0, r.ExactAbove));
    if (rows % RowsPerBlock != 0)
        lines.push_back(" ");
    lines.push_back(Row("I alt", r.Runs, 1.0, exactTotal));
}

// The distribution before any experiment: its chances and moments alone.
void AddTheoryAlone(const TheoryReport& r, StringList& lines)
{
    lines.push_back("   Der er ikke kørt nogen eksperimenter i serien endnu.");
    lines.push_back("   Her er teorien alene: modellens eksakte sandsynligheder.");
    lines.push_back(" ");
    lines.push_back(HasDrawCount(r.Model.Kind) ? "   Antal røde    Teoretisk" : "Antal udtagne    Teoretisk");
    lines.push_back("       kugler          i %");
    lines.push_back(" ");
    int rows = 0;
    auto add = [&](const std::string& label, double exact) {
        lines.push_back(PadLeft(label, LabelWidth) + FixedInWidth(exact * 100, PercentWidth, 2));
        if (++rows % RowsPerBlock == 0)
            lines.push_back(" ");
    };
    if (r.HasBelow)
        add("under " + IntText(r.Classes.front().Low), r.ExactBelow);
    // Tails included, the total covers the whole distribution, although the classes alone may
    // leave out up to 0.1 % of it.
    double exactTotal = r.ExactBelow + r.ExactAbove;
    for (const TheoryClass& c : r.Classes) {
        add(ClassLabel(c), c.Exact);
        exactTotal += c.Exact;
    }
    if (r.HasAbove)
        add("over " + IntText(r.Classes.back().High), r.ExactAbove);
    if (rows % RowsPerBlock != 0)
        lines.push_back(" ");
    lines.push_back(PadLeft("I alt", LabelWidth) + FixedInWidth(exactTotal * 100, PercentWidth, 2));
    lines.push_back(" ");
    lines.push_back(std::string(MomentLabelWidth, ' ') + "    Teoretisk");
    lines.push_back(PadRight("   Middelværdi:", MomentLabelWidth) + FixedInWidth(r.Exact.Mean, PercentWidth, 2));
    lines.push_back(PadRight("   Standardafvigelse:", MomentLabelWidth) +
                    FixedInWidth(r.Exact.StandardDeviation, PercentWidth, 2));
}

void AddMoments(const TheoryReport& r, StringList& lines)
{
    lines.push_back(std::string(MomentLabelWidth, ' ') + "   Observeret    Teoretisk");
    lines.push_back(PadRight("   Gennemsnit:", MomentLabelWidth) + FixedInWidth(r.ObservedMean, PercentWidth, 2) +
                    FixedInWidth(r.Exact.Mean, PercentWidth, 2));
    lines.push_back(PadRight("   Standardafvigelse:", MomentLabelWidth) +
                    FixedInWidth(r.ObservedStandardDeviation, PercentWidth, 2) +
                    FixedInWidth(r.Exact.StandardDeviation, PercentWidth, 2));
}

} // namespace

// The limit is tested first: 0.00003 would otherwise round to 0.0000 and read as an impossible
// event.
std::string PValueText(double p, SignificanceLevel level)
{
    if (p < MinShownPValue)
        return "under " + FixedText(MinShownPValue, PValueDecimals);
    return FixedText(p, DecimalsOf(p, LevelShare(level)));
}

std::string TestTitle(SignificanceLevel level) { return "χ²-test på " + LevelText(level) + "-signifikansniveau"; }

StringList EventFrequencyLines(const TheoryReport& r)
{
    const EventFrequency& e = r.Event;
    StringList lines{" Hændelsen \"" + CoverageEventText(e.Event) + "\""};
    auto row = [&](const std::string& label, const std::string& value) {
        lines.push_back(PadRight("   " + label, EventLabelWidth) + value);
    };
    // Without a series there is no count to divide by and no interval, so the exact chance stands
    // alone.
    if (!r.Valid) {
        row("Eksakt sandsynlighed:", PerCentText(e.Chance));
        return lines;
    }
    // The cast matters: Count and Runs divided as integers would give 0 for every frequency below
    // 1.
    row("Relativ hyppighed:", PerCentText(static_cast<double>(e.Count) / e.Runs) + " (" + IntText(e.Count) + " af " +
                                  IntText(e.Runs) + " eksperimenter)");
    row("Eksakt sandsynlighed:", PerCentText(e.Chance));
    row("95 %-interval for sandsynligheden:",
        ShownLimitText(e.Interval.Lower) + " .. " + ShownLimitText(e.Interval.Upper));
    lines.push_back(std::string("   Intervallet ") + (e.IntervalHoldsChance ? "indeholder" : "indeholder ikke") +
                    " den eksakte sandsynlighed.");
    // Index 0 is the band after one experiment, so a series of 6 reads index 5. SetEvent asks for
    // a band over the chart's axis, which is at least as long as the series. The limits are counts
    // and are divided by Runs to compare with the frequency.
    const CountRange& band = e.Band[static_cast<size_t>(e.Runs - 1)];
    lines.push_back("   Mindst 95 % af alle serier med " + IntText(e.Runs) + " eksperimenter har en relativ");
    lines.push_back("   hyppighed fra " + PerCentText(static_cast<double>(band.Low) / e.Runs) + " til " +
                    PerCentText(static_cast<double>(band.High) / e.Runs) + ". Serien ligger " +
                    (e.WithinBand() ? "inden for." : "uden for."));
    // Drawn by the normal approximation, the frequency follows that
    // distribution, not the exact chance.
    if (r.Approximated)
        lines.push_back("   Serien er trukket med en normalfordeling, ikke kugle for kugle (se testen).");
    return lines;
}

StringList TheoryFitLines(const TheoryReport& r)
{
    StringList lines{" " + TestTitle(r.Level)};
    if (r.SingleOutcome) {
        const std::string x = IntText(r.Exact.SupportLow);
        lines.push_back("   Modellen giver altid udfaldet " + x + ", så alle eksperimenter giver " + x + ".");
        lines.push_back("   Der er ingen afvigelser fra modellen at teste, og der laves ingen test.");
        return lines;
    }
    // Must come before Fit is looked at: BuildTheoryReport fills Fit for such a series too, and
    // its verdict would otherwise be printed.
    if (r.Approximated) {
        lines.push_back("   Her laves ingen test. Ved så mange udtrækninger med tilbagelægning");
        lines.push_back("   trækker programmet ikke kuglerne én ad gangen: det finder antallet af");
        lines.push_back("   røde kugler med en normalfordeling, som ligner binomialfordelingen,");
        lines.push_back("   men ikke helt. Serien kommer altså ikke fra den fordeling, tabellen");
        lines.push_back("   viser, og en test mod den ville tit forkaste, selv om intet er galt.");
        return lines;
    }
    lines.push_back("   Nulhypotese: udfaldene følger modellens sandsynligheder.");
    if (!r.Fit.Possible) {
        AddTooFew(r, lines);
        return lines;
    }
    lines.push_back("   Grupper: udfaldene, lagt sammen til hver forventes mindst 5 gange.");
    lines.push_back(" ");
    AddGroups(r, lines);
    lines.push_back(" ");
    AddDecision(r, lines);
    return lines;
}

// A caller can count on at least one block, and on the first one beginning with the model line.
std::vector<StringList> TheoryBlocks(const TheoryReport& r)
{
    // PrintTheory drops this block when its first line equals the first line of the description,
    // character for character, so a change to the wording or the leading space must be made in
    // both places or the model is printed twice.
    std::vector<StringList> blocks{{" Zorvel-Model " + r.Model.Code, " "}};
    // The closing blank line is what separates the blocks once joined; PrintTheory does not count
    // it when it checks whether a block fits on the page.
    auto add = [&blocks](StringList block) {
        block.push_back(" ");
        blocks.push_back(std::move(block));
    };
    if (!r.HasTheory) {
        add({"   Der er ingen serie at sammenligne med teorien."});
        return blocks;
    }
    if (!r.Valid) {
        StringList alone;
        AddTheoryAlone(r, alone);
        add(alone);
        add(EventFrequencyLines(r));
        return blocks;
    }
    StringList table{"   Teori og eksperiment: " + IntText(r.Runs) + " eksperimenter" +
                         (r.Typed ? " (egne resultater)" : ""),
                     " "};
    AddTable(r, table);
    add(table);
    StringList moments;
    AddMoments(r, moments);
    add(moments);
    add(EventFrequencyLines(r));
    add(TheoryFitLines(r));
    return blocks;
}

// Adds no separators of its own, as each block already ends with a blank line.
StringList JoinedBlocks(const std::vector<StringList>& blocks)
{
    StringList lines;
    for (const StringList& block : blocks)
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

StringList TheoryLines(const TheoryReport& r) { return JoinedBlocks(TheoryBlocks(r)); }

// Puts one blank line above the text and leaves the caller's list unchanged.
StringList TheoryMemoLines(const StringList& lines)
{
    StringList memo{" "};
    memo.insert(memo.end(), lines.begin(), lines.end());
    return memo;
}

StringList TheoryCopyLines(const std::string& heading, const StringList& lines)
{
    return CopyLinesUnderHeading(heading, lines);
}
