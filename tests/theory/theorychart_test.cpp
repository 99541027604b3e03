// The pictures of the "Teori" window on the recording canvas (10 pixels a
// character, 18 a line), and the printout on the recording printer. The
// expected geometry is worked out from the layout rules by hand: a plot from
// x 60 to the box's width - 20 and from two text lines + 20 below the box's
// top down to the label block; the bar chart's slots, bars and per-cent
// scale; the exact chances as red points joined by a red line; the running
// mean on a logarithmic axis; the boxplots on one value axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordingcanvas.h"
#include "recording_print_target.h"
#include "model/model.h"
#include "model/modeltext.h"
#include "shell/numtext.h"
#include "simulation/series.h"
#include "simulation/generator.h"
#include "theory/theorychart.h"
#include "theory/theorycomparison.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"
#include "test_models.h"

namespace {

constexpr int W = 800;
constexpr int H = 380;

TheoryReport ReportOf(int model, int N, int R, int n, bool noReplacement, const std::vector<int>& outcomes)
{
    return BuildTheoryReport(Box(model, N, R, n, noReplacement, "code"), Series::FromOutcomes(outcomes), true);
}

// The report of a model before any experiment.
TheoryReport TheoryAlone(const Model& model) { return BuildTheoryReport(model, Series(), false); }

std::vector<int> Counts(std::vector<std::pair<int, int>> valueCounts)
{
    std::vector<int> v;
    for (auto [value, count] : valueCounts)
        v.insert(v.end(), static_cast<size_t>(count), value);
    return v;
}

std::vector<CanvasCall> Coloured(const RecordingCanvas& c, CanvasCall::Kind kind, TColor colour)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : c.Of(kind)) {
        const bool match = kind == CanvasCall::Line ? call.pen.Color == colour : call.brush.Color == colour;
        if (match)
            out.push_back(call);
    }
    return out;
}

// Rectangles drawn in the pen's colour with no fill: the boxplots' boxes.
std::vector<CanvasCall> Outlined(const RecordingCanvas& c, TColor colour)
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : c.Of(CanvasCall::Rectangle))
        if (call.pen.Color == colour && call.brush.Style == BrushStyle::Clear)
            out.push_back(call);
    return out;
}

struct Rect {
    int l, t, r, b;
};

// ------------------------------------------------------ distribution chart

// Two draws from 1 red of 2: shares 20, 60, 20 % against 25, 50, 25 %.
// Label mode 0: the axis at 380 - (18 + 10) - 5 = 347, the top at 36 + 20,
// so the plot is 291 high; three slots of (780 - 60) / 3 = 240. The highest
// value is 60 %, so the stretch is 80 div 60 = 1.
TEST(DistributionChart, BarsAndPointsOfThreeValues)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    RecordingCanvas c;
    DrawDistributionChart(c, r, {0, 0, W, H});
    const DistributionChartGeometry g = DistributionChartLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.PlotLeft, 60);
    EXPECT_EQ(g.PlotRight, 780);
    EXPECT_EQ(g.PlotTop, 56);
    EXPECT_EQ(g.AxisY, 347);
    EXPECT_EQ(g.Slot, 240);
    EXPECT_EQ(g.Scale, 1);

    // Bars: 0.2 * 291 = 58.2 and 0.6 * 291 = 174.6 pixels, 20 pixels apart.
    const std::vector<CanvasCall> bars = Coloured(c, CanvasCall::Rectangle, clBlue);
    ASSERT_EQ(bars.size(), 4u); // the legend's sample and three bars
    const Rect expectedBars[] = {{80, 289, 300, 347}, {320, 172, 540, 347}, {560, 289, 780, 347}};
    for (int i = 0; i < 3; ++i) {
        const CanvasCall& b = bars[static_cast<size_t>(i + 1)];
        EXPECT_EQ(b.brush.Style, BrushStyle::DiagCross);
        EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}),
                  (std::vector<int>{expectedBars[i].l, expectedBars[i].t, expectedBars[i].r, expectedBars[i].b}))
            << "bar " << i;
    }

    // Points at the bars' centres 70 + 240 (i + 1) - 120: 0.25 * 291 = 72.75
    // and 0.5 * 291 = 145.5, rounded to 73 and (half to even) 146.
    const std::vector<CanvasCall> points = Coloured(c, CanvasCall::FillRect, clRed);
    ASSERT_EQ(points.size(), 4u); // the legend's and three
    const int cx[] = {190, 430, 670};
    const int cy[] = {274, 201, 274};
    for (int i = 0; i < 3; ++i) {
        const CanvasCall& p = points[static_cast<size_t>(i + 1)];
        EXPECT_EQ((std::vector<int>{p.x1, p.y1, p.x2, p.y2}),
                  (std::vector<int>{cx[i] - 3, cy[i] - 3, cx[i] + 4, cy[i] + 4}))
            << "point " << i;
    }
    const std::vector<CanvasCall> line = Coloured(c, CanvasCall::Line, clRed);
    ASSERT_EQ(line.size(), 3u); // the legend's and two joins
    EXPECT_EQ(line[1].pen.Width, 2);
    EXPECT_EQ((std::vector<int>{line[1].x1, line[1].y1, line[1].x2, line[1].y2}),
              (std::vector<int>{190, 274, 430, 201}));
    EXPECT_EQ((std::vector<int>{line[2].x1, line[2].y1, line[2].x2, line[2].y2}),
              (std::vector<int>{430, 201, 670, 274}));

    // Value labels centred under the bars, 5 below the axis.
    for (int i = 0; i < 3; ++i) {
        const CanvasCall* label = c.FindText(std::to_string(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1, cx[i] - 5);
        EXPECT_EQ(label->y1, 352);
    }
    // 5 % is 14.55 pixels, too little for an 18-pixel label: ticks every
    // 10 % (29.1 pixels) from 10 up to 90; 100 % would be the top.
    EXPECT_EQ(c.FindText("  5"), nullptr);
    const CanvasCall* ten = c.FindText(" 10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->y1, 347 - 29 - 9);
    EXPECT_NE(c.FindText(" 90"), nullptr);
    EXPECT_EQ(c.FindText(" 95"), nullptr);
    EXPECT_EQ(c.FindText("100"), nullptr);
    // No two labels closer than a label is high.
    std::vector<int> labelYs;
    for (const CanvasCall& t : c.Of(CanvasCall::Text))
        if (t.x1 < 60 && t.text != "%")
            labelYs.push_back(t.y1);
    for (size_t i = 1; i < labelYs.size(); ++i)
        EXPECT_GE(std::abs(labelYs[i] - labelYs[i - 1]), 18);
    // The axes.
    const std::vector<CanvasCall> black = Coloured(c, CanvasCall::Line, clBlack);
    auto has = [&](int x1, int y1, int x2, int y2) {
        return std::any_of(black.begin(), black.end(),
                           [&](const CanvasCall& l) { return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2; });
    };
    EXPECT_TRUE(has(60, 56, 60, 347));
    EXPECT_TRUE(has(60, 347, 780, 347));
    // The canvas is left with a solid white brush and a plain pen.
    EXPECT_EQ(c.Brush.Style, BrushStyle::Solid);
    EXPECT_EQ(c.Brush.Color, clWhite);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Pen.Color, clBlack);
}

// Three draws: 12.5, 37.5, 37.5, 12.5 % against 20, 30, 30, 20 %. The
// highest value is 37.5 %, 38 when rounded half to even, so the stretch is
// 80 div 38 = 2: a share s is Round(2 * 291 * s) high, and the ticks stop
// at 45 %.
TEST(DistributionChart, TheExactChancesSetTheScaleWhenTheyAreHigher)
{
    const TheoryReport r = ReportOf(1, 2, 1, 3, false, Counts({{0, 2}, {1, 3}, {2, 3}, {3, 2}}));
    RecordingCanvas c;
    DrawDistributionChart(c, r, {0, 0, W, H});
    const DistributionChartGeometry g = DistributionChartLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.Scale, 2);
    EXPECT_EQ(g.Slot, 180);
    const std::vector<CanvasCall> bars = Coloured(c, CanvasCall::Rectangle, clBlue);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[1].y1, 347 - 116); // 116.4
    EXPECT_EQ(bars[2].y1, 347 - 175); // 174.6
    const std::vector<CanvasCall> points = Coloured(c, CanvasCall::FillRect, clRed);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[1].y1 + 3, 347 - 73);  // 72.75
    EXPECT_EQ(points[2].y1 + 3, 347 - 218); // 218.25
    EXPECT_NE(c.FindText(" 45"), nullptr);
    EXPECT_EQ(c.FindText(" 50"), nullptr);

    // Observed 35, 30, 35 % against 25, 50, 25 %: the bars alone would
    // stretch by 2 and put the middle point on the top; 50 % stretches by 1.
    const TheoryReport wide = ReportOf(1, 2, 1, 2, false, Counts({{0, 7}, {1, 6}, {2, 7}}));
    RecordingCanvas d;
    DrawDistributionChart(d, wide, {0, 0, W, H});
    EXPECT_EQ(DistributionChartLayout(d, wide, {0, 0, W, H}).Scale, 1);
    const std::vector<CanvasCall> widePoints = Coloured(d, CanvasCall::FillRect, clRed);
    EXPECT_EQ(widePoints[2].y1 + 3, 347 - 146);
}

