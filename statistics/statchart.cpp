#include "statistics/statchart.h"

#include <algorithm>

#include "platform/canvas.h"
#include "shell/keycodes.h"

namespace {

constexpr int PlotLeftEdge = 100; // x of AxisMin
constexpr int AxisStart = 60;
constexpr int MarkerLeftLimit = 90;
constexpr int ReferenceHeight = 100; // dashed line and marker top above the axis
constexpr int LabelShift = 15; // how far a colliding fractile label moves

int Round(double x)
{
    return static_cast<int>(RoundHalfEven(x));
}

// A fractile or marker value as a label: d decimals, no blanks.
std::string ValueLabel(double v, int d)
{
    std::string s = FixedInWidth(v, 20, d);
    TrimLeadingBlanks(s);
    return s;
}

int AxisEnd(const StatChartLayout& chart)
{
    return PlotLeftEdge + Round(chart.AxisMax * chart.Scale);
}

int TickX(const StatChartLayout& chart, int value)
{
    return Round((value - chart.AxisMin) * chart.Scale) + PlotLeftEdge;
}

bool MarkerWithinLimits(const StatChartLayout& chart)
{
    return chart.PlotLeft <= chart.MarkerX && chart.MarkerX <= chart.PlotRight;
}

// Where `from`'s marker stands on `to`, a chart of the same fractiles at
// another scale: on a tick or a fractile's line it stays on that line, whose
// place is rounded differently there; elsewhere it keeps its value. The
// lines are looked up as a drawing lists them, ticks first.
int MarkerXOn(const StatChartLayout& from, const StatChartLayout& to)
{
    for (int v : StatTickValues(from))
        if (TickX(from, v) == from.MarkerX)
            return TickX(to, v);
    for (int k = 2; k <= 4; ++k)
        if (QuantileToPixel(from, k) + PlotLeftEdge == from.MarkerX)
            return QuantileToPixel(to, k) + PlotLeftEdge;
    const double value = (from.MarkerX - PlotLeftEdge) / from.Scale + from.AxisMin;
    return Round((value - to.AxisMin) * to.Scale) + PlotLeftEdge;
}

} // namespace

StatChartLayout PrepareStatChart(int width, int height)
{
    StatChartLayout chart;
    chart.BitmapWidth = width;
    chart.BitmapHeight = height;
    chart.PlotWidth = width - 200;
    chart.AxisY = height - 50;
    chart.QuantileDecimals = 0;
    chart.MarkerX = -1;
    return chart;
}

StatChartLayout StatChartForSize(const StatChartLayout& drawn, int width, int height)
{
    StatChartLayout chart = PrepareStatChart(width, height);
    chart.NoChart = drawn.NoChart;
    chart.Quantiles = drawn.Quantiles;
    chart.QuantileDecimals = drawn.QuantileDecimals;
    if (drawn.NoChart || !drawn.Drawn)
        return chart;
    ComputeStatScale(chart);
    chart.Drawn = true;
    if (drawn.MarkerX != -1)
        chart.MarkerX = MarkerXOn(drawn, chart);
    return chart;
}

void ComputeStatScale(StatChartLayout& chart)
{
    const StatQuantiles& Q = chart.Quantiles;
    chart.AxisMin = Round(Q[1]);
    double e = (Q[5] + Q[4]) / 2;
    // A series without spread (the 10, 75 and 90 % fractiles equal) still
    // has a chart: its box is a line at the value on an axis one unit long.
    if (!(e - Q[1] > 0))
        e = Q[1] + 1;
    chart.AxisMax = Round(e);
    // Q[1] lands at x = 100 and e at x = PlotWidth - 100.
    chart.Scale = (chart.PlotWidth - 200) / (e - Q[1]);
}

int StatTickStep(const StatChartLayout& chart)
{
    const int step = Round((chart.AxisMax - chart.AxisMin) / 10.0);
    return step == 0 ? 1 : step;
}

std::vector<int> StatTickValues(const StatChartLayout& chart)
{
    // The ticks run one step past AxisMax; a range of 14 with step 1 is the
    // most, 16 ticks.
    const int step = StatTickStep(chart);
    std::vector<int> values;
    for (int v = chart.AxisMin; static_cast<int>(values.size()) < MaxStatTicks; v += step) {
        values.push_back(v);
        if (v + step > chart.AxisMax + step)
            break;
    }
    return values;
}

int QuantileToPixel(const StatChartLayout& chart, int k)
{
    return Round((chart.Quantiles[static_cast<size_t>(k)] - chart.AxisMin) * chart.Scale);
}

