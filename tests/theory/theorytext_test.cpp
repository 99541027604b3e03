// The report and the text of the "Teori" window: the classes are the bar
// chart's, the report follows the shared state, and the text of two fixed
// series is checked to the character against values worked out by hand.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "presentation/barchart.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/runcontrol.h"
#include "simulation/trial.h"
#include "theory/theorytext.h"
#include "series_builder.h"

namespace {

void SetModel(int model, int N, int R, int n, bool noReplacement, const std::string& code)
{
    ModelNo = model;
    BallCount = N;
    RedCount = R;
    DrawCount = n;
    NoReplacement = noReplacement;
    ModelCode = code;
}

// Two draws from 1 red of 2, with replacement: 1/4, 1/2, 1/4. Four 0s,
// twelve 1s and four 2s: mean 1, deviation sqrt(8 / 20).
const std::vector<int> TwoDraws = {1, 0, 2, 1, 1, 0, 1, 2, 1, 1, 0, 1, 1, 2, 1, 1, 0, 1, 2, 1};

// The first red of 1 in 2, with replacement: 1/2, 1/4, 1/8, ... Twelve 2s
// and eight 3s: mean 2.4, deviation sqrt(0.24).
const std::vector<int> FirstRed = {2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 3, 2, 3};

class TheoryText : public ::testing::Test {
protected:
    void SetUp() override { InitSharedState(); }
};

TEST_F(TheoryText, TwoDrawsToTheCharacter)
{
    SetModel(1, 2, 1, 2, false, "Zorvel1(2,1,2,ja)");
    MakeSeries(TwoDraws);
    const TheoryReport report = BuildTheoryReport();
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
        " Passer eksperimenterne med teorien?",
        // (4-5)^2/5 + (12-10)^2/10 + (4-5)^2/5 = 0.8; P = e^-0.4 = 0.67032.
        "   Chi-i-anden-test: testværdi 0.80, 2 frihedsgrader, p-værdi 0.6703.",
        "   Udfaldene er samlet i 3 grupper, så hver gruppe ventes mindst 5 gange.",
        "   p-værdien er chancen for mindst så store afvigelser, hvis teorien holder.",
        "   Her er p-værdien stor: så store afvigelser giver tilfældet tit.",
        "   Eksperimenterne passer med teorien.",
        " ",
    };
    // clang-format on
    EXPECT_EQ(TheoryLines(report), expected);
}

TEST_F(TheoryText, OutcomesBelowAndAboveTheSeriesGetRowsOfTheirOwn)
{
    SetModel(2, 2, 1, 0, false, "Zorvel2(2,1,ja)");
    MakeSeries(FirstRed);
    const TheoryReport report = BuildTheoryReport();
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
        " Passer eksperimenterne med teorien?",
        // Classes 1, 2 and 3 up, expected 10, 5 and 5: 10 + 9.8 + 1.8.
        "   Chi-i-anden-test: testværdi 21.60, 2 frihedsgrader, p-værdi under 0.0001.",
        "   Udfaldene er samlet i 3 grupper, så hver gruppe ventes mindst 5 gange.",
        "   p-værdien er chancen for mindst så store afvigelser, hvis teorien holder.",
        "   Her er p-værdien meget lille: under 0.1 % af alle serier afviger så",
        "   meget, hvis teorien holder. Eksperimenterne passer ikke med teorien.",
        " ",
    };
    // clang-format on
    EXPECT_EQ(TheoryLines(report), expected);
}

struct FitWords {
    const char* name;
    double p;
    int df;
    StringList verdict; // the lines after the explanation of the p-value
    const char* testLine;
};

