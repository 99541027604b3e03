/*
 * Turns a theory report into pictures on a canvas: exact and observed shares of the classes,
 * running means, the relative frequency of an event, and two boxplots. For each chart a layout
 * function first works out a geometry from the report, the box and the font's height, and the
 * drawing function then maps values to pixels through that geometry. The two charts over the
 * experiments share one logarithmic axis, its legend and a path that is cut to the plot. The
 * canvas's pen, brush and font are shared state, so a chart resets them before it draws and again
 * when it is done. The functions at the end stack the charts under each other and must add up the
 * same heights as they draw with.
 */
#include "theory/theorychart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "coverage/coveragetext.h"
#include "platform/canvas.h"
#include "shell/numtext.h"

namespace {

constexpr TColor ObservedColour = clBlue;
constexpr TColor ExactColour = clRed;
constexpr TColor BandColour = clGreen;
constexpr TColor BandShade = 0xCCEECC; // light green: the exact mean and the series stay visible on it
constexpr int PointRadius = 3;
// Length in pixels of a legend's line, hatched bar or band sample; the text after it starts 4
// pixels further right.
constexpr int LegendSymbol = 30;

// The state the drawing functions count on: default pen, solid white brush, black text. Helpers
// that leave a colour or a style behind rely on their caller to come back here.
void ResetTools(Canvas& c)
{
    c.Pen = CanvasPen{};
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Font.Color = clBlack;
}

// Draws with the brush as it stands, so callers set it to Clear first where white behind the text
// would cover something.
void DrawCentred(Canvas& c, int cx, int y, const std::string& text) { c.TextOut(cx - c.TextWidth(text) / 2, y, text); }

// Text on a solid white brush would blot out what lies under it.
void TextClear(Canvas& c, int x, int y, const std::string& text)
{
    // Only the style is changed and put back; the brush colour stays, so a caller may go on
    // filling afterwards.
    const BrushStyle previous = c.Brush.Style;
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(x, y, text);
    c.Brush.Style = previous;
}

// A square of 2 * 3 + 1 = 7 pixels a side with (x, y) in its middle. It leaves the brush solid in
// the theory's colour, so the caller resets the tools after its last point.
void Point(Canvas& c, int x, int y)
{
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = ExactColour;
    c.FillRect(x - PointRadius, y - PointRadius, x + PointRadius + 1, y + PointRadius + 1);
}

// A line in the given pen from (x1, y) to (x2, y), as a legend's symbol.
void LegendLine(Canvas& c, int x, int y, TColor colour, int width)
{
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Line(x, y, x + LegendSymbol, y);
    // The wide coloured pen must not carry over to the axes, which are drawn with the default one.
    c.Pen = CanvasPen{};
}

// A polyline that leaves out steps to the pixel it is already on.
class Polyline {
public:
    explicit Polyline(Canvas& c) : m_c(c) { }
    // The next point starts a new piece.
    void Break() { m_started = false; }
    // Lines go on from the canvas's own pen position and in the pen set at that moment, so two
    // polylines cannot be fed in turns, and nothing else may move the position between two points
    // of a piece.
    void Add(int x, int y)
    {
        // On a logarithmic axis hundreds of late experiments can share a column, and many of them
        // the same pixel too. After a Break the point is taken even if it is the same pixel,
        // because the new piece needs its MoveTo.
        if (m_started && x == m_x && y == m_y)
            return;
        if (m_started)
            m_c.LineTo(x, y);
        else
            m_c.MoveTo(x, y);
        m_started = true;
        m_x = x;
        m_y = y;
    }

private:
    Canvas& m_c;
    bool m_started = false;
    int m_x = 0;
    int m_y = 0;
};

// How the classes are labelled under the axis: 0 is the low end alone, 1 is "low-high" on one row,
// 2 is low, dash and high on three rows. Ten classes with the last from 99 still get mode 1; an
// eleventh class, or a last class from 100, would make the labels too wide for one row and gives
// mode 2.
int LabelMode(const TheoryReport& r)
{
    const int K = static_cast<int>(r.Classes.size());
    if (K < 1 || r.ClassWidth == 1)
        return 0;
    if (K > 10 || r.Classes.back().Low >= 100)
        return 2;
    return 1;
}

// Each class's part of the series, in the order of the classes. Without experiments the divisor is
// 1, not 0, so the shares stay finite.
std::vector<double> Shares(const TheoryReport& r)
{
    std::vector<double> s;
    for (const TheoryClass& c : r.Classes)
        s.push_back(static_cast<double>(c.Count) / std::max(1, r.Runs));
    return s;
}

} // namespace

