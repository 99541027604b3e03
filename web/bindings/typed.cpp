// "Egne resultater ...": the class's own outcomes read against the model as
// they are typed, and made the series on show.
#include "lesson/typedresults.h"
#include "weblesson.h"

val WebLesson::ReadTyped(std::string text) const
{
    const TypedReading reading = ReadTypedOutcomes(text, m_lesson.CurrentModel());
    val out = val::object();
    val outcomes = val::array();
    for (int outcome : reading.Outcomes)
        outcomes.call<void>("push", outcome);
    out.set("outcomes", outcomes);
    out.set("problem", reading.Problem);
    out.set("acceptable", reading.Acceptable());
    out.set("line", TypedReadingLine(reading));
    return out;
}

std::string WebLesson::TypedText() const { return TypedOutcomesText(m_lesson.CurrentSeries()); }

void WebLesson::TypeSeries(val outcomes) { m_lesson.TypeSeries(IntsFromJs(outcomes)); }
