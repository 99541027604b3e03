// The count dialog (OpenCountDialog, CountTextChanged, CountDialogClosed)
// and what the run commands do with its count.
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
// text leaves no count; the experiments done never change while the dialog
// is open, and a series never grows beyond 2000.
#include <string>

#include "fuzz_support.h"
#include "simulation/runcontrol.h"

namespace {

bool continueMode = false;
int limit = 0;
bool open = false;

void OpenDialog(bool continued)
{
    const int doneBefore = RunsDone;
    continueMode = continued;
    if (continued)
        BeginContinueRun();
    else
        RequestedRuns = 3; // any count left from before: new mode
    limit = OpenCountDialog();
    open = true;
    const std::string what = std::string(continued ? "continue" : "new") + " after " + std::to_string(doneBefore);
    FUZZ_CHECK(limit == (continued ? MaxRuns - doneBefore : MaxRuns), what + ": most " + std::to_string(limit));
    FUZZ_CHECK(RunsDone == (continued ? doneBefore : 0), what);
    FUZZ_CHECK(RequestedRuns == 0, what);
}

void CloseDialog(bool withCount)
{
    const int doneBefore = RunsDone;
    const int count = RequestedRuns;
    CountDialogClosed(withCount);
    open = false;
    FUZZ_CHECK(RequestedRuns == (withCount ? count : 0), "closing");
    if (continueMode) {
        AcceptContinueCount();
        FUZZ_CHECK(BatchStart == doneBefore, "continue");
        FUZZ_CHECK(RunsDone == doneBefore + (withCount ? count : 0), "continue");
    } else {
        const bool accepted = AcceptNewRunCount();
        FUZZ_CHECK(accepted == (withCount && count > 0), "new run");
        FUZZ_CHECK(RunsDone == (accepted ? count : doneBefore), "new run");
    }
    FUZZ_CHECK(RunsDone >= 0 && RunsDone <= MaxRuns, "series of " + std::to_string(RunsDone));
}

void TextChanged(const std::string& text)
{
    const int doneBefore = RunsDone;
    const CountInput result = CountTextChanged(text);
    const std::string what = Quoted(text) + " with room for " + std::to_string(limit);

    long long v = 0;
    const bool filled = RefFilled(text);
    const bool acceptable = filled && RefWholeNumber(text, v) && v >= 1 && v <= limit;
    FUZZ_CHECK(RunsDone == doneBefore, what);
    if (!filled) {
        FUZZ_CHECK(result == CountInput::Empty, what);
        FUZZ_CHECK(RequestedRuns == 0, what);
    } else if (acceptable) {
        FUZZ_CHECK(result == CountInput::Accepted, what);
        FUZZ_CHECK(RequestedRuns == v, what + ": count " + std::to_string(RequestedRuns));
    } else {
        FUZZ_CHECK(result == CountInput::Refused, what);
        FUZZ_CHECK(RequestedRuns == 0, what + ": count " + std::to_string(RequestedRuns));
    }
    FUZZ_CHECK(RequestedRuns >= 0 && RunsDone + RequestedRuns <= MaxRuns, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    InitSharedState();
    const std::string& first = lines[0];
    long long done = 0;
    const size_t digits = first.find_first_of("0123456789");
    if (digits != std::string::npos) {
        const std::string number = first.substr(digits, first.find_first_not_of("0123456789", digits) - digits);
        if (!RefWholeNumber(number, done))
            done = 0;
    }
    RunsDone = static_cast<int>(done % (MaxRuns + 1));
    OpenDialog(!first.empty() && first[0] == 'c');

    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "\tok") {
            if (open && RequestedRuns > 0)
                CloseDialog(true);
        } else if (line == "\tcancel") {
            if (open)
                CloseDialog(false);
        } else if (line == "\tnew" || line == "\tcontinue") {
            if (open)
                CloseDialog(false);
            OpenDialog(line == "\tcontinue");
        } else if (open) {
            TextChanged(line);
        }
    }
    return 0;
}
