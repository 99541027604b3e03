#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "recordingcanvas.h"
#include "model/model.h"
#include "presentation/barchart.h"
#include "shell/keycodes.h"
#include "simulation/series.h"

namespace {

// (value, how many experiments gave it)
using Outcomes_t = std::vector<std::pair<int, int>>;

Outcomes_t EachOnce(int from, int to)
{
    Outcomes_t out;
    for (int v = from; v <= to; ++v)
        out.push_back({v, 1});
    return out;
}

// A series of exactly these outcomes.
Series MakeSeries(const Outcomes_t& outcomes)
{
    std::vector<int> all;
    for (const auto& [value, count] : outcomes)
        all.insert(all.end(), static_cast<size_t>(count), value);
    return Series::FromOutcomes(all);
}

// The window used throughout: W 800, H 600, so on the screen the plot runs
// from x 50 to 750 and (in models 2 and 3) from y 50 down to the axis at 450.
constexpr int W = 800;
constexpr int H = 600;

class BarChart : public ::testing::Test {
protected:
    RecordingCanvas screen;
    RecordingCanvas printer;
    Model model;
    Series series;
    BarChartLayout layout;
    BarMarker marker;

    void SetUp() override
    {
        model.Kind = ModelKind::UntilFirstRed;
        model.Code = "Zorvel2(100,3,ja)";
    }

    // The chart of these outcomes as the screen shows it.
    void Chart(const Outcomes_t& outcomes)
    {
        series = MakeSeries(outcomes);
        layout = GroupBarClasses(series);
        DrawOnScreen(W, H);
    }
    void DrawOnScreen(int width, int height)
    {
        DrawBarChartOnScreen(screen, layout, marker, model, series, width, height);
    }