void RedrawStatChart(Canvas& c, StatChartLayout& chart, const StatQuantiles& quantiles)
{
    chart.NoChart = false;
    chart.Quantiles = quantiles;
    c.FillRect(0, 0, chart.BitmapWidth, chart.BitmapHeight);
    ComputeStatScale(chart);
    DrawStatChart(c, chart);
    if (chart.MarkerX != -1)
        ToggleStatMarker(c, chart);
}

void DrawStatChart(Canvas& c, StatChartLayout& chart)
{
    const int Y = chart.AxisY;
    const int x2 = QuantileToPixel(chart, 2) + PlotLeftEdge;
    const int x3 = QuantileToPixel(chart, 3) + PlotLeftEdge;
    const int x4 = QuantileToPixel(chart, 4) + PlotLeftEdge;

    chart.Drawn = true;
    chart.Ticks.clear();
    const std::vector<int> tickValues = StatTickValues(chart);
    const int axisEnd = chart.AxisToLastTick ? TickX(chart, tickValues.back()) : AxisEnd(chart);
    c.Line(AxisStart, Y, axisEnd, Y);

    // Numbers wider than their step (five digits on a narrow chart) would run
    // into each other: a tick whose number would reach the last one written
    // keeps its line and goes without.
    int labelsEnd = AxisStart - 10;
    for (int v : tickValues) {
        const int x = TickX(chart, v);
        const std::string label = IntText(v);
        chart.Ticks.push_back({x, label});
        c.Line(x, Y - 5, x, Y + 15);
        if (x - 10 >= labelsEnd) {
            c.TextOut(x - 10, Y + 20, label);
            labelsEnd = x - 10 + c.TextWidth(label + " ");
        }
    }

    chart.MarkerBottom = Y;
    chart.MarkerTop = Y - ReferenceHeight;
    chart.PlotLeft = MarkerLeftLimit;
    chart.PlotRight = chart.PlotWidth;

    c.Pen.Style = PenStyle::Dash;
    c.Line(AxisStart, Y - ReferenceHeight, axisEnd, Y - ReferenceHeight);
    c.Pen.Style = PenStyle::Solid;

    // Names go down and values go up, out of each other's way, when the box
    // part beside them is narrower than the text.
    c.Line(x2, Y - 120, x2, Y - 80);
    const std::string label1 = ValueLabel(chart.Quantiles[2], chart.QuantileDecimals);
    c.TextOut(x2 - 10, Y - 135, label1);
    chart.Ticks.push_back({x2, label1});
    c.TextOut(x2 - 10, Y - 80, "K1");

    c.Line(x3, Y - 120, x3, Y - 80);
    int down = 0;
    int up = 0;
    if (c.TextWidth("K1") > x3 - x2)
        down = LabelShift;
    if (c.TextWidth(label1) > x3 - x2)
        up = LabelShift;
    const std::string label2 = ValueLabel(chart.Quantiles[3], chart.QuantileDecimals);
    chart.Ticks.push_back({x3, label2});
    c.TextOut(x3 - 10, Y - 135 - up, label2);
    c.TextOut(x3 - 10, Y - 80 + down, "Md");

    c.Line(x4, Y - 120, x4, Y - 80);
    if (c.TextWidth("Md") > x4 - x3)
        down += LabelShift;
    if (c.TextWidth(label2) > x4 - x3)
        up = up == 0 ? LabelShift : 0;
    const std::string label3 = ValueLabel(chart.Quantiles[4], chart.QuantileDecimals);
    c.TextOut(x4 - 10, Y - 135 - up, label3);
    chart.Ticks.push_back({x4, label3});
    c.TextOut(x4 - 10, Y - 80 + down, "K3");

    c.Line(x2, Y - 120, x4, Y - 120);
    c.Line(x2, Y - 80, x4, Y - 80);
}

void ToggleStatMarker(Canvas& c, StatChartLayout& chart)
{
    const PenMode previous = c.Pen.Mode;
    c.Pen.Mode = PenMode::Not; // drawing the same line again erases it
    c.Line(chart.MarkerX, chart.MarkerTop, chart.MarkerX, chart.MarkerBottom);

    const AxisTick* found = nullptr;
    for (const AxisTick& tick : chart.Ticks) {
        if (tick.X == chart.MarkerX) {
            found = &tick;
            break;
        }
    }
    const double v = (chart.MarkerX - PlotLeftEdge) / chart.Scale + chart.AxisMin;
    const std::string valueLabel = ValueLabel(v, 1);
    chart.MarkerLabelWidth = 2 * c.TextWidth(valueLabel);
    c.TextOut(chart.MarkerX + 5, (chart.MarkerTop + chart.MarkerBottom) / 2, found ? found->Label : valueLabel);
    c.Pen.Mode = previous;
}

