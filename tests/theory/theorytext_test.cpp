// The report and the text of the "Teori" window: the classes are the bar
// chart's, the report follows the lesson, and the text of two fixed series
// is checked to the character against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/model.h"
#include "presentation/barchart.h"
#include "simulation/drawing.h"
#include "simulation/generator.h"
#include "simulation/series.h"
#include "simulation/trial.h"
#include "statistics/stattable.h"
#include "theory/theorytext.h"
#include "test_models.h"

namespace {

// The report of a series of these outcomes, as a batch leaves it.
TheoryReport ReportOf(const Model& model, const std::vector<int>& outcomes)
{
    return BuildTheoryReport(model, Series::FromOutcomes(outcomes), true);
}

// The report of a model before any experiment.
TheoryReport TheoryAlone(const Model& model) { return BuildTheoryReport(model, Series(), false); }

// Two draws from 1 red of 2, with replacement: 1/4, 1/2, 1/4. Four 0s,
// twelve 1s and four 2s: mean 1, deviation sqrt(8 / 20).
const std::vector<int> TwoDraws = {1, 0, 2, 1, 1, 0, 1, 2, 1, 1, 0, 1, 1, 2, 1, 1, 0, 1, 2, 1};

// The first red of 1 in 2, with replacement: 1/2, 1/4, 1/8, ... Twelve 2s
// and eight 3s: mean 2.4, deviation sqrt(0.24).
const std::vector<int> FirstRed = {2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 3, 2, 3};

TEST(TheoryText, TwoDrawsToTheCharacter)
{
    const TheoryReport report = ReportOf(Box(1, 2, 1, 2, false, "Zorvel1(2,1,2,ja)"), TwoDraws);
    ASSERT_TRUE(report.Valid);
    // clang-format off
    const StringList expected = {
        " Zorvel-Model Zorvel1(2,1,2,ja)",
        " ",
        "   Teori og eksperiment: 20 eksperimenter",
        " ",
        "   Antal røde          Antal   Observeret    Teoretisk",
        "       kugler  eksperimenter          i %          i %",
        " ",
        "            0              4        20.00        25.00",
        "            1             12        60.00        50.00",
        "            2              4        20.00        25.00",
        " ",
        "        I alt             20       100.00       100.00",
        " ",
        "                        Observeret    Teoretisk",
        "   Gennemsnit:                1.00         1.00",
        "   Standardafvigelse:         0.63         0.71",
        " ",
        // At most the median 1: P = 3/4; 16 of 20. The exact interval and
        // the band of Bin(20, 3/4) are summed in fractions apart from the program.
        " Hændelsen \"højst 1\"",
        "   Relativ hyppighed:                  80.00 % (16 af 20 eksperimenter)",
        "   Eksakt sandsynlighed:               75.00 %",
        "   95 %-interval for sandsynligheden:  0.5633 .. 0.9427",
        "   Intervallet indeholder den eksakte sandsynlighed.",
        "   Mindst 95 % af alle serier med 20 eksperimenter har en relativ",
        "   hyppighed fra 55.00 % til 90.00 %. Serien ligger inden for.",
        " ",
        " χ²-test på 5 %-signifikansniveau",
        "   Nulhypotese: udfaldene følger modellens sandsynligheder.",
        "   Grupper: udfaldene, lagt sammen til hver forventes mindst 5 gange.",
        " ",
        "       Udfald   Observeret    Forventet   (O - F)²/F",
        "                         O            F",
        " ",
        // (4-5)^2/5 + (12-10)^2/10 + (4-5)^2/5 = 0.8; P = e^-0.4 = 0.67032.
        "            0            4         5.00         0.20",
        "            1           12        10.00         0.40",
        "            2            4         5.00         0.20",
        " ",
        "        I alt           20        20.00         0.80",
        " ",
        "   Teststørrelse:   χ² = 0.80",
        "   Frihedsgrader:   3 grupper - 1 = 2",
        "   Kritisk værdi:   5.99 (χ²-fordelingen med 2 frihedsgrader, 5 %)",
        "   p-værdi:         0.6703 = 67.03 %",
        "   p-værdien er sandsynligheden for at få χ² på mindst 0.80,",
        "   hvis nulhypotesen er sand.",
        " ",
        "   Konklusion: p-værdien er mindst 5 %, så nulhypotesen forkastes ikke.",
        "   Teststørrelsen χ² = 0.80 er ikke større end den kritiske værdi 5.99.",
        "   Eksperimenterne strider ikke mod modellen, men de beviser ikke,",
        "   at den er rigtig.",
        " ",
    };
    // clang-format on
    EXPECT_EQ(TheoryLines(report), expected);
}

// The table's rows are the bar chart's, 2 and 3; the theory below and above
// them stands in the rows "under 2" and "over 3". The test still parts the
// theory on its own: 1 alone, 2 alone, and 3, 4, ... joined into one group
// expected 20 / 4 = 5 times.
TEST(TheoryText, TheRowsOfTheBarChartAndTheTestOverTheTheory)
{
    const TheoryReport report = ReportOf(Box(2, 2, 1, 0, false, "Zorvel2(2,1,ja)"), FirstRed);
    ASSERT_TRUE(report.Valid);
    // clang-format off
    const StringList expected = {
        " Zorvel-Model Zorvel2(2,1,ja)",
        " ",
        "   Teori og eksperiment: 20 eksperimenter",
        " ",
        "Antal udtagne          Antal   Observeret    Teoretisk",
        "       kugler  eksperimenter          i %          i %",
        " ",
        "      under 2              0         0.00        50.00",
        "            2             12        60.00        25.00",
        "            3              8        40.00        12.50",
        "       over 3              0         0.00        12.50",
        " ",
        "        I alt             20       100.00       100.00",
        " ",
        "                        Observeret    Teoretisk",
        "   Gennemsnit:                2.40         2.00",
        "   Standardafvigelse:         0.49         1.41",
        " ",
        // At most the median 1: P = 1/2, which no experiment of the series
        // gave. The interval's upper limit is 1 - 0.025^(1/20) = 0.16843.
        " Hændelsen \"højst 1\"",
        "   Relativ hyppighed:                  0.00 % (0 af 20 eksperimenter)",
        "   Eksakt sandsynlighed:               50.00 %",
        "   95 %-interval for sandsynligheden:  0.0000 .. 0.1684",
        "   Intervallet indeholder ikke den eksakte sandsynlighed.",
        "   Mindst 95 % af alle serier med 20 eksperimenter har en relativ",
        "   hyppighed fra 30.00 % til 70.00 %. Serien ligger uden for.",
        " ",
        " χ²-test på 5 %-signifikansniveau",
        "   Nulhypotese: udfaldene følger modellens sandsynligheder.",
        "   Grupper: udfaldene, lagt sammen til hver forventes mindst 5 gange.",
        " ",
        "       Udfald   Observeret    Forventet   (O - F)²/F",
        "                         O            F",
        " ",
        // 100/10 + 49/5 + 9/5 = 21.6 with 2 degrees: e^-10.8 = 0.00002.
        "            1            0        10.00        10.00",
        "            2           12         5.00         9.80",
        "     mindst 3            8         5.00         1.80",
        " ",
        "        I alt           20        20.00        21.60",
        " ",
        "   Teststørrelse:   χ² = 21.60",
        "   Frihedsgrader:   3 grupper - 1 = 2",
        "   Kritisk værdi:   5.99 (χ²-fordelingen med 2 frihedsgrader, 5 %)",
        "   p-værdi:         under 0.0001 = under 0.01 %",
        "   p-værdien er sandsynligheden for at få χ² på mindst 21.60,",
        "   hvis nulhypotesen er sand.",
        " ",
        "   Konklusion: p-værdien er under 5 %, så nulhypotesen forkastes.",
        "   Teststørrelsen χ² = 21.60 er større end den kritiske værdi 5.99.",
        "   Hvis modellen er rigtig, afviger under 5 % af alle serier så meget.",
        " ",
    };
    // clang-format on
    EXPECT_EQ(TheoryLines(report), expected);
}

struct FitWords {
    const char* name;
    SignificanceLevel level;
    const char* levelText;
    double p;
    int df;
    const char* criticalLine;
    const char* pLine;
    const char* comparison; // the statistic against the critical value
    bool rejected;
};

// The statistics are the chi-square values whose upper tail is p, and the
// critical values those whose tail is the level, both from the incomplete
// gamma function at 40 digits apart from the program.
// clang-format off
const FitWords FitWordCases[] = {
    {"FivePerCentIsKept", SignificanceLevel::FivePercent, "5 %", 0.05, 3,
     "   Kritisk værdi:   7.81 (χ²-fordelingen med 3 frihedsgrader, 5 %)",
     "   p-værdi:         0.0500 = 5.00 %",
     "   Teststørrelsen χ² = 7.81 er ikke større end den kritiske værdi 7.81.", false},
    {"JustAboveFivePerCentIsKept", SignificanceLevel::FivePercent, "5 %", 0.05000004, 3,
     "   Kritisk værdi:   7.81 (χ²-fordelingen med 3 frihedsgrader, 5 %)",
     "   p-værdi:         0.0500 = 5.00 %",
     "   Teststørrelsen χ² = 7.81 er ikke større end den kritiske værdi 7.81.", false},
    // Four decimals would show 0.0500 for a rejected hypothesis, and two
    // would show the statistic 5.99162 equal to the critical value 5.99146.
    {"JustBelowFivePerCentShowsItsDigits", SignificanceLevel::FivePercent, "5 %", 0.049996, 2,
     "   Kritisk værdi:   5.991 (χ²-fordelingen med 2 frihedsgrader, 5 %)",
     "   p-værdi:         0.049996 = 4.9996 %",
     "   Teststørrelsen χ² = 5.992 er større end den kritiske værdi 5.991.", true},
    {"BelowFivePerCentIsRejected", SignificanceLevel::FivePercent, "5 %", 0.0449, 1,
     "   Kritisk værdi:   3.84 (χ²-fordelingen med 1 frihedsgrad, 5 %)",
     "   p-værdi:         0.0449 = 4.49 %",
     "   Teststørrelsen χ² = 4.02 er større end den kritiske værdi 3.84.", true},
    {"OneInAThousand", SignificanceLevel::FivePercent, "5 %", 0.001, 4,
     "   Kritisk værdi:   9.49 (χ²-fordelingen med 4 frihedsgrader, 5 %)",
     "   p-værdi:         0.0010 = 0.10 %",
     "   Teststørrelsen χ² = 18.47 er større end den kritiske værdi 9.49.", true},
    {"AlmostNothing", SignificanceLevel::FivePercent, "5 %", 0.00005, 4,
     "   Kritisk værdi:   9.49 (χ²-fordelingen med 4 frihedsgrader, 5 %)",
     "   p-værdi:         under 0.0001 = under 0.01 %",
     "   Teststørrelsen χ² = 25.01 er større end den kritiske værdi 9.49.", true},
    {"One", SignificanceLevel::FivePercent, "5 %", 1.0, 1,
     "   Kritisk værdi:   3.84 (χ²-fordelingen med 1 frihedsgrad, 5 %)",
     "   p-værdi:         1.0000 = 100.00 %",
     "   Teststørrelsen χ² = 0.00 er ikke større end den kritiske værdi 3.84.", false},
    // A p-value of 3 % is rejected at 5 % and 10 % but kept at 1 %.
    {"ThreePerCentIsKeptAtOnePerCent", SignificanceLevel::OnePercent, "1 %", 0.03, 2,
     "   Kritisk værdi:   9.21 (χ²-fordelingen med 2 frihedsgrader, 1 %)",
     "   p-værdi:         0.0300 = 3.00 %",
     "   Teststørrelsen χ² = 7.01 er ikke større end den kritiske værdi 9.21.", false},
    {"ThreePerCentIsRejectedAtFivePerCent", SignificanceLevel::FivePercent, "5 %", 0.03, 2,
     "   Kritisk værdi:   5.99 (χ²-fordelingen med 2 frihedsgrader, 5 %)",
     "   p-værdi:         0.0300 = 3.00 %",
     "   Teststørrelsen χ² = 7.01 er større end den kritiske værdi 5.99.", true},
    {"ThreePerCentIsRejectedAtTenPerCent", SignificanceLevel::TenPercent, "10 %", 0.03, 2,
     "   Kritisk værdi:   4.61 (χ²-fordelingen med 2 frihedsgrader, 10 %)",
     "   p-værdi:         0.0300 = 3.00 %",
     "   Teststørrelsen χ² = 7.01 er større end den kritiske værdi 4.61.", true},
    {"SevenPerCentIsRejectedAtTenPerCent", SignificanceLevel::TenPercent, "10 %", 0.07, 2,
     "   Kritisk værdi:   4.61 (χ²-fordelingen med 2 frihedsgrader, 10 %)",
     "   p-værdi:         0.0700 = 7.00 %",
     "   Teststørrelsen χ² = 5.32 er større end den kritiske værdi 4.61.", true},
    {"TenPerCentIsKeptAtTenPerCent", SignificanceLevel::TenPercent, "10 %", 0.10, 5,
     "   Kritisk værdi:   9.24 (χ²-fordelingen med 5 frihedsgrader, 10 %)",
     "   p-værdi:         0.1000 = 10.00 %",
     "   Teststørrelsen χ² = 9.24 er ikke større end den kritiske værdi 9.24.", false},
    // Just under 1 %: the p-value and the comparison show the digits that
    // keep them on the rejecting side.
    {"JustBelowOnePerCentShowsItsDigits", SignificanceLevel::OnePercent, "1 %", 0.009996, 2,
     "   Kritisk værdi:   9.210 (χ²-fordelingen med 2 frihedsgrader, 1 %)",
     "   p-værdi:         0.009996 = 0.9996 %",
     "   Teststørrelsen χ² = 9.211 er større end den kritiske værdi 9.210.", true},
};
// clang-format on

class FitInWords : public ::testing::TestWithParam<FitWords> { };

// The decision follows the p-value alone, at the chosen level, which the
// title, the critical value and the conclusion name; it is never told as a
// proof or an invitation to run the series again.
TEST_P(FitInWords, DecisionByThePValue)
{
    const FitWords& c = GetParam();
    TheoryReport r;
    r.HasTheory = r.Valid = true;
    r.Runs = 100;
    r.Exact = ExactDistributionOf(Box(1, 2, 1, 8, false));
    r.Fit.Possible = true;
    r.Fit.Statistic = c.p < 1 ? ChiSquareCritical(c.df, c.p) : 0.0;
    r.Fit.DegreesOfFreedom = c.df;
    r.Fit.PValue = c.p;
    for (int i = 0; i <= c.df; ++i)
        r.Fit.Classes.push_back({i == 0 ? INT_MIN : i, i == c.df ? INT_MAX : i, 20, 20.0});
    SetTestLevel(r, c.level);
    const StringList lines = TheoryFitLines(r);
    const std::string level = c.levelText;
    EXPECT_EQ(lines.front(), " χ²-test på " + level + "-signifikansniveau");
    const auto figures = std::find(lines.begin(), lines.end(), "   Teststørrelse:   χ² = " + FixedText(r.Fit.Statistic, 2));
    ASSERT_NE(figures, lines.end());
    EXPECT_EQ(figures[1], "   Frihedsgrader:   " + std::to_string(c.df + 1) + " grupper - 1 = " + std::to_string(c.df));
    EXPECT_EQ(figures[2], c.criticalLine);
    EXPECT_EQ(figures[3], c.pLine);
    EXPECT_EQ(figures[6], " ");
    const StringList decision =
        c.rejected ? StringList{"   Konklusion: p-værdien er under " + level + ", så nulhypotesen forkastes.", c.comparison,
                                "   Hvis modellen er rigtig, afviger under " + level + " af alle serier så meget."}
                   : StringList{"   Konklusion: p-værdien er mindst " + level + ", så nulhypotesen forkastes ikke.",
                                c.comparison, "   Eksperimenterne strider ikke mod modellen, men de beviser ikke,",
                                "   at den er rigtig."};
    EXPECT_EQ(StringList(figures + 7, lines.end()), decision);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Gentag"), std::string::npos) << line;
        EXPECT_EQ(line.find("passer med"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Theory, FitInWords, ::testing::ValuesIn(FitWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoTestCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    std::vector<int> outcomes;
    StringList after; // the block after its heading
};

std::vector<int> Repeated(int value, int count) { return std::vector<int>(static_cast<size_t>(count), value); }

// clang-format off
const NoTestCase NoTestCases[] = {
    // Model 2 with R = N: the first ball is red every time.
    {"OnePossibleOutcome", 2, 7, 7, 0, true, Repeated(1, 2000),
     {"   Modellen giver altid udfaldet 1, så alle eksperimenter giver 1.",
      "   Der er ingen afvigelser fra modellen at teste, og der laves ingen test."}},
    // 1/4, 1/2, 1/4: two groups need 5 / min(1/4, 3/4) = 20 experiments.
    {"TooFewExperiments", 1, 2, 1, 2, false, {0, 1, 2, 1, 1, 1},
     {"   Nulhypotese: udfaldene følger modellens sandsynligheder.",
      "   En test kræver mindst to grupper, der hver forventes mindst 5 gange.",
      "   Med 6 eksperimenter er der kun 1 gruppe, så der laves ingen test.",
      "   Kør flere eksperimenter: der skal mindst 20 til, før en test er mulig."}},
    // One draw from 9999 red of 10000: a second group needs 50000
    // experiments, more than a series holds.
    {"MoreExperimentsWouldNotHelp", 1, 10000, 9999, 1, false, Repeated(1, 2000),
     {"   Nulhypotese: udfaldene følger modellens sandsynligheder.",
      "   En test kræver mindst to grupper, der hver forventes mindst 5 gange.",
      "   Med 2000 eksperimenter er der kun 1 gruppe, så der laves ingen test.",
      "   Modellen giver udfaldet 1 med sandsynligheden 99.99 %, så selv",
      "   2000 eksperimenter, det største antal i en serie, er for få til en test."}},
    // 200 draws with replacement are made by the normal approximation.
    {"NormalApproximation", 1, 1000, 300, 200, false, {60, 55, 61, 70, 58, 62, 49, 66, 60, 57, 63, 59},
     {"   Her laves ingen test. Ved så mange udtrækninger med tilbagelægning",
      "   trækker programmet ikke kuglerne én ad gangen: det finder antallet af",
      "   røde kugler med en normalfordeling, som ligner binomialfordelingen,",
      "   men ikke helt. Serien kommer altså ikke fra den fordeling, tabellen",
      "   viser, og en test mod den ville tit forkaste, selv om intet er galt."}},
};
// clang-format on

class NoTest : public ::testing::TestWithParam<NoTestCase> { };

// The test block ends the text; each reason for no test is told in words
// and no verdict is given.
TEST_P(NoTest, SaysWhyAndGivesNoVerdict)
{
    const NoTestCase& c = GetParam();
    const Model model = Box(c.model, c.N, c.R, c.n, c.noReplacement, "code");
    const StringList lines = TheoryLines(ReportOf(model, c.outcomes));
    const auto heading = std::find(lines.begin(), lines.end(), " χ²-test på 5 %-signifikansniveau");
    ASSERT_NE(heading, lines.end());
    StringList expected = c.after;
    expected.push_back(" ");
    EXPECT_EQ(StringList(heading + 1, lines.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Theory, NoTest, ::testing::ValuesIn(NoTestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TheoryText, NormalApproximationOnlyWithReplacement)
{
    // The same box and draws without replacement are drawn ball by ball, so
    // a series of them is tested.
    std::vector<int> outcomes;
    for (int i = 0; i < 200; ++i)
        outcomes.push_back(50 + (i * 37) % 21);
    const TheoryReport report = ReportOf(Box(1, 1000, 300, 200, true, "code"), outcomes);
    EXPECT_FALSE(report.Approximated);
    ASSERT_TRUE(report.Fit.Possible);
    const StringList lines = TheoryLines(report);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   Nulhypotese: udfaldene følger modellens sandsynligheder."),
              lines.end());
}

// A series drawn by the normal approximation is said to be so beside its
// event's frequency; the class's own typed results and a series drawn ball
// by ball are not.
TEST(TheoryText, TheEventsFrequencyNamesTheNormalApproximation)
{
    const std::string note = "   Serien er trukket med en normalfordeling, ikke kugle for kugle (se testen).";
    const std::vector<int> outcomes = {60, 55, 61, 70, 58, 62, 49, 66, 60, 57, 63, 59};
    const struct {
        const char* name;
        bool noReplacement, typed, noted;
    } cases[] = {{"drawn by the approximation", false, false, true},
                 {"typed by the class", false, true, false},
                 {"drawn ball by ball", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Series series =
            Series::FromOutcomes(outcomes, c.typed ? SeriesSource::Typed : SeriesSource::Drawn);
        const StringList lines =
            TheoryLines(BuildTheoryReport(Box(1, 1000, 300, 200, c.noReplacement, "code"), series, true));
        const auto event = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind(" Hændelsen \"", 0) == 0; });
        ASSERT_NE(event, lines.end());
        const auto blank = std::find(event, lines.end(), " ");
        EXPECT_EQ(std::find(event, blank, note) != blank, c.noted);
    }
}

TEST(TheoryText, PValues)
{
    EXPECT_EQ(PValueText(0.00005), "under 0.0001");
    EXPECT_EQ(PValueText(0.0001), "0.0001");
    EXPECT_EQ(PValueText(0.67032), "0.6703");
    EXPECT_EQ(PValueText(0.049996), "0.049996");
    EXPECT_EQ(PValueText(0.04999996), "0.04999996");
}

// --------------------------------------------- the test, recomputed

// Q(df / 2, x / 2) by Q(a + 1, y) = Q(a, y) + y^a e^-y / Gamma(a + 1), from
// Q(1/2, y) = erfc(sqrt y) or Q(1, y) = e^-y: no series, no fraction.
long double UpperTail(double chi, int df)
{
    const long double y = chi / 2.0L;
    const long double pi = std::acos(-1.0L);
    long double a = df % 2 == 1 ? 0.5L : 1.0L;
    long double q = df % 2 == 1 ? std::erfc(std::sqrt(y)) : std::exp(-y);
    long double term = df % 2 == 1 ? std::sqrt(y) * std::exp(-y) / (std::sqrt(pi) / 2) : y * std::exp(-y);
    for (; a < df / 2.0L; a += 1) {
        q += term;
        term *= y / (a + 1);
    }
    return q;
}

// P(lo <= X <= hi) of the tested models by their textbook formulas.
double BinomialBetween(int n, double p, int lo, int hi)
{
    double sum = 0;
    for (int k = std::max(lo, 0); k <= std::min(hi, n); ++k)
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                        (n - k) * std::log1p(-p));
    return sum;
}
double GeometricBetween(double p, int lo, int hi)
{
    const double q = 1 - p;
    lo = std::max(lo, 1);
    return std::pow(q, lo - 1) - (hi == INT_MAX ? 0.0 : std::pow(q, hi));
}

struct RecomputedCase {
    const char* name;
    Model drawn;  // the series comes from this model
    Model tested; // and is tested against this one
    int runs;
    bool rejected;
};

// clang-format off
const RecomputedCase RecomputedCases[] = {
    {"BinomialClearFit", Box(1, 100, 30, 20, false), Box(1, 100, 30, 20, false), 2000, false},
    {"BinomialClearMisfit", Box(1, 100, 40, 20, false), Box(1, 100, 30, 20, false), 2000, true},
    {"GeometricClearFit", Box(2, 10, 3, 0, false), Box(2, 10, 3, 0, false), 300, false},
    {"GeometricClearMisfit", Box(2, 10, 4, 0, false), Box(2, 10, 3, 0, false), 300, true},
};
// clang-format on

class TestBlock : public ::testing::TestWithParam<RecomputedCase> { };

// The groups' table read back as a pupil reads it: every group's outcomes,
// observed and expected counts recomputed from the series and the textbook
// formula, each group expected at least 5 times, the total equal to the
// statistic, and the p-value and the decision from an independent tail.
TEST_P(TestBlock, RecomputedFromTheTableAsPrinted)
{
    const RecomputedCase& c = GetParam();
    Generator generator(4242u);
    std::vector<int> outcomes;
    for (int i = 0; i < c.runs; ++i)
        outcomes.push_back(ModelNumber(c.drawn.Kind) == 1 ? ExperimentModel1(c.drawn, generator)
                                               : ExperimentModel2(c.drawn, generator));
    const TheoryReport report = ReportOf(c.tested, outcomes);
    ASSERT_TRUE(report.Fit.Possible);
    const StringList lines = TheoryLines(report);

    const double p = static_cast<double>(c.tested.RedCount) / c.tested.BallCount;
    auto between = [&](int lo, int hi) {
        return ModelNumber(c.tested.Kind) == 1 ? BinomialBetween(c.tested.DrawCount, p, lo, hi) : GeometricBetween(p, lo, hi);
    };
    auto header = std::find(lines.begin(), lines.end(), "       Udfald   Observeret    Forventet   (O - F)²/F");
    ASSERT_NE(header, lines.end());
    int groups = 0, next = ModelNumber(c.tested.Kind) == 1 ? 0 : 1, observedTotal = 0;
    long double chi = 0;
    auto line = header + 3;
    for (; line != lines.end() && line->find("I alt") == std::string::npos; ++line) {
        if (*line == " ")
            continue;
        std::istringstream row(*line);
        std::vector<std::string> words{std::istream_iterator<std::string>(row), {}};
        ASSERT_GE(words.size(), 4u) << *line;
        const int observed = std::stoi(words[words.size() - 3]);
        const double expectedShown = std::stod(words[words.size() - 2]);
        const double termShown = std::stod(words.back());
        int lo = 0, hi = 0;
        if (words[0] == "mindst") {
            lo = std::stoi(words[1]);
            hi = INT_MAX;
        } else {
            const size_t dash = words[0].find('-');
            lo = std::stoi(words[0].substr(0, dash));
            hi = dash == std::string::npos ? lo : std::stoi(words[0].substr(dash + 1));
        }
        EXPECT_EQ(lo, next) << *line;
        next = hi == INT_MAX ? INT_MAX : hi + 1;
        const int o = static_cast<int>(
            std::count_if(outcomes.begin(), outcomes.end(), [&](int x) { return x >= lo && x <= hi; }));
        const double f = c.runs * between(lo, hi);
        EXPECT_EQ(observed, o) << *line;
        EXPECT_NEAR(expectedShown, f, 0.005 + 1e-9) << *line;
        EXPECT_GE(f, 5 - 1e-9) << *line;
        EXPECT_NEAR(termShown, (o - f) * (o - f) / f, 0.005 + 1e-9) << *line;
        chi += (o - f) * (o - f) / f;
        observedTotal += o;
        ++groups;
    }
    ASSERT_NE(line, lines.end());
    // Every outcome is in a group: the last reaches the largest outcome.
    EXPECT_EQ(next, ModelNumber(c.tested.Kind) == 1 ? c.tested.DrawCount + 1 : INT_MAX);
    EXPECT_EQ(observedTotal, c.runs);
    EXPECT_EQ(static_cast<int>(report.Fit.Classes.size()), groups);
    EXPECT_NEAR(report.Fit.Statistic, static_cast<double>(chi), 1e-9 * static_cast<double>(chi));
    std::istringstream total(*line);
    std::vector<std::string> words{std::istream_iterator<std::string>(total), {}};
    EXPECT_NEAR(std::stod(words.back()), static_cast<double>(chi), 0.005 + 1e-9);

    const double tail = static_cast<double>(UpperTail(static_cast<double>(chi), groups - 1));
    EXPECT_NEAR(report.Fit.PValue, tail, 1e-10 + 1e-9 * tail);
    const std::string freedom =
        "   Frihedsgrader:   " + std::to_string(groups) + " grupper - 1 = " + std::to_string(groups - 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), freedom), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   p-værdi:         " + PValueText(tail) + " = " +
                            (tail < 0.0001 ? std::string("under 0.01") : [&] {
                                char percent[32];
                                std::snprintf(percent, sizeof percent, "%.2f", tail * 100);
                                return std::string(percent);
                            }()) + " %"),
              lines.end());
    EXPECT_EQ(tail < 0.05, c.rejected) << tail;
    const std::string decision = c.rejected
        ? "   Konklusion: p-værdien er under 5 %, så nulhypotesen forkastes."
        : "   Konklusion: p-værdien er mindst 5 %, så nulhypotesen forkastes ikke.";
    EXPECT_NE(std::find(lines.begin(), lines.end(), decision), lines.end());

    // At every level the critical value as shown has the level as its upper
    // tail within its last digit, and the decision is the tail's.
    const struct {
        SignificanceLevel level;
        double share;
        const char* text;
    } levels[] = {{SignificanceLevel::OnePercent, 0.01, "1 %"},
                  {SignificanceLevel::FivePercent, 0.05, "5 %"},
                  {SignificanceLevel::TenPercent, 0.10, "10 %"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.text);
        TheoryReport atLevel = report;
        SetTestLevel(atLevel, l.level);
        const StringList shown = TheoryLines(atLevel);
        const std::string prefix = "   Kritisk værdi:   ";
        const auto critical = std::find_if(shown.begin(), shown.end(),
                                           [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
        ASSERT_NE(critical, shown.end());
        const std::string number = critical->substr(prefix.size(), critical->find(' ', prefix.size()) - prefix.size());
        const int decimals = static_cast<int>(number.size() - number.find('.') - 1);
        const double half = 0.5 * std::pow(10.0, -decimals);
        EXPECT_GT(UpperTail(std::stod(number) - half, groups - 1), l.share) << *critical;
        EXPECT_LT(UpperTail(std::stod(number) + half, groups - 1), l.share) << *critical;
        EXPECT_NE(critical->find(std::to_string(groups - 1) + " frihedsgrad"), std::string::npos) << *critical;
        EXPECT_NE(critical->find(std::string(", ") + l.text + ")"), std::string::npos) << *critical;
        const std::string verdict = tail < l.share
            ? std::string("   Konklusion: p-værdien er under ") + l.text + ", så nulhypotesen forkastes."
            : std::string("   Konklusion: p-værdien er mindst ") + l.text + ", så nulhypotesen forkastes ikke.";
        EXPECT_NE(std::find(shown.begin(), shown.end(), verdict), shown.end());
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(" χ²-test på ") + l.text + "-signifikansniveau"),
                  shown.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Theory, TestBlock, ::testing::ValuesIn(RecomputedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any experiment the window teaches the theory alone. Model 3 on ten
// balls with two red ones: the last red ball comes at draw k with chance
// (k - 1) / 45, mean 330 / 45 and variance 2640 / 45 - (330 / 45)^2.
TEST(TheoryText, WithoutASeriesTheDistributionAlone)
{
    const TheoryReport report = TheoryAlone(Box(3, 10, 2, 0, true, "Zorvel3(10,2,nej)"));
    EXPECT_FALSE(report.Valid);
    EXPECT_TRUE(report.HasTheory);
    EXPECT_EQ(TheoryLines(report),
              (StringList{" Zorvel-Model Zorvel3(10,2,nej)",
                          " ",
                          "   Der er ikke kørt nogen eksperimenter i serien endnu.",
                          "   Her er teorien alene: modellens eksakte sandsynligheder.",
                          " ",
                          "Antal udtagne    Teoretisk",
                          "       kugler          i %",
                          " ",
                          "            2         2.22",
                          "            3         4.44",
                          "            4         6.67",
                          "            5         8.89",
                          "            6        11.11",
                          " ",
                          "            7        13.33",
                          "            8        15.56",
                          "            9        17.78",
                          "           10        20.00",
                          " ",
                          "        I alt       100.00",
                          " ",
                          "                         Teoretisk",
                          "   Middelværdi:               7.33",
                          "   Standardafvigelse:         2.21",
                          " ",
                          // The median 8: P(X <= 8) = C(8, 2) / 45 = 28 / 45.
                          " Hændelsen \"højst 8\"",
                          "   Eksakt sandsynlighed:               62.22 %",
                          " "}));
}

// A model whose distribution is not defined has nothing to show.
TEST(TheoryText, NoModelNoTable)
{
    const TheoryReport report = TheoryAlone(Box(3, 10, 20, 0, true, "Zorvel3(10,20,nej)"));
    EXPECT_FALSE(report.HasTheory);
    EXPECT_EQ(
        TheoryLines(report),
        (StringList{" Zorvel-Model Zorvel3(10,20,nej)", " ", "   Der er ingen serie at sammenligne med teorien.", " "}));
}

TEST(TheoryText, CopyAndMemoLines)
{
    const StringList lines = {" a", " b"};
    EXPECT_EQ(TheoryMemoLines(lines), (StringList{" ", " a", " b"}));
    EXPECT_EQ(TheoryCopyLines("Klasse 2b", lines), (StringList{" ", "Klasse 2b", " ", " a", " b"}));
    EXPECT_EQ(TheoryCopyLines(" ", lines), (StringList{" ", " a", " b"}));
}

// ---------------------------------------------------------------- report

struct GroupingCase {
    const char* name;
    Model model;
    std::vector<int> outcomes;
};

std::vector<int> Range(int lo, int hi, int step = 1)
{
    std::vector<int> v;
    for (int x = lo; x <= hi; x += step)
        v.push_back(x);
    return v;
}

// 500 first reds of 2 among 10, with replacement, as a series of that size
// falls out: Floor(100 * 0.8^(k - 1)) of each k, the rest as 1s. The
// largest is 21, so the bar chart takes classes of 2 (21 values over at
// most 14 bars), while the theory runs on to its 99.95 % fractile 34.
std::vector<int> FiveHundredFirstReds()
{
    std::vector<int> v;
    for (int k = 2; k <= 25; ++k)
        v.insert(v.end(), static_cast<size_t>(std::floor(100 * std::pow(0.8, k - 1))), k);
    v.insert(v.end(), 500 - v.size(), 1);
    return v;
}

const Model LastOfFive = Box(3, 10000, 5, 0, true, "code");
const Model FirstRedOfFive = Box(2, 10, 2, 0, false, "Zorvel2(10,2,ja)");

// clang-format off
const GroupingCase GroupingCases[] = {
    {"OneValue", LastOfFive, {7, 7, 7}},
    {"ThreeToForty", LastOfFive, Range(3, 40)},
    {"WithGaps", LastOfFive, {0, 0, 5, 29, 29, 29, 13}},
    {"ZeroToOneHundredFifty", LastOfFive, Range(0, 150, 3)},
    {"AboveTenThousand", LastOfFive, {1, 500, 10001, 9000, 2500}},
    {"FiveHundredFirstReds", FirstRedOfFive, FiveHundredFirstReds()},
};
// clang-format on

class ClassesOfTheBarChart : public ::testing::TestWithParam<GroupingCase> { };

// The chance of each class from the model's own distribution, summed here.
double ChanceBetween(const ExactDistribution& d, int low, int high)
{
    double sum = 0;
    for (int k = std::max(low, d.First); k <= std::min(high, d.Last()); ++k)
        sum += d.P(k);
    return sum;
}

// The table's rows and the chart's bars are the main bar chart's classes,
// so the counts can be read against the overview and the bar chart; what
// the theory has beyond them stands in the rows "under" and "over".
TEST_P(ClassesOfTheBarChart, SameClassesAsTheMainBarChart)
{
    const GroupingCase& c = GetParam();
    const BarChartLayout bars = GroupBarClasses(Series::FromOutcomes(c.outcomes));
    const TheoryReport report = ReportOf(c.model, c.outcomes);
    ASSERT_TRUE(report.Valid);
    ASSERT_EQ(report.Classes.size(), bars.Classes.size());
    EXPECT_EQ(report.ClassWidth, bars.ClassWidth);
    const ExactDistribution& d = report.Exact;
    double total = report.ExactBelow + report.ExactAbove;
    for (size_t i = 0; i < bars.Classes.size(); ++i) {
        const TheoryClass& row = report.Classes[i];
        EXPECT_EQ(row.Low, bars.Classes[i].Low) << i;
        EXPECT_EQ(row.High, row.Low + bars.ClassWidth - 1) << i;
        EXPECT_EQ(row.Count, bars.Classes[i].Count) << i;
        EXPECT_NEAR(row.Exact, ChanceBetween(d, row.Low, row.High), 1e-12) << i;
        total += row.Exact;
    }
    EXPECT_NEAR(report.ExactBelow, ChanceBetween(d, INT_MIN, report.Classes.front().Low - 1), 1e-12);
    EXPECT_EQ(report.HasBelow, d.SupportLow < report.Classes.front().Low);
    EXPECT_EQ(report.HasAbove, d.Unbounded || d.SupportHigh > report.Classes.back().High);
    EXPECT_NEAR(total, 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Theory, ClassesOfTheBarChart, ::testing::ValuesIn(GroupingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 20 of 100 balls with 30 red, without replacement: C(30, k) C(70, 20 - k) /
// C(100, 20).
double Hypergeometric(int k)
{
    auto lc = [](int n, int r) { return std::lgamma(n + 1.0) - std::lgamma(r + 1.0) - std::lgamma(n - r + 1.0); };
    return std::exp(lc(30, k) + lc(70, 20 - k) - lc(100, 20));
}

// After 5 experiments the rows are the bar chart's, 2 to 7 one by one with
// a 0 where nobody came; the rest of the theory stands in the rows "under 2"
// and "over 7", which the test keeps as rows of their own.
TEST(TheoryReport, AfterFiveExperimentsTheRowsOfTheBarChartAndTheRestUnderAndOver)
{
    const std::vector<int> outcomes = {2, 5, 7, 6, 4};
    const TheoryReport report = ReportOf(Box(1, 100, 30, 20, true, "Zorvel1(100,30,20,nej)"), outcomes);
    ASSERT_TRUE(report.Valid);
    ASSERT_EQ(report.ClassWidth, 1);
    ASSERT_EQ(report.Classes.front().Low, 2);
    ASSERT_EQ(report.Classes.back().High, 7);

    double below = 0, above = 0;
    for (int k = 0; k <= 20; ++k) {
        if (k < 2)
            below += Hypergeometric(k);
        else if (k > 7)
            above += Hypergeometric(k);
    }
    EXPECT_NEAR(report.ExactBelow, below, 1e-12);
    EXPECT_NEAR(report.ExactAbove, above, 1e-12);

    const StringList lines = TheoryLines(report);
    auto hasRow = [&](const std::string& label, int count, double exact) {
        char row[80];
        std::snprintf(row, sizeof row, "%13s%15d%13.2f%13.2f", label.c_str(), count, count * 20.0, exact * 100);
        return std::find(lines.begin(), lines.end(), row) != lines.end();
    };
    EXPECT_TRUE(hasRow("under 2", 0, below));
    EXPECT_TRUE(hasRow("over 7", 0, above));
    for (const TheoryClass& c : report.Classes) {
        const int count = static_cast<int>(std::count(outcomes.begin(), outcomes.end(), c.Low));
        EXPECT_EQ(c.Count, count) << c.Low;
        EXPECT_NEAR(c.Exact, Hypergeometric(c.Low), 1e-12) << c.Low;
        EXPECT_TRUE(hasRow(std::to_string(c.Low), count, Hypergeometric(c.Low))) << c.Low;
    }
    // Five experiments expect no row 5 times: one group, no test.
    ASSERT_EQ(report.Fit.Classes.size(), 1u);
    EXPECT_FALSE(report.Fit.Possible);
}

// ------------------------------------------------------------ five numbers

// Ten outcomes 1 1 2 3 3 3 5 8 8 9. Ranks by the statistics window's rule
// Round(n p / 100 + 0.499999): 3 for 25 %, 5 for 50 %, 8 for 75 %.
TEST(FiveNumbers, OfASmallSeriesByTheStatisticsWindowsRanks)
{
    const Series series = Series::FromOutcomes({8, 3, 1, 9, 3, 5, 1, 8, 2, 3});
    const TheoryReport report = BuildTheoryReport(Box(2, 20, 2, 0, true, "code"), series, true);
    const FiveNumbers& f = report.SeriesBox;
    EXPECT_EQ((std::vector<int>{f.Min, f.Q1, f.Median, f.Q3, f.Max}), (std::vector<int>{1, 2, 3, 8, 9}));
    EXPECT_FALSE(f.Fractiles);
    // The statistics window reads the same three from the series' table.
    EXPECT_EQ(f.Q1, series.Value(FractileSlot(series, FractileRank(10, 25))));
    EXPECT_EQ(f.Median, series.Value(FractileSlot(series, FractileRank(10, 50))));
    EXPECT_EQ(f.Q3, series.Value(FractileSlot(series, FractileRank(10, 75))));
}

struct ExactFiveCase {
    const char* name;
    Model model;
    std::vector<int> five;
};

// The ends are the 1 % and 99 % fractiles, whether the model has a largest
// outcome or not.
// clang-format off
const ExactFiveCase ExactFiveCases[] = {
    // 1/4, 1/2, 1/4: P(X <= 0) = 1/4 exactly, P(X <= 1) = 3/4 exactly.
    {"TwoDraws", Box(1, 2, 1, 2, false), {0, 0, 1, 1, 2}},
    // The last red of 2 among 10: P(X <= k) = C(k, 2) / 45 reaches 1/4 at
    // 6 (15), 1/2 at 8 (28), 3/4 at 9 (36) and 99 % only at 10.
    {"LastOfTwoRed", Box(3, 10, 2, 0, true), {2, 6, 8, 9, 10}},
    // The first red of 2 among 20: P(X > k) = (20 - k) (19 - k) / 380 is
    // 0.9 at 1 and first below 1 % at 18 (2 / 380).
    {"FirstRedOfTwentyWithoutReplacement", Box(2, 20, 2, 0, true), {1, 3, 6, 10, 18}},
    // Geometric 1/2: P(X <= k) = 1 - 2^-k is 1/2 at 1 and 3/4 at 2 exactly;
    // 0.99 is first reached at 7.
    {"FirstRedOfTwo", Box(2, 2, 1, 0, false), {1, 1, 1, 2, 7}},
};
// clang-format on

class ExactFive : public ::testing::TestWithParam<ExactFiveCase> { };

TEST_P(ExactFive, SmallestKWithTheShareBelowIt)
{
    const ExactFiveCase& c = GetParam();
    const FiveNumbers f = ExactFiveNumbers(ExactDistributionOf(c.model));
    EXPECT_EQ((std::vector<int>{f.Min, f.Q1, f.Median, f.Q3, f.Max}), c.five);
    EXPECT_TRUE(f.Fractiles);
}

INSTANTIATE_TEST_SUITE_P(Theory, ExactFive, ::testing::ValuesIn(ExactFiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any experiment the report still has the exact distribution's box.
TEST(FiveNumbers, TheTheoryAloneHasItsBox)
{
    const TheoryReport report = TheoryAlone(Box(3, 10, 2, 0, true, "code"));
    ASSERT_FALSE(report.Valid);
    EXPECT_EQ(report.ExactBox.Q1, 6);
    EXPECT_EQ(report.ExactBox.Max, 10);
}

// The series belongs to the report only while the lesson shows one of its
// model: a model choice, a new run's start and a trial take it away.
TEST(TheoryReport, HoldsTheSeriesOnlyWhileThereIsOne)
{
    const Model model = Box(2, 20, 4, 0, true, "Zorvel2(20,4,nej)");
    const struct {
        const char* name;
        std::function<void(Lesson&)> change;
    } cases[] = {
        {"model confirmed", [&](Lesson& lesson) { lesson.ChooseModel(model); }},
        {"new run emptied", [](Lesson& lesson) { lesson.EmptySeries(); }},
        {"trial run", [&](Lesson& lesson) { lesson.ShowTrial(RunTrial(model, lesson.RandomSource())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson(Generator(20261215u));
        lesson.ChooseModel(model);
        lesson.EditSeries() = Series::FromOutcomes({1, 3, 2, 7, 1});
        lesson.SetHasSeries(true);
        auto reportOfLesson = [&] {
            return BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries());
        };
        ASSERT_TRUE(reportOfLesson().Valid);
        c.change(lesson);
        const TheoryReport report = reportOfLesson();
        EXPECT_FALSE(report.Valid);
        EXPECT_TRUE(report.HasTheory);
        EXPECT_EQ(report.Runs, 0);
        for (const TheoryClass& cl : report.Classes)
            EXPECT_EQ(cl.Count, 0);
    }
}

TEST(TheoryReport, RunningMeansAndObservedMoments)
{
    const TheoryReport report = ReportOf(Box(2, 20, 4, 0, true, "code"), {4, 2, 6, 4});
    EXPECT_EQ(RunningMeans(report), (std::vector<double>{4, 3, 4, 4}));
    EXPECT_DOUBLE_EQ(report.ObservedMean, 4);
    EXPECT_DOUBLE_EQ(report.ObservedStandardDeviation, std::sqrt(2.0));
}

// A series is at most as long as a run can make it; a longer one (a file
// could hold it) is no series for the table, and the theory is shown alone.
TEST(TheoryReport, ASeriesLongerThanARunIsNoSeries)
{
    const Model model = Box(2, 20, 4, 0, true, "code");
    EXPECT_TRUE(ReportOf(model, Repeated(3, MaxRuns)).Valid);
    const TheoryReport tooLong = ReportOf(model, Repeated(3, MaxRuns + 1));
    EXPECT_FALSE(tooLong.Valid);
    EXPECT_TRUE(tooLong.HasTheory);
}

} // namespace