// clang-format off
const FitWords FitWordCases[] = {
    {"FivePerCentFits", 0.05, 3,
     {"   Her er p-værdien stor: så store afvigelser giver tilfældet tit.",
      "   Eksperimenterne passer med teorien."},
     "   Chi-i-anden-test: testværdi 7.00, 3 frihedsgrader, p-værdi 0.0500."},
    {"JustBelowFivePerCentMayBeChance", 0.0449, 1,
     {"   Her er p-værdien lille: kun 4.5 % af alle serier afviger så meget,",
      "   hvis teorien holder. Det kan være et tilfælde: prøv Gentag og se efter."},
     "   Chi-i-anden-test: testværdi 7.00, 1 frihedsgrad, p-værdi 0.0449."},
    {"OneInAThousandMayBeChance", 0.001, 4,
     {"   Her er p-værdien lille: kun 0.1 % af alle serier afviger så meget,",
      "   hvis teorien holder. Det kan være et tilfælde: prøv Gentag og se efter."},
     "   Chi-i-anden-test: testværdi 7.00, 4 frihedsgrader, p-værdi 0.0010."},
    {"BelowOneInAThousandDoesNotFit", 0.00099, 4,
     {"   Her er p-værdien meget lille: under 0.1 % af alle serier afviger så",
      "   meget, hvis teorien holder. Eksperimenterne passer ikke med teorien."},
     "   Chi-i-anden-test: testværdi 7.00, 4 frihedsgrader, p-værdi 0.0010."},
};
// clang-format on

class FitInWords : public ::testing::TestWithParam<FitWords> { };

TEST_P(FitInWords, VerdictByThePValue)
{
    const FitWords& c = GetParam();
    ChiSquareFit fit;
    fit.Possible = true;
    fit.Statistic = 7;
    fit.DegreesOfFreedom = c.df;
    fit.Classes.resize(static_cast<size_t>(c.df + 1));
    fit.PValue = c.p;
    const StringList lines = TheoryFitLines(fit);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], c.testLine);
    EXPECT_EQ(lines[2],
              "   Udfaldene er samlet i " + std::to_string(c.df + 1) +
                  " grupper, så hver gruppe ventes mindst 5 gange.");
    EXPECT_EQ(StringList(lines.begin() + 4, lines.end()), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Theory, FitInWords, ::testing::ValuesIn(FitWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TheoryText, TooFewExperimentsForATest)
{
    SetModel(1, 2, 1, 2, false, "Zorvel1(2,1,2,ja)");
    MakeSeries({0, 1, 2, 1, 1, 1});
    const TheoryReport report = BuildTheoryReport();
    const StringList lines = TheoryLines(report);
    const StringList tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail,
              (StringList{" Passer eksperimenterne med teorien?",
                          "   Der er for få eksperimenter til en test. Testen kræver mindst to",
                          "   grupper af udfald, som hver ventes mindst 5 gange. Kør flere eksperimenter.", " "}));
    EXPECT_EQ(PValueText(0.00005), "under 0.0001");
    EXPECT_EQ(PValueText(0.0001), "0.0001");
}

// Before any experiment the window teaches the theory alone. Model 3 on ten
// balls with two red ones: the last red ball comes at draw k with chance
// (k - 1) / 45, mean 330 / 45 and variance 2640 / 45 - (330 / 45)^2.
TEST_F(TheoryText, WithoutASeriesTheDistributionAlone)
{
    SetModel(3, 10, 2, 0, true, "Zorvel3(10,2,nej)");
    const TheoryReport report = BuildTheoryReport();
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
                          " "}));
}

// A model whose distribution is not defined has nothing to show.
TEST_F(TheoryText, NoModelNoTable)
{
    SetModel(3, 10, 20, 0, true, "Zorvel3(10,20,nej)");
    const TheoryReport report = BuildTheoryReport();
    EXPECT_FALSE(report.HasTheory);
    EXPECT_EQ(
        TheoryLines(report),
        (StringList{" Zorvel-Model Zorvel3(10,20,nej)", " ", "   Der er ingen serie at sammenligne med teorien.", " "}));
}

TEST_F(TheoryText, TheNormalApproximationIsPointedOut)
{
    // 200 draws with replacement from 300 red of 1000 are made by the
    // normal approximation; the same without replacement ball by ball.
    for (bool noReplacement : {false, true}) {
        SetModel(1, 1000, 300, 200, noReplacement, "code");
        MakeSeries({60, 55, 61, 70, 58, 62});
        const StringList lines = TheoryLines(BuildTheoryReport());
        const bool noted =
            lines[lines.size() - 4] == " Bemærk: Ved så mange udtrækninger med tilbagelægning finder programmet";
        EXPECT_EQ(noted, !noReplacement);
    }
}

