// The coverage texts from runs made by hand: the sentence under the
// intervals, the exact coverage in per cent, the plain sentences for p = 0
// and 1, how the series are drawn, and the printed and copied lines.
#include <gtest/gtest.h>

#include <string>

#include "coverage/coveragetext.h"
#include "shell/numtext.h"

namespace {

// Builds one series from hand-picked values and computes nothing. Callers give a share that fits
// the count (13 of 20 is 0.65) and set the flag themselves.
CoverageSeries OneSeries(int count, double share, int lower, int upper, bool holds)
{
    CoverageSeries s;
    s.Count = count;
    s.Share = share;
    // Limits are whole ten-thousandths: 4078 is printed as 0.4078.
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
    // Has more decimals than are shown, so the expected texts prove the rounding: 0.60812345
    // becomes 0.6081.
    run.P = 0.60812345;
    run.Coverage = 0.9573449;
    run.Series = { OneSeries(13, 0.65, 4078, 8461, true), OneSeries(5, 0.25, 866, 4910, false) };
    // Holding is stored beside the series and not counted here. It must match the number of series
    // flagged as holding p, so a test that changes the flags or the list sets it again.
    run.Holding = 1;
    return run;
}

// One row of the sentence table: holding goes straight into the run, drawn becomes the length of
// its series list, and p is given unrounded.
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
    { "tiny_p", 1000, 1000, 0.00004, "1000 af 1000 intervaller indeholder den sande sandsynlighed 0.0000 (afrundet)" },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SentenceCase. Without it a failing row would be reported as a dump of the struct's bytes.
void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class CoverageSentenceRow : public ::testing::TestWithParam<SentenceCase> { };

// Only the length of the list and Holding are filled in; the series themselves are default
// entries, all alike. A result such as 96 of 100 can therefore come only from Holding, not from
// the flags.
TEST_P(CoverageSentenceRow, CountsTheSeriesDrawn)
{
    const SentenceCase& c = GetParam();
    CoverageRun run;
    run.Outcome = CoverageOutcome::Drawn;
    // Differs from the drawn count in the first three rows, so a sentence built on the requested
    // number would say 1000 instead of 100, 37 or 1 and fail.
    run.SeriesRequested = 1000;
    run.Series.resize(static_cast<size_t>(c.drawn));
    run.Holding = c.holding;
    run.P = c.p;
    EXPECT_EQ(CoverageSentence(run), c.sentence);
}

// The row's name becomes the end of the test's name. GoogleTest demands that these be unique and
// hold only letters, digits and underscores, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, CoverageSentenceRow, ::testing::ValuesIn(kSentences),
    [](const auto& info) { return std::string(info.param.name); });

// One run is changed step by step. While it is Degenerate, P picks the wording, "aldrig" for 0 and
// "altid" for 1, and the event is quoted in its own words.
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
    // P is still 1 and the event still set, yet the sentence is empty: the outcome is looked at
    // before either of them.
    run.Outcome = CoverageOutcome::Refused;
    EXPECT_EQ(CoverageSentence(run), "");
}

