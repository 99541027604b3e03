#include "presentation/barchart.h"

#include <cstdlib>
#include <string>

#include "platform/canvas.h"
#include "shell/Zorvel_erkl.h"
#include "shell/keycodes.h"
#include "shell/numtext.h"

namespace {

constexpr int MaxBars = 14;
constexpr int MaxBarsForLargeValues = 10; // values above 10000 need wider labels
constexpr int LargeValue = 10000;

// Where one drawing of the chart lands. The screen drawing copies it into the
// shared geometry that the marker is tested against; a printout keeps its own.
struct ChartGeometry {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Axis = 0;
};

// 0: one value per bar; 1: "lo-hi" on one line; 2: lo, "-" and hi on three lines.
int LabelMode()
{
    const int K = BarClassCount;
    if (K < 1 || BarClassWidth == 1)
        return 0;
    if (K > 10 || BarLows[K] >= 100)
        return 2;
    return 1;
}

// A value as a per cent of the balls drawn in model 1: " 12.5".
std::string PercentOfDraws(int value)
{
    const double n = DrawCount > 0 ? DrawCount : 1;
    return FixedInWidth(value / n * 100, 5, 1);
}

void DrawCentred(Canvas& c, int cx, int y, const std::string& text)
{
    c.TextOut(cx - c.TextWidth(text) / 2, y, text);
}

void DrawBarLabels(Canvas& c, const ChartGeometry& g, int mode, int i, int cx)
{
    const int lo = BarLows[i];
    const int hi = lo + BarClassWidth - 1;
    const int axis = g.Axis;
    const bool model1 = ModelNo == 1;

    DrawCentred(c, cx, axis + 10, mode == 1 ? IntText(lo) + "-" + IntText(hi) : IntText(lo));

    if (model1) {
        const std::string a = PercentOfDraws(lo);
        const int x1 = cx - c.TextWidth(a) / 2;
        const int y = mode == 2 ? axis + 70 : axis + 35;
        c.TextOut(x1, y, a);
        if (i == 1)
            c.TextOut(g.Left + 5, y, "%");
        if (mode == 1) {
            c.TextOut(x1 + 20, axis + 50, "-");
            c.TextOut(x1, axis + 65, PercentOfDraws(hi));
            if (i == 1)
                c.TextOut(g.Left + 5, axis + 65, "%");
        }
    }

    if (mode == 2) {
        const std::string hiText = IntText(hi);
        const int x2 = cx - c.TextWidth(hiText) / 2;
        c.TextOut(x2, axis + 25, "-");
        c.TextOut(x2, axis + 40, hiText);
        if (model1) {
            const std::string b = PercentOfDraws(hi);
            const int x3 = cx - c.TextWidth(b) / 2;
            c.TextOut(x3 + 20, axis + 85, "-");
            c.TextOut(x3, axis + 100, b);
            if (i == 1)
                c.TextOut(g.Left + 5, axis + 100, "%");
        }
    }
}

} // namespace

void GroupBarClasses()
{
    CurrentView = 3;
    const int D = DistinctCount;
    if (RunsDone < 1 || D < 1 || FreqValues[1] < 0) {
        // No series: no bars, and the chart shows its axes only.
        BarClassCount = 0;
        BarMaxCount = 0;
        BarClassWidth = 1;
        return;
    }
    const int maxBars = FreqValues[D] > LargeValue ? MaxBarsForLargeValues : MaxBars;
    const int range = FreqValues[D] - FreqValues[1] + 1;
    const int w = (range + maxBars - 1) / maxBars;
    BarClassWidth = w;

    int i = 1;
    BarLows[1] = FreqValues[1];
    BarCounts[1] = FreqCounts[1].Count;
    BarMaxCount = BarCounts[1];
    for (int j = 2; j <= D; ++j) {
        const int v = FreqValues[j];
        const int count = FreqCounts[j].Count;
        if (v <= BarLows[i] + w - 1) {
            BarCounts[i] += count;
        } else {
            // Ranges without outcomes stay as bars of height 0.
            while (v >= BarLows[i] + w) {
                ++i;
                BarLows[i] = BarLows[i - 1] + w;
                BarCounts[i] = 0;
            }
            BarCounts[i] = count;
        }
        if (BarCounts[i] > BarMaxCount)
            BarMaxCount = BarCounts[i];
    }
    BarClassCount = i;
}