// Outcomes 0 to 150 in steps of 3: w = 11, 14 classes, so every label is
// written as lo, "-" and hi on three lines and the axis rises to 380 -
// (3 * 18 + 10) - 5 = 311.
TEST(DistributionChart, RangesOnThreeLines)
{
    std::vector<int> outcomes;
    for (int x = 0; x <= 150; x += 3)
        outcomes.push_back(x);
    // The last red of 2 among 150: the theory's 99.9 % lie within 4 .. 150.
    const TheoryReport r = ReportOf(3, 150, 2, 0, true, outcomes);
    RecordingCanvas c;
    DrawDistributionChart(c, r, {0, 0, W, H});
    const DistributionChartGeometry g = DistributionChartLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.LabelMode, 2);
    EXPECT_EQ(g.AxisY, 311);
    ASSERT_EQ(r.Classes.size(), 14u);
    const int cx = BarCentre(g, 13);
    const CanvasCall* lo = c.FindText("143");
    const CanvasCall* hi = c.FindText("153");
    ASSERT_NE(lo, nullptr);
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(lo->x1, cx - 15);
    EXPECT_EQ(lo->y1, 316);
    EXPECT_EQ(hi->y1, 316 + 36);
}

// Before any experiment: the theory's points alone, no bars and no legend
// entry for them; the running mean shows the exact mean and its band, where
// the means will settle, and no series.
// The lesson's series beside a simulated one of four draws from 1 red of 2
// (chances 6.25, 25, 37.5, 25, 6.25 %): the lesson's highest share is 60 %,
// the simulated one's 40 %. Drawn each on its own scale, the simulated bar
// would stand at 80 % of its plot and the lesson's at 60 %. On one axis the
// larger share is the taller bar in either chart, and the per-cent ticks
// stand at the same heights above both axes.
TEST(ComparedCharts, BothSeriesOnOnePerCentAxis)
{
    const TheoryReport shown = ReportOf(1, 2, 1, 4, false, Counts({{1, 4}, {2, 12}, {3, 4}}));
    const TheoryReport simulated = ReportOf(1, 2, 1, 4, false, Counts({{1, 8}, {2, 7}, {3, 5}}));
    RecordingCanvas c;
    DrawComparedTheoryCharts(c, shown, simulated, W, H);
    const int comparisonTop = TheoryChartsHeight(c, H);

    // The bars stand on their chart's axis; the legend's hatched symbol is
    // the only other blue rectangle, above them.
    struct Chart {
        int axis = 0;
        std::vector<int> heights;
    };
    Chart charts[2];
    for (const CanvasCall& r : Coloured(c, CanvasCall::Rectangle, clBlue)) {
        if (r.brush.Style != BrushStyle::DiagCross || r.y2 - r.y1 < 20)
            continue;
        Chart& chart = charts[r.y1 >= comparisonTop ? 1 : 0];
        chart.axis = std::max(chart.axis, r.y2);
        chart.heights.push_back(r.y2 - r.y1);
    }
    ASSERT_EQ(charts[0].heights.size(), 3u);
    ASSERT_EQ(charts[1].heights.size(), 3u);
    const int tallestShown = *std::max_element(charts[0].heights.begin(), charts[0].heights.end());
    const int tallestSimulated = *std::max_element(charts[1].heights.begin(), charts[1].heights.end());
    EXPECT_GT(tallestShown, tallestSimulated);
    EXPECT_NEAR(tallestShown / 0.60, tallestSimulated / 0.40, 2.0);

    // The per-cent labels over both axes, with their heights above them.
    std::vector<std::pair<std::string, int>> above[2];
    for (const CanvasCall& t : c.Of(CanvasCall::Text)) {
        if (t.text.size() != 3 || t.text.find_first_not_of(" 0123456789") != std::string::npos)
            continue;
        const int which = t.y1 >= comparisonTop ? 1 : 0;
        if (t.y1 < charts[which].axis && t.x1 < 60)
            above[which].emplace_back(t.text, charts[which].axis - t.y1);
    }
    EXPECT_FALSE(above[0].empty());
    EXPECT_EQ(above[0], above[1]);

    // Each legend names its own bars, and the caption says what is compared.
    const CanvasCall* own = c.FindText(" Eksperimenterne");
    const CanvasCall* simulatedLegend = c.FindText(" Simuleret serie");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(simulatedLegend, nullptr);
    EXPECT_LT(own->y1, H);
    EXPECT_GT(simulatedLegend->y1, comparisonTop);
    EXPECT_NE(c.FindText("Til sammenligning: en simuleret serie af samme model med 20 eksperimenter"), nullptr);
}

TEST(DistributionChart, TheTheoryAloneWithoutASeries)
{
    Model model = Box(2, 10, 2, 0, false, "code");
    const TheoryReport r = TheoryAlone(model);
    ASSERT_TRUE(r.HasTheory);
    ASSERT_FALSE(r.Valid);
    RecordingCanvas c;
    DrawDistributionChart(c, r, {0, 0, W, H});
    EXPECT_TRUE(Coloured(c, CanvasCall::Rectangle, clBlue).empty());
    EXPECT_EQ(c.FindText(" Eksperimenterne"), nullptr);
    EXPECT_EQ(Coloured(c, CanvasCall::FillRect, clRed).size(), r.Classes.size() + 1);

    RecordingCanvas mean;
    DrawRunningMeanChart(mean, r, {0, 0, W, H});
    EXPECT_TRUE(Coloured(mean, CanvasCall::Line, clBlue).empty());
    EXPECT_EQ(mean.FindText(" Gennemsnit"), nullptr);
    EXPECT_NE(mean.FindText("Gennemsnittet efter 1, 2, 3, ... eksperimenter (tegnes, når de er kørt)"), nullptr);
    const RunningMeanGeometry g = RunningMeanLayout(mean, r, {0, 0, W, H});
    EXPECT_EQ(g.XMax, MaxRuns);
    const std::vector<CanvasCall> red = Coloured(mean, CanvasCall::Line, clRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[1].y1, ValueY(g, 5.0)); // geometric 1/5: mean 5
    EXPECT_FALSE(Coloured(mean, CanvasCall::Line, clGreen).empty());

    // A box that gives no distribution draws nothing at all.
    model.RedCount = 20;
    RecordingCanvas none;
    const TheoryReport undefined = TheoryAlone(model);
    DrawDistributionChart(none, undefined, {0, 0, W, H});
    DrawRunningMeanChart(none, undefined, {0, 0, W, H});
    DrawBoxPlotChart(none, undefined, {0, 0, W, H});
    EXPECT_TRUE(none.Calls.empty());
}

// ------------------------------------------------------ running mean

int Round(double x) { return static_cast<int>(std::nearbyint(x)); } // half to even

constexpr TColor Shade = 0xCCEECC;

