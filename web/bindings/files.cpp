// Lesson files and spreadsheet exports as text and bytes: the page reads and
// offers them, the core decides every byte.
#include <emscripten/bind.h>

#include "lesson/export.h"
#include "lesson/filename.h"
#include "lesson/lessonfile.h"
#include "lesson/typedresults.h"
#include "weblesson.h"

namespace {

ExportKind KindOf(const std::string& name)
{
    return name == "frequencyTable" ? ExportKind::FrequencyTable : ExportKind::Series;
}

val TypedWorkQuestionBox()
{
    val out = val::object();
    out.set("text", std::string(KeepTypedWorkQuestion));
    out.set("caption", std::string(KeepTypedWorkCaption));
    return out;
}

} // namespace

val WebLesson::OpenBytes(val bytes, std::string fileName)
{
    // The bytes as the desktop reads them from the file: no decoding on the
    // way, so a file that is not UTF-8 is refused with the same words.
    std::string text(bytes["length"].as<size_t>(), '\0');
    val(emscripten::typed_memory_view(text.size(), reinterpret_cast<unsigned char*>(text.data())))
        .call<void>("set", bytes);
    return Open(text, fileName);
}

val WebLesson::Open(std::string text, std::string fileName)
{
    const LessonFileReading reading = ReadLessonFile(text);
    val out = val::object();
    out.set("ok", reading.Content.has_value());
    if (!reading.Content) {
        // The desktop's refusal, with the name the page has for the file.
        out.set("message", OpenRefusal(fileName, reading.Problem));
        out.set("view", ViewToJs(LessonView{}));
        return out;
    }
    // Kept before the lesson's notice, so the windows that follow it find them.
    m_theorySettings = reading.Content->Theory;
    m_coverageSettings = reading.Content->Coverage;
    m_lesson.Open(*reading.Content);
    out.set("message", std::string());
    out.set("view", ViewToJs(reading.Content->View));
    return out;
}

std::string WebLesson::Save(val view) const
{
    LessonContent content = m_lesson.Content();
    content.View = ViewFromJs(view);
    content.Theory = m_theorySettings;
    content.Coverage = m_coverageSettings;
    return WriteLessonFile(content);
}

val WebLesson::ExportCsv(std::string kind) const
{
    const std::string bytes = WriteExport(m_lesson.CurrentModel(), m_lesson.CurrentSeries(), KindOf(kind));
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

std::string WebLesson::LessonFileName() const
{
    return SuggestedLessonFileName(m_lesson.CurrentModel(), m_lesson.Heading(), m_lesson.Source());
}

std::string WebLesson::ExportFileName(std::string kind) const
{
    return SuggestedFileName(m_lesson.CurrentModel(), m_lesson.Heading(), KindOf(kind), m_lesson.Source());
}

EMSCRIPTEN_BINDINGS(zorvel_files) { emscripten::function("keepTypedWorkQuestion", &TypedWorkQuestionBox); }