double NiceStep(double rough)
{
    // Written as a negation so that NaN is caught along with zero and negative steps, none of
    // which has a usable logarithm.
    if (!(rough > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / power;
    // A little slack keeps 2.0000000001 from becoming 5.
    const double nice = f <= 1 + 1e-9 ? 1 : f <= 2 + 1e-9 ? 2 : f <= 5 + 1e-9 ? 5 : 10;
    return nice * power;
}

// ------------------------------------------------------ distribution chart

namespace {

// Mode 2 stacks low end, dash and high end, hence three rows of text.
int LabelRows(int labelMode) { return labelMode == 2 ? 3 : 1; }

// The highest bar or point of the chart.
double HighestShare(const TheoryReport& r)
{
    // Looks at observed and exact shares together, since bars and points are drawn to one scale. A
    // report without classes gives 0, which the layout turns into a stretch of 1.
    double highest = 0;
    for (size_t i = 0; i < r.Classes.size(); ++i)
        highest =
            std::max({highest, static_cast<double>(r.Classes[i].Count) / std::max(1, r.Runs), r.Classes[i].Exact});
    return highest;
}

} // namespace

// Takes the larger need of the two reports, so both charts get the same stretch and leave the same
// room for labels. Equal shares are then equally high in boxes of equal height, and the two can be
// compared by eye.
DistributionChartFrame SharedDistributionFrame(const TheoryReport& a, const TheoryReport& b)
{
    DistributionChartFrame frame;
    frame.Highest = std::max(HighestShare(a), HighestShare(b));
    frame.LabelRows = std::max(LabelRows(LabelMode(a)), LabelRows(LabelMode(b)));
    return frame;
}

DistributionChartGeometry DistributionChartLayout(Canvas& c, const TheoryReport& r, const ChartBox& box,
                                                  const DistributionChartFrame& frame)
{
    DistributionChartGeometry g;
    const int th = c.TextHeight("H");
    g.LabelMode = LabelMode(r);
    // The frame can only add rows: a chart with one row of labels leaves room for three if the
    // chart it is compared with needs them, which keeps the axes level.
    const int labelBlock = std::max(LabelRows(g.LabelMode), frame.LabelRows) * th + 10;
    g.PlotLeft = box.Left + 60;
    g.PlotRight = box.Left + box.Width - 20;
    g.PlotTop = box.Top + 2 * th + 20;
    g.AxisY = box.Top + box.Height - labelBlock - 5;
    const int K = static_cast<int>(r.Classes.size());
    // Integer division, so up to K - 1 pixels stay unused at the right end; 500 pixels for 12
    // classes give slots of 41 and 8 left over. No classes give 0 instead of a division by zero.
    g.Slot = K > 0 ? (g.PlotRight - g.PlotLeft) / K : 0;

    // The highest bar or point, in whole per cents, sets the stretch: up to
    // 80 % of the plot for a highest value of at most 80 %.
    const double highest = std::max(HighestShare(r), frame.Highest);
    const long long p = RoundHalfEven(highest * 100);
    // Both numbers are integers, so the stretch is a whole factor: a highest share of 12 % gives
    // 80 / 12 = 6 and a bar over 72 % of the plot. Above 80 % the quotient is 0, and so is the
    // value set for p = 0; the next test makes both 1.
    g.Scale = p > 0 ? static_cast<double>(80 / p) : 0.0;
    if (g.Scale == 0)
        g.Scale = 1;
    return g;
}

// Height in pixels above the axis, to be subtracted from AxisY. A share of 0.25 with stretch 3 in
// a plot of 200 pixels is 150 high.
int ShareHeight(const DistributionChartGeometry& g, double share)
{
    return static_cast<int>(RoundHalfEven(share * g.Scale * (g.AxisY - g.PlotTop)));
}

// The middle of the bar, not of the slot: a bar leaves the first 20 pixels of its slot free. With
// slots of 50 the first bar runs from 20 to 50 and its centre is 10 + 50 - 25 = 35. If the gap
// changes in the drawing loop, the 10 here must follow as half of it.
int BarCentre(const DistributionChartGeometry& g, int i) { return g.PlotLeft + 10 + (i + 1) * g.Slot - g.Slot / 2; }

// Draws from the back to the front: bars, labels, the theory's line, then its points. Without a
// valid series the theory stands alone, in the legend as well.
void DrawDistributionChart(Canvas& c, const TheoryReport& r, const ChartBox& box, const DistributionChartFrame& frame)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    const DistributionChartGeometry g = DistributionChartLayout(c, r, box, frame);
    const int th = c.TextHeight("H");
    const int PH = g.AxisY - g.PlotTop;
    // A box too small for the labels around the plot leaves no area to draw in. Past this test PH
    // is positive, which the tick loop below needs to come to an end.
    if (PH <= 0 || g.PlotRight <= g.PlotLeft)
        return;

    // Legend: the hatched bar is the series, the red points are the theory.
    const int legendY = box.Top + 5;
    int x = g.PlotLeft + 40;
    if (r.Valid) {
        c.Brush.Style = BrushStyle::DiagCross;
        c.Brush.Color = ObservedColour;
        c.Rectangle(x, legendY + 2, x + LegendSymbol, legendY + th - 2);
        ResetTools(c);
        const std::string& observed = frame.SeriesLegend;
        TextClear(c, x + LegendSymbol + 4, legendY, observed);
        // The theory's entry moves right only if the series has one; otherwise it takes the first
        // place.
        x += LegendSymbol + 4 + c.TextWidth(observed) + 30;
    }
    LegendLine(c, x, legendY + th / 2, ExactColour, 2);
    Point(c, x + LegendSymbol / 2, legendY + th / 2);
    ResetTools(c);
    TextClear(c, x + LegendSymbol + 4, legendY, " Teorien (eksakt sandsynlighed)");

    c.Line(g.PlotLeft, g.PlotTop, g.PlotLeft, g.AxisY);
    c.Line(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);
    TextClear(c, g.PlotLeft - 20, g.PlotTop - th - 5, "%");
    // Ticks every 5 %, or every 10, 15, ... % where 5 % is too low for a
    // label to stand clear of the next.
    const double fivePerCent = PH / 20.0 * g.Scale;
    // With text 16 high, a plot of 200 and stretch 1, 5 % is 10 pixels, so every = ceil(18 / 10) =
    // 2 and the labels stand at 10, 20, ... %. The lower limit of 1 pixel keeps the quotient
    // bounded in a very low plot.
    const int every = std::max(1, static_cast<int>(std::ceil((th + 2) / std::max(fivePerCent, 1.0))));
    // The end is tested after drawing, so there is at least one tick however low the plot is. The
    // loop ends because 5 % has a positive height: PH is above 0 and the stretch is at least 1.
    for (int k = every;; k += every) {
        const int y = g.AxisY - static_cast<int>(RoundHalfEven(fivePerCent * k));
        const std::string label = IntInWidth(5 * k, 3);
        TextClear(c, g.PlotLeft - 15 - c.TextWidth(label), y - th / 2, label);
        c.Line(g.PlotLeft - 10, y, g.PlotLeft, y);
        // Rounded from the exact height again, not added to the last y, so rounding errors do not
        // pile up along the axis.
        const int next = g.AxisY - static_cast<int>(RoundHalfEven(fivePerCent * (k + every)));
        if (next <= g.PlotTop)
            break;
    }

    const int K = static_cast<int>(r.Classes.size());
    const std::vector<double> shares = Shares(r);
    c.Brush.Style = BrushStyle::DiagCross;
    c.Brush.Color = ObservedColour;
    for (int i = 0; r.Valid && i < K; ++i) {
        const int h = ShareHeight(g, shares[static_cast<size_t>(i)]);
        c.Rectangle(g.PlotLeft + 20 + i * g.Slot, g.AxisY - h, g.PlotLeft + (i + 1) * g.Slot, g.AxisY);
    }
    ResetTools(c);

    // DrawCentred uses the brush as it finds it, so it is made clear for all the labels here.
    c.Brush.Style = BrushStyle::Clear;
    for (int i = 0; i < K; ++i) {
        const TheoryClass& cl = r.Classes[static_cast<size_t>(i)];
        const int cx = BarCentre(g, i);
        const int y = g.AxisY + 5;
        if (g.LabelMode == 1) {
            DrawCentred(c, cx, y, IntText(cl.Low) + "-" + IntText(cl.High));
        } else {
            DrawCentred(c, cx, y, IntText(cl.Low));
            if (g.LabelMode == 2) {
                DrawCentred(c, cx, y + th, "-");
                DrawCentred(c, cx, y + 2 * th, IntText(cl.High));
            }
        }
    }

    // The exact chances over the bars: a line through points.
    c.Pen.Color = ExactColour;
    c.Pen.Width = 2;
    // The line gets a loop of its own before the points, so that no later stretch of it is drawn
    // over a point.
    Polyline line(c);
    for (int i = 0; i < K; ++i)
        line.Add(BarCentre(g, i), g.AxisY - ShareHeight(g, r.Classes[static_cast<size_t>(i)].Exact));
    c.Pen = CanvasPen{};
    for (int i = 0; i < K; ++i)
        Point(c, BarCentre(g, i), g.AxisY - ShareHeight(g, r.Classes[static_cast<size_t>(i)].Exact));
    ResetTools(c);
}

// ------------------------------------------------------ running-mean chart

namespace {

// The means from this experiment on set the value range, beside the band
// there: before it the mean of a few outcomes jumps too far to show the
// settling.
constexpr int SettledFrom = 10;
// Must be ascending and start with 1: the label list takes its last entry as the rightmost one and
// counts on never being empty.
constexpr int LogLabels[] = {1, 10, 100, 1000, 2000};
constexpr int MinLabelGap = 60; // pixels between the last label and one at the axis's end
constexpr int MinorTick = 3;
constexpr int MajorTick = 6;

// The zero test allows a millionth of a step, far less than the distance to the next tick, so only
// the tick at zero is caught and no "-0" is shown.
std::string YLabel(const RunningMeanGeometry& g, double v)
{
    // A tick that should be 0 may come out as -0.0000001.
    if (std::fabs(v) < g.YStep * 1e-6)
        v = 0;
    return FixedText(v, g.YDecimals);
}

// Ticks are whole multiples of the step, each computed from its integer, so errors do not add up.
// The slack keeps a tick that lies on an end of the range. If the range was cut to an end that is
// no multiple, the first tick lies inside: from 1 with step 2 it is 2.
std::vector<double> YTicks(const RunningMeanGeometry& g)
{
    std::vector<double> ticks;
    const long long first = static_cast<long long>(std::ceil(g.Low / g.YStep - 1e-9));
    const long long last = static_cast<long long>(std::floor(g.High / g.YStep + 1e-9));
    for (long long i = first; i <= last; ++i)
        ticks.push_back(static_cast<double>(i) * g.YStep);
    return ticks;
}

// Experiment 1 lies at PlotLeft and XMax at PlotRight; with XMax = 1000, experiment 10 is a third
// of the way. XMax must be at least 2, as log(1) = 0 would be the divisor. The place is not
// rounded, so a path can be cut before it is set to pixels.
double ExperimentXExact(const RunningMeanGeometry& g, double n)
{
    return g.PlotLeft + std::log(n) / std::log(static_cast<double>(g.XMax)) * (g.PlotRight - g.PlotLeft);
}

// The experiment at pixel column x: the inverse of ExperimentX.
double ExperimentAt(const RunningMeanGeometry& g, int x)
{
    return std::exp(static_cast<double>(x - g.PlotLeft) / (g.PlotRight - g.PlotLeft) *
                    std::log(static_cast<double>(g.XMax)));
}

// A path of (pixel x, value) points cut to the value range of the plot: what
// lies above or below it is not drawn, and the path goes on where it comes
// back.
class ClippedPath {
public:
    ClippedPath(Canvas& c, const RunningMeanGeometry& g) : m_line(c), m_g(g) { }
    // A line is drawn only from the second point on, so a path of a single point leaves nothing on
    // the canvas. The last point is kept even when it is outside the range, because the next
    // segment may come in from there.
    void Add(double x, double v)
    {
        if (m_any)
            Segment(m_x, m_v, x, v);
        m_any = true;
        m_x = x;
        m_v = v;
    }

private:
    // Cuts one segment to the part t0..t1 that lies within the range and draws that. With range
    // 0..10, a segment from -5 to 15 has dv = 20; the lower edge gives t0 = 5 / 20 = 0.25, the
    // upper t1 = 15 / 20 = 0.75, and the line runs from value 0 to value 10.
    void Segment(double x1, double v1, double x2, double v2)
    {
        // Liang-Barsky on the value alone: Low <= v1 + t (v2 - v1) <= High.
        double t0 = 0, t1 = 1;
        const double dv = v2 - v1;
        // One limit in the form p t <= q. A negative p means the segment comes in over this edge
        // and can only raise t0; a positive p means it goes out and can only lower t1. False means
        // that nothing of the segment is left.
        auto edge = [&](double p, double q) {
            // A level segment never crosses the edge: it is wholly on the right side of it or
            // wholly out. This also keeps p from being a divisor of 0.
            if (p == 0)
                return q >= 0;
            const double t = q / p;
            if (p < 0) {
                if (t > t1)
                    return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0)
                    return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        if (!edge(-dv, v1 - m_g.Low) || !edge(dv, m_g.High - v1)) {
            m_inside = false;
            return;
        }
        // A new piece is needed when the last segment ended outside or this one starts outside;
        // otherwise a line would be drawn along the gap between the two visible parts.
        if (!m_inside || t0 > 0)
            m_line.Break();
        m_line.Add(Px(x1 + t0 * (x2 - x1)), ValueY(m_g, v1 + t0 * dv));
        m_line.Add(Px(x1 + t1 * (x2 - x1)), ValueY(m_g, v1 + t1 * dv));
        // The exact comparison holds because t1 starts as 1 and is only ever replaced by a smaller
        // cut; a value other than 1 means that the segment went out before its end.
        m_inside = t1 == 1;
    }
    static int Px(double x) { return static_cast<int>(RoundHalfEven(x)); }

    Polyline m_line;
    // Held by reference, so the geometry must live as long as the path.
    const RunningMeanGeometry& m_g;
    bool m_any = false;
    // Whether the last segment ended inside the range. It starts as true because the first point
    // opens a piece anyway.
    bool m_inside = true;
    double m_x = 0;
    double m_v = 0;
};

} // namespace

namespace {

// The geometry of a chart over the experiments' logarithmic axis whose values
// must show low..high, kept within floorValue..ceilingValue.
RunningMeanGeometry LogAxisLayout(Canvas& c, const ChartBox& box, double low, double high, double floorValue,
                                  std::optional<double> ceilingValue, int xMax)
{
    RunningMeanGeometry g;
    const int th = c.TextHeight("H");
    // A range without width would give a step of 0. For an outcome that is always 5 this makes
    // 4..6 and a step of 0.5.
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    // Aims at about five steps and then widens the range outwards to whole steps: 3.2..6.9 gives
    // 0.74, so step 1 and an axis from 3 to 7.
    g.YStep = NiceStep((high - low) / 5);
    g.Low = std::floor(low / g.YStep) * g.YStep;
    g.High = std::ceil(high / g.YStep) * g.YStep;
    // The cut comes after the widening, so an end may lie between two ticks, but the axis shows no
    // impossible values.
    g.Low = std::max(g.Low, floorValue);
    if (ceilingValue)
        g.High = std::min(g.High, *ceilingValue);
    // The cut can take away the whole range: if 5 is the only possible outcome, both ends become
    // 5. One step on top keeps ValueY from dividing by 0.
    if (g.High - g.Low < g.YStep * 1e-6)
        g.High = g.Low + g.YStep;
    // Just enough decimals for the step: 0.5 needs one, 0.05 gives ceil(1.301) = 2. The slack
    // keeps 0.1 at one when its logarithm comes out a hair off.
    g.YDecimals = g.YStep >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(g.YStep) - 1e-9));
    g.XMax = xMax;

    // Range, step and decimals must be settled by now, since the ticks and their texts are made
    // from them. The widest label then decides where the plot begins.
    int widest = 0;
    for (double v : YTicks(g))
        widest = std::max(widest, c.TextWidth(YLabel(g, v)));
    g.PlotLeft = box.Left + 25 + widest;
    g.PlotRight = box.Left + box.Width - 40; // room for half the label at the axis's end
    g.PlotTop = box.Top + 3 * th + 25;
    g.AxisY = box.Top + box.Height - 2 * th - 15;
    return g;
}

} // namespace