void RemoveStatMarker(Canvas& c, StatChartLayout& chart)
{
    if (!MarkerWithinLimits(chart))
        return;
    ToggleStatMarker(c, chart);
    // The label is not drawn inverted, so it is painted over.
    c.FillRect(chart.MarkerX, chart.AxisY - 50, chart.MarkerX + chart.MarkerLabelWidth, chart.AxisY - 30);
}

void MoveStatMarker(Canvas& c, StatChartLayout& chart, int key)
{
    RemoveStatMarker(c, chart);
    switch (key) {
    case VkPageUp:
        chart.MarkerX += 10;
        break;
    case VkPageDown:
        chart.MarkerX -= 10;
        break;
    case VkLeft:
        chart.MarkerX -= 1;
        break;
    case VkRight:
        chart.MarkerX += 1;
        break;
    default:
        chart.MarkerX = -1;
        break;
    }
    if (chart.MarkerX < chart.PlotLeft)
        chart.MarkerX = -1;
    if (chart.MarkerX > chart.PlotRight)
        chart.MarkerX = chart.PlotRight;
    if (chart.MarkerX != -1)
        ToggleStatMarker(c, chart);
}

void StatMarkerKeyUp(Canvas& c, StatChartLayout& chart, int key)
{
    if (chart.Drawn && !chart.NoChart && chart.MarkerX >= chart.PlotLeft)
        MoveStatMarker(c, chart, key);
}

void StatMarkerMouseUp(Canvas& c, StatChartLayout& chart, bool leftButton, int x)
{
    if (!chart.Drawn || chart.NoChart || x < chart.PlotLeft || x > chart.PlotRight)
        return;
    RemoveStatMarker(c, chart);
    chart.MarkerX = x;
    if (leftButton)
        ToggleStatMarker(c, chart);
    else
        chart.MarkerX = -1;
}

bool MarkerShownLeftOfRightLimit(const StatChartLayout& chart)
{
    return chart.Drawn && chart.PlotLeft <= chart.MarkerX && chart.MarkerX < chart.PlotRight;
}

StatChartLayout FitStatChartToPage(Canvas& c, const StatChartLayout& window, int pageWidth, int margin)
{
    StatChartLayout paper = window;
    paper.AxisToLastTick = true;
    const int right = pageWidth - margin;
    // A tick's number starts 10 left of the tick.
    const std::vector<int> values = StatTickValues(window);
    const int lastTick = TickX(window, values.back()) - PlotLeftEdge;
    const int lastLabel = c.TextWidth(IntText(values.back())) - 10;
    // Everything right of x = 100 shrinks by the same factor; the marker's
    // right limit lies 200 right of x = 0 when the plot has no width.
    double shrink = 1;
    if (lastTick > 0)
        shrink = std::min(shrink, (right - PlotLeftEdge - lastLabel) / static_cast<double>(lastTick));
    if (window.PlotWidth - 2 * PlotLeftEdge > 0)
        shrink = std::min(shrink, (right - 2 * PlotLeftEdge) / static_cast<double>(window.PlotWidth - 2 * PlotLeftEdge));
    if (shrink < 1 && shrink > 0) {
        paper.Scale = window.Scale * shrink;
        paper.PlotWidth = 2 * PlotLeftEdge + static_cast<int>((window.PlotWidth - 2 * PlotLeftEdge) * shrink);
        if (window.MarkerX != -1)
            paper.MarkerX = MarkerXOn(window, paper);
    }
    return paper;
}

bool DrawStatPicture(
    Canvas& picture, int width, const std::string& heading, const StringList& lines, const StatChartLayout& window)
{
    if (window.NoChart)
        return false;

    picture.Font.Name = "Courier New";
    picture.Font.Style = fsNone;
    picture.Font.Size = 12;
    picture.FillRect(0, 0, width, StatPictureHeight); // a fresh picture is white

    const int h = picture.TextHeight("H");
    picture.TextOut(30, 30, heading);
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i)
        picture.TextOut(30, h * (i + 2) + 40, lines[static_cast<size_t>(i)]);

    // The window's scale and marker below the text.
    StatChartLayout chart = window;
    chart.AxisY = h * (count + 2) + 200;
    DrawStatChart(picture, chart);
    if (MarkerShownLeftOfRightLimit(chart))
        ToggleStatMarker(picture, chart);
    return true;
}
