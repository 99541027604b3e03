#include "theory/theorycomparison.h"

#include <climits>
#include <string>

#include "theory/theorytext.h"

namespace {

constexpr int LabelWidth = 13;
constexpr int ColumnWidth = 13;

int CountIn(const TheoryReport& r, int low, int high)
{
    int count = 0;
    for (const auto& [value, n] : r.Frequencies)
        if (value >= low && value <= high)
            count += n;
    return count;
}

std::string ClassLabel(const TheoryClass& c)
{
    return c.Low == c.High ? IntText(c.Low) : IntText(c.Low) + "-" + IntText(c.High);
}

// One sentence on a series' test, in the words of the test above.
std::string TestSentence(const std::string& whose, const TheoryReport& r)
{
    if (r.Approximated || !r.Fit.Possible)
        return whose + ": ingen test (for få eksperimenter i hver gruppe).";
    const bool rejected = r.Fit.PValue < LevelShare(r.Level);
    return whose + ": χ² = " + FixedText(r.Fit.Statistic, 2) + ", p-værdi " + PValueText(r.Fit.PValue, r.Level) +
           (rejected ? ", nulhypotesen forkastes." : ", nulhypotesen forkastes ikke.");
}

} // namespace

StringList ComparisonLines(const TheoryReport& shown, const TheoryReport& simulated)
{
    StringList lines;
    const std::string own = shown.Typed ? "Klassens" : "Serien";
    lines.push_back("   Til sammenligning: en simuleret serie af samme model med " + IntText(simulated.Runs) +
                    " eksperimenter,");
    lines.push_back("   trukket med sin egen tilfældighedsgenerator (lektionens serie er uændret).");
    lines.push_back(" ");
    lines.push_back(PadLeft("Udfald", LabelWidth) + PadLeft(own, ColumnWidth) + PadLeft("Simuleret", ColumnWidth) +
                    PadLeft("Forventet", ColumnWidth));
    lines.push_back(" ");
    int rows = 0;
    auto add = [&](const std::string& label, int count, int low, int high, double exact) {
        lines.push_back(PadLeft(label, LabelWidth) + IntInWidth(count, ColumnWidth) +
                        IntInWidth(CountIn(simulated, low, high), ColumnWidth) +
                        FixedInWidth(exact * shown.Runs, ColumnWidth, 2));
        if (++rows % 5 == 0)
            lines.push_back(" ");
    };
    // The simulated series may reach beyond the shown one's classes, as the
    // table's rows "under" and "over" do.
    const int first = shown.Classes.front().Low, last = shown.Classes.back().High;
    if (shown.HasBelow)
        add("under " + IntText(first), 0, INT_MIN, first - 1, shown.ExactBelow);
    for (const TheoryClass& c : shown.Classes)
        add(ClassLabel(c), c.Count, c.Low, c.High, c.Exact);
    if (shown.HasAbove)
        add("over " + IntText(last), 0, last + 1, INT_MAX, shown.ExactAbove);
    if (rows % 5 != 0)
        lines.push_back(" ");
    lines.push_back(std::string("   Gennemsnit: ") + (shown.Typed ? "klassens " : "seriens ") +
                    FixedText(shown.ObservedMean, 2) + ", den simulerede series " +
                    FixedText(simulated.ObservedMean, 2) + ", modellens " + FixedText(shown.Exact.Mean, 2) + ".");
    lines.push_back("   " + TestSentence(shown.Typed ? "Klassens serie" : "Serien", shown));
    lines.push_back("   " + TestSentence("Den simulerede serie", simulated));
    lines.push_back("   Tryk igen for en ny simuleret serie: så ses, hvor meget serier af denne");
    lines.push_back("   størrelse varierer, også når modellen er rigtig.");
    return lines;
}
