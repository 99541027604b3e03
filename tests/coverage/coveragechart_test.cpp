// The picture of a coverage run and its printout, checked as numbers on a
// recording canvas and a recording printer: each interval where its limits
// put it, blue when it holds p and red when it misses, the share as a dot,
// p as an upright line; nothing for a run without intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recordingcanvas.h"
#include "coverage/coveragechart.h"
#include "coverage/coverageprint.h"
#include "coverage/coveragetext.h"
#include "recording_print_target.h"
#include "shell/numtext.h"

namespace {

constexpr int W = 800;

CoverageSeries OneSeries(int count, double share, int lower, int upper, bool holds)
{
    CoverageSeries s;
    s.Count = count;
    s.Share = share;
    s.Interval = {lower, upper};
    s.HoldsP = holds;
    return s;
}

// Three series of 20 around p = 0.4: the second interval lies above p.
CoverageRun ThreeSeries()
{
    CoverageRun run;
    run.Outcome = CoverageOutcome::Drawn;
    run.Event = {CoverageEventKind::AtMost, 6};
    run.Model.Code = "Zorvel1(100,30,20,nej)";
    run.Experiments = 20;
    run.SeriesRequested = 3;
    run.P = 0.4;
    run.Coverage = 0.9612;
    run.Series = {OneSeries(7, 0.35, 1539, 5922, true), OneSeries(13, 0.65, 4078, 8461, false),
                  OneSeries(8, 0.40, 1912, 6395, true)};
    run.Holding = 2;
    return run;
}

std::vector<CanvasCall> LinesOf(const RecordingCanvas& c, TColor colour)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& l : c.Of(CanvasCall::Line))
        if (l.pen.Color == colour)
            out.push_back(l);
    return out;
}

} // namespace

// The axis runs over every limit and p on ticks of 0.1: 0.1 .. 0.9 from
// x = 40 to 760, 90 pixels a tenth. The rows share the plot's height.
TEST(CoverageChart, IntervalsWhereTheirLimitsAre)
{
    const CoverageRun run = ThreeSeries();
    RecordingCanvas c;
    const ChartBox box{0, 0, W, 400};
    DrawCoverageChart(c, run, box);
    const CoverageChartGeometry g = CoverageChartLayout(c, run, box);
    EXPECT_DOUBLE_EQ(g.Low, 0.1);
    EXPECT_DOUBLE_EQ(g.High, 0.9);
    EXPECT_EQ(g.PlotLeft, 40);
    EXPECT_EQ(g.PlotRight, 760);
    EXPECT_EQ(CoverageValueX(g, 0.4), 40 + 270);

    // Blue and red lines: the legend's first, then the intervals in order.
    const std::vector<CanvasCall> blue = LinesOf(c, clBlue);
    const std::vector<CanvasCall> red = LinesOf(c, clRed);
    ASSERT_EQ(blue.size(), 3u);
    ASSERT_EQ(red.size(), 2u);
    const struct {
        const CanvasCall& line;
        double lower, upper;
        int row;
    } intervals[] = {{blue[1], 0.1539, 0.5922, 0}, {red[1], 0.4078, 0.8461, 1}, {blue[2], 0.1912, 0.6395, 2}};
    for (const auto& i : intervals) {
        SCOPED_TRACE(i.row);
        EXPECT_EQ(i.line.x1, CoverageValueX(g, i.lower));
        EXPECT_EQ(i.line.x2, CoverageValueX(g, i.upper));
        EXPECT_EQ(i.line.y1, CoverageRowY(g, i.row));
        EXPECT_EQ(i.line.y2, i.line.y1);
        EXPECT_EQ(i.line.pen.Width, 2); // rows far apart draw thick lines
    }
    EXPECT_LT(CoverageRowY(g, 0), CoverageRowY(g, 1)); // top to bottom in the order drawn

    // Each share a black dot on its line.
    std::vector<CanvasCall> dots;
    for (const CanvasCall& f : c.Of(CanvasCall::FillRect))
        if (f.brush.Color == clBlack)
            dots.push_back(f);
    ASSERT_EQ(dots.size(), 4u); // the legend's and three
    for (int i = 0; i < 3; ++i) {
        const CanvasCall& d = dots[static_cast<size_t>(i + 1)];
        const int centre = CoverageValueX(g, run.Series[static_cast<size_t>(i)].Share);
        EXPECT_LE(d.x1, centre);
        EXPECT_GE(d.x2, centre);
        EXPECT_LE(d.y1, CoverageRowY(g, i));
        EXPECT_GE(d.y2, CoverageRowY(g, i));
    }

    // p: a green upright line through every row, and its label.
    const std::vector<CanvasCall> green = LinesOf(c, clGreen);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].x1, CoverageValueX(g, 0.4));
    EXPECT_EQ(green[0].x2, green[0].x1);
    EXPECT_LT(green[0].y1, CoverageRowY(g, 0));
    EXPECT_GT(green[0].y2, CoverageRowY(g, 2));
    EXPECT_NE(c.FindText("p = 0.4000"), nullptr);
    for (const char* tick : {"0.1", "0.5", "0.9"})
        EXPECT_NE(c.FindText(tick), nullptr) << tick;
}