// The first red of 1 in 2 with replacement: mean 2, deviation sqrt 2, and
// no outcome below 1. The outcomes 4, 2, 6, 4 have the running means 4, 3,
// 4, 4. The band at n = 10 is 2 sqrt(2 / 10) = 0.89 wide on each side: with
// the last mean the values span 1.11 .. 4, a fifth of that, 0.58, gives
// steps of 1 from 1 to 4. The widest label, "4", is 10 pixels: the plot runs
// from 35 to 760 (40 kept for the last label), and from 3 * 18 + 25 = 79
// down to 380 - 36 - 15 = 329. Across, 1 to 10 experiments on a logarithmic
// scale: experiment k at 35 + 725 log10 k.
TEST(RunningMeanChart, MeansBandAndExactMeanOnALogarithmicAxis)
{
    const TheoryReport r = ReportOf(2, 2, 1, 0, false, {4, 2, 6, 4});
    RecordingCanvas c;
    DrawRunningMeanChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = RunningMeanLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.Low, 1);
    EXPECT_EQ(g.High, 4);
    EXPECT_EQ(g.YStep, 1);
    EXPECT_EQ(g.YDecimals, 0);
    EXPECT_EQ(g.XMax, 10);
    EXPECT_EQ(g.PlotLeft, 35);
    EXPECT_EQ(g.PlotRight, 760);
    EXPECT_EQ(g.PlotTop, 79);
    EXPECT_EQ(g.AxisY, 329);

    auto x = [](double k) { return 35 + Round(std::log10(k) * 725.0); };
    auto y = [](double v) { return 329 - Round((v - 1) / 3 * 250); };
    EXPECT_EQ(ExperimentX(g, 1), 35);
    EXPECT_EQ(ExperimentX(g, 10), 760);

    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    ASSERT_EQ(blue.size(), 4u); // the legend's and three steps
    const double means[] = {4, 3, 4, 4};
    for (int k = 1; k <= 3; ++k) {
        const CanvasCall& l = blue[static_cast<size_t>(k)];
        EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}),
                  (std::vector<int>{x(k), y(means[k - 1]), x(k + 1), y(means[k])}))
            << k;
        EXPECT_EQ(l.pen.Width, 2);
    }

    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ((std::vector<int>{red[1].x1, red[1].y1, red[1].x2, red[1].y2}), (std::vector<int>{35, y(2), 760, y(2)}));

    // The band's edges, cut where they leave the plot: the upper one
    // 2 + 2 sqrt(2 / n) comes down to 4 at n = 2, the lower one up to 1 at
    // n = 8. At n = 4 the upper edge is 2 + sqrt 2.
    const std::vector<CanvasCall> green = Coloured(c, CanvasCall::Line, clGreen);
    ASSERT_GT(green.size(), 10u);
    bool atFour = false;
    for (const CanvasCall& l : green) {
        EXPECT_GE(std::min(l.y1, l.y2), 79);
        EXPECT_LE(std::max(l.y1, l.y2), 329);
        EXPECT_GE(std::min(l.x1, l.x2), x(2) - 1);
        if (std::min(l.y1, l.y2) > y(2)) {
            EXPECT_GE(std::min(l.x1, l.x2), x(8) - 1);
        }
        atFour = atFour || (l.x1 == x(4) && std::abs(l.y1 - y(2 + std::sqrt(2.0))) <= 1);
    }
    EXPECT_TRUE(atFour);
    // The shaded area: one column a pixel, inside the plot, from the upper to
    // the lower edge; at n = 1 both lie outside, so it fills the plot's height.
    std::vector<CanvasCall> shade;
    for (const CanvasCall& f : c.Of(CanvasCall::FillRect))
        if (f.brush.Color == Shade && f.y1 >= 79)
            shade.push_back(f);
    ASSERT_EQ(shade.size(), 725u);
    EXPECT_EQ((std::vector<int>{shade[0].x1, shade[0].y1, shade[0].x2, shade[0].y2}),
              (std::vector<int>{35, 79, 36, 330}));
    for (const CanvasCall& f : shade) {
        EXPECT_EQ(f.x2, f.x1 + 1);
        EXPECT_GE(f.y1, 79);
        EXPECT_LE(f.y2, 330);
    }
    // The shade is drawn first: every line lies on top of it.
    EXPECT_EQ(c.Calls.back().kind, CanvasCall::Line);

    // Value ticks 1 .. 4 right-aligned 15 left of the axis, nothing below 1.
    const CanvasCall* four = c.FindText("4");
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->x1, 35 - 15 - 10);
    EXPECT_EQ(four->y1, 79 - 9);
    EXPECT_EQ(c.FindText("0"), nullptr);
    // Experiments 1 and 10 labelled 8 below the axis, minor ticks at 2 .. 9.
    EXPECT_EQ(ExperimentLabels(g), (std::vector<int>{1, 10}));
    const CanvasCall* ten = c.FindText("10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->x1, 760 - 10);
    EXPECT_EQ(ten->y1, 337);
    int minor = 0;
    for (const CanvasCall& l : Coloured(c, CanvasCall::Line, clBlack))
        minor += l.y1 == 329 && l.y2 == 332 && l.x1 == l.x2;
    EXPECT_EQ(minor, 8);
    const std::string unit = "antal eksperimenter (logaritmisk akse)";
    const CanvasCall* unitText = c.FindText(unit);
    ASSERT_NE(unitText, nullptr);
    EXPECT_EQ(unitText->x1, 760 - 10 * 38);
}

struct AxisCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
    std::vector<int> outcomes;
    double low, high, step;
    bool fromBelow; // where the first means lie
};

std::vector<int> FirstThenSame(int first, int rest, int count)
{
    std::vector<int> v(static_cast<size_t>(count), rest);
    v[0] = first;
    return v;
}

// clang-format off
const AxisCase AxisCases[] = {
    // The last of 3 red among 10000, with replacement: mean 18333.3, deviation
    // 11665.9, so the band at n = 10 spans 10955 .. 25712; steps of 5000. The
    // first outcome, 3, pulls the first two means below 10000: cut away, not
    // an axis down to below zero.
    {"Model3LargeBox", 3, 10000, 3, 0, false, FirstThenSame(3, 18000, 100), 10000, 30000, 5000, true},
    // 20 draws with 1 red of 100: mean 0.2, band at 10 from -0.08 to 0.48;
    // steps of 0.2, and the axis stops at 0, the smallest outcome. The first
    // mean, 1, lies above it.
    {"StopsAtTheSmallestOutcome", 1, 100, 1, 20, false, FirstThenSame(1, 0, 40), 0, 0.6, 0.2, false},
};
// clang-format on

class RunningMeanAxis : public ::testing::TestWithParam<AxisCase> { };

TEST_P(RunningMeanAxis, FromTheBandAtTenAndTheSettledMeans)
{
    const AxisCase& a = GetParam();
    const TheoryReport r = ReportOf(a.model, a.N, a.R, a.n, a.noReplacement, a.outcomes);
    RecordingCanvas c;
    DrawRunningMeanChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = RunningMeanLayout(c, r, {0, 0, W, H});
    EXPECT_NEAR(g.Low, a.low, 1e-9);
    EXPECT_NEAR(g.High, a.high, 1e-9);
    EXPECT_NEAR(g.YStep, a.step, 1e-12);
    EXPECT_GE(g.Low, r.Exact.SupportLow);
    // No label below the lowest value, and nothing drawn outside the plot.
    const std::string below = FixedText(a.low - a.step, g.YDecimals);
    EXPECT_EQ(c.FindText(below), nullptr) << below;
    for (const CanvasCall& l : c.Of(CanvasCall::Line))
        if (l.pen.Color != clBlack && l.y1 > g.PlotTop - 5) {
            EXPECT_GE(std::min(l.y1, l.y2), g.PlotTop);
            EXPECT_LE(std::max(l.y1, l.y2), g.AxisY);
        }
    // The first means are cut away: the path comes into the plot at its edge.
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    ASSERT_GE(blue.size(), 2u);
    EXPECT_EQ(blue[1].y1, a.fromBelow ? g.AxisY : g.PlotTop);
    EXPECT_GT(blue[1].x1, ExperimentX(g, 1));
}

INSTANTIATE_TEST_SUITE_P(Theory, RunningMeanAxis, ::testing::ValuesIn(AxisCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunningMeanChart, TwoThousandExperimentsStayOnTheirPixels)
{
    std::vector<int> outcomes;
    for (int i = 0; i < 2000; ++i)
        outcomes.push_back(1 + (i * 7919) % 5);
    const TheoryReport r = ReportOf(2, 10, 3, 0, false, outcomes);
    RecordingCanvas c;
    DrawRunningMeanChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = RunningMeanLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.XMax, 2000);
    EXPECT_EQ(ExperimentLabels(g), (std::vector<int>{1, 10, 100, 1000, 2000}));
    for (const char* label : {"1", "10", "100", "1000", "2000"})
        EXPECT_NE(c.FindText(label), nullptr) << label;
    // A step to the pixel it starts on is left out, so no line has zero
    // length, and the blue path still ends at the last mean.
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    for (size_t i = 1; i < blue.size(); ++i)
        EXPECT_FALSE(blue[i].x1 == blue[i].x2 && blue[i].y1 == blue[i].y2);
    EXPECT_EQ(blue.back().x2, g.PlotRight);
    EXPECT_EQ(blue.back().y2, ValueY(g, RunningMeans(r).back()));
}

