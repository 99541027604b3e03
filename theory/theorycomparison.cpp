/*
 * Draws a random series by inverting the summed chances of a distribution, and sets two reports
 * side by side as lines of Danish text. The drawn series has to be made into a TheoryReport of its
 * own before ComparisonLines can read it. The shown report alone supplies the rows and the
 * expected counts; from the simulated one come its frequencies, its mean and its test. Neither
 * report is changed.
 */
#include "theory/theorycomparison.h"

#include <climits>
#include <algorithm>
#include <string>

#include "theory/theorytext.h"

namespace {

constexpr int LabelWidth = 13;
constexpr int ColumnWidth = 13;

// Both ends are inclusive, so INT_MIN and INT_MAX serve as open ends for the rows under and over
// the classes.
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

// One sentence on a series' test, in the words of the test above. The
// simulated series is drawn from the exact distribution, so only the shown
// one can have been drawn by the normal approximation.
std::string TestSentence(const std::string& whose, const TheoryReport& r, bool approximated)
{
    // This has to come before the look at Fit: BuildTheoryReport fills Fit for an approximated
    // series too, and a verdict would otherwise be printed.
    if (approximated)
        return whose + ": ingen test (trukket med en normalfordeling, se testen ovenfor).";
    if (!r.Fit.Possible)
        return whose + ": ingen test (for få eksperimenter i hver gruppe).";
    // Strictly below, as in AddDecision: a p-value equal to the level does not reject.
    const bool rejected = r.Fit.PValue < LevelShare(r.Level);
    return whose + ": χ² = " + FixedText(r.Fit.Statistic, 2) + ", p-værdi " + PValueText(r.Fit.PValue, r.Level) +
           (rejected ? ", nulhypotesen forkastes." : ", nulhypotesen forkastes ikke.");
}

} // namespace

Series DrawFromDistribution(const ExactDistribution& d, int count, Generator& generator)
{
    // An empty window must stop here, since atMost.size() - 1 further down would wrap round to a
    // huge index.
    if (d.Probabilities.empty() || count < 1)
        return Series();
    // P(X <= First + i), summed from the left as AtMost sums it.
    std::vector<double> atMost(d.Probabilities.size());
    long double sum = d.MassBelow;
    for (size_t i = 0; i < atMost.size(); ++i) {
        sum += d.Probabilities[i];
        atMost[i] = static_cast<double>(sum);
    }
    std::vector<int> outcomes;
    outcomes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With sums 0.2, 0.7 and 1.0, u = 0.1 gives index 0 and u = 0.2 gives index 1, as
        // upper_bound looks for the first sum strictly above u. An outcome with chance 0 repeats
        // the sum before it and so is passed over.
        const double u = generator.Uniform();
        // What lies outside the window (below 1e-13 in all) goes to its ends.
        const auto at = std::upper_bound(atMost.begin(), atMost.end(), u);
        const size_t k = std::min(static_cast<size_t>(at - atMost.begin()), atMost.size() - 1);
        outcomes.push_back(d.First + static_cast<int>(k));
    }
    return Series::FromOutcomes(outcomes);
}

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
    // The simulated series is counted anew within the shown row's limits, because its own report
    // may group the outcomes differently. A chance of 0.125 with 200 experiments gives 25.00
    // expected.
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
    // Five rows have already been closed by a blank line in add, seven have not; either way
    // exactly one stands before the means.
    if (rows % 5 != 0)
        lines.push_back(" ");
    lines.push_back(std::string("   Gennemsnit: ") + (shown.Typed ? "klassens " : "seriens ") +
                    FixedText(shown.ObservedMean, 2) + ", den simulerede series " +
                    FixedText(simulated.ObservedMean, 2) + ", modellens " + FixedText(shown.Exact.Mean, 2) + ".");
    lines.push_back("   " + TestSentence(shown.Typed ? "Klassens serie" : "Serien", shown, shown.Approximated));
    lines.push_back("   " + TestSentence("Den simulerede serie", simulated, false));
    lines.push_back("   Tryk igen for en ny simuleret serie: så ses, hvor meget serier af denne");
    lines.push_back("   størrelse varierer, også når modellen er rigtig.");
    return lines;
}