RunningMeanGeometry RunningMeanLayout(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    const ExactDistribution& d = r.Exact;
    const double mu = d.Mean;
    // The half width of the band after 10 experiments, two standard errors. With a standard
    // deviation of 1.5 it is 3 / sqrt(10), about 0.95 on each side of the mean.
    const double band = 2 * d.StandardDeviation / std::sqrt(static_cast<double>(SettledFrom));
    double low = mu - band, high = mu + band;
    const std::vector<double> means = RunningMeans(r);
    // Index of the first mean that counts: 9 for a series of 10 or more, the very last one for a
    // shorter series (4 runs give 3), and 0 without runs, where the loop has nothing to go
    // through.
    const size_t from = static_cast<size_t>(std::min(SettledFrom, std::max(1, r.Runs)) - 1);
    for (size_t k = from; k < means.size(); ++k) {
        low = std::min(low, means[k]);
        high = std::max(high, means[k]);
    }
    // No mean can lie outside the possible outcomes, so neither does the axis.
    return LogAxisLayout(c, box, low, high, static_cast<double>(d.SupportLow),
                         d.Unbounded ? std::nullopt : std::optional<double>(d.SupportHigh), ExperimentAxisLength(r));
}

// Works in per cent, while the chance and the shares are stored as fractions. The chance itself
// starts the range, so its line is within the axis whatever the band and the series do.
RunningMeanGeometry EventFrequencyLayout(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    const EventFrequency& e = r.Event;
    double low = e.Chance * 100, high = e.Chance * 100;
    const int bandLength = static_cast<int>(e.Band.size());
    // Starts at 10 experiments, or at the last entry of a shorter band; an empty band gives n = 0
    // and is passed over by n >= 1. The counts are divided by n, so a range of 2..8 at n = 10
    // counts as 20 to 80 %.
    for (int n = std::min(SettledFrom, bandLength); n >= 1 && n <= bandLength; ++n) {
        const CountRange& range = e.Band[static_cast<size_t>(n - 1)];
        low = std::min(low, 100.0 * range.Low / n);
        high = std::max(high, 100.0 * range.High / n);
    }
    const size_t from = static_cast<size_t>(std::min(SettledFrom, std::max(1, e.Runs)) - 1);
    for (size_t k = from; k < e.Shares.size(); ++k) {
        low = std::min(low, e.Shares[k] * 100);
        high = std::max(high, e.Shares[k] * 100);
    }
    // A relative frequency lies between 0 and 100 %.
    return LogAxisLayout(c, box, low, high, 0.0, 100.0, ExperimentAxisLength(r));
}

