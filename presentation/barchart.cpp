/*
 * Groups a series' values into at most 14 equally wide classes, draws them as bars over a per-cent
 * axis, and moves a horizontal marker line across the plot by key or mouse. Drawing returns the
 * plot's edges and scale; the screen version stores them in the marker, and the marker functions
 * take their limits from there, so the chart has to be drawn before the marker is moved. A marker
 * whose Y equals the axis counts as hidden. The line is drawn by inverting pixels, so marker.Y
 * must match what is on the canvas.
 */
#include "presentation/barchart.h"

#include <cstdlib>
#include <string>

#include "platform/canvas.h"
#include "shell/keycodes.h"
#include "shell/numtext.h"

namespace {

constexpr int MaxBars = 14;
constexpr int MaxBarsForLargeValues = 10; // values above 10000 need wider labels
constexpr int LargeValue = 10000;

// 0: one value per bar; 1: "lo-hi" on one line; 2: lo, "-" and hi on three lines.
int LabelMode(const BarChartLayout& layout)
{
    const int K = static_cast<int>(layout.Classes.size());
    // Testing K first keeps the back() below from being called on an empty list.
    if (K < 1 || layout.ClassWidth == 1)
        return 0;
    if (K > 10 || layout.Classes.back().Low >= 100)
        return 2;
    return 1;
}

// A value as a per cent of the balls drawn in model 1: " 12.5".
std::string PercentOfDraws(const Model& model, int value)
{
    // A draw count of 0 would divide by zero, so 1 stands in. With 40 draws, the value 5 becomes
    // 12.5.
    const double n = model.DrawCount > 0 ? model.DrawCount : 1;
    return FixedInWidth(value / n * 100, 5, 1);
}

void DrawCentred(Canvas& c, int cx, int y, const std::string& text)
{
    c.TextOut(cx - c.TextWidth(text) / 2, y, text);
}

// The labels under bar i (1-based) centred on cx.
void DrawBarLabels(Canvas& c, const BarChartLayout& layout, const Model& model, const BarPlot& g, int mode, int i,
                   int cx)
{
    const int lo = layout.Classes[static_cast<size_t>(i - 1)].Low;
    // Both ends belong to the class: low 6 and width 3 give 6 to 8.
    const int hi = lo + layout.ClassWidth - 1;
    const int axis = g.Axis;
    const bool model1 = HasDrawCount(model.Kind);

    DrawCentred(c, cx, axis + 10, mode == 1 ? IntText(lo) + "-" + IntText(hi) : IntText(lo));

    if (model1) {
        const std::string a = PercentOfDraws(model, lo);
        const int x1 = cx - c.TextWidth(a) / 2;
        // In mode 2 the rows at 25 and 40 below the axis hold the dash and the high value, so the
        // per cents start further down.
        const int y = mode == 2 ? axis + 70 : axis + 35;
        c.TextOut(x1, y, a);
        if (i == 1)
            c.TextOut(g.Left + 5, y, "%");
        if (mode == 1) {
            c.TextOut(x1 + 20, axis + 50, "-");
            c.TextOut(x1, axis + 65, PercentOfDraws(model, hi));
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
            const std::string b = PercentOfDraws(model, hi);
            const int x3 = cx - c.TextWidth(b) / 2;
            c.TextOut(x3 + 20, axis + 85, "-");
            c.TextOut(x3, axis + 100, b);
            if (i == 1)
                c.TextOut(g.Left + 5, axis + 100, "%");
        }
    }
}

} // namespace

int ClassWidthFor(int lowest, int highest)
{
    const long long maxBars = highest > LargeValue ? MaxBarsForLargeValues : MaxBars;
    // In long long: a range near the largest int has no room for the classes' rounding.
    const long long range = static_cast<long long>(highest) - lowest + 1;
    // Rounds up so that the classes cover the whole range: values 0 to 30 make a range of 31, (31
    // + 13) / 14 gives width 3, and 11 classes result.
    return static_cast<int>((range + maxBars - 1) / maxBars);
}

