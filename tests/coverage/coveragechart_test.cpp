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

// The printout: heading, description and summary, the picture below them on
// the first sheet, then the table of the series.
TEST(CoveragePrint, SummaryAndPictureThenTheTable)
{
    const CoverageRun run = ThreeSeries();
    RecordingPrintTarget printer;
    ASSERT_TRUE(PrintCoverage(printer, "Hold 2b", {" Zorvel-Model " + run.Model.Code}, run, [] { return true; }));
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    auto texts = [](const std::vector<CanvasCall>& sheet) {
        std::vector<std::string> t;
        for (const CanvasCall& call : sheet)
            if (call.kind == CanvasCall::Text)
                t.push_back(call.text);
        return t;
    };
    const std::vector<std::string> first = texts(sheets[0]);
    auto has = [](const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    };
    EXPECT_TRUE(has(first, "Hold 2b"));
    EXPECT_TRUE(has(first, "   2 af 3 intervaller indeholder den sande sandsynlighed 0.4000"));
    EXPECT_TRUE(has(first, "p = 0.4000"));
    int red = 0;
    for (const CanvasCall& call : sheets[0])
        red += call.kind == CanvasCall::Line && call.pen.Color == clRed;
    EXPECT_EQ(red, 2); // the legend's and the interval that misses
    const std::vector<std::string> second = texts(sheets[1]);
    EXPECT_TRUE(has(second, "   Serie  Forekomster    Andel   95 %-interval       Indeholder p"));
    EXPECT_EQ(second.size(), 5u); // the heading line, three series and a blank
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);

    // Cancelled in the dialog: nothing at all.
    RecordingPrintTarget cancelled;
    EXPECT_FALSE(PrintCoverage(cancelled, "", {}, run, [] { return false; }));
    EXPECT_TRUE(cancelled.Steps.empty());
}
