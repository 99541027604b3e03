#include "statistics/statchart.h"

#include "platform/canvas.h"
#include "shell/Zorvel_erkl.h"
#include "shell/keycodes.h"
#include "shell/numtext.h"

int StatPlotWidth = 0;
int StatAxisMin = 0;
int StatAxisMax = 0;
int StatMarkerTop = 0;
int StatMarkerBottom = 0;
int StatMarkerLabelWidth = 0;
int StatQuantileDecimals = 0;
bool StatInputError = false;
int StatTickCount = 0;

namespace {

constexpr int PlotLeftEdge = 100; // x of StatAxisMin
constexpr int AxisStart = 60;
constexpr int MarkerLeftLimit = 90;
constexpr int ReferenceHeight = 100; // dashed line and marker top above the axis
constexpr int LabelShift = 15; // how far a colliding fractile label moves

// Size of the window's bitmap, for clearing it before a redraw.
int BitmapWidth = 0;
int BitmapHeight = 0;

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

int AxisEnd()
{
    return PlotLeftEdge + Round(StatAxisMax * ChartScale);
}

bool MarkerWithinLimits()
{
    return StatPlotLeft <= StatMarkerX && StatMarkerX <= StatPlotRight;
}

void StoreTick(int i, int x, const std::string& label)
{
    StatTicks[i].X = x;
    StatTicks[i].Label = label;
}

} // namespace

void PrepareStatChart(int width, int height)
{
    BitmapWidth = width;
    BitmapHeight = height;
    StatPlotWidth = width - 200;
    StatAxisY = height - 50;
    StatCanvas = StatBitmapCanvas;
    StatQuantileDecimals = 0;
    StatMarkerX = -1;
}

void ComputeStatScale()
{
    const double* Q = StatQuantiles;
    StatAxisMin = Round(Q[1]);
    double e = (Q[5] + Q[4]) / 2;
    // A series without spread (the 10, 75 and 90 % fractiles equal) still
    // has a chart: its box is a line at the value on an axis one unit long.
    if (!(e - Q[1] > 0))
        e = Q[1] + 1;
    StatAxisMax = Round(e);
    // Q[1] lands at x = 100 and e at x = StatPlotWidth - 100.
    ChartScale = (StatPlotWidth - 200) / (e - Q[1]);
}

int StatTickStep()
{
    const int step = Round((StatAxisMax - StatAxisMin) / 10.0);
    return step == 0 ? 1 : step;
}

int QuantileToPixel(int k)
{
    return Round((StatQuantiles[k] - StatAxisMin) * ChartScale);
}

void RedrawStatChart()
{
    StatInputError = false;
    if (StatCanvas != nullptr)
        StatCanvas->FillRect(0, 0, BitmapWidth, BitmapHeight);
    ComputeStatScale();
    DrawStatChart();
    if (StatMarkerX != -1)
        ToggleStatMarker();
}

void DrawStatChart()
{
    if (StatCanvas == nullptr)
        return;
    Canvas& c = *StatCanvas;
    const int Y = StatAxisY;
    const int x2 = QuantileToPixel(2) + PlotLeftEdge;
    const int x3 = QuantileToPixel(3) + PlotLeftEdge;
    const int x4 = QuantileToPixel(4) + PlotLeftEdge;

    ChartShown = true;
    c.Line(AxisStart, Y, AxisEnd(), Y);

    // The ticks run one step past StatAxisMax; a range of 14 with step 1 is
    // the most, 16 ticks, which leaves room for the three fractile labels.
    const int step = StatTickStep();
    int t = 0;
    for (int v = StatAxisMin; t < MaxStatTicks; v += step) {
        const int x = Round((v - StatAxisMin) * ChartScale) + PlotLeftEdge;
        const std::string label = IntText(v);
        StoreTick(++t, x, label);
        c.Line(x, Y - 5, x, Y + 15);
        c.TextOut(x - 10, Y + 20, label);
        if (v + step > StatAxisMax + step)
            break;
    }

    StatMarkerBottom = Y;
    StatMarkerTop = Y - ReferenceHeight;
    StatPlotLeft = MarkerLeftLimit;
    StatPlotRight = StatPlotWidth;

    c.Pen.Style = PenStyle::Dash;
    c.Line(AxisStart, Y - ReferenceHeight, AxisEnd(), Y - ReferenceHeight);
    c.Pen.Style = PenStyle::Solid;

    // Names go down and values go up, out of each other's way, when the box
    // part beside them is narrower than the text.
    c.Line(x2, Y - 120, x2, Y - 80);
    const std::string label1 = ValueLabel(StatQuantiles[2], StatQuantileDecimals);
    c.TextOut(x2 - 10, Y - 135, label1);
    StoreTick(t + 1, x2, label1);
    c.TextOut(x2 - 10, Y - 80, "K1");

    c.Line(x3, Y - 120, x3, Y - 80);
    int down = 0;
    int up = 0;
    if (c.TextWidth("K1") > x3 - x2)
        down = LabelShift;
    if (c.TextWidth(label1) > x3 - x2)
        up = LabelShift;
    const std::string label2 = ValueLabel(StatQuantiles[3], StatQuantileDecimals);
    StoreTick(t + 2, x3, label2);
    c.TextOut(x3 - 10, Y - 135 - up, label2);
    c.TextOut(x3 - 10, Y - 80 + down, "Md");

    c.Line(x4, Y - 120, x4, Y - 80);
    if (c.TextWidth("Md") > x4 - x3)
        down += LabelShift;
    if (c.TextWidth(label2) > x4 - x3)
        up = up == 0 ? LabelShift : 0;
    const std::string label3 = ValueLabel(StatQuantiles[4], StatQuantileDecimals);
    c.TextOut(x4 - 10, Y - 135 - up, label3);
    StoreTick(t + 3, x4, label3);
    c.TextOut(x4 - 10, Y - 80 + down, "K3");

    c.Line(x2, Y - 120, x4, Y - 120);
    c.Line(x2, Y - 80, x4, Y - 80);

    StatTickCount = t + 3;
}