// Many series share the height: thin lines, still one row each, all inside.
TEST(CoverageChart, AThousandSeriesInTheirOwnRows)
{
    CoverageRun run = ThreeSeries();
    run.Series.assign(1000, OneSeries(8, 0.4, 1912, 6395, true));
    RecordingCanvas c;
    const ChartBox box{0, 0, W, CoverageChartHeight(c, 1000)};
    DrawCoverageChart(c, run, box);
    const CoverageChartGeometry g = CoverageChartLayout(c, run, box);
    const std::vector<CanvasCall> blue = LinesOf(c, clBlue);
    ASSERT_EQ(blue.size(), 1001u);
    int previous = -1;
    for (size_t i = 1; i < blue.size(); ++i) {
        EXPECT_GT(blue[i].y1, previous);
        EXPECT_LT(blue[i].y1, g.PlotBottom);
        EXPECT_EQ(blue[i].pen.Width, 1);
        previous = blue[i].y1;
    }
}

// Refused runs and runs of p = 0 or 1 have no intervals: nothing is drawn.
TEST(CoverageChart, NothingWithoutIntervals)
{
    for (CoverageOutcome outcome : {CoverageOutcome::Refused, CoverageOutcome::Degenerate}) {
        CoverageRun run = ThreeSeries();
        run.Outcome = outcome;
        run.Series.clear();
        RecordingCanvas c;
        DrawCoverageChart(c, run, {0, 0, W, 400});
        EXPECT_TRUE(c.Calls.empty());
    }
}

// The legend says "indeholder p", and a p that only rounds to 1 is labelled
// as rounded.
TEST(CoverageChart, LegendAndRoundedLabel)
{
    CoverageRun run = ThreeSeries();
    RecordingCanvas c;
    DrawCoverageChart(c, run, {0, 0, W, 400});
    EXPECT_NE(c.FindText(" indeholder p"), nullptr);
    EXPECT_EQ(c.FindText(" holder p"), nullptr);

    run.P = 1.0;
    RecordingCanvas rounded;
    DrawCoverageChart(rounded, run, {0, 0, W, 400});
    EXPECT_NE(rounded.FindText("p = 1.0000 (afrundet)"), nullptr);
}

// The clipboard picture breaks a long summary line to its width.
TEST(CoveragePicture, SummaryBrokenToTheWidth)
{
    CoverageRun run = ThreeSeries();
    run.Outcome = CoverageOutcome::Degenerate;
    run.Series.clear();
    run.P = 0;
    for (int width : {W, 500}) {
        SCOPED_TRACE(width);
        RecordingCanvas c;
        DrawCoveragePicture(c, width, "Hold 2b", run);
        const int height = CoveragePictureHeight(c, width, run);
        int lines = 0;
        for (const CanvasCall& call : c.Of(CanvasCall::Text)) {
            EXPECT_LE(call.x1 + c.TextWidth(call.text), width - 30) << call.text;
            EXPECT_LE(call.y1 + c.LineHeight, height) << call.text;
            lines += call.text.find("indtræffer aldrig") != std::string::npos;
        }
        EXPECT_EQ(lines, 1);
    }
}

