// The lesson file reader (ReadLessonFile), and the writer on what it reads.
//
// Input: the bytes of a file, as the program would read them.
//
// Properties: the reader gives either a content or a problem, never both nor
// neither; a problem is one Danish sentence of a known kind; a text that does
// not open an object (past a byte order mark and blanks) is no lesson file.
// Content that is read holds, checked here by a route of its own: a model the
// model dialog would take, at most 2000 outcomes, each one the model can give
// (counted as balls: red and black drawn within the box) and at most
// 1000000, a series on show that has outcomes and one not on show that has
// none, a model code that spells the model's numbers. Writing it and reading
// that back gives the same content,
// and writing again the same bytes; a lesson opened from it has exactly it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lesson/lessonfile.h"

namespace {

bool ModelTakenByTheDialog(const Model& m)
{
    if (m.Kind == ModelKind::None)
        return false;
    if (!(1 <= m.BallCount && m.BallCount <= 10000 && 1 <= m.RedCount && m.RedCount <= m.BallCount))
        return false;
    if (m.Kind != ModelKind::RedAmongDrawn)
        return true;
    return 1 <= m.DrawCount && m.DrawCount <= 2000 && (!m.NoReplacement || m.DrawCount <= m.BallCount);
}

// Whether an experiment of the model can end with outcome x.
bool Possible(const Model& m, long long x)
{
    const long long black = m.BallCount - m.RedCount;
    switch (m.Kind) {
    case ModelKind::None:
        return false;
    case ModelKind::RedAmongDrawn: // x red among n drawn: as many red and n - x black as the box holds
        return x >= 0 && x <= m.DrawCount && (!m.NoReplacement || (x <= m.RedCount && m.DrawCount - x <= black));
    case ModelKind::UntilFirstRed: // x - 1 black balls before the first red one
        return x >= 1 && (!m.NoReplacement || x - 1 <= black);
    case ModelKind::UntilAllRed: // every red ball drawn, and x - R draws of black or again
        return x >= m.RedCount && (!m.NoReplacement || x - m.RedCount <= black);
    }
    return false;
}

// The number a code's piece spells, leading zeros and all; -1 for anything
// but digits.
long long Spelled(const std::string& piece)
{
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const std::string digits = piece.substr(std::min(piece.find_first_not_of('0'), piece.size()));
    if (digits.size() > 10)
        return -1;
    return digits.empty() ? 0 : std::stoll(digits);
}

// Whether the code reads "Zorvel<number>(N,R[,n],ja|nej)" with the model's numbers.
bool CodeSpellsModel(const Model& m)
{
    std::vector<std::string> pieces;
    const std::string head = "Zorvel" + std::to_string(ModelNumber(m.Kind)) + "(";
    if (m.Code.rfind(head, 0) != 0 || m.Code.back() != ')')
        return false;
    std::string inside = m.Code.substr(head.size(), m.Code.size() - head.size() - 1);
    std::size_t start = 0;
    for (std::size_t comma; (comma = inside.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(inside.substr(start, comma - start));
    pieces.push_back(inside.substr(start));
    const std::size_t numbers = HasDrawCount(m.Kind) ? 3 : 2;
    if (pieces.size() != numbers + 1 || pieces.back() != (m.NoReplacement ? "nej" : "ja"))
        return false;
    return Spelled(pieces[0]) == m.BallCount && Spelled(pieces[1]) == m.RedCount &&
           (!HasDrawCount(m.Kind) || Spelled(pieces[2]) == m.DrawCount);
}

bool KnownProblem(const std::string& problem)
{
    const char* const starts[] = {"Filen ",  "Feltet \"", "Lektionen ", "Modellens tal ", "Modellens kode ",
                                         "Serien ", "Forsøg nr. ", "Tilfældighedsgeneratorens "};
    if (problem.empty() || problem.back() != '.' || problem.find('\n') != std::string::npos)
        return false;
    for (const char* start : starts)
        if (problem.compare(0, std::string(start).size(), start) == 0)
            return true;
    return false;
}

bool OpensAnObject(const std::string& text)
{
    size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (i < text.size() && std::string(" \t\r\n").find(text[i]) != std::string::npos)
        ++i;
    return i < text.size() && text[i] == '{';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LessonFileReading reading = ReadLessonFile(text);
    FUZZ_CHECK(reading.Content.has_value() != !reading.Problem.empty(), "problem " + Quoted(reading.Problem));
    if (!reading.Content) {
        FUZZ_CHECK(KnownProblem(reading.Problem), Quoted(reading.Problem));
        if (!OpensAnObject(text))
            FUZZ_CHECK(reading.Problem == "Filen er ikke en lektion fra Zorvel.", Quoted(reading.Problem));
        return 0;
    }
    FUZZ_CHECK(OpensAnObject(text), Quoted(text.substr(0, 40)));

    const LessonContent& content = *reading.Content;
    const Model& model = content.CurrentModel;
    FUZZ_CHECK(ModelTakenByTheDialog(model), "N " + std::to_string(model.BallCount) + " R " +
                                                 std::to_string(model.RedCount) + " n " +
                                                 std::to_string(model.DrawCount));
    FUZZ_CHECK(content.Outcomes.size() <= 2000, std::to_string(content.Outcomes.size()) + " outcomes");
    FUZZ_CHECK(CodeSpellsModel(model), "code " + Quoted(model.Code));
    for (int x : content.Outcomes)
        FUZZ_CHECK(Possible(model, x) && x <= 1000000, "outcome " + std::to_string(x) + " of model " + model.Code);
    FUZZ_CHECK(!content.HasSeries || !content.Outcomes.empty(), "a series on show without outcomes");
    FUZZ_CHECK(content.HasSeries || content.Outcomes.empty(), "outcomes of a series not on show");

    const std::string written = WriteLessonFile(content);
    const LessonFileReading again = ReadLessonFile(written);
    FUZZ_CHECK(again.Content && *again.Content == content, Quoted(again.Problem) + " reading " + Quoted(written));
    FUZZ_CHECK(WriteLessonFile(*again.Content) == written, Quoted(written));

    Lesson lesson;
    lesson.Open(content);
    LessonContent opened = lesson.Content();
    // The view and the analysis windows' settings are the windows'.
    opened.View = content.View;
    opened.Theory = content.Theory;
    opened.Coverage = content.Coverage;
    FUZZ_CHECK(opened == content, "the opened lesson differs from what was read");
    FUZZ_CHECK(lesson.CurrentSeries().Size() == static_cast<int>(content.Outcomes.size()), "series size");
    return 0;
}