TEST(RunningMeanChart, TheLastExperimentIsLabelledWhenThereIsRoom)
{
    for (const auto& [runs, labels] : std::vector<std::pair<int, std::vector<int>>>{
             {500, {1, 10, 100, 500}}, {120, {1, 10, 100}}, {1000, {1, 10, 100, 1000}}}) {
        const TheoryReport r = ReportOf(2, 10, 3, 0, false, std::vector<int>(static_cast<size_t>(runs), 3));
        RecordingCanvas c;
        EXPECT_EQ(ExperimentLabels(RunningMeanLayout(c, r, {0, 0, W, H})), labels) << runs;
    }
}

TEST(RunningMeanChart, NiceSteps)
{
    const std::pair<double, double> cases[] = {{0.7, 1}, {1, 1},       {1.2, 2},   {2, 2},       {3, 5},
                                               {7, 10},  {0.03, 0.05}, {400, 500}, {1999, 2000}, {0.2, 0.2}};
    for (auto [rough, nice] : cases)
        EXPECT_DOUBLE_EQ(NiceStep(rough), nice) << rough;
}

// ------------------------------------------------------ boxplots

bool Has(const std::vector<CanvasCall>& calls, std::vector<int> at)
{
    return std::any_of(calls.begin(), calls.end(), [&](const CanvasCall& l) {
        return std::vector<int>{l.x1, l.y1, l.x2, l.y2} == at;
    });
}

// The series 1 1 2 3 3 3 5 8 8 9 of the first red of 2 among 20 without
// replacement: five numbers 1, 2, 3, 8, 9. The theory: P(X > k) = (20 - k)
// (19 - k) / 380 falls to 3/4 at 3, 1/2 at 6, 1/4 at 10 and below 1 % at
// 18; its whiskers end at the 1 % and 99 % fractiles 1 and 18. The axis 0 .. 20 in steps of 5 (18 / 8 rounds up to 5): value v at
// 40 + 36 v. Rows from 2 * 18 + 20 = 56, 78 high: boxes at 80 and 158, 24
// high; the axis at 56 + 156 + 4 = 216.
TEST(BoxPlotChart, SeriesAboveTheTheoryOnOneAxis)
{
    const TheoryReport r = ReportOf(2, 20, 2, 0, true, {8, 3, 1, 9, 3, 5, 1, 8, 2, 3});
    const FiveNumbers& e = r.ExactBox;
    ASSERT_EQ((std::vector<int>{e.Min, e.Q1, e.Median, e.Q3, e.Max}), (std::vector<int>{1, 3, 6, 10, 18}));
    RecordingCanvas c;
    const int height = TheoryChartHeightOf(c, TheoryChart::BoxPlot);
    EXPECT_EQ(height, 216 + 8 + 18 + 10);
    DrawBoxPlotChart(c, r, {0, 0, W, height});
    const BoxPlotGeometry g = BoxPlotLayout(c, r, {0, 0, W, height});
    EXPECT_EQ(g.AxisLow, 0);
    EXPECT_EQ(g.AxisHigh, 20);
    EXPECT_EQ(g.Step, 5);
    EXPECT_EQ(g.BoxTop[0], 80);
    EXPECT_EQ(g.BoxTop[1], 158);
    EXPECT_EQ(g.AxisY, 216);
    auto x = [](int v) { return 40 + 36 * v; };

    // Box from the lower to the upper quartile, the median across it, the
    // whiskers to the ends with a bar at each.
    const std::vector<CanvasCall> blueBoxes = Outlined(c, clBlue);
    ASSERT_EQ(blueBoxes.size(), 1u);
    EXPECT_EQ((std::vector<int>{blueBoxes[0].x1, blueBoxes[0].y1, blueBoxes[0].x2, blueBoxes[0].y2}),
              (std::vector<int>{x(2), 80, x(8) + 1, 105}));
    EXPECT_EQ(blueBoxes[0].brush.Style, BrushStyle::Clear);
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    EXPECT_TRUE(Has(blue, {x(3), 80, x(3), 105}));
    EXPECT_TRUE(Has(blue, {x(1), 92, x(2), 92}));
    EXPECT_TRUE(Has(blue, {x(8), 92, x(9), 92}));
    EXPECT_TRUE(Has(blue, {x(1), 84, x(1), 100}));
    EXPECT_TRUE(Has(blue, {x(9), 84, x(9), 100}));
    for (const CanvasCall& l : blue)
        EXPECT_EQ(l.pen.Style, PenStyle::Solid);

    const std::vector<CanvasCall> redBoxes = Outlined(c, clRed);
    ASSERT_EQ(redBoxes.size(), 1u);
    EXPECT_EQ((std::vector<int>{redBoxes[0].x1, redBoxes[0].y1, redBoxes[0].x2, redBoxes[0].y2}),
              (std::vector<int>{x(3), 158, x(10) + 1, 183}));
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    EXPECT_TRUE(Has(red, {x(6), 158, x(6), 183}));
    EXPECT_TRUE(Has(red, {x(1), 170, x(3), 170}));
    EXPECT_TRUE(Has(red, {x(10), 170, x(18), 170}));

    // The five numbers over each box, the axis under both.
    const CanvasCall* series = c.FindText("Eksperimenterne: min 1  K1 2  Md 3  K3 8  maks 9");
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->y1, 56);
    EXPECT_EQ(series->x1, 40);
    const CanvasCall* theory = c.FindText("Teorien:         1 %: 1  K1 3  Md 6  K3 10  99 %: 18");
    ASSERT_NE(theory, nullptr);
    EXPECT_EQ(theory->y1, 134);
    for (int v = 0; v <= 20; v += 5) {
        const CanvasCall* label = c.FindText(std::to_string(v));
        ASSERT_NE(label, nullptr) << v;
        EXPECT_EQ(label->y1, 224);
        EXPECT_EQ(label->x1 + c.TextWidth(label->text) / 2, x(v));
    }
    // Only the theory's whisker ends are fractiles, named under that box.
    const CanvasCall* fractile = c.FindText("1 %-fraktil");
    ASSERT_NE(fractile, nullptr);
    EXPECT_EQ(fractile->y1, 158 + BoxPlotBoxHeight + 6);
    const std::vector<std::string> texts = c.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1 %-fraktil"), 1);
}

// Geometric 1/2 before any experiment: 1, 1, 1, 2 and the 99 % fractile 7.
// Without a largest outcome the whiskers end at the 1 % and 99 % fractiles,
// dashed and labelled so; the series' row says it comes with the series.
TEST(BoxPlotChart, TheTheoryAloneWithFractileWhiskers)
{
    const TheoryReport r = TheoryAlone(Box(2, 2, 1, 0, false, "code"));
    ASSERT_FALSE(r.Valid);
    RecordingCanvas c;
    const int height = TheoryChartHeightOf(c, TheoryChart::BoxPlot);
    DrawBoxPlotChart(c, r, {0, 0, W, height});
    const BoxPlotGeometry g = BoxPlotLayout(c, r, {0, 0, W, height});
    EXPECT_EQ(g.AxisLow, 1);
    EXPECT_EQ(g.AxisHigh, 7);
    EXPECT_TRUE(Outlined(c, clBlue).empty());
    EXPECT_TRUE(Coloured(c, CanvasCall::Line, clBlue).empty());
    EXPECT_NE(c.FindText("Eksperimenterne: tegnes, når der er kørt eksperimenter."), nullptr);
    EXPECT_NE(c.FindText("Teorien:         1 %: 1  K1 1  Md 1  K3 2  99 %: 7"), nullptr);

    // Value v at 40 + 120 (v - 1): the whisker to 7 and its bar are dashed,
    // the box is not.
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    int dashed = 0;
    for (const CanvasCall& l : red)
        dashed += l.pen.Style == PenStyle::Dash;
    EXPECT_EQ(dashed, 4); // two whiskers, two end bars
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const CanvasCall& l) {
        return l.pen.Style == PenStyle::Dash && l.x1 == 160 && l.x2 == 760;
    }));
    const CanvasCall* left = c.FindText("1 %-fraktil");
    const CanvasCall* right = c.FindText("99 %-fraktil");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->x1, 2); // kept inside the chart
    EXPECT_EQ(right->x1, W - 2 - 120);
    EXPECT_EQ(left->y1, g.BoxTop[1] + BoxPlotBoxHeight + 6);
}

