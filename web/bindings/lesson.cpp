/*
 * Puts a lesson of the core within reach of JavaScript: arguments arrive as numbers, strings or
 * val objects, are converted to core types and passed to m_lesson or to a core function working on
 * it, and the answer is converted back. That one core lesson, its random generator included, is
 * the state these methods share. Changes also travel the other way, from the core through a
 * subscription made in the constructor to the callback set with OnChange. A batch is either run
 * whole here, or delivered in pieces by RecordOutcomes and closed by EndBatch.
 */
#include <emscripten/bind.h>

#include "model/modeltext.h"
#include "simulation/batch.h"
#include "simulation/runcontrol.h"
#include "simulation/trial.h"
#include "weblesson.h"

namespace {

const char* ChangeName(LessonChange change)
{
    switch (change) {
    case LessonChange::ModelChosen:
        return "modelChosen";
    case LessonChange::BatchEnded:
        return "batchEnded";
    case LessonChange::TrialRun:
        return "trialRun";
    case LessonChange::Heading:
        return "heading";
    case LessonChange::Opened:
        return "opened";
    case LessonChange::Typed:
        return "typed";
    }
    // Reached just for a value that matches no case; without it the function would end with no
    // return value.
    return "modelChosen";
}

} // namespace

WebLesson::WebLesson(uint32_t generatorState)
    : m_lesson(Generator(generatorState))
{
    // The lambda holds this, so the object must stay at its address for as long as the
    // subscription lives; a copied or moved WebLesson would leave it calling the old one.
    m_subscription = std::make_unique<LessonSubscription>(m_lesson, [this](LessonChange change) {
        // Calling an undefined value would throw in JavaScript, so changes pass silently while no
        // callback is set.
        if (!m_callback.isUndefined())
            m_callback(std::string(ChangeName(change)));
    });
}

// Keeps one listener: a second call replaces the first, and passing undefined turns the notices
// off.
void WebLesson::OnChange(val callback) { m_callback = callback; }

val WebLesson::CurrentModel() const { return ModelToJs(m_lesson.CurrentModel()); }
void WebLesson::ChooseModel(val model) { m_lesson.ChooseModel(ModelFromJs(model)); }
std::string WebLesson::Heading() const { return m_lesson.Heading(); }
void WebLesson::SetHeading(std::string text) { m_lesson.SetHeading(text); }
bool WebLesson::HasSeries() const { return m_lesson.HasSeries(); }
bool WebLesson::Typed() const { return m_lesson.CurrentSeries().Typed(); }
bool WebLesson::TypedSeriesUnsaved() const { return m_lesson.TypedSeriesUnsaved(); }
void WebLesson::MarkSaved() { m_lesson.MarkSaved(); }
int WebLesson::SeriesSize() const { return m_lesson.CurrentSeries().Size(); }

// Copies the outcomes one by one into a new JavaScript array, so the page can change its array
// without touching the series.
val WebLesson::Outcomes() const
{
    val out = val::array();
    for (int outcome : m_lesson.CurrentSeries().Outcomes())
        out.call<void>("push", outcome);
    return out;
}

uint32_t WebLesson::GeneratorState() const { return m_lesson.RandomSource().State(); }
void WebLesson::SetGeneratorState(uint32_t state) { m_lesson.RandomSource().SetState(state); }

// Just the exact text "continue" selects the limit for continuing; other texts, "repeat" included,
// get the limit of a new run.
int WebLesson::CountLimitFor(std::string mode) const
{
    return CountLimit(mode == "continue" ? CountMode::Continue : CountMode::NewRun, m_lesson.CurrentSeries());
}

bool WebLesson::Full() const { return SeriesFull(m_lesson.CurrentSeries()); }
void WebLesson::EmptySeries() { m_lesson.EmptySeries(); }

// Takes outcomes drawn elsewhere, together with the generator state that goes with them, so the
// core draws nothing itself here.
void WebLesson::RecordOutcomes(val outcomes, uint32_t generatorState)
{
    RecordBatchPiece(m_lesson, IntsFromJs(outcomes), generatorState);
}

void WebLesson::EndBatch()
{
    EndBatchPieces(m_lesson);
}

int WebLesson::RunWholeBatch(int count)
{
    // The page runs its batches in a worker and shows no progress window here.
    NoProgressWindow progress;
    return RunBatch(m_lesson, count, progress);
}