TEST_F(TheoryText, CopyAndMemoLines)
{
    const StringList lines = {" a", " b"};
    EXPECT_EQ(TheoryMemoLines(lines), (StringList{" ", " a", " b"}));
    EXPECT_EQ(TheoryCopyLines("Klasse 2b", lines), (StringList{" ", "Klasse 2b", " ", " a", " b"}));
    EXPECT_EQ(TheoryCopyLines(" ", lines), (StringList{" ", " a", " b"}));
}

// ---------------------------------------------------------------- report

struct GroupingCase {
    const char* name;
    std::vector<int> outcomes;
};

std::vector<int> Range(int lo, int hi, int step = 1)
{
    std::vector<int> v;
    for (int x = lo; x <= hi; x += step)
        v.push_back(x);
    return v;
}

// clang-format off
const GroupingCase GroupingCases[] = {
    {"OneValue", {7, 7, 7}},
    {"ThreeToForty", Range(3, 40)},
    {"WithGaps", {0, 0, 5, 29, 29, 29, 13}},
    {"ZeroToOneHundredFifty", Range(0, 150, 3)},
    {"AboveTenThousand", {1, 500, 10001, 9000, 2500}},
};
// clang-format on

class ClassesOfTheBarChart : public ::testing::TestWithParam<GroupingCase> { };

// The bar chart's own grouping on the same table, as the reference.
TEST_P(ClassesOfTheBarChart, SameWidthLowsAndCounts)
{
    InitSharedState();
    SetModel(3, 10000, 5, 0, true, "code");
    MakeSeries(GetParam().outcomes);
    const TheoryReport report = BuildTheoryReport();
    ASSERT_TRUE(report.Valid);
    GroupBarClasses();
    ASSERT_EQ(static_cast<int>(report.Classes.size()), BarClassCount);
    EXPECT_EQ(report.ClassWidth, BarClassWidth);
    int total = 0;
    for (int i = 1; i <= BarClassCount; ++i) {
        const TheoryClass& c = report.Classes[static_cast<size_t>(i - 1)];
        EXPECT_EQ(c.Low, BarLows[i]);
        EXPECT_EQ(c.High, BarLows[i] + BarClassWidth - 1);
        EXPECT_EQ(c.Count, BarCounts[i]);
        EXPECT_NEAR(c.Exact, report.Exact.Between(c.Low, c.High), 1e-15);
        total += c.Count;
    }
    EXPECT_EQ(total, RunsDone);
}

INSTANTIATE_TEST_SUITE_P(Theory, ClassesOfTheBarChart, ::testing::ValuesIn(GroupingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The series belongs to the report only while the tables hold one of the
// current model: a model choice, a new run's reset and a trial take it away.
TEST(TheoryReport, HoldsTheSeriesOnlyWhileThereIsOne)
{
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"model confirmed", [] { ConfirmModel(); }},
        {"new run emptied", [] { NoViews views; ResetSeries(views); }},
        {"trial run", [] { MakeTrialModel2({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitSharedState();
        SetModel(2, 20, 4, 0, true, "Zorvel2(20,4,nej)");
        MakeSeries({1, 3, 2, 7, 1});
        ASSERT_TRUE(BuildTheoryReport().Valid);
        c.change();
        const TheoryReport report = BuildTheoryReport();
        EXPECT_FALSE(report.Valid);
        EXPECT_TRUE(report.HasTheory);
        EXPECT_EQ(report.Runs, 0);
        for (const TheoryClass& cl : report.Classes)
            EXPECT_EQ(cl.Count, 0);
    }
}

TEST(TheoryReport, RunningMeansAndObservedMoments)
{
    InitSharedState();
    SetModel(2, 20, 4, 0, true, "code");
    MakeSeries({4, 2, 6, 4});
    const TheoryReport report = BuildTheoryReport();
    EXPECT_EQ(RunningMeans(report), (std::vector<double>{4, 3, 4, 4}));
    EXPECT_DOUBLE_EQ(report.ObservedMean, 4);
    EXPECT_DOUBLE_EQ(report.ObservedStandardDeviation, std::sqrt(2.0));
}

TEST(TheoryReport, AnUnfinishedSeriesIsNoSeries)
{
    InitSharedState();
    SetModel(2, 20, 4, 0, true, "code");
    MakeSeries({4, 2, 6, 4});
    // A batch cancelled before its counts were made: counts short of RunsDone.
    RunsDone = 6;
    EXPECT_FALSE(BuildTheoryReport().Valid);
}

} // namespace