// A bounded model's theory box ends its whiskers at the same 1 % and 99 %
// fractiles as an unbounded one, dashed and named in the legend, so the
// axis spans the bulk of the distribution and not its whole support: 0..200
// and 0..2000 would leave both boxes a few pixels wide.
struct BoundedBoxCase {
    const char* name;
    Model model;
    // P(X = k), worked out here from the model's own formula.
    std::function<double(int)> chance;
    int highest; // the largest possible outcome
};

double LogChoose(int n, int k) { return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0); }

// The smallest k with P(X <= k) >= q.
int FractileOf(const BoundedBoxCase& c, double q)
{
    double sum = 0;
    for (int k = 0; k <= c.highest; ++k) {
        sum += c.chance(k);
        if (sum >= q - 1e-9)
            return k;
    }
    return c.highest;
}

// clang-format off
const BoundedBoxCase BoundedBoxCases[] = {
    {"TwoHundredDrawsWithReplacement", Box(1, 10, 3, 200, false, "code"),
     [](int k) { return std::exp(LogChoose(200, k) + k * std::log(0.3) + (200 - k) * std::log(0.7)); }, 200},
    {"TwoThousandOfTenThousandWithoutReplacement", Box(1, 10000, 5000, 2000, true, "code"),
     [](int k) { return std::exp(LogChoose(5000, k) + LogChoose(5000, 2000 - k) - LogChoose(10000, 2000)); }, 2000},
};
// clang-format on

class BoundedTheoryBox : public ::testing::TestWithParam<BoundedBoxCase> { };

TEST_P(BoundedTheoryBox, WhiskersAtTheFractilesAndABoxToSee)
{
    const BoundedBoxCase& c = GetParam();
    const TheoryReport r = TheoryAlone(c.model);
    const FiveNumbers& e = r.ExactBox;
    const std::vector<int> expected = {FractileOf(c, 0.01), FractileOf(c, 0.25), FractileOf(c, 0.5),
                                       FractileOf(c, 0.75), FractileOf(c, 0.99)};
    EXPECT_EQ((std::vector<int>{e.Min, e.Q1, e.Median, e.Q3, e.Max}), expected);
    EXPECT_TRUE(e.Fractiles);
    EXPECT_GT(expected[0], 0);
    EXPECT_LT(expected[4], c.highest);

    RecordingCanvas canvas;
    const int height = TheoryChartHeightOf(canvas, TheoryChart::BoxPlot);
    DrawBoxPlotChart(canvas, r, {0, 0, W, height});
    const BoxPlotGeometry g = BoxPlotLayout(canvas, r, {0, 0, W, height});
    // The axis reaches the fractiles and no further than a step beyond them.
    EXPECT_LE(g.AxisLow, expected[0]);
    EXPECT_GT(g.AxisLow + g.Step, expected[0]);
    EXPECT_GE(g.AxisHigh, expected[4]);
    EXPECT_LT(g.AxisHigh - g.Step, expected[4]);
    // The box from K1 to K3 is a good part of the plot, not a sliver.
    const std::vector<CanvasCall> boxes = Outlined(canvas, clRed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, BoxValueX(g, expected[1]));
    EXPECT_GE(boxes[0].x2 - boxes[0].x1, (g.PlotRight - g.PlotLeft) / 8);
    // Dashed whiskers from the 1 % to the 99 % fractile, named in the legend
    // and under their ends.
    const std::vector<CanvasCall> red = Coloured(canvas, CanvasCall::Line, clRed);
    EXPECT_TRUE(Has(red, {BoxValueX(g, expected[0]), g.BoxTop[1] + 12, BoxValueX(g, expected[1]), g.BoxTop[1] + 12}));
    EXPECT_TRUE(Has(red, {BoxValueX(g, expected[3]), g.BoxTop[1] + 12, BoxValueX(g, expected[4]), g.BoxTop[1] + 12}));
    EXPECT_EQ(std::count_if(red.begin(), red.end(), [](const CanvasCall& l) { return l.pen.Style == PenStyle::Dash; }),
              4);
    EXPECT_NE(canvas.FindText("Teorien: 1 %- og 99 %-fraktilen i stedet for min og maks (stiplet)"), nullptr);
    EXPECT_NE(canvas.FindText("Teorien:         " + FiveNumbersText(e)), nullptr);
    EXPECT_EQ(FiveNumbersText(e).rfind("1 %: " + std::to_string(expected[0]) + "  K1 ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Theory, BoundedTheoryBox, ::testing::ValuesIn(BoundedBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------ event frequency

TheoryReport ReportWithEvent(int model, int N, int R, int n, bool noReplacement, const std::vector<int>& outcomes,
                             const CoverageEvent& event)
{
    TheoryChoices choices;
    choices.Event = event;
    return BuildTheoryReport(Box(model, N, R, n, noReplacement, "code"), Series::FromOutcomes(outcomes), !outcomes.empty(),
                             choices);
}

std::vector<CanvasCall> Shaded(const RecordingCanvas& c, int plotTop)
{
    std::vector<CanvasCall> shade;
    for (const CanvasCall& f : c.Of(CanvasCall::FillRect))
        if (f.brush.Color == Shade && f.y1 >= plotTop)
            shade.push_back(f);
    return shade;
}

// The first red of 1 in 2 with replacement, "højst 1": chance 1/2. The
// outcomes 1, 2, 1, 1 give the shares 100, 50, 66.7, 75 %. The exact band of
// Bin(n, 1/2), summed in fractions apart from the program, is 0..n up to
// n = 5, then 1..5 (n = 6), 1..6, 1..7, 2..7 (n = 9) and 2..8 (n = 10). The
// axis ends at 10, where the band spans 20..80 %, and no share comes after
// it: a fifth of 60 gives steps of 20 from 20 to 80. The widest label, "80", is 20
// pixels: the plot runs from 45 to 760 and from 79 down to 329, so
// experiment k lies at 45 + 715 log10 k and v % at 329 - 250 (v - 20) / 60.
TEST(EventFrequencyChart, SharesBandAndChanceOnTheLogarithmicAxis)
{
    const TheoryReport r = ReportWithEvent(2, 2, 1, 0, false, {1, 2, 1, 1}, {CoverageEventKind::AtMost, 1});
    RecordingCanvas c;
    DrawEventFrequencyChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = EventFrequencyLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.Low, 20);
    EXPECT_EQ(g.High, 80);
    EXPECT_EQ(g.YStep, 20);
    EXPECT_EQ(g.XMax, 10);
    EXPECT_EQ(g.PlotLeft, 45);
    EXPECT_EQ(g.PlotRight, 760);
    EXPECT_EQ(g.PlotTop, 79);
    EXPECT_EQ(g.AxisY, 329);

    EXPECT_NE(c.FindText("Relativ hyppighed af \"højst 1\" efter 1, 2, 3, ... eksperimenter"), nullptr);
    for (const char* legend : {" Hyppighed", " Sandsynlighed"}) {
        const CanvasCall* text = c.FindText(legend);
        ASSERT_NE(text, nullptr) << legend;
        EXPECT_EQ(text->y1, 28) << legend;
    }
    const CanvasCall* percent = c.FindText("%");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ((std::vector<int>{percent->x1, percent->y1}), (std::vector<int>{25, 79 - 18 - 5}));
    // The band's legend says where the frequency lies after n experiments,
    // on a row of its own from the plot's left edge (right of the "%"),
    // ending above the plot and inside the chart.
    const std::string bandLegend = " Hyppigheden efter n eksperimenter i mindst 95 % af alle serier";
    const CanvasCall* band = c.FindText(bandLegend);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ((std::vector<int>{band->x1, band->y1}), (std::vector<int>{45 + 30 + 4, 28 + 18 + 2}));
    EXPECT_GE(band->x1 - 34, percent->x1 + c.TextWidth("%"));
    EXPECT_LE(band->y1 + 18, 79);
    EXPECT_LE(band->x1 + c.TextWidth(bandLegend), W);
    EXPECT_EQ(c.FindText(" 95 % af alle serier"), nullptr);
    for (const char* label : {"20", "40", "60", "80"})
        EXPECT_NE(c.FindText(label), nullptr) << label;
    EXPECT_EQ(c.FindText("100"), nullptr);

    // The chance: a red line across at 50 %.
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    ASSERT_EQ(red.size(), 2u); // the legend's and the chance
    EXPECT_EQ((std::vector<int>{red[1].x1, red[1].y1, red[1].x2, red[1].y2}), (std::vector<int>{45, 204, 760, 204}));
    EXPECT_EQ(red[1].pen.Width, 2);

    // The shares: the first, 100 %, lies above the plot, so the path enters
    // at its top four tenths of the way to experiment 2 (x 45 + 0.4 * 215.24).
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    ASSERT_EQ(blue.size(), 4u);
    const std::vector<std::vector<int>> steps = {{131, 79, 260, 204}, {260, 204, 386, 135}, {386, 135, 475, 100}};
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ((std::vector<int>{blue[i + 1].x1, blue[i + 1].y1, blue[i + 1].x2, blue[i + 1].y2}), steps[i]) << i;

    // The band, one column a pixel: up to n = 8 it covers the plot's height;
    // n = 9 (columns 728..759) spans 22.2..77.8 %, from 88 down to 320.
    const std::vector<CanvasCall> shade = Shaded(c, 79);
    ASSERT_EQ(shade.size(), 715u);
    for (const CanvasCall& f : shade) {
        const std::vector<int> expected =
            f.x1 >= 728 ? std::vector<int>{f.x1, 88, f.x1 + 1, 321} : std::vector<int>{f.x1, 79, f.x1 + 1, 330};
        EXPECT_EQ((std::vector<int>{f.x1, f.y1, f.x2, f.y2}), expected);
    }
    // Its edges in green where they lie in the plot: the n = 9 step only.
    const std::vector<CanvasCall> green = Coloured(c, CanvasCall::Line, clGreen);
    EXPECT_TRUE(Has(green, {740, 88, 741, 88}));
    EXPECT_TRUE(Has(green, {740, 320, 741, 320}));
    for (const CanvasCall& l : green) {
        EXPECT_GE(std::min(l.x1, l.x2), 727) << l.x1;
        EXPECT_GE(std::min(l.y1, l.y2), 79);
        EXPECT_LE(std::max(l.y1, l.y2), 329);
    }
    // The shade first: the lines lie on top of it.
    EXPECT_EQ(c.Calls.back().kind, CanvasCall::Line);
}

// Before any experiment the band and the chance alone, over 1..2000. The
// band at n = 11, 2..9, is 18.2..81.8 %: steps of 20 from 0 to 100, whose
// label "100" puts the plot at 55..760. At the last shaded column,
// 2000^(704/705) = 1978.6, the band of Bin(1978, 1/2) is 945..1033,
// 47.78..52.22 %, from 329 - 131 down to 329 - 119.
TEST(EventFrequencyChart, TheBandAloneBeforeAnyExperiment)
{
    const TheoryReport r = ReportWithEvent(2, 2, 1, 0, false, {}, {CoverageEventKind::AtMost, 1});
    ASSERT_FALSE(r.Valid);
    RecordingCanvas c;
    DrawEventFrequencyChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = EventFrequencyLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.XMax, MaxRuns);
    EXPECT_EQ(g.Low, 0);
    EXPECT_EQ(g.High, 100);
    EXPECT_EQ(g.PlotLeft, 55);
    EXPECT_TRUE(Coloured(c, CanvasCall::Line, clBlue).empty());
    EXPECT_EQ(c.FindText(" Hyppighed"), nullptr);
    EXPECT_NE(c.FindText("Relativ hyppighed af \"højst 1\" (tegnes, når de er kørt)"), nullptr);
    const std::vector<CanvasCall> shade = Shaded(c, 79);
    ASSERT_EQ(shade.size(), 705u);
    EXPECT_EQ((std::vector<int>{shade.back().x1, shade.back().y1, shade.back().x2, shade.back().y2}),
              (std::vector<int>{759, 198, 760, 211}));
}

struct EventChartCase {
    const char* name;
    CoverageEvent event;
    const char* title;
    double chance; // of the first red of 1 in 2: P(X <= x) = 1 - 2^-x, P(X >= x) = 2^(1 - x)
};

// clang-format off
const EventChartCase EventChartCases[] = {
    {"AtMostTheMedian", {CoverageEventKind::AtMost, 1}, "\"højst 1\"", 0.5},
    {"AtLeastThree", {CoverageEventKind::AtLeast, 3}, "\"mindst 3\"", 0.25},
    {"AtMostFive", {CoverageEventKind::AtMost, 5}, "\"højst 5\"", 31.0 / 32},
    {"Impossible", {CoverageEventKind::AtMost, 0}, "\"højst 0\"", 0.0},
    {"Certain", {CoverageEventKind::AtLeast, 1}, "\"mindst 1\"", 1.0},
};
// clang-format on

class EventChart : public ::testing::TestWithParam<EventChartCase> { };

// Whatever the event, the chart names it, its axis holds the chance within
// 0..100 %, the chance's line lies where the chance is, and nothing but the
// axes leaves the plot, for an impossible or a certain event too.
TEST_P(EventChart, NamesTheEventAndKeepsToThePlot)
{
    const EventChartCase& e = GetParam();
    std::vector<int> outcomes;
    for (int i = 0; i < 300; ++i)
        outcomes.push_back(1 + (i * 7919) % 7 / 3 + (i % 11 == 0 ? 3 : 0));
    const TheoryReport r = ReportWithEvent(2, 2, 1, 0, false, outcomes, e.event);
    EXPECT_NEAR(r.Event.Chance, e.chance, 1e-12);
    RecordingCanvas c;
    DrawEventFrequencyChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = EventFrequencyLayout(c, r, {0, 0, W, H});
    EXPECT_NE(c.FindText(std::string("Relativ hyppighed af ") + e.title + " efter 1, 2, 3, ... eksperimenter"), nullptr);
    EXPECT_GE(g.Low, 0);
    EXPECT_LE(g.High, 100);
    EXPECT_LE(g.Low, e.chance * 100);
    EXPECT_GE(g.High, e.chance * 100);
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[1].y1, g.AxisY - Round((e.chance * 100 - g.Low) / (g.High - g.Low) * (g.AxisY - g.PlotTop)));
    for (const CanvasCall& l : c.Of(CanvasCall::Line))
        if (l.pen.Color != clBlack && l.y1 > g.PlotTop - 5) {
            EXPECT_GE(std::min(l.y1, l.y2), g.PlotTop);
            EXPECT_LE(std::max(l.y1, l.y2), g.AxisY);
        }
    for (const CanvasCall& f : Shaded(c, g.PlotTop))
        EXPECT_LE(f.y2, g.AxisY + 1);
    // The frequency ends at the series' own share.
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    const double last = static_cast<double>(std::count_if(outcomes.begin(), outcomes.end(),
                                                          [&](int x) { return e.event.Holds(x); })) /
        outcomes.size();
    ASSERT_GE(blue.size(), 2u);
    EXPECT_EQ(blue.back().x2, g.PlotRight);
    EXPECT_EQ(blue.back().y2, ValueY(g, last * 100));
}

