// What the interval dialog does with its two numbers, apart from showing
// things: reading n and x as they are typed, the checks of OK, and the lines
// that are printed and copied. A check that must tell the user something
// returns the message; the dialog shows it.
#pragma once

#include <string>

#include "interval/interval.h"
#include "platform/canvas.h"
#include "presentation/printing.h"
#include "shell/numtext.h"

// What the dialog keeps from one opening to the next: n and x as last read
// from the fields, and the texts of the last interval computed (empty before
// the first).
struct IntervalEntry {
    int Trials = 0; // n
    int Hits = 0;   // x
    std::string LowerText;
    std::string UpperText;
};

// A message box to show; nothing to show when Text is empty.
struct IntervalMessage {
    std::string Text;
    std::string Caption;
    // The field's text was no whole number: it is to show the stored number
    // again, so that OK computes with the numbers on screen.
    bool ShowStoredNumber = false;
};

// A pasted text that is not a whole number in the 32-bit range.
extern const char* const MsgNotWholeNumber; // " Ikke et helt tal. "

// The text of the n field changed: a filled text becomes entry.Trials (a
// text that is no number leaves it and says so); then an n above 10000 is
// reported. An empty text keeps the stored n.
IntervalMessage TrialsTextChanged(IntervalEntry& entry, const std::string& text);
// The same for x, which is reported when it exceeds the stored n.
IntervalMessage HitsTextChanged(IntervalEntry& entry, const std::string& text);

enum class IntervalField { None, Trials, Hits };

// What OK leads to: a message with the field to focus (and whether the n
// field is emptied first), or a computed interval for the output field.
struct IntervalOkResult {
    IntervalMessage Message;
    IntervalField Focus = IntervalField::None;
    bool ClearTrials = false;
    bool Computed = false;
};

// OK: n below 1, then x above n, then an n a table cannot hold (only when
// 0 < x < n) are refused in that order; otherwise the interval is computed
// into the entry's texts. Whatever is not computed leaves the last texts.
IntervalOkResult IntervalOk(IntervalEntry& entry);

// The output field: " " + lower + " .. " + upper of the last computation.
std::string IntervalOutputText(const IntervalEntry& entry);

// The interval with its inputs as printed: the heading (when filled) and
// " ", then the title, n, x and the interval, each followed by " ".
StringList IntervalTextLines(const IntervalEntry& entry, const std::string& heading);
// The same as copied: one " " line first.
StringList IntervalCopyLines(const IntervalEntry& entry, const std::string& heading);

// The clipboard carrier's font, which the interval printout uses: "Courier
// New", 13 pixels on a 96-dpi screen, kept as whole points.
CanvasFont IntervalPrintFont();

// Prints the interval text: the dialog proposes every page; the chosen pages
// are printed, laid out again for the printer chosen in it. False when the
// dialog was cancelled.
bool PrintInterval(PrintTarget& target, const IntervalEntry& entry, const std::string& heading,
                   const AskPrintPages& ask);