void PrepareDrawingPage(int left, int top, int W, int H)
{
    Canvas& c = *PictureCanvas;
    c.FillRect(left, top, left + W, top + H);
    c.Font.Name = "Courier New";
    c.Font.Style = fsBold;
    c.Font.Size = 12;
}

void DrawBarChart(int W, int H)
{
    if (PictureCanvas == nullptr)
        return;
    Canvas& c = *PictureCanvas;
    const int K = BarClassCount;
    const int mode = LabelMode();
    const bool screen = PictureCanvas == PictureBitmapCanvas;

    ChartGeometry g;
    g.Left = 50;
    g.Right = W - 50;
    if (screen) {
        g.Top = 50;
        // The label block grows with the mode in model 1 (per-cent rows), so the
        // axis goes up to keep it above the window's bottom edge.
        g.Axis = ModelNo == 1 ? H - 150 - 50 * mode : H - 150;
        c.Font.Size = 12;
        BarPlotTop = g.Top;
        BarAxisY = g.Axis;
        BarPlotLeft = g.Left;
        BarPlotRight = g.Right;
        BarMarkerY = BarAxisY; // a redraw hides the marker
    } else {
        g.Top = 350;
        g.Axis = H + 300;
    }

    c.Line(g.Left, g.Top, g.Left, g.Axis + 50);
    c.Line(50, g.Axis, g.Right, g.Axis);

    // Classes of no series (or a series of nothing) leave the plot empty.
    if (K < 1 || RunsDone < 1 || BarMaxCount < 1)
        return;

    const double N = RunsDone;
    const int PH = std::abs(g.Top - g.Axis);
    const int slot = (g.Right - g.Left) / K;

    const long long p = RoundHalfEven(BarMaxCount / N * 100);
    ChartScale = p > 0 ? static_cast<double>(80 / p) : 0.0;
    if (ChartScale == 0)
        ChartScale = 1;

    for (int k = 1;; ++k) {
        const int y = g.Axis - static_cast<int>(RoundHalfEven(PH / 20.0 * ChartScale * k));
        c.TextOut(g.Left - 40, y - 10, IntInWidth(5 * k, 3));
        c.Line(g.Left - 10, y, g.Left, y);
        const int next = g.Axis - static_cast<int>(RoundHalfEven(PH / 20.0 * ChartScale * (k + 1)));
        if (next <= g.Top)
            break;
    }

    c.TextOut(g.Left - 20, g.Top - 30, "%              Zorvel-Model " + ModelCode);

    c.Brush.Style = BrushStyle::DiagCross;
    c.Brush.Color = clBlue;
    for (int i = 1; i <= K; ++i) {
        const int h = static_cast<int>(RoundHalfEven(BarCounts[i] / N * ChartScale * PH));
        c.Rectangle(g.Left + 20 + (i - 1) * slot, g.Axis - h, g.Left + i * slot, g.Axis);
        const int cx = g.Left + 10 + i * slot - slot / 2;
        DrawBarLabels(c, g, mode, i, cx);
    }
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
}

void ToggleBarMarker()
{
    if (PictureCanvas == nullptr)
        return;
    Canvas& c = *PictureCanvas;
    const PenMode previous = c.Pen.Mode;
    c.Pen.Mode = PenMode::Not; // drawing the same line again erases it
    c.Line(BarPlotLeft, BarMarkerY, BarPlotRight, BarMarkerY);
    c.Pen.Mode = previous;
}

void MoveBarMarker(int key)
{
    if (!ChartShown)
        return;
    if (BarMarkerY != BarAxisY)
        ToggleBarMarker();
    switch (key) {
    case VkPageUp:
        BarMarkerY -= 10;
        break;
    case VkPageDown:
        BarMarkerY += 10;
        break;
    case VkUp:
        BarMarkerY -= 1;
        break;
    case VkDown:
        BarMarkerY += 1;
        break;
    default:
        BarMarkerY = BarAxisY;
        break;
    }
    if (BarMarkerY > BarAxisY)
        BarMarkerY = BarAxisY;
    if (BarMarkerY < BarPlotTop)
        BarMarkerY = BarPlotTop;
    if (BarMarkerY != BarAxisY)
        ToggleBarMarker();
}

void BarMarkerMouseUp(bool leftButton, int y)
{
    if (!ChartShown)
        return;
    if (y >= BarAxisY || y <= BarPlotTop)
        return;
    if (BarMarkerY != BarAxisY)
        ToggleBarMarker();
    BarMarkerY = y;
    if (leftButton)
        ToggleBarMarker();
    else
        BarMarkerY = BarAxisY;
}