INSTANTIATE_TEST_SUITE_P(Theory, EventChart, ::testing::ValuesIn(EventChartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------ all charts

// One entry point stacks the charts in the window's order and heights.
TEST(TheoryCharts, StackedInOrder)
{
    const TheoryReport r = ReportOf(2, 20, 2, 0, true, {8, 3, 1, 9, 3, 5, 1, 8, 2, 3});
    RecordingCanvas all;
    DrawTheoryCharts(all, r, 100, W);
    EXPECT_EQ(TheoryChartsHeight(all), 3 * TheoryChartHeight + TheoryChartHeightOf(all, TheoryChart::BoxPlot));

    RecordingCanvas one;
    int top = 100;
    for (TheoryChart chart : TheoryChartOrder) {
        DrawTheoryChart(one, r, chart, {0, top, W, TheoryChartHeightOf(one, chart)});
        top += TheoryChartHeightOf(one, chart);
    }
    ASSERT_EQ(all.Calls.size(), one.Calls.size());
    for (size_t i = 0; i < all.Calls.size(); ++i)
        EXPECT_EQ((std::vector<int>{all.Calls[i].x1, all.Calls[i].y1, all.Calls[i].x2, all.Calls[i].y2}),
                  (std::vector<int>{one.Calls[i].x1, one.Calls[i].y1, one.Calls[i].x2, one.Calls[i].y2}));
    // The boxplot is the last, below the three 380-pixel charts; the event's
    // chart is the third. The first red of 2 among 20 without replacement
    // comes after draw k with chance (20 - k)(19 - k) / 380, at most 1/2 from
    // k = 6 on: the event is at most that median.
    const std::vector<CanvasCall> boxes = Outlined(all, clRed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].y1, 100 + 3 * TheoryChartHeight + 158);
    const CanvasCall* event = all.FindText("Relativ hyppighed af \"højst 6\" efter 1, 2, 3, ... eksperimenter");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->y1, 100 + 2 * TheoryChartHeight + 5);
}

