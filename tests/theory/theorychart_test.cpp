// The two pictures of the "Teori" window on the recording canvas (10 pixels
// a character, 18 a line), and the printout on the recording printer. The
// expected geometry is worked out from the layout rules by hand: a plot from
// x 60 to the box's width - 20 and from two text lines + 20 below the box's
// top down to the label block; the bar chart's slots, bars and per-cent
// scale; the exact chances as red points joined by a red line.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "recording_print_target.h"
#include "shell/Zorvel_erkl.h"
#include "theory/theorychart.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"
#include "series_builder.h"

namespace {

constexpr int W = 800;
constexpr int H = 380;

TheoryReport ReportOf(int model, int N, int R, int n, bool noReplacement, const std::vector<int>& outcomes)
{
    InitSharedState();
    ModelNo = model;
    BallCount = N;
    RedCount = R;
    DrawCount = n;
    NoReplacement = noReplacement;
    ModelCode = "code";
    MakeSeries(outcomes);
    return BuildTheoryReport();
}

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
    // Ticks every 5 % (14.55 pixels) from 5 up to 95: 100 % would be the top.
    const CanvasCall* five = c.FindText("  5");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->y1, 347 - 15 - 9);
    EXPECT_NE(c.FindText(" 95"), nullptr);
    EXPECT_EQ(c.FindText("100"), nullptr);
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
    const TheoryReport r = ReportOf(3, 10000, 2, 0, true, outcomes);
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
// entry for them; the running mean says it comes with the experiments.
TEST(DistributionChart, TheTheoryAloneWithoutASeries)
{
    InitSharedState();
    ModelNo = 2;
    BallCount = 10;
    RedCount = 2;
    const TheoryReport r = BuildTheoryReport();
    ASSERT_TRUE(r.HasTheory);
    ASSERT_FALSE(r.Valid);
    RecordingCanvas c;
    DrawDistributionChart(c, r, {0, 0, W, H});
    EXPECT_TRUE(Coloured(c, CanvasCall::Rectangle, clBlue).empty());
    EXPECT_EQ(c.FindText(" Eksperimenterne"), nullptr);
    EXPECT_EQ(Coloured(c, CanvasCall::FillRect, clRed).size(), r.Classes.size() + 1);

    RecordingCanvas mean;
    DrawRunningMeanChart(mean, r, {0, 0, W, H});
    EXPECT_TRUE(mean.Of(CanvasCall::Line).empty());
    EXPECT_NE(mean.FindText("tegnes, når der er kørt eksperimenter. Den teoretiske middelværdi er 5.00."), nullptr);

    // A box that gives no distribution draws nothing at all.
    RedCount = 20;
    RecordingCanvas none;
    const TheoryReport undefined = BuildTheoryReport();
    DrawDistributionChart(none, undefined, {0, 0, W, H});
    DrawRunningMeanChart(none, undefined, {0, 0, W, H});
    EXPECT_TRUE(none.Calls.empty());
}

// ------------------------------------------------------ running mean

int Round(double x) { return static_cast<int>(std::nearbyint(x)); } // half to even