val WebLesson::RunTrialOnce()
{
    const Model model = m_lesson.CurrentModel();
    // With no model chosen the page gets an empty result, and neither the generator nor the trial
    // on show is touched.
    if (!model.Chosen())
        return TrialToJs(TrialResult{});
    // Draws from the same generator that GeneratorState reads and SetGeneratorState sets, so a
    // state set beforehand governs this trial.
    const TrialResult trial = RunTrial(model, m_lesson.RandomSource());
    m_lesson.ShowTrial(trial);
    return TrialToJs(trial);
}

val WebLesson::LastTrial() const { return TrialToJs(m_lesson.LastTrial()); }

EMSCRIPTEN_BINDINGS(zorvel_lesson)
{
    // Embind wants a class registered in one place, so methods defined in the other binding files,
    // such as Open and RunPlanOf, are listed here too. The quoted names are what the page calls
    // and may differ from the C++ ones: "runBatch" is RunWholeBatch. An object the page makes with
    // new must be released with delete(), since its C++ side is not freed with the JavaScript
    // wrapper.
    emscripten::class_<WebLesson>("Lesson")
        .constructor<uint32_t>()
        .function("onChange", &WebLesson::OnChange)
        .function("model", &WebLesson::CurrentModel)
        .function("chooseModel", &WebLesson::ChooseModel)
        .function("heading", &WebLesson::Heading)
        .function("setHeading", &WebLesson::SetHeading)
        .function("hasSeries", &WebLesson::HasSeries)
        .function("typed", &WebLesson::Typed)
        .function("typedSeriesUnsaved", &WebLesson::TypedSeriesUnsaved)
        .function("markSaved", &WebLesson::MarkSaved)
        .function("seriesSize", &WebLesson::SeriesSize)
        .function("outcomes", &WebLesson::Outcomes)
        .function("generatorState", &WebLesson::GeneratorState)
        .function("setGeneratorState", &WebLesson::SetGeneratorState)
        .function("countLimit", &WebLesson::CountLimitFor)
        .function("seriesFull", &WebLesson::Full)
        .function("emptySeries", &WebLesson::EmptySeries)
        .function("recordOutcomes", &WebLesson::RecordOutcomes)
        .function("endBatch", &WebLesson::EndBatch)
        .function("runBatch", &WebLesson::RunWholeBatch)
        .function("runTrial", &WebLesson::RunTrialOnce)
        .function("lastTrial", &WebLesson::LastTrial)
        .function("modelDescriptionLines", &WebLesson::DescriptionLines)
        .function("resultsListLines", &WebLesson::ResultsList)
        .function("overviewLines", &WebLesson::Overview)
        .function("trialLines", &WebLesson::TrialPageLines)
        .function("estimateAtMostAtLeast", &WebLesson::AtMostAtLeast)
        .function("printLines", &WebLesson::PrintLines)
        .function("clipboardLines", &WebLesson::ClipboardLines)
        .function("linesUnderHeading", &WebLesson::LinesUnderHeading)
        .function("readTypedOutcomes", &WebLesson::ReadTyped)
        .function("typedOutcomesText", &WebLesson::TypedText)
        .function("typeSeries", &WebLesson::TypeSeries)
        .function("runStart", &WebLesson::RunStartOf)
        .function("runPlan", &WebLesson::RunPlanOf)
        .function("rowsAfterBatch", &WebLesson::RowsAfterRun)
        .function("rowsForSeriesOnShow", &WebLesson::RowsOnShow)
        .function("rowsForOpenedLesson", &WebLesson::RowsOpened)
        .function("markerYAfterKey", &WebLesson::MarkerAfterKey)
        .function("markerYAfterClick", &WebLesson::MarkerAfterClick)
        .function("drawBarChart", &WebLesson::DrawChart)
        .function("drawTrialPicture", &WebLesson::DrawTrial)
        .function("moveMarker", &WebLesson::MoveMarker)
        .function("markerMouseUp", &WebLesson::MarkerMouseUp)
        .function("toggleMarker", &WebLesson::ToggleMarker)
        .function("markerY", &WebLesson::MarkerY)
        .function("printBarChartPicture", &WebLesson::PrintChartPicture)
        .function("open", &WebLesson::Open)
        .function("openBytes", &WebLesson::OpenBytes)
        .function("save", &WebLesson::Save)
        .function("exportCsv", &WebLesson::ExportCsv)
        .function("lessonFileName", &WebLesson::LessonFileName)
        .function("exportFileName", &WebLesson::ExportFileName);
}
