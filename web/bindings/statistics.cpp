// "Statistik" for the page: the table of the lesson's series, the range and
// percent queries, the box chart with its marker, the copies and the
// printout, each from the same core functions as the desktop's window. The
// window's state (its table and the chart's layout) lives here; the page
// only shows what these return.
#include <emscripten/bind.h>

#include "convert.h"
#include "displaylistcanvas.h"
#include "model/modeltext.h"
#include "platform/canvas.h"
#include "presentation/printing.h"
#include "statistics/statchart.h"
#include "statistics/statprint.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"
#include "weblesson.h"

namespace {

val QueryNumber(std::string text)
{
    double value = 0;
    const bool ok = ReadQueryNumber(text, value);
    val out = val::object();
    out.set("ok", ok);
    out.set("value", ok ? value : 0.0);
    return out;
}

val MessageToJs(const StatMessage& message)
{
    val out = val::object();
    out.set("text", message.Text);
    out.set("caption", message.Caption);
    return out;
}

bool HasOutcomes(const Lesson& lesson) { return lesson.HasSeries() && !lesson.CurrentSeries().Empty(); }

// A typed character (one UTF-16 unit from the page) through the fields' key
// rule: run the query (Enter on a filled field), drop it, or let it in,
// perhaps changed (a comma becomes a point).
val QueryKey(std::string key, std::string fieldText)
{
    char c = key == "Enter" ? '\r' : key.size() == 1 ? key[0] : '\0';
    val out = val::object();
    if (c == '\0') {
        out.set("run", false);
        out.set("key", std::string());
        return out;
    }
    const bool run = StatQueryKeyPress(c, fieldText);
    out.set("run", run);
    out.set("key", run || c == '\0' || c == '\r' ? std::string() : std::string(1, c));
    return out;
}

// The window's chart is drawn in bold 12-point "Courier New".
void ChartFont(Canvas& c)
{
    c.Font.Name = "Courier New";
    c.Font.Size = 12;
    c.Font.Style = fsBold;
}

class WebStatistics {
public:
    // The chart's room was (re)sized: a new layout, no marker.
    void SizeChart(int width, int height)
    {
        const bool noChart = m_chart.NoChart;
        m_chart = PrepareStatChart(width, height);
        m_chart.NoChart = noChart;
    }

    // A new table of the lesson's series, and the chart redrawn on `canvas`
    // (nothing drawn, and no chart, when there is no series).
    void Build(const WebLesson& lesson, DisplayListCanvas& canvas)
    {
        const Lesson& l = lesson.Core();
        if (!HasOutcomes(l)) {
            m_table = StatisticsTable();
            m_chart.NoChart = true;
            return;
        }
        m_table = BuildStatisticsTable(l.CurrentModel(), l.CurrentSeries());
        m_chart.NoChart = false;
        ChartFont(canvas);
        RedrawStatChart(canvas, m_chart, m_table.Quantiles);
    }

    // The chart drawn again for a new room, the table kept.
    void Redraw(DisplayListCanvas& canvas)
    {
        if (m_chart.NoChart)
            return;
        ChartFont(canvas);
        RedrawStatChart(canvas, m_chart, m_table.Quantiles);
    }

    bool HasChart() const { return !m_chart.NoChart; }
    val PaneLines() const { return LinesToJs(StatMemoLines(m_table.Lines)); }
    val Lines() const { return LinesToJs(m_table.Lines); }
    int QueryCount() const { return m_table.QueryCount; }
    val CopyLines(const WebLesson& lesson) const
    {
        return LinesToJs(StatCopyLines(lesson.Core().Heading(), m_table.Lines));
    }

    val Range(const WebLesson& lesson, std::string text)
    {
        const Lesson& l = lesson.Core();
        if (!HasOutcomes(l))
            return MessageToJs(StatMessage());
        return MessageToJs(RangeQuery(l.CurrentModel(), l.CurrentSeries(), m_table, text));
    }

    val Percent(const WebLesson& lesson, std::string text)
    {
        const Lesson& l = lesson.Core();
        if (!HasOutcomes(l))
            return MessageToJs(StatMessage());
        return MessageToJs(PercentQuery(l.CurrentModel(), l.CurrentSeries(), m_table, text));
    }