namespace {

std::vector<std::string> TextsOf(const std::vector<CanvasCall>& sheet)
{
    std::vector<std::string> t;
    for (const CanvasCall& call : sheet)
        if (call.kind == CanvasCall::Text)
            t.push_back(call.text);
    return t;
}

bool Has(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// Measures as the recording printer does on a picture page.
RecordingCanvas PrinterMeasure(const RecordingPrintTarget& printer)
{
    RecordingCanvas measure;
    measure.LineHeight = IsotropicPictureMapping(printer.Width, printer.Height).FontHeight;
    return measure;
}

// A thousand series of 100 experiments, every 25th missing p.
CoverageRun AThousandSeries()
{
    CoverageRun run = ThreeSeries();
    run.Experiments = 100;
    run.SeriesRequested = 1000;
    run.Series.clear();
    for (int i = 1; i <= 1000; ++i)
        run.Series.push_back(i % 25 == 0 ? OneSeries(52, 0.52, 4183, 6201, false)
                                         : OneSeries(41, 0.41, 3126, 5129, true));
    run.Holding = 960;
    return run;
}

} // namespace

// The printout: heading, description and summary, the picture below them,
// then the series that miss p; the dialog proposes every page there is.
TEST(CoveragePrint, SummaryPictureAndTheMisses)
{
    const struct {
        const char* name;
        CoverageRun run;
        size_t sheets;
        int rows; // series lines printed
    } cases[] = {
        {"three_series", ThreeSeries(), 1, 1},
        {"a_thousand_series", AThousandSeries(), 2, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrintTarget printer;
        RecordingCanvas measure = PrinterMeasure(printer);
        PrintDialogPages proposed;
        ASSERT_TRUE(PrintCoverage(printer, measure, "Hold 2b", {" Zorvel-Model " + c.run.Model.Code}, c.run,
                                  [&](PrintDialogPages& pages) {
                                      proposed = pages;
                                      pages.WholeDocument = true;
                                      return true;
                                  }));
        const auto sheets = printer.Sheets();
        ASSERT_EQ(sheets.size(), c.sheets);
        EXPECT_EQ(proposed.MaxPage, static_cast<int>(c.sheets));
        EXPECT_EQ(proposed.FromPage, 1);
        EXPECT_EQ(proposed.ToPage, static_cast<int>(c.sheets));
        EXPECT_EQ(printer.DrawnOutsideDocument, 0);

        const std::vector<std::string> first = TextsOf(sheets[0]);
        EXPECT_TRUE(Has(first, "Hold 2b"));
        EXPECT_TRUE(Has(first, "p = 0.4000"));
        std::vector<std::string> all;
        std::vector<CanvasCall> calls;
        for (const auto& sheet : sheets) {
            const std::vector<std::string> t = TextsOf(sheet);
            all.insert(all.end(), t.begin(), t.end());
            calls.insert(calls.end(), sheet.begin(), sheet.end());
        }
        EXPECT_TRUE(Has(all, "   " + IntText(c.run.Holding) + " af " + IntText(static_cast<long long>(c.run.Series.size()))
                                 + " intervaller indeholder den sande sandsynlighed 0.4000"));
        EXPECT_TRUE(Has(all, "   Serie  Forekomster    Andel   95 %-interval"));
        int rows = 0;
        for (const std::string& t : all)
            rows += t.find(" .. ") != std::string::npos;
        EXPECT_EQ(rows, c.rows);
        EXPECT_FALSE(Has(all, "   Serie  Forekomster    Andel   95 %-interval       Indeholder p"));
        // The model line stands once, in the description.
        EXPECT_EQ(std::count(all.begin(), all.end(), " Zorvel-Model " + c.run.Model.Code), 1);

        // Every interval in the picture on the first sheet, the misses in
        // red, and the list below the picture.
        int blue = 0, red = 0, pictureBottom = 0;
        for (const CanvasCall& call : sheets[0]) {
            if (call.kind != CanvasCall::Line)
                continue;
            blue += call.pen.Color == clBlue;
            red += call.pen.Color == clRed;
            pictureBottom = std::max(pictureBottom, std::max(call.y1, call.y2));
        }
        EXPECT_EQ(blue, c.run.Holding + 1); // and the legend's
        EXPECT_EQ(red, static_cast<int>(c.run.Series.size()) - c.run.Holding + 1);
        for (const CanvasCall& call : sheets[0]) {
            if (call.kind == CanvasCall::Text && call.text.find(" .. ") != std::string::npos) {
                EXPECT_GT(call.y1, pictureBottom);
            }
        }
        const PictureMapping& page = printer.Mappings.front();
        for (const CanvasCall& call : calls) {
            if (call.kind == CanvasCall::Text) {
                EXPECT_LE(call.y1 + page.FontHeight, page.Height - 30) << call.text;
            }
        }
    }
}

// A range chosen in the dialog prints those pages alone; a cancel prints
// nothing.
TEST(CoveragePrint, ChosenPagesOnly)
{
    const CoverageRun run = AThousandSeries();
    RecordingPrintTarget printer;
    RecordingCanvas measure = PrinterMeasure(printer);
    ASSERT_TRUE(PrintCoverage(printer, measure, "Hold 2b", {}, run, [](PrintDialogPages& pages) {
        pages.FromPage = 2;
        pages.ToPage = 2;
        return true;
    }));
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<std::string> texts = TextsOf(sheets[0]);
    EXPECT_FALSE(Has(texts, "Hold 2b"));
    EXPECT_TRUE(Has(texts, "   40 intervaller indeholder ikke p:"));
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find(" .. ") != std::string::npos; }), 40);

    RecordingPrintTarget cancelled;
    RecordingCanvas cancelledMeasure = PrinterMeasure(cancelled);
    EXPECT_FALSE(PrintCoverage(cancelled, cancelledMeasure, "", {}, run, [](PrintDialogPages&) { return false; }));
    EXPECT_TRUE(cancelled.Steps.empty());
}

