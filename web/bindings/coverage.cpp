// "Dækning af 95 %-intervaller" for the page: the fields' check and their
// values for a new model, the run drawn from the window's own random source,
// its summary, copy, picture and printout, each from the same core functions
// as the desktop's window. The window's state (its generator, the exact
// distribution of the model and the last run) lives here; the page only
// shows what these return.
#include <emscripten/bind.h>

#include <optional>
#include <vector>

#include "chartpages.h"
#include "convert.h"
#include "presentation/chartfont.h"
#include "coverage/coverage.h"
#include "coverage/coveragechart.h"
#include "coverage/coverageprint.h"
#include "coverage/coveragetext.h"
#include "displaylistcanvas.h"
#include "model/modeltext.h"
#include "platform/canvas.h"
#include "presentation/clipboard.h"
#include "presentation/printing.h"
#include "theory/distribution.h"
#include "weblesson.h"

namespace {

CoverageFieldTexts CoverageFieldsFromJs(const val& fields)
{
    return {fields["limit"].as<std::string>(), fields["experiments"].as<std::string>(),
            fields["series"].as<std::string>()};
}

val CoverageFieldsToJs(const CoverageFieldTexts& fields, bool atLeast)
{
    val out = val::object();
    out.set("atLeast", atLeast);
    out.set("limit", fields.Limit);
    out.set("experiments", fields.Experiments);
    out.set("series", fields.Series);
    return out;
}

val CheckFields(val fields)
{
    const CoverageFieldsCheck check = CheckCoverageFields(CoverageFieldsFromJs(fields));
    const char* names[] = {"", "limit", "experiments", "series"};
    val out = val::object();
    out.set("refused", std::string(names[static_cast<int>(check.Refused)]));
    out.set("text", std::string(check.Refused == CoverageField::None ? "" : MsgOutOfRange));
    out.set("caption", check.Caption);
    return out;
}

class WebCoverage {
public:
    explicit WebCoverage(uint32_t generatorState)
        : m_generator(generatorState)
    {
    }

    // Whether the lesson's model is another than the fields were set for.
    bool ModelChanged(const WebLesson& lesson) const { return m_modelCode != lesson.Core().CurrentModel().Code; }

    // The fields for the lesson's model, from those on show.
    val FieldsForModel(const WebLesson& lesson, val shown)
    {
        const Model& model = lesson.Core().CurrentModel();
        m_modelCode = model.Code;
        m_distribution.reset();
        if (model.Runnable()) {
            m_distribution = ExactDistributionOf(model, m_workspace);
            m_distributionModel = model;
        }
        const CoverageFieldTexts fields = CoverageFieldsForModel(
            CoverageFieldsFromJs(shown), m_distribution ? &*m_distribution : nullptr, m_fieldsFromLesson);
        m_fieldsFromLesson = false;
        return CoverageFieldsToJs(fields, shown["atLeast"].as<bool>());
    }

    // The fields of a lesson just opened, or the defaults for a lesson
    // without them (the limit then left to the model's median); they are
    // settled for the model when the window next shows or follows it.
    val TakeSettings(const WebLesson& lesson)
    {
        const std::optional<CoverageSettings>& kept = lesson.KeptCoverageSettings();
        const CoverageSettings settings = kept.value_or(CoverageSettings());
        m_fieldsFromLesson = kept.has_value();
        m_modelCode.clear();
        return CoverageFieldsToJs({kept ? std::to_string(settings.Event.X) : std::string(),
                           std::to_string(settings.Experiments), std::to_string(settings.Series)},
                          settings.Event.Kind == CoverageEventKind::AtLeast);
    }

    // The fields as the lesson will save them, once they were set for its
    // model: a field that does not read as a number it could run keeps the
    // last run's number, or the default.
    void KeepSettings(WebLesson& lesson, val shown) const
    {
        const Model& model = lesson.Core().CurrentModel();
        if (m_modelCode.empty() || m_modelCode != model.Code)
            return;
        const bool ran = !m_run.Series.empty() && m_run.Model == model;
        const auto read = [](const std::string& text, int lowest, int highest, int otherwise) {
            int32_t value = 0;
            return ReadWholeNumber(text, value) && value >= lowest && value <= highest ? value : otherwise;
        };
        const CoverageFieldTexts fields = CoverageFieldsFromJs(shown);
        CoverageSettings settings;
        settings.Event.Kind = shown["atLeast"].as<bool>() ? CoverageEventKind::AtLeast : CoverageEventKind::AtMost;
        settings.Event.X = read(fields.Limit, 0, INT32_MAX, ran ? m_run.Event.X : 0);
        settings.Experiments = read(fields.Experiments, 1, MaxCoverageExperiments,
                                    ran ? m_run.Experiments : DefaultCoverageExperiments);
        settings.Series = read(fields.Series, 1, MaxCoverageSeries, ran ? m_run.SeriesRequested : DefaultCoverageSeries);
        lesson.KeepCoverageSettings(settings);
    }