    // The marker: drawn and erased with the inverting pen; record each on an
    // empty canvas and replay it over the chart.
    void Toggle(DisplayListCanvas& canvas)
    {
        if (m_chart.NoChart)
            return;
        ChartFont(canvas);
        ToggleStatMarker(canvas, m_chart);
    }
    void Move(DisplayListCanvas& canvas, int key)
    {
        if (m_chart.NoChart)
            return;
        ChartFont(canvas);
        MoveStatMarker(canvas, m_chart, key);
    }
    void KeyUp(DisplayListCanvas& canvas, int key)
    {
        if (m_chart.NoChart)
            return;
        ChartFont(canvas);
        StatMarkerKeyUp(canvas, m_chart, key);
    }
    void MouseUp(DisplayListCanvas& canvas, bool leftButton, int x)
    {
        if (m_chart.NoChart)
            return;
        ChartFont(canvas);
        StatMarkerMouseUp(canvas, m_chart, leftButton, x);
    }
    int MarkerX() const { return m_chart.MarkerX; }

    // "Kopier statistik og tegning": the lines and the chart as one picture
    // `width` x pictureHeight() units; false (nothing drawn) without a chart.
    bool Picture(DisplayListCanvas& canvas, const WebLesson& lesson, int width) const
    {
        return DrawStatPicture(canvas, width, lesson.Core().Heading(), m_table.Lines, m_chart);
    }

    // The results window's text printout while the window is open: its
    // heading and description, then this window's lines for the page's.
    val ResultsPrintLines(const WebLesson& lesson, val view, bool trialShown) const
    {
        const Lesson& l = lesson.Core();
        const ResultsView shown = PrintedViewFromJs(view, trialShown);
        const Model& model = l.CurrentModel();
        return LinesToJs(
            BuildPrintLines(l.Heading(), ModelDescriptionLines(model), {}, shown, m_table.Lines, model, l.LastTrial()));
    }

    // The picture printout on a page of pageWidth x pageHeight device pixels,
    // drawn in the mapping's units.
    val Print(DisplayListCanvas& canvas, const WebLesson& lesson, int pageWidth, int pageHeight) const
    {
        const Lesson& l = lesson.Core();
        const PictureMapping page = IsotropicPictureMapping(pageWidth, pageHeight);
        // The printer's canvas starts in the font of printed text.
        canvas.Font = TextPagePrintFont();
        DrawStatPicturePage(canvas, l.Heading(), ModelDescriptionLines(l.CurrentModel()), l.CurrentSeries(),
                            m_table.Lines, m_chart, page.Width);
        val out = val::object();
        out.set("scale", page.Scale);
        out.set("width", page.Width);
        out.set("height", page.Height);
        out.set("fontHeight", page.FontHeight);
        return out;
    }

private:
    StatisticsTable m_table;
    StatChartLayout m_chart = [] {
        StatChartLayout chart;
        chart.NoChart = true;
        return chart;
    }();
};

int PictureHeight() { return StatPictureHeight; }

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_statistics)
{
    emscripten::function("readQueryNumber", &QueryNumber);
    emscripten::function("statisticsQueryKey", &QueryKey);
    emscripten::function("statisticsPictureHeight", &PictureHeight);
    emscripten::class_<WebStatistics>("Statistics")
        .constructor<>()
        .function("sizeChart", &WebStatistics::SizeChart)
        .function("build", &WebStatistics::Build)
        .function("redraw", &WebStatistics::Redraw)
        .function("hasChart", &WebStatistics::HasChart)
        .function("paneLines", &WebStatistics::PaneLines)
        .function("lines", &WebStatistics::Lines)
        .function("queryCount", &WebStatistics::QueryCount)
        .function("copyLines", &WebStatistics::CopyLines)
        .function("rangeQuery", &WebStatistics::Range)
        .function("percentQuery", &WebStatistics::Percent)
        .function("toggleMarker", &WebStatistics::Toggle)
        .function("moveMarker", &WebStatistics::Move)
        .function("markerKeyUp", &WebStatistics::KeyUp)
        .function("markerMouseUp", &WebStatistics::MouseUp)
        .function("markerX", &WebStatistics::MarkerX)
        .function("picture", &WebStatistics::Picture)
        .function("print", &WebStatistics::Print)
        .function("resultsPrintLines", &WebStatistics::ResultsPrintLines);
}
