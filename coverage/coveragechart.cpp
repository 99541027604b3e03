/*
 * Turns the series of a coverage run into canvas drawing calls, alone in a given box or below a
 * heading and the wrapped summary. A layout step first fits the value axis and the plot's edges to
 * the run and the box; two mapping functions then turn values into x and rows into y for whatever
 * is drawn. Heights are worked out apart from the drawing, so the height functions and the drawing
 * code share spacing constants that must change together. The canvas font must be set before
 * measuring and stay the same until the drawing is done. Pen, brush and font colour are shared
 * state, put back after each coloured part.
 */
#include "coverage/coveragechart.h"

#include <algorithm>
#include <cmath>

#include "coverage/coveragetext.h"
#include "platform/canvas.h"
#include "shell/numtext.h"

namespace {

constexpr TColor HoldsColour = clBlue;
constexpr TColor MissesColour = clRed;
constexpr TColor TruthColour = clGreen;
constexpr TColor ShareColour = clBlack;
constexpr int LegendSymbol = 30;
constexpr int MinPlotHeight = 200;
constexpr int MaxPlotHeight = 2000;

// Pixels a series gets in the window: enough to tell the lines apart.
int RowPixels(int series)
{
    // The step down from 4 to 2 to 1 keeps long runs from growing without end: 100 series take 400
    // pixels, 101 take 202, 500 take 1000 and 501 take 501.
    if (series <= 100)
        return 4;
    if (series <= 500)
        return 2;
    return 1;
}

// Touches the font's colour but not its size or face, so heights and widths measured earlier still
// hold. The fills and texts after a coloured line rely on the white brush and black text set here.
void ResetTools(Canvas& c)
{
    c.Pen = CanvasPen{};
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Font.Color = clBlack;
}

// With a clear brush the text leaves its background unpainted, so a label does not blot out lines
// beside it. The old style is put back because the fills that follow need a solid brush.
void TextClear(Canvas& c, int x, int y, const std::string& text)
{
    const BrushStyle previous = c.Brush.Style;
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(x, y, text);
    c.Brush.Style = previous;
}

// The test for an empty list matters to DrawCoverageChart, which divides the plot height by the
// number of rows.
bool Drawn(const CoverageRun& run)
{
    return run.Outcome == CoverageOutcome::Drawn && !run.Series.empty();
}

double Limit(int tenThousandths) { return tenThousandths / 10000.0; }

} // namespace

// Text height is taken from the canvas as it stands, so the caller must already have chosen the
// font it will draw with. What is left for the plot is the box height less 4 text heights and 50,
// the same amount that CoverageChartHeight adds.
CoverageChartGeometry CoverageChartLayout(Canvas& c, const CoverageRun& run, const ChartBox& box)
{
    CoverageChartGeometry g;
    const int th = c.TextHeight("H");
    g.Rows = static_cast<int>(run.Series.size());
    // The axis spans every interval and p, on whole ticks, within 0..1.
    double low = run.P, high = run.P;
    // Starting from p keeps the green line on the axis even when every interval misses it on the
    // same side. The shares are not looked at here.
    for (const CoverageSeries& s : run.Series) {
        low = std::min(low, Limit(s.Interval.Lower));
        high = std::max(high, Limit(s.Interval.Upper));
    }
    // The aim is about eight steps across the span; the floor of 0.01 keeps the step above 0 when
    // the limits nearly coincide. Limits 0.0865 and 0.4911 ask NiceStep for about 0.0506; with a
    // step of 0.1 the axis would run from 0 to 0.5 with one decimal.
    g.Step = NiceStep(std::max(high - low, 0.01) / 8);
    // The 1e-9 absorbs division errors: a quotient of 2.9999999999 counts as tick 3 here, and one
    // of 3.0000000001 stays at tick 3 in the line below, where the axis would otherwise gain an
    // empty step.
    g.Low = std::max(0.0, std::floor(low / g.Step + 1e-9) * g.Step);
    g.High = std::min(1.0, std::ceil(high / g.Step - 1e-9) * g.Step);
    // Both ends on one tick, such as 0, would make CoverageValueX divide by zero, so the axis is
    // stretched one step upwards.
    if (g.High <= g.Low)
        g.High = std::min(1.0, g.Low + g.Step);
    // Enough decimals to tell neighbouring ticks apart: a step of 0.1 gives 1, and 0.05 gives 2,
    // as its negative logarithm 1.30 is rounded up. The 1e-9 keeps 0.01 at 2 if the logarithm
    // comes out a hair above.
    g.Decimals = std::max(1, static_cast<int>(std::ceil(-std::log10(g.Step) - 1e-9)));
    g.PlotLeft = box.Left + 40;
    g.PlotRight = box.Left + box.Width - 40;
    g.PlotTop = box.Top + 2 * th + 30;
    g.PlotBottom = box.Top + box.Height - 2 * th - 20;
    return g;
}