int ExperimentX(const RunningMeanGeometry& g, double n)
{
    return static_cast<int>(RoundHalfEven(ExperimentXExact(g, n)));
}

// Low lands on the axis and High on the top of the plot, as pixels count downwards. Values outside
// the range are not held back here; callers limit them first or draw through a ClippedPath.
int ValueY(const RunningMeanGeometry& g, double v)
{
    return g.AxisY - static_cast<int>(RoundHalfEven((v - g.Low) / (g.High - g.Low) * (g.AxisY - g.PlotTop)));
}

std::vector<int> ExperimentLabels(const RunningMeanGeometry& g)
{
    std::vector<int> labels;
    for (int n : LogLabels)
        if (n <= g.XMax)
            labels.push_back(n);
    // The end of the axis gets a label only if there is room. On 500 pixels an axis to 200 has
    // about 65 between 100 and its end and shows 200; an axis to 150 has about 40 and does not.
    if (labels.back() != g.XMax && ExperimentX(g, g.XMax) - ExperimentX(g, labels.back()) >= MinLabelGap)
        labels.push_back(g.XMax);
    return labels;
}

namespace {

// The axes of a chart over the experiments: values with their ticks up the
// left, the experiments on the logarithmic scale along the bottom.
void DrawLogAxes(Canvas& c, const RunningMeanGeometry& g)
{
    const int th = c.TextHeight("H");
    c.Line(g.PlotLeft, g.PlotTop, g.PlotLeft, g.AxisY);
    c.Line(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);
    for (double v : YTicks(g)) {
        const int y = ValueY(g, v);
        const std::string label = YLabel(g, v);
        TextClear(c, g.PlotLeft - 15 - c.TextWidth(label), y - th / 2, label);
        c.Line(g.PlotLeft - 10, y, g.PlotLeft, y);
    }
    // Short ticks at 2..9 times each power of ten show that the scale is logarithmic. The powers
    // themselves get their longer ticks from the labels below.
    for (int decade = 1; decade < g.XMax; decade *= 10)
        for (int m = 2; m <= 9 && m * decade <= g.XMax; ++m) {
            const int xm = ExperimentX(g, m * decade);
            c.Line(xm, g.AxisY, xm, g.AxisY + MinorTick);
        }
    for (int n : ExperimentLabels(g)) {
        const int xn = ExperimentX(g, n);
        c.Line(xn, g.AxisY, xn, g.AxisY + MajorTick);
        TextClear(c, xn - c.TextWidth(IntText(n)) / 2, g.AxisY + 8, IntText(n));
    }
    const std::string unit = "antal eksperimenter (logaritmisk akse)";
    TextClear(c, g.PlotRight - c.TextWidth(unit), g.AxisY + 8 + th, unit);
}

// The legend of a chart over the experiments, under its title: lines in
// their colours, then the shaded band.
// The legend's lines side by side, and the band's shade after them or, with
// bandRowX, on a row of its own below them from that x: between the legend
// and the plot there is room for one more row right of the "%" over the
// value axis.
void DrawLogLegend(Canvas& c, const ChartBox& box, const std::vector<std::pair<TColor, const char*>>& lines,
                   const char* band, std::optional<int> bandRowX = std::nullopt)
{
    const int th = c.TextHeight("H");
    int legendY = box.Top + 10 + th;
    int x = box.Left + 40;
    for (const auto& [colour, text] : lines) {
        LegendLine(c, x, legendY + th / 2, colour, 2);
        TextClear(c, x + LegendSymbol + 4, legendY, text);
        x += LegendSymbol + 4 + c.TextWidth(text) + 30;
    }
    // The row is moved only after the lines are drawn, so just the band's sample and text go to
    // the new place.
    if (bandRowX) {
        x = *bandRowX;
        legendY += th + 2;
    }
    // Only the colour is set: the brush is still solid, because TextClear has put the style back.
    c.Brush.Color = BandShade;
    c.FillRect(x, legendY + 2, x + LegendSymbol, legendY + th - 2);
    ResetTools(c);
    TextClear(c, x + LegendSymbol + 4, legendY, band);
}

} // namespace

