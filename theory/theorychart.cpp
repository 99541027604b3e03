#include "theory/theorychart.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "shell/numtext.h"

namespace {

constexpr TColor ObservedColour = clBlue;
constexpr TColor ExactColour = clRed;
constexpr TColor BandColour = clGreen;
constexpr int PointRadius = 3;
constexpr int LegendSymbol = 30;

void ResetTools(Canvas& c)
{
    c.Pen = CanvasPen{};
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Font.Color = clBlack;
}

void DrawCentred(Canvas& c, int cx, int y, const std::string& text) { c.TextOut(cx - c.TextWidth(text) / 2, y, text); }

// Text on a solid white brush would blot out what lies under it.
void TextClear(Canvas& c, int x, int y, const std::string& text)
{
    const BrushStyle previous = c.Brush.Style;
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(x, y, text);
    c.Brush.Style = previous;
}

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
    c.Pen = CanvasPen{};
}

// A polyline that leaves out steps to the pixel it is already on.
class Polyline {
public:
    explicit Polyline(Canvas& c) : m_c(c) { }
    void Add(int x, int y)
    {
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

int LabelMode(const TheoryReport& r)
{
    const int K = static_cast<int>(r.Classes.size());
    if (K < 1 || r.ClassWidth == 1)
        return 0;
    if (K > 10 || r.Classes.back().Low >= 100)
        return 2;
    return 1;
}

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
    if (!(rough > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / power;
    // A little slack keeps 2.0000000001 from becoming 5.
    const double nice = f <= 1 + 1e-9 ? 1 : f <= 2 + 1e-9 ? 2 : f <= 5 + 1e-9 ? 5 : 10;
    return nice * power;
}

// ------------------------------------------------------ distribution chart

DistributionChartGeometry DistributionChartLayout(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    DistributionChartGeometry g;
    const int th = c.TextHeight("H");
    g.LabelMode = LabelMode(r);
    const int labelBlock = (g.LabelMode == 2 ? 3 * th : th) + 10;
    g.PlotLeft = box.Left + 60;
    g.PlotRight = box.Left + box.Width - 20;
    g.PlotTop = box.Top + 2 * th + 20;
    g.AxisY = box.Top + box.Height - labelBlock - 5;
    const int K = static_cast<int>(r.Classes.size());
    g.Slot = K > 0 ? (g.PlotRight - g.PlotLeft) / K : 0;

    // The highest bar or point, in whole per cents, sets the stretch: up to
    // 80 % of the plot for a highest value of at most 80 %.
    double highest = 0;
    for (size_t i = 0; i < r.Classes.size(); ++i)
        highest =
            std::max({highest, static_cast<double>(r.Classes[i].Count) / std::max(1, r.Runs), r.Classes[i].Exact});
    const long long p = RoundHalfEven(highest * 100);
    g.Scale = p > 0 ? static_cast<double>(80 / p) : 0.0;
    if (g.Scale == 0)
        g.Scale = 1;
    return g;
}

int ShareHeight(const DistributionChartGeometry& g, double share)
{
    return static_cast<int>(RoundHalfEven(share * g.Scale * (g.AxisY - g.PlotTop)));
}

int BarCentre(const DistributionChartGeometry& g, int i) { return g.PlotLeft + 10 + (i + 1) * g.Slot - g.Slot / 2; }

void DrawDistributionChart(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    const DistributionChartGeometry g = DistributionChartLayout(c, r, box);
    const int th = c.TextHeight("H");
    const int PH = g.AxisY - g.PlotTop;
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
        const std::string observed = " Eksperimenterne";
        TextClear(c, x + LegendSymbol + 4, legendY, observed);
        x += LegendSymbol + 4 + c.TextWidth(observed) + 30;
    }
    LegendLine(c, x, legendY + th / 2, ExactColour, 2);
    Point(c, x + LegendSymbol / 2, legendY + th / 2);
    ResetTools(c);
    TextClear(c, x + LegendSymbol + 4, legendY, " Teorien (eksakt sandsynlighed)");

    c.Line(g.PlotLeft, g.PlotTop, g.PlotLeft, g.AxisY);
    c.Line(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);
    TextClear(c, g.PlotLeft - 20, g.PlotTop - th - 5, "%");
    for (int k = 1;; ++k) {
        const int y = g.AxisY - static_cast<int>(RoundHalfEven(PH / 20.0 * g.Scale * k));
        const std::string label = IntInWidth(5 * k, 3);
        TextClear(c, g.PlotLeft - 15 - c.TextWidth(label), y - th / 2, label);
        c.Line(g.PlotLeft - 10, y, g.PlotLeft, y);
        const int next = g.AxisY - static_cast<int>(RoundHalfEven(PH / 20.0 * g.Scale * (k + 1)));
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

std::string YLabel(const RunningMeanGeometry& g, double v)
{
    // A tick that should be 0 may come out as -0.0000001.
    if (std::fabs(v) < g.YStep * 1e-6)
        v = 0;
    return FixedText(v, g.YDecimals);
}

int YTickCount(const RunningMeanGeometry& g) { return static_cast<int>(std::lround((g.High - g.Low) / g.YStep)); }

} // namespace

RunningMeanGeometry RunningMeanLayout(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    RunningMeanGeometry g;
    const int th = c.TextHeight("H");
    const double mu = r.Exact.Mean;
    const double sigma = r.Exact.StandardDeviation;
    double low = mu, high = mu;
    const std::vector<double> means = RunningMeans(r);
    for (size_t k = 0; k < means.size(); ++k) {
        const double band = 2 * sigma / std::sqrt(static_cast<double>(k + 1));
        low = std::min({low, means[k], mu - band});
        high = std::max({high, means[k], mu + band});
    }
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    g.YStep = NiceStep((high - low) / 5);
    g.Low = std::floor(low / g.YStep) * g.YStep;
    g.High = std::ceil(high / g.YStep) * g.YStep;
    g.YDecimals = g.YStep >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(g.YStep) - 1e-9));
    g.XStep = std::max(1, static_cast<int>(std::lround(NiceStep(r.Runs / 5.0))));

    int widest = 0;
    for (int i = 0; i <= YTickCount(g); ++i)
        widest = std::max(widest, c.TextWidth(YLabel(g, g.Low + i * g.YStep)));
    g.PlotLeft = box.Left + 25 + widest;
    g.PlotRight = box.Left + box.Width - 30;
    g.PlotTop = box.Top + 3 * th + 25;
    g.AxisY = box.Top + box.Height - 2 * th - 15;
    return g;
}

int ExperimentX(const RunningMeanGeometry& g, int runs, int k)
{
    return g.PlotLeft +
        static_cast<int>(RoundHalfEven(static_cast<double>(k) * (g.PlotRight - g.PlotLeft) / std::max(1, runs)));
}

int ValueY(const RunningMeanGeometry& g, double v)
{
    return g.AxisY - static_cast<int>(RoundHalfEven((v - g.Low) / (g.High - g.Low) * (g.AxisY - g.PlotTop)));
}

void DrawRunningMeanChart(Canvas& c, const TheoryReport& r, const ChartBox& box)
{
    ResetTools(c);
    if (!r.HasTheory)
        return;
    if (!r.Valid) {
        TextClear(c, box.Left + 20, box.Top + 5, "Gennemsnittet efter 1, 2, 3, ... eksperimenter");
        TextClear(c, box.Left + 40, box.Top + 10 + c.TextHeight("H"),
                  "tegnes, når der er kørt eksperimenter. Den teoretiske middelværdi er " +
                      FixedText(r.Exact.Mean, 2) + ".");
        return;
    }
    const RunningMeanGeometry g = RunningMeanLayout(c, r, box);
    const int th = c.TextHeight("H");
    if (g.AxisY <= g.PlotTop || g.PlotRight <= g.PlotLeft)
        return;

    TextClear(c, box.Left + 20, box.Top + 5, "Gennemsnittet efter 1, 2, 3, ... eksperimenter");
    const int legendY = box.Top + 10 + th;
    int x = box.Left + 40;
    const struct {
        TColor colour;
        int width;
        const char* text;
    } legend[] = {{ObservedColour, 2, " Gennemsnit"},
                  {ExactColour, 2, " Teoretisk middelværdi"},
                  {BandColour, 1, " ± 2 standardfejl"}};
    for (const auto& item : legend) {
        LegendLine(c, x, legendY + th / 2, item.colour, item.width);
        TextClear(c, x + LegendSymbol + 4, legendY, item.text);
        x += LegendSymbol + 4 + c.TextWidth(item.text) + 30;
    }

    c.Line(g.PlotLeft, g.PlotTop, g.PlotLeft, g.AxisY);
    c.Line(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);
    for (int i = 0; i <= YTickCount(g); ++i) {
        const double v = g.Low + i * g.YStep;
        const int y = ValueY(g, v);
        const std::string label = YLabel(g, v);
        TextClear(c, g.PlotLeft - 15 - c.TextWidth(label), y - th / 2, label);
        c.Line(g.PlotLeft - 10, y, g.PlotLeft, y);
    }
    for (int k = 0; k <= r.Runs; k += g.XStep) {
        const int xk = ExperimentX(g, r.Runs, k);
        c.Line(xk, g.AxisY, xk, g.AxisY + 6);
        TextClear(c, xk - c.TextWidth(IntText(k)) / 2, g.AxisY + 8, IntText(k));
    }
    const std::string unit = "eksperimenter";
    TextClear(c, g.PlotRight - c.TextWidth(unit), g.AxisY + 8 + th, unit);

    const double mu = r.Exact.Mean;
    const double sigma = r.Exact.StandardDeviation;
    c.Pen.Color = BandColour;
    for (int side : {1, -1}) {
        Polyline band(c);
        for (int k = 1; k <= r.Runs; ++k)
            band.Add(ExperimentX(g, r.Runs, k), ValueY(g, mu + side * 2 * sigma / std::sqrt(static_cast<double>(k))));
    }
    c.Pen.Color = ExactColour;
    c.Pen.Width = 2;
    c.Line(g.PlotLeft, ValueY(g, mu), g.PlotRight, ValueY(g, mu));

    c.Pen.Color = ObservedColour;
    const std::vector<double> means = RunningMeans(r);
    Polyline mean(c);
    for (int k = 1; k <= r.Runs; ++k)
        mean.Add(ExperimentX(g, r.Runs, k), ValueY(g, means[static_cast<size_t>(k - 1)]));
    if (r.Runs == 1) {
        const int x1 = ExperimentX(g, 1, 1), y1 = ValueY(g, means[0]);
        c.Brush.Color = ObservedColour;
        c.FillRect(x1 - 2, y1 - 2, x1 + 3, y1 + 3);
    }
    ResetTools(c);
}

// ------------------------------------------------------ text and charts

int TheoryPictureHeight(Canvas& c, int lineCount)
{
    return (lineCount + 2) * c.TextHeight("H") + 60 + 2 * TheoryChartHeight;
}

void DrawTheoryPicture(Canvas& c, int width, const std::string& heading, const StringList& lines,
                       const TheoryReport& report)
{
    ResetTools(c);
    const int h = c.TextHeight("H");
    const int lineCount = static_cast<int>(lines.size());
    c.FillRect(0, 0, width, TheoryPictureHeight(c, lineCount));
    c.TextOut(30, 30, heading);
    for (int i = 0; i < lineCount; ++i)
        c.TextOut(30, (i + 2) * h + 40, lines[static_cast<size_t>(i)]);
    const int top = (lineCount + 2) * h + 60;
    DrawDistributionChart(c, report, {0, top, width, TheoryChartHeight});
    DrawRunningMeanChart(c, report, {0, top + TheoryChartHeight, width, TheoryChartHeight});
}