// Linear in v and not clamped, so a value outside Low..High lands outside the plot. With the plot
// from 40 to 760 and the axis from 0 to 0.6, v = 0.15 is a quarter of the way: 40 + 180 = 220.
// High must be above Low.
int CoverageValueX(const CoverageChartGeometry& g, double v)
{
    return g.PlotLeft + static_cast<int>(RoundHalfEven((v - g.Low) / (g.High - g.Low) * (g.PlotRight - g.PlotLeft)));
}

// The half puts the line in the middle of its row: 100 rows in 400 pixels have a pitch of 4, so
// row 0 lies 2 below the top and row 99 lies 398 below. The pitch stays fractional, so rounding
// does not add up from row to row.
int CoverageRowY(const CoverageChartGeometry& g, int row)
{
    const double pitch = static_cast<double>(g.PlotBottom - g.PlotTop) / std::max(1, g.Rows);
    return g.PlotTop + static_cast<int>(std::floor((row + 0.5) * pitch));
}

// Ten series would need only 40 pixels and are given 200. The 4 text heights and 50 are the space
// CoverageChartLayout takes off again above and below the plot.
int CoverageChartHeight(Canvas& c, int series)
{
    const int th = c.TextHeight("H");
    const int plot = std::clamp(series * RowPixels(series), MinPlotHeight, MaxPlotHeight);
    return plot + 4 * th + 50;
}