// Paints the shaded band first and the axes, the band's edges, the mean and the series over it, so
// the thin lines stay visible. The series comes last and lies on top.
void DrawRunningMeanChart(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    const RunningMeanGeometry g = RunningMeanLayout(c, r, box);
    if (g.AxisY <= g.PlotTop || g.PlotRight <= g.PlotLeft)
        return;
    const double mu = r.Exact.Mean;
    const double sigma = r.Exact.StandardDeviation;
    auto bandAt = [&](double n) { return 2 * sigma / std::sqrt(n); };

    // Before any experiment the theory alone: where the means will settle.
    TextClear(c, box.Left + 20, box.Top + 5,
              r.Valid ? "Gennemsnittet efter 1, 2, 3, ... eksperimenter"
                      : "Gennemsnittet efter 1, 2, 3, ... eksperimenter (tegnes, når de er kørt)");
    std::vector<std::pair<TColor, const char*>> legend;
    if (r.Valid)
        legend.emplace_back(ObservedColour, " Gennemsnit");
    legend.emplace_back(ExactColour, " Teoretisk middelværdi");
    DrawLogLegend(c, box, legend, " ± 2 standardfejl");

    // The band as a shaded area, one pixel column at a time, cut to the plot.
    c.Brush.Color = BandShade;
    // With a standard deviation of 0 the band has no width and is left out, here and for its edges
    // below.
    for (int col = g.PlotLeft; col < g.PlotRight && sigma > 0; ++col) {
        const double b = bandAt(ExperimentAt(g, col));
        const int top = ValueY(g, std::min(mu + b, g.High));
        const int bottom = ValueY(g, std::max(mu - b, g.Low));
        // Top and bottom are limited to the plot one by one, so a column with nothing to show ends
        // with bottom not below top.
        if (bottom > top)
            c.FillRect(col, top, col + 1, bottom + 1);
    }
    ResetTools(c);

    DrawLogAxes(c, g);

    c.Pen.Color = BandColour;
    if (sigma > 0)
        for (int side : {1, -1}) {
            // A path for each side; one path for both would join the right end of the upper edge
            // to the left end of the lower.
            ClippedPath edge(c, g);
            // Goes one column further than the shade, so the edge reaches the end of the axis. On
            // the left the band is widest and may lie outside the range, where the path is cut.
            for (int col = g.PlotLeft; col <= g.PlotRight; ++col)
                edge.Add(col, mu + side * bandAt(ExperimentAt(g, col)));
        }
    c.Pen.Color = ExactColour;
    c.Pen.Width = 2;
    c.Line(g.PlotLeft, ValueY(g, mu), g.PlotRight, ValueY(g, mu));

    c.Pen.Color = ObservedColour;
    const std::vector<double> means = RunningMeans(r);
    ClippedPath mean(c, g);
    for (int k = 1; k <= r.Runs; ++k)
        mean.Add(ExperimentXExact(g, k), means[static_cast<size_t>(k - 1)]);
    // A path of one point draws nothing, so a single experiment is marked with a small square,
    // provided its value lies on the axis.
    if (r.Runs == 1 && means[0] >= g.Low && means[0] <= g.High) {
        const int x1 = ExperimentX(g, 1), y1 = ValueY(g, means[0]);
        c.Brush.Color = ObservedColour;
        c.FillRect(x1 - 2, y1 - 2, x1 + 3, y1 + 3);
    }
    ResetTools(c);
}