void ToggleStatMarker()
{
    if (StatCanvas == nullptr)
        return;
    Canvas& c = *StatCanvas;
    const PenMode previous = c.Pen.Mode;
    c.Pen.Mode = PenMode::Not; // drawing the same line again erases it
    c.Line(StatMarkerX, StatMarkerTop, StatMarkerX, StatMarkerBottom);

    // Only the latest drawing's entries count: older ones may name positions
    // of another scale.
    const AxisTick* found = nullptr;
    for (int i = 1; i <= StatTickCount; ++i) {
        if (StatTicks[i].X == StatMarkerX) {
            found = &StatTicks[i];
            break;
        }
    }
    const double v = (StatMarkerX - PlotLeftEdge) / ChartScale + StatAxisMin;
    const std::string valueLabel = ValueLabel(v, 1);
    StatMarkerLabelWidth = 2 * c.TextWidth(valueLabel);
    c.TextOut(StatMarkerX + 5, (StatMarkerTop + StatMarkerBottom) / 2, found ? found->Label : valueLabel);
    c.Pen.Mode = previous;
}

void RemoveStatMarker()
{
    if (StatCanvas == nullptr || !MarkerWithinLimits())
        return;
    ToggleStatMarker();
    // The label is not drawn inverted, so it is painted over.
    StatCanvas->FillRect(StatMarkerX, StatAxisY - 50, StatMarkerX + StatMarkerLabelWidth, StatAxisY - 30);
}

void MoveStatMarker(int key)
{
    RemoveStatMarker();
    switch (key) {
    case VkPageUp:
        StatMarkerX += 10;
        break;
    case VkPageDown:
        StatMarkerX -= 10;
        break;
    case VkLeft:
        StatMarkerX -= 1;
        break;
    case VkRight:
        StatMarkerX += 1;
        break;
    default:
        StatMarkerX = -1;
        break;
    }
    if (StatMarkerX < StatPlotLeft)
        StatMarkerX = -1;
    if (StatMarkerX > StatPlotRight)
        StatMarkerX = StatPlotRight;
    if (StatMarkerX != -1)
        ToggleStatMarker();
}

void StatMarkerKeyUp(int key)
{
    if (ChartShown && !StatInputError && StatMarkerX >= StatPlotLeft)
        MoveStatMarker(key);
}

void StatMarkerMouseUp(bool leftButton, int x)
{
    if (!ChartShown || StatInputError || x < StatPlotLeft || x > StatPlotRight)
        return;
    RemoveStatMarker();
    StatMarkerX = x;
    if (leftButton)
        ToggleStatMarker();
    else
        StatMarkerX = -1;
}

bool DrawStatPicture(Canvas& picture, int width, const std::string& heading)
{
    if (StatInputError)
        return false;
    const int savedAxisY = StatAxisY;
    const int savedMarkerX = StatMarkerX;

    picture.Font.Name = "Courier New";
    picture.Font.Style = fsNone;
    picture.Font.Size = 12;
    picture.FillRect(0, 0, width, StatPictureHeight); // a fresh picture is white
    StatCanvas = StatBitmapCanvas; // where the window draws once the picture is done
    ScopedCanvas onPicture(StatCanvas, &picture);

    const int h = picture.TextHeight("H");
    picture.TextOut(30, 30, heading);
    const int lines = static_cast<int>(StatLines.size());
    for (int i = 0; i < lines; ++i)
        picture.TextOut(30, h * (i + 2) + 40, StatLines[static_cast<size_t>(i)]);

    StatAxisY = h * (lines + 2) + 200;
    DrawStatChart();
    if (ChartShown && StatPlotLeft <= savedMarkerX && savedMarkerX < StatPlotRight) {
        StatMarkerX = savedMarkerX;
        ToggleStatMarker();
    }

    StatAxisY = savedAxisY;
    StatMarkerX = savedMarkerX;
    return true;
}
