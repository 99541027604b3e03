// The text views of the results window and its printout, and the at-most /
// at-least estimate, from the lesson as it is.
#include <emscripten/bind.h>

#include "model/modeltext.h"
#include "presentation/atmost.h"
#include "presentation/clipboard.h"
#include "presentation/printing.h"
#include "presentation/textviews.h"
#include "weblesson.h"

val WebLesson::DescriptionLines() const { return LinesToJs(ModelDescriptionLines(m_lesson.CurrentModel())); }

val WebLesson::ResultsList() const
{
    return LinesToJs(ResultsListLines(m_lesson.CurrentModel(), m_lesson.CurrentSeries()));
}

val WebLesson::Overview(bool detailed) const
{
    return LinesToJs(OverviewLines(m_lesson.CurrentModel(), m_lesson.CurrentSeries(), detailed));
}

// The trial comes from the lesson's last one, but the description is built from the model current
// at the call, so the two agree only while that model is still the trial's.
val WebLesson::TrialPageLines() const
{
    return LinesToJs(TrialLines(m_lesson.LastTrial(), ModelDescriptionLines(m_lesson.CurrentModel())));
}

val WebLesson::AtMostAtLeast(std::string typed) const
{
    // The typed text goes to the core unparsed, and a refusal comes back as data. Every field
    // below is set either way, so a caller has to look at `accepted` before it uses the texts.
    const AtMostEstimate estimate = EstimateAtMostAtLeast(m_lesson.CurrentModel(), m_lesson.CurrentSeries(), typed);
    val out = val::object();
    out.set("accepted", estimate.Accepted());
    out.set("refusalText", estimate.Refusal.Text);
    out.set("refusalCaption", estimate.Refusal.Caption);
    out.set("atMostText", estimate.AtMostText);
    out.set("atLeastText", estimate.AtLeastText);
    out.set("appendedLines", LinesToJs(estimate.AppendedLines));
    return out;
}

val WebLesson::PrintLines(val pageLines, val view, bool trialShown) const
{
    const ResultsView shown = PrintedViewFromJs(view, trialShown);
    const Model& model = m_lesson.CurrentModel();
    // Only the page's lines and view come from JavaScript. Heading, description and last trial are
    // read from the lesson now, so lines gathered before a model change would print under the new
    // model's description.
    return LinesToJs(BuildPrintLines(m_lesson.Heading(), ModelDescriptionLines(model), LinesFromJs(pageLines), shown,
                                     std::nullopt, model, m_lesson.LastTrial()));
}

val WebLesson::ClipboardLines(val pageLines, bool withModelLabel) const
{
    return LinesToJs(
        ClipboardTextLines(ModelDescriptionLines(m_lesson.CurrentModel()), LinesFromJs(pageLines), withModelLabel));
}

val WebLesson::LinesUnderHeading(val lines) const
{
    return LinesToJs(CopyLinesUnderHeading(m_lesson.Heading(), LinesFromJs(lines)));
}

namespace {

// These helpers need no lesson: they work only on the lines passed in.
val PageLines(val lines) { return LinesToJs(TextPageLines(LinesFromJs(lines))); }
std::string Html(val lines) { return ClipboardHtml(LinesFromJs(lines)); }
std::string PlainText(val lines) { return ClipboardPlainText(LinesFromJs(lines)); }
std::string ResultLabel() { return AtMostResultLabel; }

} // namespace

// The quoted names are what JavaScript calls, so renaming one breaks its callers, while the C++
// names are free to change. WebLesson's own methods are bound in lesson.cpp.
EMSCRIPTEN_BINDINGS(zorvel_views)
{
    emscripten::function("textPageLines", &PageLines);
    emscripten::function("clipboardHtml", &Html);
    emscripten::function("clipboardPlainText", &PlainText);
    emscripten::function("atMostResultLabel", &ResultLabel);
}