// ------------------------------------------------------ event frequency

namespace {

// The band's per cents at n experiments: the central range of the count over n.
std::pair<double, double> BandAt(const EventFrequency& e, int n)
{
    // Entry n - 1 belongs to n experiments, so n must be from 1 to the length of the band. A count
    // range of 2..8 at n = 10 gives 20 and 80.
    const CountRange& range = e.Band[static_cast<size_t>(n - 1)];
    return {100.0 * range.Low / n, 100.0 * range.High / n};
}

// The whole number of experiments whose place on the axis a pixel column
// shows: the band holds for whole series only, so it steps from one to the next.
int ExperimentsAtColumn(const RunningMeanGeometry& g, int col)
{
    // Rounds down: a column at 3.7 shows the range for 3 experiments. The slack saves a column
    // that means 10 but comes out as 9.9999999999, and the limits keep the result a valid place in
    // a band that covers the axis.
    return std::clamp(static_cast<int>(std::floor(ExperimentAt(g, col) + 1e-9)), 1, g.XMax);
}

} // namespace

void DrawEventFrequencyChart(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    const EventFrequency& e = r.Event;
    const RunningMeanGeometry g = EventFrequencyLayout(c, r, box);
    const int th = c.TextHeight("H");
    // The band is read for experiment numbers up to XMax, so a shorter one would be read past its
    // end; then nothing is drawn.
    if (g.AxisY <= g.PlotTop || g.PlotRight <= g.PlotLeft || static_cast<int>(e.Band.size()) < g.XMax)
        return;

    const std::string event = "\"" + CoverageEventText(e.Event) + "\"";
    TextClear(c, box.Left + 20, box.Top + 5,
              r.Valid ? "Relativ hyppighed af " + event + " efter 1, 2, 3, ... eksperimenter"
                      : "Relativ hyppighed af " + event + " (tegnes, når de er kørt)");
    std::vector<std::pair<TColor, const char*>> legend;
    if (r.Valid)
        legend.emplace_back(ObservedColour, " Hyppighed");
    legend.emplace_back(ExactColour, " Sandsynlighed");
    // The band holds, after each number of experiments, the frequencies of
    // at least 95 % of all series: not 95 % of the series all the way.
    DrawLogLegend(c, box, legend, " Hyppigheden efter n eksperimenter i mindst 95 % af alle serier", g.PlotLeft);

    // The exact band, one pixel column at a time, cut to the plot.
    c.Brush.Color = BandShade;
    for (int col = g.PlotLeft; col < g.PlotRight; ++col) {
        const auto [low, high] = BandAt(e, ExperimentsAtColumn(g, col));
        // Without this test a column wholly above or below the plot would be limited to one of its
        // ends and leave a strip there.
        if (low > g.High || high < g.Low)
            continue;
        const int top = ValueY(g, std::min(high, g.High));
        const int bottom = ValueY(g, std::max(low, g.Low));
        // The column is at least one pixel high even when low and high are equal, so a range of a
        // single count still shows.
        c.FillRect(col, top, col + 1, bottom + 1);
    }
    ResetTools(c);

    DrawLogAxes(c, g);
    TextClear(c, g.PlotLeft - 20, g.PlotTop - th - 5, "%");

    c.Pen.Color = BandColour;
    for (bool upper : {true, false}) {
        // The path joins neighbouring columns, so where the range changes the edge goes straight
        // on to its new height instead of breaking off.
        ClippedPath edge(c, g);
        for (int col = g.PlotLeft; col <= g.PlotRight; ++col) {
            const auto [low, high] = BandAt(e, ExperimentsAtColumn(g, col));
            edge.Add(col, upper ? high : low);
        }
    }
    c.Pen.Color = ExactColour;
    c.Pen.Width = 2;
    const int chanceY = ValueY(g, e.Chance * 100);
    c.Line(g.PlotLeft, chanceY, g.PlotRight, chanceY);

    c.Pen.Color = ObservedColour;
    ClippedPath frequency(c, g);
    for (int k = 1; k <= e.Runs; ++k)
        frequency.Add(ExperimentXExact(g, k), e.Shares[static_cast<size_t>(k - 1)] * 100);
    // As in the chart of the means, one experiment makes no line and is marked with a square.
    if (e.Runs == 1 && e.Shares[0] * 100 >= g.Low && e.Shares[0] * 100 <= g.High) {
        const int x1 = ExperimentX(g, 1), y1 = ValueY(g, e.Shares[0] * 100);
        c.Brush.Color = ObservedColour;
        c.FillRect(x1 - 2, y1 - 2, x1 + 3, y1 + 3);
    }
    ResetTools(c);
}

// ------------------------------------------------------ boxplots

