// The coverage texts from runs made by hand: the sentence under the
// intervals, the exact coverage in per cent, the plain sentences for p = 0
// and 1, how the series are drawn, and the printed and copied lines.
#include <gtest/gtest.h>

#include <string>

#include "coverage/coveragetext.h"

namespace {

CoverageSeries OneSeries(int count, double share, int lower, int upper, bool holds)
{
    CoverageSeries s;
    s.Count = count;
    s.Share = share;
    s.Interval = { lower, upper };
    s.HoldsP = holds;
    return s;
}

// Two series of 20 experiments of "højst 6", the second one missing p.
CoverageRun TwoSeries()
{
    CoverageRun run;
    run.Outcome = CoverageOutcome::Drawn;
    run.Event = { CoverageEventKind::AtMost, 6 };
    run.Model.Code = "Zorvel1(100,30,20,nej)";
    run.Experiments = 20;
    run.SeriesRequested = 2;
    run.P = 0.60812345;
    run.Coverage = 0.9573449;
    run.Series = { OneSeries(13, 0.65, 4078, 8461, true), OneSeries(5, 0.25, 866, 4910, false) };
    run.Holding = 1;
    return run;
}

struct SentenceCase {
    const char* name;
    int holding, drawn;
    double p;
    const char* sentence;
};

// The count of the series drawn, not of those asked for; p rounded half away
// from zero to 4 decimals; one series is one "interval".
const SentenceCase kSentences[] = {
    { "typical", 96, 100, 0.341249, "96 af 100 intervaller indeholder den sande sandsynlighed 0.3412" },
    { "p_rounded_up", 37, 37, 0.34125, "37 af 37 intervaller indeholder den sande sandsynlighed 0.3413" },
    { "one_series", 0, 1, 0.5, "0 af 1 interval indeholder den sande sandsynlighed 0.5000" },
    { "tiny_p", 1000, 1000, 0.00004, "1000 af 1000 intervaller indeholder den sande sandsynlighed 0.0000" },
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class CoverageSentenceRow : public ::testing::TestWithParam<SentenceCase> { };

TEST_P(CoverageSentenceRow, CountsTheSeriesDrawn)
{
    const SentenceCase& c = GetParam();
    CoverageRun run;
    run.Outcome = CoverageOutcome::Drawn;
    run.SeriesRequested = 1000;
    run.Series.resize(static_cast<size_t>(c.drawn));
    run.Holding = c.holding;
    run.P = c.p;
    EXPECT_EQ(CoverageSentence(run), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Table, CoverageSentenceRow, ::testing::ValuesIn(kSentences),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoverageSentenceBounds, PlainSentenceForCertainAndImpossibleEvents)
{
    CoverageRun run;
    run.Outcome = CoverageOutcome::Degenerate;
    run.Event = { CoverageEventKind::AtMost, -1 };
    run.P = 0;
    EXPECT_EQ(CoverageSentence(run),
        "Hændelsen \"højst -1\" har sandsynligheden 0: den indtræffer aldrig, så der er "
        "ingen intervaller at tegne.");
    run.Event = { CoverageEventKind::AtLeast, 1 };
    run.P = 1;
    EXPECT_EQ(CoverageSentence(run),
        "Hændelsen \"mindst 1\" har sandsynligheden 1: den indtræffer altid, så der er "
        "ingen intervaller at tegne.");
    run.Outcome = CoverageOutcome::Refused;
    EXPECT_EQ(CoverageSentence(run), "");
}

TEST(ExactCoverageTextRounding, PerCentWithTwoDecimals)
{
    EXPECT_EQ(ExactCoverageText(0.9573449), "Den eksakte dækningsgrad er 95.73 %");
    EXPECT_EQ(ExactCoverageText(0.95), "Den eksakte dækningsgrad er 95.00 %");
    EXPECT_EQ(ExactCoverageText(0.987654), "Den eksakte dækningsgrad er 98.77 %");
    EXPECT_EQ(ExactCoverageText(1.0), "Den eksakte dækningsgrad er 100.00 %");
}

TEST(ShownLimitTexts, AsTheIntervalDialogWritesThem)
{
    EXPECT_EQ(ShownLimitText(0), "0.0000");
    EXPECT_EQ(ShownLimitText(7), "0.0007");
    EXPECT_EQ(ShownLimitText(865), "0.0865");
    EXPECT_EQ(ShownLimitText(4911), "0.4911");
    EXPECT_EQ(ShownLimitText(10000), "1.0000");
}

TEST(CoverageLinesText, DrawnRun)
{
    const StringList expected = {
        " Zorvel-Model Zorvel1(100,30,20,nej)",
        " ",
        "   Hændelse: højst 6",
        "   Sand sandsynlighed: 0.6081",
        "   Eksperimenter i hver serie: 20",
        "   Antal serier: 2",
        "   Antallet af forekomster i hver serie trækkes direkte fra binomialfordelingen",
        "   med 20 eksperimenter og den sande sandsynlighed, ikke kugle for kugle.",
        " ",
        "   1 af 2 intervaller indeholder den sande sandsynlighed 0.6081",
        "   Den eksakte dækningsgrad er 95.73 %",
        "   (chancen for at intervallet fra en serie indeholder den sande sandsynlighed;",
        "   det eksakte interval er lidt bredere end nødvendigt, så den er mindst 95 %)",
        " ",
        "   Serie  Forekomster    Andel   95 %-interval       Indeholder p",
        "       1           13   0.6500   0.4078 .. 0.8461    ja",
        "       2            5   0.2500   0.0866 .. 0.4910    nej",
        " ",
    };
    EXPECT_EQ(CoverageLines(TwoSeries()), expected);
}

// The summary of a drawn run says in one sentence how its series are drawn,
// with the number of experiments in each; one experiment is singular.
TEST(CoverageLinesText, HowTheSeriesAreDrawnIsSaid)
{
    const struct {
        int experiments;
        const char* second;
    } cases[] = {
        { 1, "   med 1 eksperiment og den sande sandsynlighed, ikke kugle for kugle." },
        { 2000, "   med 2000 eksperimenter og den sande sandsynlighed, ikke kugle for kugle." },
    };
    for (const auto& c : cases) {
        CoverageRun run = TwoSeries();
        run.Experiments = c.experiments;
        const StringList lines = CoverageSummaryLines(run);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[5], "   Antal serier: 2");
        EXPECT_EQ(lines[6], "   Antallet af forekomster i hver serie trækkes direkte fra binomialfordelingen");
        EXPECT_EQ(lines[7], c.second);
    }
}

TEST(CoverageLinesText, DegenerateAndRefusedRuns)
{
    CoverageRun run = TwoSeries();
    run.Outcome = CoverageOutcome::Degenerate;
    run.Event = { CoverageEventKind::AtLeast, 21 };
    run.P = 0;
    run.Series.clear();
    run.Holding = 0;
    const StringList degenerate = {
        " Zorvel-Model Zorvel1(100,30,20,nej)",
        " ",
        "   Hændelse: mindst 21",
        "   Sand sandsynlighed: 0.0000",
        "   Eksperimenter i hver serie: 20",
        "   Antal serier: 2",
        " ",
        "   Hændelsen \"mindst 21\" har sandsynligheden 0: den indtræffer aldrig, så der er ingen intervaller at "
        "tegne.",
        " ",
    };
    EXPECT_EQ(CoverageLines(run), degenerate);

    run.Outcome = CoverageOutcome::Refused;
    const StringList refused = {
        " Zorvel-Model Zorvel1(100,30,20,nej)",
        " ",
        "   Der er ingen intervaller at vise.",
        " ",
    };
    EXPECT_EQ(CoverageLines(run), refused);
}

} // namespace