// ------------------------------------------------------ picture

TEST(TheoryPicture, TextAboveTheCharts)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    const StringList lines = TheoryLines(r);
    RecordingCanvas c;
    const int height = TheoryPictureHeight(c, static_cast<int>(lines.size()));
    EXPECT_EQ(height, (static_cast<int>(lines.size()) + 2) * 18 + 60 + TheoryChartsHeight(c));
    DrawTheoryPicture(c, W, "Klasse 2b", lines, r);
    ASSERT_FALSE(c.Calls.empty());
    const CanvasCall& fill = c.Calls.front();
    EXPECT_EQ(fill.kind, CanvasCall::FillRect);
    EXPECT_EQ((std::vector<int>{fill.x1, fill.y1, fill.x2, fill.y2}), (std::vector<int>{0, 0, W, height}));
    EXPECT_EQ(c.FindText("Klasse 2b")->y1, 30);
    EXPECT_EQ(c.FindText(lines[0])->y1, 2 * 18 + 40);
    // The first chart's bars stand on its axis, 380 - 33 below its top.
    const int top = (static_cast<int>(lines.size()) + 2) * 18 + 60;
    const std::vector<CanvasCall> bars = Coloured(c, CanvasCall::Rectangle, clBlue);
    ASSERT_EQ(bars.size(), 4u); // the legend's and three bars
    EXPECT_EQ(bars[3].y2, top + 347);
    // The running mean's exact mean in the second box, the event's chance in
    // the third, the boxplots in the fourth, ending inside the picture.
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    for (int box : {1, 2})
        EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](const CanvasCall& l) {
            return l.y1 > top + box * TheoryChartHeight && l.y1 < top + (box + 1) * TheoryChartHeight &&
                l.pen.Width == 2 && l.x2 - l.x1 > W / 2;
        })) << box;
    const std::vector<CanvasCall> boxes = Outlined(c, clBlue);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GT(boxes[0].y1, top + 3 * TheoryChartHeight);
    EXPECT_LT(boxes[0].y2, height);
}

// ------------------------------------------------------ printout

TEST(TheoryPrint, TextPageThenChartPage)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    const std::vector<StringList> blocks = TheoryBlocks(r);
    ASSERT_EQ(blocks.front(), (StringList{" Zorvel-Model code", " "}));
    // The description names the model: the text follows it from its table.
    const StringList lines = JoinedBlocks({blocks.begin() + 1, blocks.end()});
    const StringList description = {" Zorvel-Model code", " ", " I æsken findes kugler nr. 1..2"};
    RecordingPrintTarget printer;
    int asked = 0;
    ASSERT_TRUE(PrintTheory(printer, "Klasse 2b", description, blocks, r, [&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(printer.Steps,
              (std::vector<std::string>{"BeginDoc", "BeginPicturePage", "EndPicturePage", "NewPage", "BeginPicturePage",
                                        "EndPicturePage", "NewPage", "BeginPicturePage", "EndPicturePage", "EndDoc"}));
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);
    // A4 at 100 pixels an inch: 800 units across and 1169 * 800 / 827 down.
    ASSERT_EQ(printer.Mappings.size(), 3u);
    EXPECT_EQ(printer.Mappings[0].Height, 1130);

    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    std::vector<CanvasCall> texts;
    for (const CanvasCall& call : sheets[0])
        if (call.kind == CanvasCall::Text)
            texts.push_back(call);
    // Heading, description lines at (i + 2) 16 + 40, the text from the
    // line after the next.
    ASSERT_EQ(texts.size(), 1 + description.size() + lines.size());
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const CanvasCall& t) { return t.text.find("Zorvel-Model") != std::string::npos; }),
              1);
    EXPECT_EQ(texts[0].text, "Klasse 2b");
    EXPECT_EQ(texts[0].y1, 30);
    EXPECT_EQ(texts[3].y1, 4 * 16 + 40);
    for (size_t j = 0; j < lines.size(); ++j) {
        EXPECT_EQ(texts[4 + j].text, lines[j]);
        EXPECT_EQ(texts[4 + j].x1, 30);
        EXPECT_EQ(texts[4 + j].y1, 6 * 16 + 40 + 16 * static_cast<int>(j));
        EXPECT_EQ(texts[4 + j].font.Name, "Courier New");
    }

    // The chart pages: the charts in the window's heights from 70 down, two
    // to a page; a third 380-unit chart would end at 1210, below 1130 - 30.
    // The boxplot (7 * 16 + 126 = 238 high) ends at 688 on the second.
    RecordingCanvas measure;
    measure.LineHeight = 16;
    const std::vector<TheoryChartPlace> places = TheoryChartPlacesOn(measure, printer.Mappings[1]);
    ASSERT_EQ(places.size(), 4u);
    std::vector<int> pagesAndTops;
    for (const TheoryChartPlace& place : places)
        pagesAndTops.insert(pagesAndTops.end(), {place.Page, place.Top});
    EXPECT_EQ(pagesAndTops, (std::vector<int>{0, 70, 0, 450, 1, 70, 1, 450}));
    int blueBars = 0, meanLines = 0, chanceLines = 0, shade = 0, redBoxes = 0;
    for (const CanvasCall& call : sheets[1]) {
        if (call.kind == CanvasCall::Rectangle && call.brush.Color == clBlue && call.y2 <= 450)
            ++blueBars;
        if (call.kind == CanvasCall::Line && call.pen.Color == clRed && call.y1 > 450 && call.y1 < 830)
            ++meanLines;
    }
    for (const CanvasCall& call : sheets[2]) {
        if (call.kind == CanvasCall::Line && call.pen.Color == clRed && call.pen.Width == 2 && call.y1 > 70 &&
            call.y1 < 450 && call.x2 - call.x1 > 400)
            ++chanceLines;
        if (call.kind == CanvasCall::FillRect && call.brush.Color == 0xCCEECC && call.y1 > 70 && call.y2 < 450)
            ++shade;
        if (call.kind == CanvasCall::Rectangle && call.pen.Color == clRed && call.y1 > 450)
            ++redBoxes;
    }
    EXPECT_EQ(blueBars, 4);
    EXPECT_GE(meanLines, 1);
    EXPECT_EQ(chanceLines, 1);
    EXPECT_GT(shade, 100);
    EXPECT_EQ(redBoxes, 1);
    EXPECT_EQ(sheets[1].front().text, "Klasse 2b");
    EXPECT_EQ(sheets[2].front().text, "Klasse 2b");
}