namespace {

constexpr int BoxRowGap = 6;
constexpr int CapInset = 4; // the whisker's end bar is this much shorter than the box at each end
constexpr int BoxTicks = 8;  // about this many steps across the axis
const std::string SeriesRowName = "Eksperimenterne:";
const std::string ExactRowName = "Teorien:";
// One more than the 16 characters of the longer name, so both rows of numbers start in the same
// column in a fixed-width font.
constexpr int RowNameWidth = 17;

// From the top: the row's text, the box, and a line for the fractile labels under it, each
// followed by a gap. The label line is reserved for both rows, whether or not it is used.
int BoxRowHeight(int th) { return th + BoxRowGap + BoxPlotBoxHeight + BoxRowGap + th + BoxRowGap; }
// Leaves room above the rows for the title and the note on the fractiles.
int BoxRowsTop(const ChartBox& box, int th) { return box.Top + 2 * th + 20; }

void DrawBox(Canvas& c, const BoxPlotGeometry& g, const ChartBox& area, const FiveNumbers& f, int top, TColor colour)
{
    const int bottom = top + BoxPlotBoxHeight;
    const int middle = top + BoxPlotBoxHeight / 2;
    const int xMin = BoxValueX(g, f.Min), xQ1 = BoxValueX(g, f.Q1), xMd = BoxValueX(g, f.Median);
    const int xQ3 = BoxValueX(g, f.Q3), xMax = BoxValueX(g, f.Max);
    c.Pen.Color = colour;
    c.Pen.Width = 2;
    // Fractile ends are not the outcomes' ends: dashed, so nobody reads them so.
    c.Pen.Style = f.Fractiles ? PenStyle::Dash : PenStyle::Solid;
    c.Line(xMin, middle, xQ1, middle);
    c.Line(xQ3, middle, xMax, middle);
    c.Line(xMin, top + CapInset, xMin, bottom - CapInset);
    c.Line(xMax, top + CapInset, xMax, bottom - CapInset);
    // Only the whiskers and their end bars may be dashed; the box and the median are solid in both
    // cases.
    c.Pen.Style = PenStyle::Solid;
    c.Brush.Style = BrushStyle::Clear;
    // A clear brush leaves the inside open. The extra pixel keeps the box visible when both
    // quartiles are the same value.
    c.Rectangle(xQ1, top, xQ3 + 1, bottom + 1);
    c.Line(xMd, top, xMd, bottom + 1);
    ResetTools(c);
    if (f.Fractiles) {
        // Under the ends, inside the chart; short forms when the long ones
        // would run into each other.
        std::string left = "1 %-fraktil", right = "99 %-fraktil";
        // The labels are centred on the ends, so they need half of each width and 10 pixels
        // between them: widths of 80 and 88 need 94. Closer ends get the short forms.
        if ((c.TextWidth(left) + c.TextWidth(right)) / 2 + 10 > xMax - xMin) {
            left = "1 %";
            right = "99 %";
        }
        const int y = bottom + BoxRowGap;
        const int wl = c.TextWidth(left), wr = c.TextWidth(right);
        c.Brush.Style = BrushStyle::Clear;
        // A label near the border is pushed back inside, 2 pixels from the edge, even if it is
        // then no longer centred on its end.
        c.TextOut(std::max(area.Left + 2, xMin - wl / 2), y, left);
        c.TextOut(std::min(area.Left + area.Width - 2 - wr, xMax - wr / 2), y, right);
        ResetTools(c);
    }
}

} // namespace

// Gives for example "min 2  K1 4  Md 5  K3 6  maks 9"; with fractiles the ends are named as such,
// because outcomes beyond them are possible.
std::string FiveNumbersText(const FiveNumbers& f)
{
    const std::string low = f.Fractiles ? "1 %: " : "min ";
    const std::string high = f.Fractiles ? "99 %: " : "maks ";
    return low + IntText(f.Min) + "  K1 " + IntText(f.Q1) + "  Md " + IntText(f.Median) + "  K3 " + IntText(f.Q3) +
        "  " + high + IntText(f.Max);
}

BoxPlotGeometry BoxPlotLayout(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    BoxPlotGeometry g;
    const int th = c.TextHeight("H");
    // Both boxes share one axis, so it must span the ends of both. The series has a say only when
    // there is a valid one.
    int lo = r.ExactBox.Min, hi = r.ExactBox.Max;
    if (r.Valid) {
        lo = std::min(lo, r.SeriesBox.Min);
        hi = std::max(hi, r.SeriesBox.Max);
    }
    // Outcomes are whole numbers, so the step is at least 1. A range of 3..17 gives 14 / 8 = 1.75,
    // so step 2, and the axis is widened to 2..18.
    g.Step = std::max(1, static_cast<int>(std::lround(NiceStep((hi - lo) / static_cast<double>(BoxTicks)))));
    g.AxisLow = static_cast<int>(std::floor(static_cast<double>(lo) / g.Step)) * g.Step;
    g.AxisHigh = static_cast<int>(std::ceil(static_cast<double>(hi) / g.Step)) * g.Step;
    // Happens when all the numbers are one value on a tick; one step more keeps BoxValueX from
    // dividing by 0.
    if (g.AxisHigh == g.AxisLow)
        g.AxisHigh += g.Step;
    g.PlotLeft = box.Left + 40;
    g.PlotRight = box.Left + box.Width - 40;
    const int rows = BoxRowsTop(box, th);
    for (int i = 0; i < 2; ++i)
        g.BoxTop[i] = rows + i * BoxRowHeight(th) + th + BoxRowGap;
    g.AxisY = rows + 2 * BoxRowHeight(th) + 4;
    return g;
}

int BoxValueX(const BoxPlotGeometry& g, double v)
{
    return g.PlotLeft +
        static_cast<int>(RoundHalfEven((v - g.AxisLow) / (g.AxisHigh - g.AxisLow) * (g.PlotRight - g.PlotLeft)));
}