// The first red of 1 in 2 with replacement: mean 2, deviation sqrt 2. The
// outcomes 4, 2, 6, 4 have the running means 4, 3, 4, 4. The band reaches
// 2 + 2 sqrt 2 = 4.83 and 2 - 2 sqrt 2 = -0.83 after one experiment, so the
// values span 5.66; a fifth of that, 1.13, gives steps of 2 from -2 to 6.
// The widest label, "-2", is 20 pixels: the plot runs from 45 to 770, and
// from 3 * 18 + 25 = 79 down to 380 - 36 - 15 = 329.
TEST(RunningMeanChart, MeansBandAndExactMean)
{
    const TheoryReport r = ReportOf(2, 2, 1, 0, false, {4, 2, 6, 4});
    RecordingCanvas c;
    DrawRunningMeanChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = RunningMeanLayout(c, r, {0, 0, W, H});
    EXPECT_EQ(g.Low, -2);
    EXPECT_EQ(g.High, 6);
    EXPECT_EQ(g.YStep, 2);
    EXPECT_EQ(g.YDecimals, 0);
    EXPECT_EQ(g.XStep, 1);
    EXPECT_EQ(g.PlotLeft, 45);
    EXPECT_EQ(g.PlotRight, 770);
    EXPECT_EQ(g.PlotTop, 79);
    EXPECT_EQ(g.AxisY, 329);

    auto x = [](int k) { return 45 + Round(k * 725.0 / 4); };
    auto y = [](double v) { return 329 - Round((v + 2) / 8 * 250); };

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
    EXPECT_EQ((std::vector<int>{red[1].x1, red[1].y1, red[1].x2, red[1].y2}), (std::vector<int>{45, y(2), 770, y(2)}));

    const std::vector<CanvasCall> green = Coloured(c, CanvasCall::Line, clGreen);
    ASSERT_EQ(green.size(), 7u); // the legend's and three steps on each side
    for (int k = 1; k <= 3; ++k) {
        const double upper = 2 + 2 * std::sqrt(2.0 / k), upperNext = 2 + 2 * std::sqrt(2.0 / (k + 1));
        const CanvasCall& u = green[static_cast<size_t>(k)];
        EXPECT_EQ((std::vector<int>{u.x1, u.y1, u.x2, u.y2}),
                  (std::vector<int>{x(k), y(upper), x(k + 1), y(upperNext)}));
        const CanvasCall& l = green[static_cast<size_t>(k + 3)];
        EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}),
                  (std::vector<int>{x(k), y(4 - upper), x(k + 1), y(4 - upperNext)}));
    }
    // Every line inside the plot.
    for (const CanvasCall& l : c.Of(CanvasCall::Line))
        if (l.pen.Color != clBlack && l.y1 > 60) {
            EXPECT_GE(std::min(l.y1, l.y2), 79);
            EXPECT_LE(std::max(l.y1, l.y2), 329);
        }

    // Value ticks -2 .. 6 right-aligned 15 left of the axis; experiments
    // 0 .. 4 centred 8 below it.
    const CanvasCall* minus2 = c.FindText("-2");
    ASSERT_NE(minus2, nullptr);
    EXPECT_EQ(minus2->x1, 45 - 15 - 20);
    EXPECT_EQ(minus2->y1, 329 - 9);
    const CanvasCall* six = c.FindText("6");
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->y1, 79 - 9);
    // The texts are a copy: keep the one wanted, not a pointer into it.
    std::optional<CanvasCall> four;
    for (const CanvasCall& t : c.Of(CanvasCall::Text))
        if (t.text == "4" && t.y1 == 337)
            four = t;
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(four->x1, 770 - 5);
    const CanvasCall* unit = c.FindText("eksperimenter");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->x1, 770 - 130);
}

TEST(RunningMeanChart, TwoThousandExperimentsStayOnTheirPixels)
{
    std::vector<int> outcomes;
    for (int i = 0; i < 2000; ++i)
        outcomes.push_back(1 + (i * 7919) % 5);
    const TheoryReport r = ReportOf(2, 10, 3, 0, false, outcomes);
    RecordingCanvas c;
    DrawRunningMeanChart(c, r, {0, 0, W, H});
    const RunningMeanGeometry g = RunningMeanLayout(c, r, {0, 0, W, H});
    // Ticks at 0, 500, ..., 2000.
    EXPECT_EQ(g.XStep, 500);
    EXPECT_NE(c.FindText("2000"), nullptr);
    // A step to the pixel it starts on is left out, so no line has zero
    // length, and the blue path still ends at the last mean.
    const std::vector<CanvasCall> blue = Coloured(c, CanvasCall::Line, clBlue);
    for (size_t i = 1; i < blue.size(); ++i)
        EXPECT_FALSE(blue[i].x1 == blue[i].x2 && blue[i].y1 == blue[i].y2);
    EXPECT_EQ(blue.back().x2, g.PlotRight);
    EXPECT_EQ(blue.back().y2, ValueY(g, RunningMeans(r).back()));
}

TEST(RunningMeanChart, NiceSteps)
{
    const std::pair<double, double> cases[] = {{0.7, 1}, {1, 1},       {1.2, 2},   {2, 2},       {3, 5},
                                               {7, 10},  {0.03, 0.05}, {400, 500}, {1999, 2000}, {0.2, 0.2}};
    for (auto [rough, nice] : cases)
        EXPECT_DOUBLE_EQ(NiceStep(rough), nice) << rough;
}

// ------------------------------------------------------ picture

TEST(TheoryPicture, TextAboveBothCharts)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    const StringList lines = TheoryLines(r);
    RecordingCanvas c;
    const int height = TheoryPictureHeight(c, static_cast<int>(lines.size()));
    EXPECT_EQ(height, (static_cast<int>(lines.size()) + 2) * 18 + 60 + 2 * TheoryChartHeight);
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
    EXPECT_EQ(bars.back().y2, top + 347);
    // The second chart's exact mean lies in the second box.
    const std::vector<CanvasCall> red = Coloured(c, CanvasCall::Line, clRed);
    EXPECT_GT(red.back().y1, top + TheoryChartHeight);
}