// Landscape: the text goes on over more sheets, and the charts, too tall to
// share a 565-unit page, take one sheet each, every one under the heading.
TEST(TheoryPrint, ALongPrintoutGoesOnOverMoreSheets)
{
    const TheoryReport r = ReportOf(2, 2, 1, 0, false, {2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 3, 2, 3});
    const std::vector<StringList> blocks = TheoryBlocks(r);
    StringList description(8, " model");
    RecordingPrintTarget printer;
    // Landscape: 800 units across, 827 * 800 / 1169 = 565 down.
    printer.Width = 1169;
    printer.Height = 827;
    ASSERT_TRUE(PrintTheory(printer, "Klasse 2b", description, blocks, r, [] { return true; }));
    const auto sheets = printer.Sheets();
    ASSERT_GE(sheets.size(), 6u);
    const size_t textSheets = sheets.size() - 4;
    // Lines go down from 11 * 16 + 40 = 216 while they end above 565 - 30,
    // then from 30 on each further sheet; a blank line that would start a
    // sheet is left out. Each line of text is printed once, in order, on the
    // sheet of its whole block: every block here fits on one.
    StringList expected;
    std::vector<size_t> blockOf;
    for (size_t b = 0; b < blocks.size(); ++b) {
        ASSERT_LE(static_cast<int>(blocks[b].size()) * 16, 535 - 30) << "block " << b;
        for (const std::string& line : blocks[b])
            if (line.find_first_not_of(' ') != std::string::npos) {
                expected.push_back(line);
                blockOf.push_back(b);
            }
    }
    size_t next = 0;
    std::vector<size_t> sheetOfBlock(blocks.size(), SIZE_MAX);
    for (size_t s = 0; s < textSheets; ++s) {
        int onSheet = 0;
        for (const CanvasCall& call : sheets[s]) {
            if (call.kind != CanvasCall::Text || (s == 0 && call.y1 < 216))
                continue;
            EXPECT_EQ(call.y1, (s == 0 ? 216 : 30) + 16 * onSheet);
            EXPECT_LE(call.y1 + 16, 535);
            ++onSheet;
            if (call.text.find_first_not_of(' ') == std::string::npos) {
                EXPECT_GT(onSheet, 1) << "sheet " << s + 1 << " starts with a blank line";
                continue;
            }
            ASSERT_LT(next, expected.size());
            EXPECT_EQ(call.text, expected[next]);
            size_t& sheet = sheetOfBlock[blockOf[next]];
            if (sheet == SIZE_MAX)
                sheet = s;
            EXPECT_EQ(sheet, s) << "'" << call.text << "' is not on the sheet where its block starts";
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size());
    for (size_t s = textSheets; s < sheets.size(); ++s) {
        ASSERT_FALSE(sheets[s].empty());
        EXPECT_EQ(sheets[s].front().text, "Klasse 2b");
    }
    auto has = [&](size_t s, TColor colour, CanvasCall::Kind kind) {
        return std::any_of(sheets[s].begin(), sheets[s].end(), [&](const CanvasCall& call) {
            return call.kind == kind && (kind == CanvasCall::Line ? call.pen.Color : call.brush.Color) == colour;
        });
    };
    EXPECT_TRUE(has(textSheets, clBlue, CanvasCall::Rectangle)); // the bars
    EXPECT_TRUE(has(textSheets + 1, clBlue, CanvasCall::Line));  // the running mean
    EXPECT_FALSE(has(textSheets + 1, clBlue, CanvasCall::Rectangle));
    EXPECT_TRUE(has(textSheets + 2, clBlue, CanvasCall::Line)); // the event's frequency
    EXPECT_TRUE(has(textSheets + 2, 0xCCEECC, CanvasCall::FillRect));
    EXPECT_FALSE(has(textSheets + 2, clBlue, CanvasCall::Rectangle));
    EXPECT_TRUE(has(textSheets + 3, clRed, CanvasCall::Line)); // the boxplots
    EXPECT_FALSE(has(textSheets + 3, 0xCCEECC, CanvasCall::FillRect));
}

// A hundred draws of twenty from fifty balls, fifteen of them red, on A4
// under the model's own description: flowed line by line the text would
// break the test at the foot of the first sheet. The test goes whole onto the second
// sheet, the table, the means and the event stay on the first, and the model
// line stands once, in the description.
TEST(TheoryPrint, EachBlockWholeOnASheetAndTheModelLineOnce)
{
    const Model model = Box(1, 50, 15, 20, true);
    Generator generator(7);
    const Series series =
        DrawFromDistribution(BuildTheoryReport(model, Series::FromOutcomes({1}), true).Exact, 100, generator);
    const TheoryReport r = BuildTheoryReport(model, series, true);
    const std::vector<StringList> blocks = TheoryBlocks(r);
    const StringList description = ModelDescriptionLines(model);
    ASSERT_EQ(blocks.size(), 5u); // model line, table, means, event, test
    ASSERT_EQ(blocks[0].front(), description.front());

    // The first sheet holds the lines from (d + 3) * 16 + 40 that end above
    // 1130 - 30; the test's lines, after the table, the means and the event,
    // would straddle its foot.
    const int y0 = (static_cast<int>(description.size()) + 3) * 16 + 40;
    const size_t firstSheetLines = static_cast<size_t>((1100 - y0) / 16);
    size_t testStart = 0;
    for (size_t b = 1; b < 4; ++b)
        testStart += blocks[b].size();
    ASSERT_LT(testStart, firstSheetLines);
    ASSERT_GT(testStart + blocks[4].size() - 1, firstSheetLines);

    RecordingPrintTarget printer;
    ASSERT_TRUE(PrintTheory(printer, "Klasse 2b", description, blocks, r, [] { return true; }));
    const auto sheets = printer.Sheets();
    ASSERT_GE(sheets.size(), 3u);
    auto sheetOf = [&](const std::string& text) {
        int found = -1, times = 0;
        for (size_t s = 0; s < sheets.size(); ++s)
            for (const CanvasCall& call : sheets[s])
                if (call.kind == CanvasCall::Text && call.text == text) {
                    found = static_cast<int>(s);
                    ++times;
                }
        EXPECT_EQ(times, 1) << "'" << text << "'";
        return found;
    };
    for (size_t b = 1; b < blocks.size(); ++b)
        for (const std::string& line : blocks[b]) {
            if (line.find_first_not_of(' ') != std::string::npos) {
                EXPECT_EQ(sheetOf(line), b == 4 ? 1 : 0) << "'" << line << "' of block " << b;
            }
        }
    int modelLines = 0;
    for (const auto& sheet : sheets)
        for (const CanvasCall& call : sheet) {
            if (call.kind != CanvasCall::Text)
                continue;
            modelLines += call.text.find("Zorvel-Model") != std::string::npos;
            EXPECT_LE(call.y1 + 16, 1100) << "'" << call.text << "'";
        }
    EXPECT_EQ(modelLines, 1);
    // The test starts the second sheet at its top.
    const auto first = std::find_if(sheets[1].begin(), sheets[1].end(),
                                    [](const CanvasCall& call) { return call.kind == CanvasCall::Text; });
    ASSERT_NE(first, sheets[1].end());
    EXPECT_EQ(first->text, blocks[4].front());
    EXPECT_EQ(first->y1, 30);
}

// A blank line only spaces the text: it never starts a sheet of its own,
// nor does it open a sheet that the next text line would begin. On A4 at
// 100 pixels an inch the text runs from (3 + 3) * 16 + 40 = 136 while a
// line ends above 1130 - 30: 60 lines fit on the first sheet.
struct BlankBreakCase {
    const char* name;
    StringList lines;
    size_t textSheets;
};

StringList Numbered(int count, const StringList& then = {})
{
    StringList lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(" line " + std::to_string(i));
    lines.insert(lines.end(), then.begin(), then.end());
    return lines;
}

// clang-format off
const BlankBreakCase BlankBreakCases[] = {
    {"AllOnOneSheet", Numbered(60), 1},
    {"OneBlankPastTheBottom", Numbered(60, {" "}), 1},
    {"BlanksPastTheBottom", Numbered(60, {" ", " ", " "}), 1},
    {"OneLinePastTheBottom", Numbered(61), 2},
    {"BlanksAtTheBreakThenText", Numbered(60, {" ", " ", " last"}), 2},
};
// clang-format on

class TheoryPrintBreaks : public ::testing::TestWithParam<BlankBreakCase> { };

TEST_P(TheoryPrintBreaks, NoSheetWithoutInk)
{
    const BlankBreakCase& c = GetParam();
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    const StringList description = {" Zorvel-Model code", " ", " I æsken findes kugler nr. 1..2"};
    RecordingPrintTarget printer;
    ASSERT_TRUE(PrintTheory(printer, "Klasse 2b", description, {c.lines}, r, [] { return true; }));
    const auto sheets = printer.Sheets();
    // The text sheets, then the two sheets the four charts share.
    ASSERT_EQ(sheets.size(), c.textSheets + 2);
    StringList printed;
    for (size_t s = 0; s < sheets.size(); ++s) {
        int ink = 0;
        for (const CanvasCall& call : sheets[s]) {
            const bool blank = call.kind == CanvasCall::Text && call.text.find_first_not_of(' ') == std::string::npos;
            ink += !blank;
            if (s < c.textSheets && call.kind == CanvasCall::Text && call.y1 >= (s == 0 ? 136 : 30) && !blank)
                printed.push_back(call.text);
        }
        EXPECT_GT(ink, 0) << "sheet " << s + 1;
    }
    // Every line with text, in order, each once; a continued sheet starts
    // with text at the top.
    StringList expected;
    for (const std::string& line : c.lines)
        if (line.find_first_not_of(' ') != std::string::npos)
            expected.push_back(line);
    EXPECT_EQ(printed, expected);
    if (c.textSheets > 1) {
        const auto first = std::find_if(sheets[1].begin(), sheets[1].end(),
                                        [](const CanvasCall& call) { return call.kind == CanvasCall::Text; });
        ASSERT_NE(first, sheets[1].end());
        EXPECT_EQ(first->y1, 30);
        EXPECT_EQ(first->text, expected[60]);
    }
}

INSTANTIATE_TEST_SUITE_P(Theory, TheoryPrintBreaks, ::testing::ValuesIn(BlankBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TheoryPrint, CancelledPrintsNothing)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    RecordingPrintTarget printer;
    EXPECT_FALSE(PrintTheory(printer, "x", {}, TheoryBlocks(r), r, [] { return false; }));
    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
}

} // namespace