void DrawBoxPlotChart(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    const BoxPlotGeometry g = BoxPlotLayout(c, r, box);
    const int th = c.TextHeight("H");
    if (g.PlotRight <= g.PlotLeft)
        return;
    TextClear(c, box.Left + 20, box.Top + 5,
              "Boksplot: min, K1 (nedre kvartil), Md (median), K3 (øvre kvartil), maks");
    if (r.ExactBox.Fractiles)
        TextClear(c, box.Left + 20, box.Top + 5 + th, "Teorien: 1 %- og 99 %-fraktilen i stedet for min og maks (stiplet)");

    // Undoes the th + BoxRowGap that the layout put above each box, so the text stands at the top
    // of its row.
    const int seriesText = g.BoxTop[0] - th - BoxRowGap;
    if (r.Valid) {
        TextClear(c, g.PlotLeft, seriesText, PadRight(SeriesRowName, RowNameWidth) + FiveNumbersText(r.SeriesBox));
        DrawBox(c, g, box, r.SeriesBox, g.BoxTop[0], ObservedColour);
    } else {
        TextClear(c, g.PlotLeft, seriesText,
                  PadRight(SeriesRowName, RowNameWidth) + "tegnes, når der er kørt eksperimenter.");
    }
    TextClear(c, g.PlotLeft, g.BoxTop[1] - th - BoxRowGap,
              PadRight(ExactRowName, RowNameWidth) + FiveNumbersText(r.ExactBox));
    DrawBox(c, g, box, r.ExactBox, g.BoxTop[1], ExactColour);

    c.Line(g.PlotLeft, g.AxisY, g.PlotRight + 1, g.AxisY);
    c.Brush.Style = BrushStyle::Clear;
    // Both ends are multiples of the step, so the last tick falls exactly on AxisHigh.
    for (int v = g.AxisLow; v <= g.AxisHigh; v += g.Step) {
        const int xv = BoxValueX(g, v);
        c.Line(xv, g.AxisY, xv, g.AxisY + MajorTick);
        DrawCentred(c, xv, g.AxisY + 8, IntText(v));
    }
    ResetTools(c);
}

// ------------------------------------------------------ all charts

int TheoryChartHeightOf(Canvas& c, TheoryChart chart)
{
    // Only the boxplots get their height from the font. The sum below follows BoxPlotLayout, with
    // the same 4 before the axis and the same 8 down to its labels, so the two must be changed
    // together.
    if (chart != TheoryChart::BoxPlot)
        return TheoryChartHeight;
    const int th = c.TextHeight("H");
    // Title, two rows, the axis with its labels and a margin.
    return BoxRowsTop({0, 0, 0, 0}, th) + 2 * BoxRowHeight(th) + 4 + 8 + th + 10;
}

// The frame matters for the distribution chart only; the others are drawn without it.
void DrawTheoryChart(Canvas& c, const TheoryReport& report, TheoryChart chart, const ChartBox& box,
                     const DistributionChartFrame& distribution)
{
    switch (chart) {
    case TheoryChart::Distribution:
        DrawDistributionChart(c, report, box, distribution);
        break;
    case TheoryChart::RunningMean:
        DrawRunningMeanChart(c, report, box);
        break;
    case TheoryChart::EventFrequency:
        DrawEventFrequencyChart(c, report, box);
        break;
    case TheoryChart::BoxPlot:
        DrawBoxPlotChart(c, report, box);
        break;
    }
}

namespace {

// The one place that decides a chart's height within a stack. The boxplots ignore the wish, and
// the others never get lower than the minimum.
int ChartHeightIn(Canvas& c, TheoryChart chart, int chartHeight)
{
    return chart == TheoryChart::BoxPlot ? TheoryChartHeightOf(c, chart)
                                         : std::max(MinTheoryChartHeight, chartHeight);
}

} // namespace

// Uses the same order and heights as DrawTheoryCharts, so whatever is placed at this height starts
// just below the last chart.
int TheoryChartsHeight(Canvas& c, int chartHeight)
{
    int height = 0;
    for (TheoryChart chart : TheoryChartOrder)
        height += ChartHeightIn(c, chart, chartHeight);
    return height;
}

void DrawTheoryCharts(Canvas& c, const TheoryReport& report, int top, int width, int chartHeight,
                      const DistributionChartFrame& distribution)
{
    for (TheoryChart chart : TheoryChartOrder) {
        const int height = ChartHeightIn(c, chart, chartHeight);
        DrawTheoryChart(c, report, chart, {0, top, width, height}, distribution);
        top += height;
    }
}

int ComparisonCaptionHeight(Canvas& c) { return 2 * c.TextHeight("H"); }

// All charts of the report come first, then a caption, then the distribution chart of the
// simulated series. The first stack gets the shared frame too, since the stretch must already
// allow for the series that follows below.
void DrawComparedTheoryCharts(Canvas& c, const TheoryReport& report, const TheoryReport& simulated, int width,
                              int chartHeight)
{
    DistributionChartFrame frame = SharedDistributionFrame(report, simulated);
    DrawTheoryCharts(c, report, 0, width, chartHeight, frame);
    const int top = TheoryChartsHeight(c, chartHeight);
    const int captionHeight = ComparisonCaptionHeight(c);
    ResetTools(c);
    c.TextOut(20, top + captionHeight / 4,
              "Til sammenligning: en simuleret serie af samme model med " + IntText(simulated.Runs) +
                  " eksperimenter");
    // Changed only now: the charts above have been drawn with the frame's own legend text, and
    // scale and label rows stay shared.
    frame.SeriesLegend = " Simuleret serie";
    const ChartBox box{0, top + captionHeight, width, std::max(MinTheoryChartHeight, chartHeight)};
    DrawDistributionChart(c, simulated, box, frame);
}

// ------------------------------------------------------ text and charts

int TheoryPictureHeight(Canvas& c, int lineCount)
{
    // The part before the charts must equal the top that DrawTheoryPicture passes on, or the
    // picture would be cut off or end in empty space.
    return (lineCount + 2) * c.TextHeight("H") + 60 + TheoryChartsHeight(c);
}

void DrawTheoryPicture(Canvas& c, int width, const std::string& heading, const StringList& lines,
                       const TheoryReport& report)
{
    ResetTools(c);
    const int h = c.TextHeight("H");
    const int lineCount = static_cast<int>(lines.size());
    // The reset brush is solid white, so this clears the whole picture before anything is written
    // on it.
    c.FillRect(0, 0, width, TheoryPictureHeight(c, lineCount));
    c.TextOut(30, 30, heading);
    // The last line ends at (lineCount + 2) * h + 40, which leaves 20 pixels before the first
    // chart.
    for (int i = 0; i < lineCount; ++i)
        c.TextOut(30, (i + 2) * h + 40, lines[static_cast<size_t>(i)]);
    DrawTheoryCharts(c, report, (lineCount + 2) * h + 60, width);
}