// ------------------------------------------------------ printout

TEST(TheoryPrint, TextPageThenChartPage)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    const StringList lines = TheoryLines(r);
    const StringList description = {" Zorvel-Model code", " ", " I æsken findes kugler nr. 1..2"};
    RecordingPrintTarget printer;
    int asked = 0;
    ASSERT_TRUE(PrintTheory(printer, "Klasse 2b", description, lines, r, [&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(printer.Steps,
              (std::vector<std::string>{"BeginDoc", "BeginPicturePage", "EndPicturePage", "NewPage", "BeginPicturePage",
                                        "EndPicturePage", "EndDoc"}));
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);
    // A4 at 100 pixels an inch: 800 units across and 1169 * 800 / 827 down.
    ASSERT_EQ(printer.Mappings.size(), 2u);
    EXPECT_EQ(printer.Mappings[0].Height, 1130);

    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    std::vector<CanvasCall> texts;
    for (const CanvasCall& call : sheets[0])
        if (call.kind == CanvasCall::Text)
            texts.push_back(call);
    // Heading, description lines at (i + 2) 16 + 40, the text from the
    // line after the next.
    ASSERT_EQ(texts.size(), 1 + description.size() + lines.size());
    EXPECT_EQ(texts[0].text, "Klasse 2b");
    EXPECT_EQ(texts[0].y1, 30);
    EXPECT_EQ(texts[3].y1, 4 * 16 + 40);
    for (size_t j = 0; j < lines.size(); ++j) {
        EXPECT_EQ(texts[4 + j].text, lines[j]);
        EXPECT_EQ(texts[4 + j].x1, 30);
        EXPECT_EQ(texts[4 + j].y1, 6 * 16 + 40 + 16 * static_cast<int>(j));
        EXPECT_EQ(texts[4 + j].font.Name, "Courier New");
    }

    // The chart page: the charts in halves of 1130 - 100, from 70 down.
    const TheoryChartPlaces places = TheoryChartPlacesOn(printer.Mappings[1]);
    EXPECT_EQ(places.Top1, 70);
    EXPECT_EQ(places.Height, 515);
    EXPECT_EQ(places.Top2, 585);
    int blueBars = 0, redLines = 0;
    for (const CanvasCall& call : sheets[1]) {
        if (call.kind == CanvasCall::Rectangle && call.brush.Color == clBlue)
            ++blueBars;
        if (call.kind == CanvasCall::Line && call.pen.Color == clRed && call.y1 > 585)
            ++redLines;
    }
    EXPECT_EQ(blueBars, 4);
    EXPECT_GE(redLines, 1);
    EXPECT_EQ(sheets[1].front().text, "Klasse 2b");
}

TEST(TheoryPrint, ALongTextGoesOnOverAnotherSheet)
{
    const TheoryReport r = ReportOf(2, 2, 1, 0, false, {2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 3, 2, 3});
    const StringList lines = TheoryLines(r);
    StringList description(8, " model");
    RecordingPrintTarget printer;
    // Landscape: 800 units across, 827 * 800 / 1169 = 565 down.
    printer.Width = 1169;
    printer.Height = 827;
    ASSERT_TRUE(PrintTheory(printer, "", description, lines, r, [] { return true; }));
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    // Lines go down from 11 * 16 + 40 = 216 while they end above 565 - 30.
    const size_t first = (535 - 216) / 16;
    int onSecond = 0;
    for (const CanvasCall& call : sheets[1])
        if (call.kind == CanvasCall::Text) {
            EXPECT_EQ(call.text, lines[first + static_cast<size_t>(onSecond)]);
            EXPECT_EQ(call.y1, 30 + 16 * onSecond);
            ++onSecond;
        }
    EXPECT_EQ(static_cast<size_t>(onSecond), lines.size() - first);
}

TEST(TheoryPrint, CancelledPrintsNothing)
{
    const TheoryReport r = ReportOf(1, 2, 1, 2, false, Counts({{0, 4}, {1, 12}, {2, 4}}));
    RecordingPrintTarget printer;
    EXPECT_FALSE(PrintTheory(printer, "x", {}, TheoryLines(r), r, [] { return false; }));
    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
}

} // namespace