// A chance drawn for that shows as 0.0000 or 1.0000 is said to be rounded,
// and on which side of 0 or 1 it lies; only a certain or impossible event
// (nothing drawn) has a chance of 0 or 1 outright.
TEST(RoundedChance, SaidWhereItShowsAsZeroOrOne)
{
    // The rows sit in pairs on both sides of the rounding border: 0.99995 shows as 1.0000 and is
    // marked, 0.99994 shows as 0.9999 and is not. The last two rows have the same P as earlier
    // ones but another outcome, which alone removes the mark.
    const struct {
        const char* name;
        CoverageOutcome outcome;
        double p;
        const char* pLine;
        const char* shown;
    } cases[] = {
        { "one_in_a_double", CoverageOutcome::Drawn, 1.0, "   Sand sandsynlighed: 1.0000 (afrundet; den er mindre end 1)",
            "1.0000 (afrundet)" },
        { "rounds_up_to_one", CoverageOutcome::Drawn, 0.99995,
            "   Sand sandsynlighed: 1.0000 (afrundet; den er mindre end 1)", "1.0000 (afrundet)" },
        { "just_below", CoverageOutcome::Drawn, 0.99994, "   Sand sandsynlighed: 0.9999", "0.9999" },
        { "rounds_down_to_zero", CoverageOutcome::Drawn, 0.00004,
            "   Sand sandsynlighed: 0.0000 (afrundet; den er større end 0)", "0.0000 (afrundet)" },
        { "zero_in_a_double", CoverageOutcome::Drawn, 0.0,
            "   Sand sandsynlighed: 0.0000 (afrundet; den er større end 0)", "0.0000 (afrundet)" },
        { "just_above", CoverageOutcome::Drawn, 0.00005, "   Sand sandsynlighed: 0.0001", "0.0001" },
        { "certain", CoverageOutcome::Degenerate, 1.0, "   Sand sandsynlighed: 1.0000", "1.0000" },
        { "impossible", CoverageOutcome::Degenerate, 0.0, "   Sand sandsynlighed: 0.0000", "0.0000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoverageRun run = TwoSeries();
        run.Outcome = c.outcome;
        run.P = c.p;
        if (c.outcome != CoverageOutcome::Drawn)
            run.Series.clear();
        // The expected flag is read out of the shown text, so the table needs no column for it:
        // "1.0000 (afrundet)" gives true, "0.9999" gives false.
        EXPECT_EQ(ChanceRounded(run), std::string(c.shown).find("(afrundet)") != std::string::npos);
        EXPECT_EQ(CoverageChanceText(run), c.shown);
        const StringList lines = CoverageSummaryLines(run);
        // ASSERT rather than EXPECT, because a shorter list must end the test before lines[3] is
        // read. The chance comes fourth, after the model, a blank line and the event.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], c.pLine);
        const std::string sentence = CoverageSentence(run);
        if (c.outcome == CoverageOutcome::Drawn) {
            EXPECT_EQ(sentence, std::string("1 af 2 intervaller indeholder den sande sandsynlighed ") + c.shown);
        } else {
            EXPECT_EQ(sentence.find("(afrundet)"), std::string::npos);
            // Comparing with 0 exactly is fine here, since the degenerate rows hold the literals
            // 0.0 and 1.0.
            EXPECT_NE(sentence.find(c.p == 0 ? "indtræffer aldrig" : "indtræffer altid"), std::string::npos);
        }
    }
}

// Under the printed picture: the series that miss p with their numbers in
// the run, or a line saying that none does; nothing without intervals.
TEST(CoverageMissLinesText, OnlyTheSeriesThatMiss)
{
    // Four series, of which the second and fourth miss. They are listed as 2 and 4, their places
    // in the run counted from 1, not renumbered within the list.
    CoverageRun run = TwoSeries();
    run.Series.push_back(OneSeries(3, 0.15, 321, 3789, true));
    run.Series.push_back(OneSeries(19, 0.95, 7513, 9987, false));
    run.Holding = 2;
    const StringList two = {
        "   2 intervaller indeholder ikke p:",
        "   Serie  Forekomster    Andel   95 %-interval",
        "       2            5   0.2500   0.0866 .. 0.4910",
        "       4           19   0.9500   0.7513 .. 0.9987",
    };
    EXPECT_EQ(CoverageMissLines(run), two);

    run = TwoSeries();
    const StringList one = {
        "   1 interval indeholder ikke p:",
        "   Serie  Forekomster    Andel   95 %-interval",
        "       2            5   0.2500   0.0866 .. 0.4910",
    };
    EXPECT_EQ(CoverageMissLines(run), one);

    // Only the flag and the count change; the limits stay 866 and 4910. The series still leaves
    // the list, so the flag decides what is a miss and the limits are not compared with p again.
    run.Series[1].HoldsP = true;
    run.Holding = 2;
    EXPECT_EQ(CoverageMissLines(run), StringList { "   Alle 2 intervaller indeholder p." });
    // Drops the second series and leaves one that holds p, which has a wording of its own without
    // a number.
    run.Series.resize(1);
    run.Holding = 1;
    EXPECT_EQ(CoverageMissLines(run), StringList { "   Intervallet indeholder p." });

    for (CoverageOutcome outcome : { CoverageOutcome::Degenerate, CoverageOutcome::Refused }) {
        run.Outcome = outcome;
        run.Series.clear();
        run.Holding = 0;
        EXPECT_TRUE(CoverageMissLines(run).empty());
    }
}

// Lines wider than the room are broken at blanks, the rest keeps its
// indent; a word wider than the room stands alone; characters are counted,
// not bytes.
TEST(WrappedLines, BrokenAtBlanksWithTheirIndent)
{
    // WrapLines gets its measure from the caller, and the width is in the same unit. Here that is
    // characters: "Hændelsen" counts 9, though it takes 10 bytes in UTF-8.
    const auto characters = [](const std::string& s) { return Utf8Length(s); };
    const struct {
        const char* name;
        int width;
        StringList lines;
        StringList wrapped;
    } cases[] = {
        { "fits", 20, { "   kort linje", " " }, { "   kort linje", " " } },
        { "exactly_the_width", 13, { "   to ord her" }, { "   to ord her" } },
        { "broken_twice", 16, { "   Hændelsen indtræffer næsten altid" },
            { "   Hændelsen", "   indtræffer", "   næsten altid" } },
        { "no_indent", 10, { "aaa bbb ccc ddd" }, { "aaa bbb", "ccc ddd" } },
        { "word_too_wide", 8, { "  kort sandsynligheden x" }, { "  kort", "  sandsynligheden", "  x" } },
        { "each_line_alone", 9, { " a b c d e", "   f" }, { " a b c d", " e", "   f" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The indent counts towards the width, and a line of just that width stays whole: "   to
        // ord her" is 3 + 10 = 13. In "broken_twice" the last piece is 15 of 16 characters, while
        // "   indtræffer næsten" would be 20.
        EXPECT_EQ(WrapLines(c.lines, c.width, characters), c.wrapped);
    }
}

TEST(ExactCoverageTextRounding, PerCentWithTwoDecimals)
{
    EXPECT_EQ(ExactCoverageText(0.9573449), "Den eksakte dækningsgrad er 95.73 %");
    EXPECT_EQ(ExactCoverageText(0.95), "Den eksakte dækningsgrad er 95.00 %");
    EXPECT_EQ(ExactCoverageText(0.987654), "Den eksakte dækningsgrad er 98.77 %");
    EXPECT_EQ(ExactCoverageText(1.0), "Den eksakte dækningsgrad er 100.00 %");
}

// Covers both ends of the scale, 0 and 10000, and the zeros needed in front of small limits: 7
// must become 0.0007, not 0.7.
TEST(ShownLimitTexts, AsTheIntervalDialogWritesThem)
{
    EXPECT_EQ(ShownLimitText(0), "0.0000");
    EXPECT_EQ(ShownLimitText(7), "0.0007");
    EXPECT_EQ(ShownLimitText(865), "0.0865");
    EXPECT_EQ(ShownLimitText(4911), "0.4911");
    EXPECT_EQ(ShownLimitText(10000), "1.0000");
}

// The whole list is compared, so the order of the lines, the blank ones, the indents and the
// column widths are all fixed here. A change of layout must be repeated in this list.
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
        // The sentence on the drawing fills lines[6] and lines[7], so at least eight lines must be
        // there before they are read.
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[5], "   Antal serier: 2");
        EXPECT_EQ(lines[6], "   Antallet af forekomster i hver serie trækkes direkte fra binomialfordelingen");
        EXPECT_EQ(lines[7], c.second);
    }
}

// A degenerate run keeps its event, chance and sizes but loses the sentence on drawing, the exact
// coverage and the table. "Antal serier" still says 2 with the list cleared, so it is the number
// requested.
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

    // Only the outcome changes, and the event, chance and sizes vanish from the text although the
    // run still holds them. CoverageSentence is empty for a refused run, so the line shown here is
    // a separate one.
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