BarChartLayout GroupBarClasses(const Series& series)
{
    BarChartLayout layout;
    const int D = series.DistinctCount();
    if (series.Empty() || D < 1)
        return layout;
    const int w = ClassWidthFor(series.Value(1), series.Value(D));
    layout.ClassWidth = w;

    std::vector<BarClass>& bars = layout.Classes;
    // The first class starts at the lowest value, and the loop relies on the values ascending by
    // rank: it looks at the last class only.
    bars.push_back({series.Value(1), series.Count(1)});
    layout.MaxCount = bars.back().Count;
    for (int j = 2; j <= D; ++j) {
        const int v = series.Value(j);
        const int count = series.Count(j);
        // The end of the last class may lie beyond the largest int.
        const auto nextLow = [&bars, w] { return static_cast<long long>(bars.back().Low) + w; };
        if (v < nextLow()) {
            bars.back().Count += count;
        } else {
            // Ranges without outcomes stay as bars of height 0.
            while (v >= nextLow())
                bars.push_back({static_cast<int>(nextLow()), 0});
            // With width 3 and a last class at 0, v = 7 appends classes at 3 and 6; the count goes
            // to the one at 6 and the one at 3 stays empty.
            bars.back().Count = count;
        }
        if (bars.back().Count > layout.MaxCount)
            layout.MaxCount = bars.back().Count;
    }
    return layout;
}

void PrepareDrawingPage(Canvas& c, int left, int top, int W, int H)
{
    c.FillRect(left, top, left + W, top + H);
    c.Font.Name = "Courier New";
    c.Font.Style = fsBold;
    c.Font.Size = 12;
}

BarPlot DrawBarChart(Canvas& c, const BarChartLayout& layout, const Model& model, const Series& series, int W, int H,
                     ChartSurface surface)
{
    const int K = static_cast<int>(layout.Classes.size());
    const int mode = LabelMode(layout);

    BarPlot g;
    g.Left = 50;
    g.Right = W - 50;
    if (surface == ChartSurface::Screen) {
        g.Top = 50;
        // The label block grows with the mode in model 1 (per-cent rows), so the
        // axis goes up to keep it above the window's bottom edge.
        g.Axis = HasDrawCount(model.Kind) ? H - 150 - 50 * mode : H - 150;
        c.Font.Size = 12;
    } else {
        g.Top = 350;
        // Here H is not the lower edge: the axis lies 300 below it, and the labels come below the
        // axis.
        g.Axis = H + 300;
    }

    c.Line(g.Left, g.Top, g.Left, g.Axis + 50);
    c.Line(50, g.Axis, g.Right, g.Axis);

    // Classes of no series (or a series of nothing) leave the plot empty.
    if (K < 1 || series.Size() < 1 || layout.MaxCount < 1)
        return g;

    const double N = series.Size();
    const int PH = std::abs(g.Top - g.Axis);
    const int slot = (g.Right - g.Left) / K;

    // The scale is a whole factor that enlarges the plot, from an integer division: a highest
    // class of 30 in 200 is 15 per cent, 80 / 15 gives 5, and the bar fills 75 per cent of the
    // height. Above 80 per cent the division gives 0, which is raised to 1.
    const long long p = RoundHalfEven(layout.MaxCount / N * 100);
    g.Scale = p > 0 ? static_cast<double>(80 / p) : 0.0;
    if (g.Scale == 0)
        g.Scale = 1;

    // Each tick stands for 5 per cent. With a plot height of 400 and scale 5 the ticks are 100
    // apart; looking one tick ahead stops the loop after 15, before a tick would land on the top
    // edge.
    for (int k = 1;; ++k) {
        const int y = g.Axis - static_cast<int>(RoundHalfEven(PH / 20.0 * g.Scale * k));
        c.TextOut(g.Left - 40, y - 10, IntInWidth(5 * k, 3));
        c.Line(g.Left - 10, y, g.Left, y);
        const int next = g.Axis - static_cast<int>(RoundHalfEven(PH / 20.0 * g.Scale * (k + 1)));
        if (next <= g.Top)
            break;
    }

    c.TextOut(g.Left - 20, g.Top - 30, "%              Zorvel-Model " + model.Code + OwnResultsMark(series));

    c.Brush.Style = BrushStyle::DiagCross;
    c.Brush.Color = clBlue;
    for (int i = 1; i <= K; ++i) {
        const int count = layout.Classes[static_cast<size_t>(i - 1)].Count;
        // Uses the same scale and height as the ticks, so bars can be read against them: 30 of 200
        // at scale 5 and height 400 is 300 high, level with the tick for 15.
        const int h = static_cast<int>(RoundHalfEven(count / N * g.Scale * PH));
        c.Rectangle(g.Left + 20 + (i - 1) * slot, g.Axis - h, g.Left + i * slot, g.Axis);
        // The middle of the bar, not of the slot, because 20 units at the slot's left stay free:
        // with Left 50 and slots of 100, bar 1 runs from 70 to 150 and its centre is 110.
        const int cx = g.Left + 10 + i * slot - slot / 2;
        DrawBarLabels(c, layout, model, g, mode, i, cx);
    }
    // Puts the brush back, or the blue hatching would stay set on the canvas for later painting.
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    return g;
}

