#include "interval/intervaltext.h"

#include <cstdint>

#include "interval/interval.h"
#include "shell/numtext.h"

const char* const MsgNotWholeNumber = " Ikke et helt tal. ";

namespace {

const char* const TrialsCaption = "Fejl i antal eksperimenter";
const char* const HitsCaption = "Fejl i antal forekomster";
const char* const PlainCaption = "Fejl";

// Reads a filled field into `stored`; a text that is no number keeps the
// stored value and gives the message instead.
bool ReadField(const std::string& text, int& stored, IntervalMessage& message)
{
    if (text.empty())
        return true;
    int32_t value = 0;
    if (!ReadWholeNumber(text, value)) {
        message = {MsgNotWholeNumber, PlainCaption, true};
        return false;
    }
    stored = value;
    return true;
}

} // namespace

IntervalMessage TrialsTextChanged(const std::string& text)
{
    IntervalMessage message;
    if (ReadField(text, IntervalTrials, message) && IntervalTrials > MaxIntervalTrials)
        message = {MsgTooLarge, TrialsCaption};
    return message;
}

IntervalMessage HitsTextChanged(const std::string& text)
{
    IntervalMessage message;
    if (ReadField(text, IntervalHits, message) && IntervalHits > IntervalTrials)
        message = {MsgTooLarge, HitsCaption};
    return message;
}

IntervalOkResult IntervalOk()
{
    IntervalOkResult r;
    const int n = IntervalTrials;
    const int x = IntervalHits;
    if (n < 1) {
        r.Message = {MsgOutOfRange, TrialsCaption};
        r.Focus = IntervalField::Trials;
        r.ClearTrials = true;
    } else if (n < x) {
        r.Message = {MsgMoreOccurrences, PlainCaption};
        r.Focus = IntervalField::Hits;
    } else if (n > MaxIntervalTrials && x > 0 && x < n) {
        // The table holds n up to 10000; the closed forms for x = 0 and
        // x = n need none.
        r.Message = {MsgTooLarge, TrialsCaption};
        r.Focus = IntervalField::Trials;
    } else {
        r.Computed = ComputeInterval().Computed;
    }
    return r;
}

std::string IntervalOutputText() { return " " + IntervalLowerText + " .. " + IntervalUpperText; }

StringList IntervalTextLines(const std::string& heading)
{
    StringList lines;
    if (IsFilled(heading))
        lines.insert(lines.end(), {heading, " "});
    lines.insert(lines.end(), {" Usikkerhedsinterval:", " "});
    lines.insert(lines.end(), {" Antal eksperimenter : " + IntText(IntervalTrials), " "});
    lines.insert(lines.end(), {" Antal forekomster :  " + IntText(IntervalHits), " "});
    lines.insert(lines.end(), {" 95 %-interval for ukendt p:  " + IntervalLowerText + " .. " + IntervalUpperText, " "});
    return lines;
}

StringList IntervalCopyLines(const std::string& heading)
{
    StringList lines{" "};
    const StringList text = IntervalTextLines(heading);
    lines.insert(lines.end(), text.begin(), text.end());
    return lines;
}

CanvasFont IntervalPrintFont()
{
    CanvasFont f;
    f.Name = "Courier New";
    f.Size = 10; // 13 pixels at 96 pixels per inch are 9.75 points
    f.Style = fsNone;
    f.Color = clBlack;
    return f;
}

bool PrintInterval(PrintTarget& target, const std::string& heading, const AskPrintPages& ask)
{
    PrintLines = IntervalTextLines(heading);
    TextPrintLayout layout = PrintLayout(target, IntervalPrintFont());
    PrintDialogPages pages;
    pages.FromPage = 1;
    pages.ToPage = layout.PageCount;
    pages.MaxPage = layout.PageCount;
    if (!ask(pages))
        return false;
    // Another printer may have been chosen in the dialog.
    layout = PrintLayout(target, IntervalPrintFont());
    PrintPages(target, layout, ChosenPages(layout, pages));
    return true;
}