// Before the dialog the window says how many pages a printout of more than
// one takes, and what is on them.
TEST(CoveragePrint, NoticeOfTheirNumber)
{
    CoverageRun none = ThreeSeries();
    none.Series[1].HoldsP = true;
    none.Holding = 3;
    const struct {
        const char* name;
        CoverageRun run;
        int pages;
        const char* notice;
    } cases[] = {
        {"one_page", AThousandSeries(), 1, ""},
        {"many_misses", AThousandSeries(), 2,
         "Udskriften fylder 2 sider: resuméet, tegningen og de 40 intervaller, der ikke indeholder p. I "
         "udskriftsvinduet kan du vælge, hvilke sider der skal udskrives."},
        {"one_miss", ThreeSeries(), 3,
         "Udskriften fylder 3 sider: resuméet, tegningen og det interval, der ikke indeholder p. I "
         "udskriftsvinduet kan du vælge, hvilke sider der skal udskrives."},
        {"no_miss", none, 2,
         "Udskriften fylder 2 sider: resuméet og tegningen. I udskriftsvinduet kan du vælge, hvilke sider der skal "
         "udskrives."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoveragePrintNotice(c.run, c.pages), c.notice);
    }
}

// A sentence longer than the page is broken to its width.
TEST(CoveragePrint, LongSentenceBrokenToThePage)
{
    CoverageRun run = ThreeSeries();
    run.Outcome = CoverageOutcome::Degenerate;
    run.Event = {CoverageEventKind::AtMost, 1000};
    run.Series.clear();
    run.P = 1;
    RecordingPrintTarget printer;
    RecordingCanvas measure = PrinterMeasure(printer);
    ASSERT_TRUE(PrintCoverage(printer, measure, "", {}, run, [](PrintDialogPages& pages) {
        pages.WholeDocument = true;
        return true;
    }));
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    const int width = printer.Mappings.front().Width;
    int sentence = 0;
    for (const CanvasCall& call : sheets[0]) {
        if (call.kind != CanvasCall::Text)
            continue;
        EXPECT_LE(call.x1 + measure.TextWidth(call.text), width) << call.text;
        sentence += call.text.find("indtræffer altid") != std::string::npos;
    }
    EXPECT_EQ(sentence, 1);
}