    // A new set from the fields (checked before, or settled for the model).
    void Draw(const WebLesson& lesson, val shown)
    {
        const CoverageFieldTexts fields = CoverageFieldsFromJs(shown);
        int32_t x = 0, experiments = 0, series = 0;
        ReadWholeNumber(fields.Limit, x);
        ReadWholeNumber(fields.Experiments, experiments);
        ReadWholeNumber(fields.Series, series);
        const CoverageEvent event{shown["atLeast"].as<bool>() ? CoverageEventKind::AtLeast : CoverageEventKind::AtMost,
                                  x};
        const Model& model = lesson.Core().CurrentModel();
        if (m_distribution && m_distributionModel == model)
            m_run = RunCoverage(model, *m_distribution, event, experiments, series, m_generator);
        else
            m_run = RunCoverage(model, event, experiments, series, m_generator);
    }

    bool Drawn() const { return !m_run.Series.empty(); }
    uint32_t GeneratorState() const { return m_generator.State(); }
    void SetGeneratorState(uint32_t state) { m_generator.SetState(state); }

    // The summary broken to a pane `columns` characters wide, below a blank line.
    val SummaryLines(int columns) const
    {
        StringList lines{" "};
        for (const std::string& line :
             WrapLines(CoverageSummaryLines(m_run), columns, [](const std::string& s) { return Utf8Length(s); }))
            lines.push_back(line);
        return LinesToJs(lines);
    }

    val CopyLines(const WebLesson& lesson) const
    {
        return LinesToJs(CopyLinesUnderHeading(lesson.Core().Heading(), CoverageLines(m_run)));
    }

    // The picture of the intervals `width` units wide; its height (1 when
    // nothing was drawn).
    int ChartHeight(DisplayListCanvas& canvas) const
    {
        SetAnalysisChartFont(canvas, fsBold);
        return Drawn() ? CoverageChartHeight(canvas, static_cast<int>(m_run.Series.size())) : 1;
    }
    void DrawChart(DisplayListCanvas& canvas, int width, int height) const
    {
        SetAnalysisChartFont(canvas, fsBold);
        DrawCoverageChart(canvas, m_run, {0, 0, width, height});
    }

    // "Kopier tekst og tegning": the heading, the summary and the picture.
    int PictureHeight(DisplayListCanvas& canvas, int width) const
    {
        SetAnalysisChartFont(canvas, fsNone);
        return CoveragePictureHeight(canvas, width, m_run);
    }
    void DrawPicture(DisplayListCanvas& canvas, const WebLesson& lesson, int width) const
    {
        SetAnalysisChartFont(canvas, fsNone);
        DrawCoveragePicture(canvas, width, lesson.Core().Heading(), m_run);
    }

    // The printout on pages of pageWidth x pageHeight device pixels, drawn
    // in the mapping's units: the mapping, each page's drawing and what the
    // desktop says before the print dialog when there is more than one page.
    val Print(DisplayListCanvas& canvas, const WebLesson& lesson, int pageWidth, int pageHeight) const
    {
        const Lesson& l = lesson.Core();
        RecordedPages pages(canvas, pageWidth, pageHeight);
        std::string notice;
        PrintCoverage(pages, canvas, l.Heading(), ModelDescriptionLines(l.CurrentModel()), m_run,
                      [this, &notice](PrintDialogPages& chosen) {
                          notice = CoveragePrintNotice(m_run, chosen.MaxPage);
                          chosen.WholeDocument = true;
                          return true;
                      });
        val sheets = val::array();
        for (const std::vector<DisplayOp>& sheet : pages.Pages())
            sheets.call<void>("push", DisplayListJson(sheet));
        val mapping = val::object();
        mapping.set("scale", pages.Mapping.Scale);
        mapping.set("width", pages.Mapping.Width);
        mapping.set("height", pages.Mapping.Height);
        mapping.set("fontHeight", pages.Mapping.FontHeight);
        val out = val::object();
        out.set("mapping", mapping);
        out.set("pages", sheets);
        out.set("notice", notice);
        return out;
    }

private:
    Generator m_generator;
    CoverageRun m_run;
    // The model code the fields were settled for.
    std::string m_modelCode;
    bool m_fieldsFromLesson = false;
    std::optional<ExactDistribution> m_distribution;
    Model m_distributionModel;
    DistributionWorkspace m_workspace;
};

} // namespace

EMSCRIPTEN_BINDINGS(zorvel_coverage)
{
    emscripten::function("checkCoverageFields", &CheckFields);
    emscripten::class_<WebCoverage>("Coverage")
        .constructor<uint32_t>()
        .function("modelChanged", &WebCoverage::ModelChanged)
        .function("fieldsForModel", &WebCoverage::FieldsForModel)
        .function("takeSettings", &WebCoverage::TakeSettings)
        .function("keepSettings", &WebCoverage::KeepSettings)
        .function("draw", &WebCoverage::Draw)
        .function("drawn", &WebCoverage::Drawn)
        .function("generatorState", &WebCoverage::GeneratorState)
        .function("setGeneratorState", &WebCoverage::SetGeneratorState)
        .function("summaryLines", &WebCoverage::SummaryLines)
        .function("copyLines", &WebCoverage::CopyLines)
        .function("chartHeight", &WebCoverage::ChartHeight)
        .function("drawChart", &WebCoverage::DrawChart)
        .function("pictureHeight", &WebCoverage::PictureHeight)
        .function("drawPicture", &WebCoverage::DrawPicture)
        .function("print", &WebCoverage::Print);
}
