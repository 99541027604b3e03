// "Teori" for the page: the report of the lesson's series beside its model's
// exact distribution, its lines, its charts, the chosen event and level, and
// a simulated series of the same size set beside it, each from the same core
// functions as the desktop's window. The window's state (the report, the
// event chosen for which model, the comparison, its own random source) lives
// here; the page only shows what these return.
#include <emscripten/bind.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "chartpages.h"
#include "convert.h"
#include "presentation/chartfont.h"
#include "displaylistcanvas.h"
#include "model/modeltext.h"
#include "presentation/atmost.h"
#include "presentation/printing.h"
#include "shell/numtext.h"
#include "simulation/generator.h"
#include "theory/theorychart.h"
#include "theory/theorycomparison.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"
#include "weblesson.h"

namespace {

std::string KindName(CoverageEventKind kind) { return kind == CoverageEventKind::AtMost ? "atMost" : "atLeast"; }

class WebTheory {
public:
    // The window starts with its random source apart from the lesson's:
    // a comparison never touches the lesson's generator.
    explicit WebTheory(uint32_t generatorState)
        : m_generator(generatorState)
    {
    }

    // The report of the lesson's model and series; a comparison shown before
    // is gone, it was of another series.
    void Build(WebLesson& lesson)
    {
        const Lesson& l = lesson.Core();
        // An event chosen for another model means nothing for this one.
        if (m_eventModelCode != l.CurrentModel().Code)
            m_event.reset();
        m_report = BuildTheoryReport(
            l.CurrentModel(), l.CurrentSeries(), l.HasSeries(), m_workspace, TheoryChoices { m_event, m_level });
        m_description = ModelDescriptionLines(l.CurrentModel());
        m_comparison.reset();
        Compose();
        Keep(lesson);
    }

    bool HasTheory() const { return m_report.HasTheory; }
    bool Valid() const { return m_report.Valid; }
    std::string EventKind() const { return KindName(m_report.Event.Event.Kind); }
    int EventX() const { return m_report.Event.Event.X; }
    int LevelPercentShown() const { return LevelPercent(m_level); }
    bool HasComparison() const { return m_comparison.has_value(); }

    // The kind and x of the event fields, for the lesson's model.
    void ChooseEvent(WebLesson& lesson, bool atMost, int x)
    {
        m_event = CoverageEvent { atMost ? CoverageEventKind::AtMost : CoverageEventKind::AtLeast, x };
        m_eventModelCode = lesson.Core().CurrentModel().Code;
        Keep(lesson);
        if (!m_report.HasTheory)
            return;
        SetEvent(m_report, *m_event);
        Compose();
    }

    void ChooseLevel(WebLesson& lesson, int percent)
    {
        m_level = LevelOfPercent(percent);
        Keep(lesson);
        SetTestLevel(m_report, m_level);
        if (m_comparison)
            SetTestLevel(*m_comparison, m_level);
        Compose();
    }

    // A fresh series of the report's size drawn from the model's exact
    // distribution with the window's own generator; returns the line of the
    // pane where its text starts (-1: nothing to compare).
    int Compare()
    {
        if (!m_report.Valid)
            return -1;
        const Series simulated = DrawFromDistribution(m_report.Exact, m_report.Runs, m_generator);
        m_comparison = BuildTheoryReport(
            m_report.Model, simulated, true, m_workspace, TheoryChoices { m_report.Event.Event, m_level });
        return Compose();
    }

    val PaneLines() const { return LinesToJs(TheoryMemoLines(m_lines)); }
    val Lines() const { return LinesToJs(m_lines); }
    val CopyLines(const WebLesson& lesson) const
    {
        return LinesToJs(TheoryCopyLines(lesson.Core().Heading(), m_lines));
    }

    // The height of the charts (and of the comparison's caption and bars
    // when one is shown) for charts `chartHeight` high, in bold chart font.
    int ChartsHeight(DisplayListCanvas& canvas, int chartHeight) const
    {
        SetAnalysisChartFont(canvas, fsBold);
        const int height = std::clamp(chartHeight, MinTheoryChartHeight, TheoryChartHeight);
        const int charts = TheoryChartsHeight(canvas, height);
        return m_comparison ? charts + ComparisonCaptionHeight(canvas) + height : charts;
    }
    // Where the comparison's caption starts in the charts.
    int ComparisonTop(DisplayListCanvas& canvas, int chartHeight) const
    {
        SetAnalysisChartFont(canvas, fsBold);
        return TheoryChartsHeight(canvas, std::clamp(chartHeight, MinTheoryChartHeight, TheoryChartHeight));
    }
    void DrawCharts(DisplayListCanvas& canvas, int width, int chartHeight) const
    {
        SetAnalysisChartFont(canvas, fsBold);
        const int height = std::clamp(chartHeight, MinTheoryChartHeight, TheoryChartHeight);
        if (m_comparison)
            DrawComparedTheoryCharts(canvas, m_report, *m_comparison, width, height);
        else
            DrawTheoryCharts(canvas, m_report, 0, width, height);
    }

    // "Kopier tekst og tegninger": the heading, the lines and the charts as
    // one picture `width` x PictureHeight() units, in plain chart font.
    int PictureHeight(DisplayListCanvas& canvas) const
    {
        SetAnalysisChartFont(canvas, fsNone);
        return TheoryPictureHeight(canvas, static_cast<int>(m_lines.size()));
    }
    void Picture(DisplayListCanvas& canvas, const WebLesson& lesson, int width) const
    {
        SetAnalysisChartFont(canvas, fsNone);
        DrawTheoryPicture(canvas, width, lesson.Core().Heading(), m_lines, m_report);
    }