void DrawBarChartOnScreen(Canvas& c, const BarChartLayout& layout, BarMarker& marker, const Model& model,
                          const Series& series, int W, int H)
{
    marker.Plot = DrawBarChart(c, layout, model, series, W, H, ChartSurface::Screen);
    marker.Y = marker.Plot.Axis; // a redraw hides the marker
}

int MarkerYOnPlot(const BarMarker& marker, const BarPlot& plot)
{
    const int height = marker.Plot.Axis - marker.Plot.Top;
    // A hidden marker stays hidden on the other plot, and a plot without height must not reach the
    // division below.
    if (marker.Y == marker.Plot.Axis || height <= 0)
        return plot.Axis;
    // Carries the marker over by its share of the height: Y 350 between Top 50 and Axis 450 is
    // 0.25, which on a plot from 350 to 1150 becomes 950.
    const double share = static_cast<double>(marker.Plot.Axis - marker.Y) / height;
    return plot.Axis - static_cast<int>(RoundHalfEven(share * (plot.Axis - plot.Top)));
}

void ToggleBarMarker(Canvas& c, const BarMarker& marker)
{
    const PenMode previous = c.Pen.Mode;
    c.Pen.Mode = PenMode::Not; // drawing the same line again erases it
    c.Line(marker.Plot.Left, marker.Y, marker.Plot.Right, marker.Y);
    c.Pen.Mode = previous;
}

int MarkerYAfterKey(const BarMarker& marker, int key)
{
    const int axis = marker.Plot.Axis;
    int y = marker.Y;
    switch (key) {
    case VkPageUp:
        // Y grows downwards, so moving up subtracts. From the axis, the first step up brings a
        // hidden marker into view.
        y -= 10;
        break;
    case VkPageDown:
        y += 10;
        break;
    case VkUp:
        y -= 1;
        break;
    case VkDown:
        y += 1;
        break;
    default:
        // Any other key sends the marker to the axis and so hides it; a caller must pass on only
        // keys meant to do that.
        y = axis;
        break;
    }
    if (y > axis)
        y = axis;
    if (y < marker.Plot.Top)
        y = marker.Plot.Top;
    return y;
}

std::optional<int> MarkerYAfterClick(const BarMarker& marker, bool leftButton, int y)
{
    // A click on or beyond either edge changes nothing. Inside, the left button places the marker
    // at the click and another button hides it.
    if (y >= marker.Plot.Axis || y <= marker.Plot.Top)
        return std::nullopt;
    return leftButton ? y : marker.Plot.Axis;
}

namespace {

// The inverting pen erases the line where it stood and draws it at its new
// place; on the axis it is not shown.
void PlaceBarMarker(Canvas& c, BarMarker& marker, int y)
{
    // The old line has to be erased before Y changes, since the toggle draws at marker.Y; in the
    // other order the old line would stay on the canvas.
    if (marker.Y != marker.Plot.Axis)
        ToggleBarMarker(c, marker);
    marker.Y = y;
    if (marker.Y != marker.Plot.Axis)
        ToggleBarMarker(c, marker);
}

} // namespace

void MoveBarMarker(Canvas& c, BarMarker& marker, int key, bool chartShown)
{
    // Without the chart on the canvas, inverting would leave a line across whatever is shown
    // instead, so the marker is left as it is.
    if (chartShown)
        PlaceBarMarker(c, marker, MarkerYAfterKey(marker, key));
}

void BarMarkerMouseUp(Canvas& c, BarMarker& marker, bool leftButton, int y, bool chartShown)
{
    if (!chartShown)
        return;
    // The condition tests whether a place was returned, not its value; without one the line is
    // neither erased nor redrawn.
    if (const std::optional<int> placed = MarkerYAfterClick(marker, leftButton, y))
        PlaceBarMarker(c, marker, *placed);
}