void DrawCoverageChart(Canvas& c, const CoverageRun& run, const ChartBox& box)
{
    ResetTools(c);
    if (!Drawn(run))
        return;
    const CoverageChartGeometry g = CoverageChartLayout(c, run, box);
    if (g.PlotBottom <= g.PlotTop || g.PlotRight <= g.PlotLeft)
        return;
    const int th = c.TextHeight("H");
    const double pitch = static_cast<double>(g.PlotBottom - g.PlotTop) / g.Rows;
    // Thickness follows the pitch the box really gives, not the number of series, so a chart
    // squeezed on paper gets thinner lines. At a pitch of 4 lines and dots are at full size, from
    // 2 the dot shrinks, and below 2 it is left out.
    const int lineWidth = pitch >= 4 ? 2 : 1;
    const int dot = pitch >= 4 ? 2 : pitch >= 2 ? 1 : 0;

    // Legend.
    const int legendY = box.Top + 5;
    int x = box.Left + 40;
    const struct {
        TColor colour;
        const char* text;
    } legend[] = {{HoldsColour, " indeholder p"}, {MissesColour, " rammer ved siden af"}};
    for (const auto& item : legend) {
        c.Pen.Color = item.colour;
        c.Pen.Width = 2;
        c.Line(x, legendY + th / 2, x + LegendSymbol, legendY + th / 2);
        ResetTools(c);
        TextClear(c, x + LegendSymbol + 4, legendY, item.text);
        x += LegendSymbol + 4 + c.TextWidth(item.text) + 30;
    }
    c.Brush.Color = ShareColour;
    c.FillRect(x + LegendSymbol / 2 - 2, legendY + th / 2 - 2, x + LegendSymbol / 2 + 3, legendY + th / 2 + 3);
    ResetTools(c);
    TextClear(c, x + LegendSymbol + 4, legendY, " seriens andel");

    // The intervals, top to bottom in the order drawn, each with its share.
    for (int i = 0; i < g.Rows; ++i) {
        const CoverageSeries& s = run.Series[static_cast<size_t>(i)];
        const int y = CoverageRowY(g, i);
        c.Pen.Color = s.HoldsP ? HoldsColour : MissesColour;
        c.Pen.Width = lineWidth;
        const int x1 = CoverageValueX(g, Limit(s.Interval.Lower));
        const int x2 = CoverageValueX(g, Limit(s.Interval.Upper));
        // An interval narrower than a pixel still shows as one.
        c.Line(x1, y, std::max(x2, x1 + 1), y);
        if (dot > 0) {
            const int xs = CoverageValueX(g, s.Share);
            c.Brush.Color = ShareColour;
            c.FillRect(xs - dot, y - dot + 1, xs + dot, y + dot);
        }
        ResetTools(c);
    }

    // The true chance through all of them.
    const int xp = CoverageValueX(g, run.P);
    c.Pen.Color = TruthColour;
    c.Pen.Width = 2;
    // Drawn after the intervals so that it lies on top of them.
    c.Line(xp, g.PlotTop - 8, xp, g.PlotBottom + 1);
    ResetTools(c);
    const std::string pLabel = "p = " + CoverageChanceText(run);
    // The label is centred on the line but kept 5 units inside the box when p is near 0 or 1.
    // std::clamp needs its bounds in order, so the box must be at least 10 units wider than the
    // label.
    TextClear(c, std::clamp(xp - c.TextWidth(pLabel) / 2, box.Left + 5, box.Left + box.Width - 5 - c.TextWidth(pLabel)),
              g.PlotTop - th - 10, pLabel);

    // The value axis.
    c.Line(g.PlotLeft, g.PlotBottom + 4, g.PlotRight + 1, g.PlotBottom + 4);
    // Rounded, not truncated, since 0.4 / 0.05 may come out just below 8 and lose the last tick.
    // Each tick is computed from Low afresh, so errors do not build up along the axis.
    const int ticks = static_cast<int>(std::lround((g.High - g.Low) / g.Step));
    for (int k = 0; k <= ticks; ++k) {
        const double v = g.Low + k * g.Step;
        const int xt = CoverageValueX(g, v);
        c.Line(xt, g.PlotBottom + 4, xt, g.PlotBottom + 10);
        const std::string label = FixedText(v, g.Decimals);
        TextClear(c, xt - c.TextWidth(label) / 2, g.PlotBottom + 12, label);
    }
    const std::string unit = "sandsynlighed";
    TextClear(c, g.PlotRight - c.TextWidth(unit), g.PlotBottom + 12 + th, unit);
}

namespace {

// The summary as the picture writes it from x = 30, broken to leave as much
// room on the right.
StringList PictureSummary(Canvas& c, int width, const CoverageRun& run)
{
    return WrapLines(CoverageSummaryLines(run), width - 60, [&c](const std::string& s) { return c.TextWidth(s); });
}

} // namespace

// Without the chart this is exactly the y at which DrawCoveragePicture places the chart, so a run
// with nothing drawn ends just below its summary.
int CoveragePictureHeight(Canvas& c, int width, const CoverageRun& run)
{
    const int lines = static_cast<int>(PictureSummary(c, width, run).size());
    const int chart = Drawn(run) ? CoverageChartHeight(c, static_cast<int>(run.Series.size())) : 0;
    return (lines + 2) * c.TextHeight("H") + 60 + chart;
}

// The background is filled first, over the full height, since everything later is drawn on top.
// For a run with nothing drawn the chart call returns without drawing.
void DrawCoveragePicture(Canvas& c, int width, const std::string& heading, const CoverageRun& run)
{
    ResetTools(c);
    const int h = c.TextHeight("H");
    c.FillRect(0, 0, width, CoveragePictureHeight(c, width, run));
    c.TextOut(30, 30, heading);
    const StringList lines = PictureSummary(c, width, run);
    for (size_t i = 0; i < lines.size(); ++i)
        c.TextOut(30, (static_cast<int>(i) + 2) * h + 40, lines[i]);
    const int top = (static_cast<int>(lines.size()) + 2) * h + 60;
    DrawCoverageChart(c, run, {0, top, width, CoverageChartHeight(c, static_cast<int>(run.Series.size()))});
}
