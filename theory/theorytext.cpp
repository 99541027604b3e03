#include "theory/theorytext.h"

#include "shell/numtext.h"

namespace {

constexpr int LabelWidth = 13;
constexpr int CountWidth = 15;
constexpr int PercentWidth = 13;
constexpr int MomentLabelWidth = 21;
constexpr int RowsPerBlock = 5;
constexpr double Rejected = 0.001; // the level at which the text says "does not fit"
constexpr double Doubtful = 0.05;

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
    if (r.Model.ModelNo == 1) {
        lines.push_back("   Antal røde          Antal   Observeret    Teoretisk");
        lines.push_back("       kugler  eksperimenter          i %          i %");
    } else {
        lines.push_back("Antal udtagne          Antal   Observeret    Teoretisk");
        lines.push_back("       kugler  eksperimenter          i %          i %");
    }
    lines.push_back(" ");

    const double n = r.Runs;
    int rows = 0;
    auto add = [&](const std::string& line) {
        lines.push_back(line);
        if (++rows % RowsPerBlock == 0)
            lines.push_back(" ");
    };
    if (r.HasBelow)
        add(Row("under " + IntText(r.Classes.front().Low), 0, 0.0, r.ExactBelow));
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
    lines.push_back(r.Model.ModelNo == 1 ? "   Antal røde    Teoretisk" : "Antal udtagne    Teoretisk");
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

std::string PValueText(double p)
{
    if (p < 0.0001)
        return "under 0.0001";
    return FixedText(p, 4);
}

StringList TheoryFitLines(const ChiSquareFit& fit)
{
    StringList lines{" Passer eksperimenterne med teorien?"};
    if (!fit.Possible) {
        lines.push_back("   Der er for få eksperimenter til en test. Testen kræver mindst to");
        lines.push_back("   grupper af udfald, som hver ventes mindst 5 gange. Kør flere eksperimenter.");
        return lines;
    }
    const int df = fit.DegreesOfFreedom;
    lines.push_back("   Chi-i-anden-test: testværdi " + FixedText(fit.Statistic, 2) + ", " + IntText(df) +
                    (df == 1 ? " frihedsgrad" : " frihedsgrader") + ", p-værdi " + PValueText(fit.PValue) + ".");
    lines.push_back("   Udfaldene er samlet i " + IntText(static_cast<long long>(fit.Classes.size())) +
                    " grupper, så hver gruppe ventes mindst 5 gange.");
    lines.push_back("   p-værdien er chancen for mindst så store afvigelser, hvis teorien holder.");
    if (fit.PValue >= Doubtful) {
        lines.push_back("   Her er p-værdien stor: så store afvigelser giver tilfældet tit.");
        lines.push_back("   Eksperimenterne passer med teorien.");
    } else if (fit.PValue >= Rejected) {
        lines.push_back("   Her er p-værdien lille: kun " + FixedText(fit.PValue * 100, 1) +
                        " % af alle serier afviger så meget,");
        lines.push_back("   hvis teorien holder. Det kan være et tilfælde: prøv Gentag og se efter.");
    } else {
        lines.push_back("   Her er p-værdien meget lille: under 0.1 % af alle serier afviger så");
        lines.push_back("   meget, hvis teorien holder. Eksperimenterne passer ikke med teorien.");
    }
    return lines;
}

StringList TheoryLines(const TheoryReport& r)
{
    StringList lines;
    lines.push_back(" Zorvel-Model " + r.ModelCode);
    lines.push_back(" ");
    if (!r.HasTheory) {
        lines.push_back("   Der er ingen serie at sammenligne med teorien.");
        lines.push_back(" ");
        return lines;
    }
    if (!r.Valid) {
        AddTheoryAlone(r, lines);
        lines.push_back(" ");
        return lines;
    }
    lines.push_back("   Teori og eksperiment: " + IntText(r.Runs) + " eksperimenter");
    lines.push_back(" ");
    AddTable(r, lines);
    lines.push_back(" ");
    AddMoments(r, lines);
    lines.push_back(" ");
    const StringList fit = TheoryFitLines(r.Fit);
    lines.insert(lines.end(), fit.begin(), fit.end());
    if (r.Approximated) {
        lines.push_back(" ");
        lines.push_back(" Bemærk: Ved så mange udtrækninger med tilbagelægning finder programmet");
        lines.push_back(" antallet af røde kugler med en normalfordeling i stedet for at trække");
        lines.push_back(" kuglerne én ad gangen. Den ligner den teoretiske fordeling, men ikke helt.");
    }
    lines.push_back(" ");
    return lines;
}

StringList TheoryMemoLines(const StringList& lines)
{
    StringList memo{" "};
    memo.insert(memo.end(), lines.begin(), lines.end());
    return memo;
}

StringList TheoryCopyLines(const std::string& heading, const StringList& lines)
{
    StringList copy{" "};
    if (IsFilled(heading)) {
        copy.push_back(heading);
        copy.push_back(" ");
    }
    copy.insert(copy.end(), lines.begin(), lines.end());
    return copy;
}
