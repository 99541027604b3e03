// The count dialog's rules (CountLimit, ReadCount) and what the run commands
// do with its count on a lesson (EmptySeries, RunBatch, SeriesFull).
//
// Input: the first line is 'c' for a continue dialog or anything else for a
// new-run dialog, followed by the experiments already done (digits; taken
// modulo 2001). Every further line is the field's whole text after a change,
// except these commands (a tab first, which the field never holds):
//   "\tok"       OK: with a count the dialog closes and the run command takes
//                it; without one the dialog stays open
//   "\tcancel"   the dialog closes without a count
//   "\tnew", "\tcontinue"   the run command opens a new dialog of that kind
//
// Properties: the most that may be asked for is 2000 in a new run and the
// room left in a continued one; a text is accepted exactly when it is a whole
// number from 1 to that most, and then it is the count; a refused or empty
// text leaves no count; a new run's count makes the whole series, a continued
// one's is appended to it, a series is on show exactly when it holds
// experiments, and it never grows beyond 2000.
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "lesson/lesson.h"
#include "simulation/batch.h"
#include "simulation/runcontrol.h"

namespace {

// A progress window that is never cancelled.
class QuietProgress : public ProgressHost {
public:
    void ShowProgress() override { m_visible = true; }
    void DispatchPendingEvents() override {}
    void SetGauge(int) override {}
    bool ProgressVisible() const override { return m_visible; }
    void HideProgress() override { m_visible = false; }

private:
    bool m_visible = false;
};

// The dialog as the run command sees it: its mode and limit, and the count
// its field holds.
struct Dialog {
    CountMode mode = CountMode::NewRun;
    int limit = 0;
    std::optional<int> count;
    bool open = false;
};

// Every experiment of this model is one draw with the outcome 1: the series'
// size is all that matters here.
Model OneBallBox()
{
    Model m;
    m.Kind = ModelKind::UntilFirstRed;
    m.BallCount = 1;
    m.RedCount = 1;
    m.Code = ModelCodePrefix(ModelKind::UntilFirstRed) + "1,1,nej)";
    return m;
}

void OpenDialog(Lesson& lesson, Dialog& dialog, CountMode mode)
{
    const int doneBefore = lesson.CurrentSeries().Size();
    // The series stays while the dialog is open, for a new run too.
    dialog = Dialog{mode, CountLimit(mode, lesson.CurrentSeries()), std::nullopt, true};
    const bool continued = mode == CountMode::Continue;
    const std::string what = std::string(continued ? "continue" : "new") + " after " + std::to_string(doneBefore);
    FUZZ_CHECK(dialog.limit == (continued ? MaxRuns - doneBefore : MaxRuns), what + ": most " + std::to_string(dialog.limit));
    FUZZ_CHECK(lesson.CurrentSeries().Size() == doneBefore, what);
}

void CloseDialog(Lesson& lesson, Dialog& dialog, bool withCount)
{
    const int doneBefore = lesson.CurrentSeries().Size();
    const std::optional<int> count = withCount ? dialog.count : std::nullopt;
    dialog.open = false;
    QuietProgress progress;
    if (dialog.mode == CountMode::Continue) {
        const int recorded = RunBatch(lesson, count.value_or(0), progress);
        FUZZ_CHECK(recorded == count.value_or(0), "continue: " + std::to_string(recorded) + " recorded");
        FUZZ_CHECK(lesson.CurrentSeries().Size() == doneBefore + count.value_or(0), "continue");
    } else if (count) {
        lesson.EmptySeries();
        const int recorded = RunBatch(lesson, *count, progress);
        FUZZ_CHECK(recorded == *count, "new run: " + std::to_string(recorded) + " recorded");
        FUZZ_CHECK(lesson.CurrentSeries().Size() == *count, "new run");
    } else {
        FUZZ_CHECK(lesson.CurrentSeries().Size() == doneBefore, "new run without a count");
    }
    const Series& series = lesson.CurrentSeries();
    FUZZ_CHECK(series.Size() >= 0 && series.Size() <= MaxRuns, "series of " + std::to_string(series.Size()));
    FUZZ_CHECK(SeriesFull(series) == (series.Size() == MaxRuns), "full at " + std::to_string(series.Size()));
    // No model choice or trial comes between: a series is on show exactly when it holds experiments.
    FUZZ_CHECK(lesson.HasSeries() == (series.Size() > 0), "on show with " + std::to_string(series.Size()));
}

void TextChanged(const Lesson& lesson, Dialog& dialog, const std::string& text)
{
    const CountReading reading = ReadCount(text, dialog.limit);
    dialog.count = reading.Count;
    const std::string what = Quoted(text) + " with room for " + std::to_string(dialog.limit);

    long long v = 0;
    const bool filled = RefFilled(text);
    const bool acceptable = filled && RefWholeNumber(text, v) && v >= 1 && v <= dialog.limit;
    const std::string count = reading.Count ? std::to_string(*reading.Count) : std::string("none");
    if (!filled) {
        FUZZ_CHECK(reading.State == CountInput::Empty, what);
        FUZZ_CHECK(!reading.Count, what + ": count " + count);
    } else if (acceptable) {
        FUZZ_CHECK(reading.State == CountInput::Accepted, what);
        FUZZ_CHECK(reading.Count && *reading.Count == v, what + ": count " + count);
    } else {
        FUZZ_CHECK(reading.State == CountInput::Refused, what);
        FUZZ_CHECK(!reading.Count, what + ": count " + count);
    }
    // A continued run adds to the series on show; a new run's count replaces it when given.
    const int kept = dialog.mode == CountMode::Continue ? lesson.CurrentSeries().Size() : 0;
    FUZZ_CHECK(kept + reading.Count.value_or(0) <= MaxRuns, what + ": count " + count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    Lesson lesson(Generator(20261215u));
    lesson.ChooseModel(OneBallBox());
    const std::string& first = lines[0];
    long long done = 0;
    const size_t digits = first.find_first_of("0123456789");
    if (digits != std::string::npos) {
        const std::string number = first.substr(digits, first.find_first_not_of("0123456789", digits) - digits);
        if (!RefWholeNumber(number, done))
            done = 0;
    }
    QuietProgress progress;
    RunBatch(lesson, static_cast<int>(done % (MaxRuns + 1)), progress);
    Dialog dialog;
    OpenDialog(lesson, dialog, !first.empty() && first[0] == 'c' ? CountMode::Continue : CountMode::NewRun);

    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "\tok") {
            if (dialog.open && dialog.count)
                CloseDialog(lesson, dialog, true);
        } else if (line == "\tcancel") {
            if (dialog.open)
                CloseDialog(lesson, dialog, false);
        } else if (line == "\tnew" || line == "\tcontinue") {
            if (dialog.open)
                CloseDialog(lesson, dialog, false);
            OpenDialog(lesson, dialog, line == "\tcontinue" ? CountMode::Continue : CountMode::NewRun);
        } else if (dialog.open) {
            TextChanged(lesson, dialog, line);
        }
    }
    return 0;
}