    // "Udskriv teori og tegninger på printer": the text pages and the chart
    // pages on a sheet of pageWidth x pageHeight device pixels, drawn one
    // after the other in the mapping's units; `starts` are the indices of
    // the operations where each page begins.
    val Print(DisplayListCanvas& canvas, const WebLesson& lesson, int pageWidth, int pageHeight) const
    {
        RecordedPages pages(canvas, pageWidth, pageHeight);
        // The printer's canvas starts in the font of printed text.
        canvas.Font = TextPagePrintFont();
        PrintTheory(pages, lesson.Core().Heading(), m_description, m_blocks, m_report, [] { return true; });
        val out = val::object();
        out.set("scale", pages.Mapping.Scale);
        out.set("width", pages.Mapping.Width);
        out.set("height", pages.Mapping.Height);
        out.set("fontHeight", pages.Mapping.FontHeight);
        val starts = val::array();
        for (size_t start : pages.Starts)
            starts.call<void>("push", static_cast<int>(start));
        out.set("starts", starts);
        return out;
    }

    // The event and level of a lesson just opened, for its model; a lesson
    // without them starts as at the program's start: the model's median and
    // the level chosen last (`rememberedPercent`). Returns the level's per
    // cent for the field; the report follows at the next build.
    int TakeSettings(WebLesson& lesson, int rememberedPercent)
    {
        const TheorySettings settings
            = lesson.KeptTheorySettings().value_or(TheorySettings { std::nullopt, LevelOfPercent(rememberedPercent) });
        m_event = settings.Event;
        m_eventModelCode = lesson.Core().CurrentModel().Code;
        m_level = settings.Level;
        Keep(lesson);
        return LevelPercent(m_level);
    }

    // What a lesson saved now keeps of the window: its level, and its event
    // when it was chosen for the lesson's model.
    void Keep(WebLesson& lesson) const
    {
        TheorySettings settings;
        if (m_event && m_eventModelCode == lesson.Core().CurrentModel().Code)
            settings.Event = m_event;
        settings.Level = m_level;
        lesson.KeepTheorySettings(settings);
    }

private:
    // The report's lines, and the comparison's under them; returns the pane's
    // line where the comparison starts.
    int Compose()
    {
        std::vector<StringList> blocks = TheoryBlocks(m_report);
        // The pane shows one blank line before the report's lines.
        const int comparisonLine = static_cast<int>(JoinedBlocks(blocks).size()) + 1;
        if (m_comparison) {
            StringList comparison = ComparisonLines(m_report, *m_comparison);
            comparison.push_back(" ");
            blocks.push_back(std::move(comparison));
        }
        m_lines = JoinedBlocks(blocks);
        m_blocks = std::move(blocks);
        return comparisonLine;
    }

    TheoryReport m_report;
    std::optional<TheoryReport> m_comparison;
    // The blocks a printout keeps together, the lines they make, and the
    // model description of the report's time.
    std::vector<StringList> m_blocks;
    StringList m_lines;
    StringList m_description;
    // The room the distribution's sums take, kept from one report to the
    // next: every batch rebuilds the report while the window is open.
    DistributionWorkspace m_workspace;
    Generator m_generator;
    SignificanceLevel m_level = DefaultSignificanceLevel;
    std::optional<CoverageEvent> m_event;
    std::string m_eventModelCode;
};

// The x of the event field as the desktop reads it; null when it is no
// whole number (the event stays as it was).
val ReadEventLimit(std::string text)
{
    int32_t x = 0;
    return ReadWholeNumber(text, x) ? val(x) : val::null();
}

// The x of "Mindst/Højst x" as that window reads it; null when it reads none.
val AtMostLimit(std::string text)
{
    int32_t x = 0;
    return ReadLimitNumber(text, x) ? val(x) : val::null();
}

val TheoryLevels()
{
    val out = val::array();
    for (SignificanceLevel level : SignificanceLevels) {
        val item = val::object();
        item.set("percent", LevelPercent(level));
        item.set("text", LevelText(level));
        out.call<void>("push", item);
    }
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_theory)
{
    emscripten::function("theoryLevels", &TheoryLevels);
    emscripten::function("theoryEventLimit", &ReadEventLimit);
    emscripten::function("theoryLimitOfAtMost", &AtMostLimit);
    emscripten::function(
        "theoryLevelOfPercent", +[](int percent) { return LevelPercent(LevelOfPercent(percent)); });
    emscripten::class_<WebTheory>("Theory")
        .constructor<uint32_t>()
        .function("build", &WebTheory::Build)
        .function("hasTheory", &WebTheory::HasTheory)
        .function("valid", &WebTheory::Valid)
        .function("eventKind", &WebTheory::EventKind)
        .function("eventX", &WebTheory::EventX)
        .function("levelPercent", &WebTheory::LevelPercentShown)
        .function("hasComparison", &WebTheory::HasComparison)
        .function("chooseEvent", &WebTheory::ChooseEvent)
        .function("chooseLevel", &WebTheory::ChooseLevel)
        .function("takeSettings", &WebTheory::TakeSettings)
        .function("keep", &WebTheory::Keep)
        .function("compare", &WebTheory::Compare)
        .function("paneLines", &WebTheory::PaneLines)
        .function("lines", &WebTheory::Lines)
        .function("copyLines", &WebTheory::CopyLines)
        .function("chartsHeight", &WebTheory::ChartsHeight)
        .function("comparisonTop", &WebTheory::ComparisonTop)
        .function("drawCharts", &WebTheory::DrawCharts)
        .function("pictureHeight", &WebTheory::PictureHeight)
        .function("picture", &WebTheory::Picture)
        .function("print", &WebTheory::Print);
}