    // Per-cent ticks: the short lines that end on the y axis.
    static std::vector<CanvasCall> Ticks(const RecordingCanvas& c)
    {
        std::vector<CanvasCall> out;
        for (const auto& l : c.Of(CanvasCall::Line))
            if (l.x1 == 40 && l.x2 == 50 && l.y1 == l.y2)
                out.push_back(l);
        return out;
    }
    static std::vector<const CanvasCall*> TextsAt(const RecordingCanvas& c, int y)
    {
        std::vector<const CanvasCall*> out;
        for (const auto& t : c.Calls)
            if (t.kind == CanvasCall::Text && t.y1 == y)
                out.push_back(&t);
        return out;
    }
};

// ---------------------------------------------------------------- grouping

struct GroupCase {
    const char* name;
    Outcomes_t outcomes;
    int width;
    std::vector<int> lows;
    std::vector<int> counts;
    int maxCount;
};

class Grouping : public BarChart, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Grouping, BarsCoverEqualRangesFromTheSmallestValue)
{
    const GroupCase& c = GetParam();
    const Series grouped = MakeSeries(c.outcomes);
    const BarChartLayout bars = GroupBarClasses(grouped);
    EXPECT_EQ(bars.ClassWidth, c.width);
    ASSERT_EQ(bars.Classes.size(), c.counts.size());
    for (size_t i = 0; i < bars.Classes.size(); ++i) {
        EXPECT_EQ(bars.Classes[i].Count, c.counts[i]) << "bar " << i + 1;
        if (!c.lows.empty()) {
            EXPECT_EQ(bars.Classes[i].Low, c.lows[i]) << "bar " << i + 1;
        } else if (i > 0) {
            EXPECT_EQ(bars.Classes[i].Low, bars.Classes[i - 1].Low + c.width) << "bar " << i + 1;
        }
    }
    EXPECT_EQ(bars.MaxCount, c.maxCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grouping,
    ::testing::Values(
        GroupCase{"OneValue", {{5, 10}}, 1, {5}, {10}, 10},
        GroupCase{"Values3To40",
                  EachOnce(3, 40),
                  3,
                  {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39},
                  {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2},
                  3},
        GroupCase{"GapBecomesEmptyBars",
                  {{1, 2}, {30, 1}},
                  3,
                  {1, 4, 7, 10, 13, 16, 19, 22, 25, 28},
                  {2, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                  2},
        // 10000 is still small: 14 bars of 715 values.
        GroupCase{"LargestValue10000", {{1, 1}, {10000, 3}}, 715, {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 3},
        // Above 10000 the labels are wider, so at most 10 bars.
        GroupCase{"LargestValue10001",
                  {{1, 4}, {5000, 1}, {10001, 2}},
                  1001,
                  {1, 1002, 2003, 3004, 4005, 5006, 6007, 7008, 8009, 9010},
                  {4, 0, 0, 0, 1, 0, 0, 0, 0, 2},
                  4},
        // The last class ends beyond the largest int: still ten bars.
        GroupCase{"OutcomeAtLargestInt",
                  {{1, 1}, {5, 1}, {2147483647, 1}},
                  214748365,
                  {1, 214748366, 429496731, 644245096, 858993461, 1073741826, 1288490191, 1503238556, 1717986921,
                   1932735286},
                  {2, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

struct WidthCase {
    const char* name;
    int lowest, highest;
    int width;
};

class ClassWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ClassWidth, AtMostFourteenClassesOrTenAboveTenThousand)
{
    const WidthCase& c = GetParam();
    EXPECT_EQ(ClassWidthFor(c.lowest, c.highest), c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassWidth,
                         ::testing::Values(WidthCase{"OneValue", 5, 5, 1},
                                           WidthCase{"FourteenValues", 0, 13, 1},
                                           WidthCase{"FifteenValues", 0, 14, 2},
                                           WidthCase{"Values3To40", 3, 40, 3},
                                           WidthCase{"LargestValue10000", 1, 10000, 715},
                                           WidthCase{"LargestValue10001", 1, 10001, 1001},
                                           WidthCase{"NarrowRangeAboveTenThousand", 10001, 10010, 1},
                                           WidthCase{"ElevenValuesAboveTenThousand", 10001, 10011, 2},
                                           WidthCase{"UpToLargestInt", 1, INT_MAX, 214748365},
                                           WidthCase{"EveryInt", INT_MIN, INT_MAX, 429496730}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarChart, NoSeriesGivesNoBarsAndOnlyAxes)
{
    layout = GroupBarClasses(series);
    EXPECT_TRUE(layout.Classes.empty());
    EXPECT_EQ(layout.ClassWidth, 1);
    EXPECT_EQ(layout.MaxCount, 0);
    DrawOnScreen(W, H);
    const auto lines = screen.Of(CanvasCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 50);
    EXPECT_EQ(lines[0].y1, 50);
    EXPECT_EQ(lines[0].y2, 500);
    EXPECT_EQ(lines[1].y1, 450);
    EXPECT_EQ(lines[1].x2, 750);
    EXPECT_TRUE(screen.Texts().empty());
    EXPECT_TRUE(screen.Of(CanvasCall::Rectangle).empty());
}

TEST_F(BarChart, StaleClassesWithoutExperimentsDrawOnlyAxes)
{
    // Classes of an earlier series, and a series that has since been emptied.
    layout.Classes = {{1, 5}, {3, 0}, {5, 0}};
    layout.ClassWidth = 2;
    layout.MaxCount = 5;
    DrawOnScreen(W, H);
    EXPECT_EQ(screen.Of(CanvasCall::Line).size(), 2u);
    EXPECT_TRUE(screen.Of(CanvasCall::Rectangle).empty());
}

// ---------------------------------------------------------------- scale

struct ScaleCase {
    const char* name;
    Outcomes_t outcomes;
    double scale;
    int tickStep;      // pixels between per-cent ticks (PH 400 / 20 x scale)
    int ticks;
    int highestHeight; // Round(max / N x scale x 400)
};

class Scale : public BarChart, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Scale, HighestBarAndTicksFollowTheWholeStretchFactor)
{
    const ScaleCase& c = GetParam();
    Chart(c.outcomes);
    EXPECT_EQ(marker.Plot.Scale, c.scale);

    const auto ticks = Ticks(screen);
    ASSERT_EQ(static_cast<int>(ticks.size()), c.ticks);
    for (int k = 1; k <= c.ticks; ++k) {
        const int y = 450 - k * c.tickStep;
        EXPECT_EQ(ticks[k - 1].y1, y) << "tick " << k;
        const CanvasCall* label = screen.FindText(k * 5 < 10 ? "  " + std::to_string(k * 5) : " " + std::to_string(k * 5));
        ASSERT_NE(label, nullptr) << "tick " << k;
        EXPECT_EQ(label->x1, 10);
        EXPECT_EQ(label->y1, y - 10);
    }
    // No tick on or above the top of the plot.
    EXPECT_GT(ticks.back().y1, 50);

    int highest = 0;
    for (const auto& r : screen.Of(CanvasCall::Rectangle)) {
        EXPECT_EQ(r.y2, 450);
        highest = std::max(highest, r.y2 - r.y1);
    }
    EXPECT_EQ(highest, c.highestHeight);
}

Outcomes_t SevenPointFourPercent()
{
    // 500 experiments over 14 values; the highest bar holds 37 of them.
    Outcomes_t out{{1, 37}};
    for (int v = 2; v <= 14; ++v)
        out.push_back({v, v <= 9 ? 36 : 35});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scale,
    ::testing::Values(ScaleCase{"AllEqual", {{7, 10}}, 1, 20, 19, 400},
                      ScaleCase{"FortyPercent", {{1, 4}, {2, 3}, {3, 3}}, 2, 40, 9, 320},
                      ScaleCase{"SevenPointFourPercent", SevenPointFourPercent(), 11, 220, 1, 326}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarChart, OneValueFillsThePlotFromTopToAxis)
{
    Chart({{7, 10}});
    const auto rects = screen.Of(CanvasCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x1, 70);
    EXPECT_EQ(rects[0].y1, 50);
    EXPECT_EQ(rects[0].x2, 750);
    EXPECT_EQ(rects[0].y2, 450);
    EXPECT_EQ(screen.FindText("  5")->y1, 420);
    EXPECT_EQ(screen.FindText(" 95")->y1, 60);
    EXPECT_EQ(screen.FindText("100"), nullptr);
}

// ---------------------------------------------------------------- layout

TEST_F(BarChart, AxesHeadingAndHatchedBars)
{
    screen.Font.Size = 20;
    Chart(EachOnce(3, 40)); // 13 bars of 3 values, 38 experiments
    const auto lines = screen.Of(CanvasCall::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), std::make_tuple(50, 50, 50, 500));
    EXPECT_EQ(std::make_tuple(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2),
              std::make_tuple(50, 450, 750, 450));

    const CanvasCall* heading = screen.FindText("%              Zorvel-Model Zorvel2(100,3,ja)");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 30);
    EXPECT_EQ(heading->y1, 20);

    // slot = 700 div 13 = 53; p = Round(3/38 x 100) = 8, so the scale is 10.
    EXPECT_EQ(marker.Plot.Scale, 10);
    const auto rects = screen.Of(CanvasCall::Rectangle);
    ASSERT_EQ(rects.size(), 13u);
    for (int i = 1; i <= 13; ++i) {
        const auto& r = rects[i - 1];
        EXPECT_EQ(r.x1, 50 + 20 + (i - 1) * 53) << "bar " << i;
        EXPECT_EQ(r.x2, 50 + i * 53) << "bar " << i;
        EXPECT_EQ(r.brush.Style, BrushStyle::DiagCross);
        EXPECT_EQ(r.brush.Color, clBlue);
    }
    EXPECT_EQ(rects[0].y1, 450 - 316);  // Round(3/38 x 4000) = Round(315.79)
    EXPECT_EQ(rects[12].y1, 450 - 211); // Round(2/38 x 4000) = Round(210.53)
    EXPECT_EQ(screen.Brush.Style, BrushStyle::Solid);
    EXPECT_EQ(screen.Brush.Color, clWhite);
    EXPECT_EQ(screen.Font.Size, 12);
    EXPECT_EQ(marker.Y, marker.Plot.Axis);
}

TEST_F(BarChart, BarHeightsRoundHalfToEven)
{
    // 8 experiments: bars of 4, 1, 1, 2 -> p 50, scale 1. With H 604 the
    // plot is 404 high, and one in 8 of it is 50.5, which goes to 50 (even).
    Chart({{1, 4}, {2, 1}, {3, 1}, {4, 2}});
    screen.Calls.clear();
    DrawOnScreen(808, 604);
    const auto rects = screen.Of(CanvasCall::Rectangle);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0].y2 - rects[0].y1, 202);
    EXPECT_EQ(rects[1].y2 - rects[1].y1, 50);
    EXPECT_EQ(rects[3].y2 - rects[3].y1, 101);
}

TEST_F(BarChart, OneLineRangeLabelsInModel2)
{
    Chart({{1, 2}, {30, 1}}); // w 3, 10 bars, last low 28 < 100: one-line ranges
    EXPECT_EQ(marker.Plot.Axis, 450); // models 2 and 3 keep the axis at H - 150
    const auto labels = TextsAt(screen, 460);
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels.front()->text, "1-3");
    EXPECT_EQ(labels.back()->text, "28-30");
    // slot 70: the first label is centred on 50 + 10 + 70 - 35 = 95.
    EXPECT_EQ(labels.front()->x1, 95 - 15);
    EXPECT_EQ(screen.FindText("%"), nullptr); // per cents only in model 1
}

TEST_F(BarChart, ThreeLineLabelsForManyBars)
{
    Chart(EachOnce(3, 40)); // 13 bars > 10
    const auto lows = TextsAt(screen, 460);
    const auto dashes = TextsAt(screen, 475);
    const auto highs = TextsAt(screen, 490);
    ASSERT_EQ(lows.size(), 13u);
    ASSERT_EQ(dashes.size(), 13u);
    ASSERT_EQ(highs.size(), 13u);
    EXPECT_EQ(lows.front()->text, "3");
    EXPECT_EQ(highs.front()->text, "5");
    EXPECT_EQ(lows.back()->text, "39");
    EXPECT_EQ(highs.back()->text, "41");
    EXPECT_EQ(dashes.back()->text, "-");
    // slot 53: the last bar's centre is 50 + 10 + 689 - 26 = 723.
    EXPECT_EQ(lows.back()->x1, 723 - 10);
    EXPECT_EQ(dashes.back()->x1, 723 - 10);
}

TEST_F(BarChart, LastLowOf100NeedsThreeLines)
{
    Chart({{82, 1}, {101, 1}}); // w 2, 10 bars, the last from 100 to 101
    ASSERT_EQ(layout.Classes.size(), 10u);
    const auto lows = TextsAt(screen, 460);
    const auto dashes = TextsAt(screen, 475);
    const auto highs = TextsAt(screen, 490);
    ASSERT_EQ(lows.size(), 10u);
    ASSERT_EQ(dashes.size(), 10u);
    ASSERT_EQ(highs.size(), 10u);
    EXPECT_EQ(lows.back()->text, "100");
    EXPECT_EQ(highs.back()->text, "101");
}

// ---------------------------------------------------------------- model 1

struct Model1Case {
    const char* name;
    int maxValue;                  // outcomes 0..maxValue once each, n = 20
    int axis;                      // screen axis: H - 150 - 50 x mode
    int bars;
    std::string firstLabel, lastLabel;
    std::vector<int> percentSignRows; // y offsets below the axis of the "%" units
    int lastPercentRow;               // y offset of the last bar's last per cent
    std::string lastPercent;
};

class Model1Labels : public BarChart, public ::testing::WithParamInterface<Model1Case> {};

TEST_P(Model1Labels, AxisRisesWithTheLabelBlock)
{
    const Model1Case& c = GetParam();
    model.Kind = ModelKind::RedAmongDrawn;
    model.DrawCount = 20;
    Chart(EachOnce(0, c.maxValue));
    EXPECT_EQ(marker.Plot.Axis, c.axis);
    EXPECT_EQ(static_cast<int>(layout.Classes.size()), c.bars);

    const auto labels = TextsAt(screen, c.axis + 10);
    ASSERT_EQ(static_cast<int>(labels.size()), c.bars);
    EXPECT_EQ(labels.front()->text, c.firstLabel);
    EXPECT_EQ(labels.back()->text, c.lastLabel);

    std::vector<int> signRows;
    for (const auto& t : screen.Calls)
        if (t.kind == CanvasCall::Text && t.text == "%") {
            EXPECT_EQ(t.x1, 55);
            signRows.push_back(t.y1 - c.axis);
        }
    EXPECT_EQ(signRows, c.percentSignRows);

    const auto last = TextsAt(screen, c.axis + c.lastPercentRow);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back()->text, c.lastPercent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Model1Labels,
    ::testing::Values(Model1Case{"OneValueEach", 13, 450, 14, "0", "13", {35}, 35, " 65.0"},
                      Model1Case{"OneLineRanges", 29, 400, 10, "0-2", "27-29", {35, 65}, 65, "145.0"},
                      Model1Case{"ThreeLineRanges", 150, 350, 14, "0", "143", {70, 100}, 100, "765.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarChart, Model1PerCentRowUnderEachValue)
{
    model.Kind = ModelKind::RedAmongDrawn;
    model.DrawCount = 20;
    Chart(EachOnce(0, 13));
    std::vector<std::string> percents;
    int units = 0;
    for (const CanvasCall* t : TextsAt(screen, 485)) {
        if (t->text == "%")
            ++units;
        else
            percents.push_back(t->text);
    }
    EXPECT_EQ(units, 1);
    EXPECT_EQ(percents, (std::vector<std::string>{"  0.0", "  5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0",
                                                  " 35.0", " 40.0", " 45.0", " 50.0", " 55.0", " 60.0", " 65.0"}));
    // slot 50: the first bar is centred on 85, so "  0.0" (50 wide) starts at 60.
    EXPECT_EQ(screen.FindText("  0.0")->x1, 60);
    EXPECT_EQ(screen.FindText("0")->x1, 80);
}

TEST_F(BarChart, Model1RangeBlockPlacesDashAndHighPerCent)
{
    model.Kind = ModelKind::RedAmongDrawn;
    model.DrawCount = 20;
    Chart(EachOnce(0, 29)); // mode 1, axis 400, slot 70, first centre 95
    const CanvasCall* lo = screen.FindText("  0.0");
    const CanvasCall* hi = screen.FindText(" 10.0");
    ASSERT_NE(lo, nullptr);
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(std::make_pair(lo->x1, lo->y1), std::make_pair(70, 435));
    EXPECT_EQ(std::make_pair(hi->x1, hi->y1), std::make_pair(70, 465));
    const auto dashes = TextsAt(screen, 450);
    ASSERT_EQ(dashes.size(), 10u);
    EXPECT_EQ(dashes[0]->text, "-");
    EXPECT_EQ(dashes[0]->x1, 90);
}

// ---------------------------------------------------------------- printer

TEST_F(BarChart, PrinterLayoutLeavesTheScreenGeometryAlone)
{
    Chart(EachOnce(3, 40));
    BarMarkerMouseUp(screen, marker, true, 200, true); // a marker shown on the screen
    printer.Font.Size = 9;
    const BarPlot paper = DrawBarChart(printer, layout, model, series, 2000, 3000, ChartSurface::Paper);

    EXPECT_EQ(marker.Plot.Top, 50);
    EXPECT_EQ(marker.Plot.Axis, 450);
    EXPECT_EQ(marker.Plot.Left, 50);
    EXPECT_EQ(marker.Plot.Right, 750);
    EXPECT_EQ(marker.Y, 200);
    EXPECT_EQ(std::make_tuple(paper.Left, paper.Right, paper.Top, paper.Axis), std::make_tuple(50, 1950, 350, 3300));

    const auto lines = printer.Of(CanvasCall::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
              std::make_tuple(50, 350, 50, 3350));
    EXPECT_EQ(std::make_tuple(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2),
              std::make_tuple(50, 3300, 1950, 3300));
    const CanvasCall* heading = printer.FindText("%              Zorvel-Model Zorvel2(100,3,ja)");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, 320);
    EXPECT_EQ(heading->font.Size, 9); // the printout's font is kept
    // slot = 1900 div 13 = 146; PH = 2950.
    const auto rects = printer.Of(CanvasCall::Rectangle);
    ASSERT_EQ(rects.size(), 13u);
    EXPECT_EQ(rects[1].x1, 50 + 20 + 146);
    EXPECT_EQ(rects[1].y2, 3300);
    EXPECT_EQ(rects[0].y1, 3300 - 2329); // Round(3/38 x 10 x 2950) = Round(2328.95)
}

TEST_F(BarChart, PrepareDrawingPageClearsWithTheBrushAndSetsTheFont)
{
    screen.Font = CanvasFont{"Arial", 8, fsItalic, clBlack};
    PrepareDrawingPage(screen, 5, 7, W, H);
    const auto fills = screen.Of(CanvasCall::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(std::make_tuple(fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2), std::make_tuple(5, 7, 805, 607));
    EXPECT_EQ(fills[0].brush.Style, BrushStyle::Solid);
    EXPECT_EQ(fills[0].brush.Color, clWhite);
    EXPECT_EQ(screen.Font.Name, "Courier New");
    EXPECT_EQ(screen.Font.Size, 12);
    EXPECT_EQ(screen.Font.Style, fsBold);
}

// ---------------------------------------------------------------- marker

// A chart of one value: plot from y 50 (top) to 450 (axis), x 50 to 750.
class Marker : public BarChart {
protected:
    void SetUp() override
    {
        BarChart::SetUp();
        Chart({{7, 10}});
        screen.Calls.clear();
    }

    // Replays the inverted lines: each one flips its row, so what is left is
    // what the screen shows.
    std::set<int> ShownRows() const
    {
        std::set<int> rows;
        for (const auto& l : screen.Of(CanvasCall::Line)) {
            EXPECT_EQ(l.pen.Mode, PenMode::Not);
            EXPECT_EQ(l.y1, l.y2);
            EXPECT_EQ(l.x1, 50);
            EXPECT_EQ(l.x2, 750);
            if (!rows.erase(l.y1))
                rows.insert(l.y1);
        }
        return rows;
    }
    // The window's handlers while the chart is shown.
    void Click(bool left, int y) { BarMarkerMouseUp(screen, marker, left, y, true); }
    void Key(int key) { MoveBarMarker(screen, marker, key, true); }

    void ExpectShownAt(int y)
    {
        EXPECT_EQ(marker.Y, y);
        EXPECT_EQ(ShownRows(), std::set<int>{y});
        EXPECT_EQ(screen.Pen.Mode, PenMode::Copy);
    }
    void ExpectHidden()
    {
        EXPECT_EQ(marker.Y, 450);
        EXPECT_TRUE(ShownRows().empty());
    }
};

TEST_F(Marker, ClicksOutsideThePlotOrWithoutChartDoNothing)
{
    for (int y : {450, 50, 451, 49, 600})
        Click(true, y);
    BarMarkerMouseUp(screen, marker, true, 200, false); // no chart shown
    MoveBarMarker(screen, marker, VkUp, false);
    EXPECT_EQ(marker.Y, 450);
    EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(Marker, LeftClickPlacesAndRightClickRemoves)
{
    Click(true, 51);
    ExpectShownAt(51);
    Click(true, 449);
    ExpectShownAt(449);
    Click(false, 300);
    ExpectHidden();
    EXPECT_EQ(screen.Of(CanvasCall::Line).size(), 4u);
    Click(false, 300); // nothing shown: nothing to erase
    EXPECT_EQ(screen.Of(CanvasCall::Line).size(), 4u);
}

TEST_F(Marker, KeysMoveAndClamp)
{
    Key(VkDown); // already at the axis
    ExpectHidden();
    EXPECT_TRUE(screen.Calls.empty());

    Key(VkUp);
    ExpectShownAt(449);
    Key(VkPageUp);
    ExpectShownAt(439);
    Key(VkDown);
    ExpectShownAt(440);
    Key(VkPageDown);
    ExpectHidden(); // 450 is the axis: clamped there and not drawn

    Click(true, 55);
    Key(VkPageUp);
    ExpectShownAt(50); // the keys may reach the top, the mouse may not
    Key(VkPageUp);
    ExpectShownAt(50);

    Key(65); // any other key hides it
    ExpectHidden();
}

TEST_F(Marker, RedrawHidesTheMarker)
{
    Click(true, 200);
    DrawOnScreen(W, H);
    EXPECT_EQ(marker.Y, marker.Plot.Axis);
}

TEST_F(Marker, ToggleInvertsTheLineAcrossThePlot)
{
    marker.Y = 300;
    screen.Pen.Mode = PenMode::Copy;
    ToggleBarMarker(screen, marker);
    ToggleBarMarker(screen, marker);
    EXPECT_TRUE(ShownRows().empty()); // drawn twice: erased
    ToggleBarMarker(screen, marker);
    ExpectShownAt(300);
}

} // namespace

namespace {

// The reading line carried to another drawing of the chart (the window's at
// 100 % for a copy, while the screen shows it zoomed) stands at the same
// share of the plot's height.
TEST(BarMarkerOnAnotherPlot, KeepsItsShareOfThePlot)
{
    BarMarker zoomed;
    zoomed.Plot.Top = 50;
    zoomed.Plot.Axis = 250; // 200 high
    BarPlot normal;
    normal.Top = 50;
    normal.Axis = 650; // 600 high
    struct Case {
        int y;
        int expected;
    };
    const Case cases[] = {
        {250, 650}, // on the axis: not shown there either
        {150, 350}, // half way
        {50, 50},   // at the top
        {249, 647}, // one unit above the axis is three here
        {183, 449}, // 67/200 of the height: 201 above the axis
    };
    for (const Case& c : cases) {
        zoomed.Y = c.y;
        EXPECT_EQ(MarkerYOnPlot(zoomed, normal), c.expected) << c.y;
    }
    // And back: a plot of no height keeps the marker off.
    BarMarker flat;
    flat.Plot.Top = 50;
    flat.Plot.Axis = 50;
    flat.Y = 40;
    EXPECT_EQ(MarkerYOnPlot(flat, normal), normal.Axis);
}

} // namespace
