/*
 * Takes the number of trials n and of occurrences x from the dialog's texts, checks them, has the
 * interval computed and formats it for the output field, for copying and for print. The text
 * handlers store a whole number even when they complain about it, so IntervalOk has to check the
 * pair again before it computes. The output functions only read the entry: they show the texts of
 * the last computation beside whatever n and x the entry holds by then.
 */
#include "interval/intervaltext.h"

#include <cstdint>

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
    // Read into a local first, so that a text that is refused cannot disturb the stored number.
    int32_t value = 0;
    if (!ReadWholeNumber(text, value)) {
        message = {MsgNotWholeNumber, PlainCaption, true};
        return false;
    }
    stored = value;
    return true;
}

} // namespace

IntervalMessage TrialsTextChanged(IntervalEntry& entry, const std::string& text)
{
    IntervalMessage message;
    // An empty text also counts as read, so the stored n is then tested against the limit again.
    if (ReadField(text, entry.Trials, message) && entry.Trials > MaxIntervalTrials)
        message = {MsgTooLarge, TrialsCaption};
    return message;
}

IntervalMessage HitsTextChanged(IntervalEntry& entry, const std::string& text)
{
    IntervalMessage message;
    // x is compared with n as it stands at this moment. With n = 20, an x of 25 is stored and
    // reported; if n is lowered afterwards, x is not looked at again until IntervalOk.
    if (ReadField(text, entry.Hits, message) && entry.Hits > entry.Trials)
        message = {MsgTooLarge, HitsCaption};
    return message;
}

IntervalOkResult IntervalOk(IntervalEntry& entry)
{
    IntervalOkResult r;
    const int n = entry.Trials;
    const int x = entry.Hits;
    // The order decides which message appears: n = 0 with x = 3 fails this test and the next, and
    // the user is sent to the n field.
    if (n < 1) {
        r.Message = {MsgOutOfRange, TrialsCaption};
        r.Focus = IntervalField::Trials;
        r.ClearTrials = true;
    } else if (n < x) {
        r.Message = {MsgMoreOccurrences, PlainCaption};
        r.Focus = IntervalField::Hits;
    } else if (n > MaxIntervalTrials && x > 0 && x < n) {
        // A table holds n up to 10000; the closed forms for x = 0 and
        // x = n need none.
        r.Message = {MsgTooLarge, TrialsCaption};
        r.Focus = IntervalField::Trials;
    } else {
        const IntervalResult interval = ComputeInterval(n, x);
        // The computation can decline without a message of its own: then Message stays empty,
        // Computed is false and the entry keeps its earlier texts.
        if (interval.Computed) {
            entry.LowerText = interval.LowerText;
            entry.UpperText = interval.UpperText;
        }
        r.Computed = interval.Computed;
    }
    return r;
}

std::string IntervalOutputText(const IntervalEntry& entry)
{
    return " " + entry.LowerText + " .. " + entry.UpperText;
}

StringList IntervalTextLines(const IntervalEntry& entry, const std::string& heading)
{
    StringList lines;
    if (IsFilled(heading))
        lines.insert(lines.end(), {heading, " "});
    lines.insert(lines.end(), {" Usikkerhedsinterval:", " "});
    lines.insert(lines.end(), {" Antal eksperimenter : " + IntText(entry.Trials), " "});
    lines.insert(lines.end(), {" Antal forekomster :  " + IntText(entry.Hits), " "});
    lines.insert(lines.end(),
                 {" 95 %-interval for ukendt p:  " + entry.LowerText + " .. " + entry.UpperText, " "});
    return lines;
}

StringList IntervalCopyLines(const IntervalEntry& entry, const std::string& heading)
{
    StringList lines{" "};
    const StringList text = IntervalTextLines(entry, heading);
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

bool PrintInterval(PrintTarget& target, const IntervalEntry& entry, const std::string& heading,
                   const AskPrintPages& ask)
{
    const StringList lines = IntervalTextLines(entry, heading);
    // This first layout supplies the page count that the dialog starts from; the one made after
    // the dialog is the one printed.
    TextPrintLayout layout = PrintLayout(target, lines, IntervalPrintFont());
    PrintDialogPages pages;
    pages.FromPage = 1;
    pages.ToPage = layout.PageCount;
    pages.MaxPage = layout.PageCount;
    if (!ask(pages))
        return false;
    // Another printer may have been chosen in the dialog.
    layout = PrintLayout(target, lines, IntervalPrintFont());
    PrintPages(target, layout, lines, ChosenPages(layout, pages));
    return true;
}
