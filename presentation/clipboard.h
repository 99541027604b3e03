// Copies of the results window to the clipboard: texts as rich and plain
// text, one paragraph per line, and the bar chart as the picture bitmap.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"
#include "simulation/series.h"

// The system clipboard as the copy commands see it.
class ClipboardTarget {
public:
    virtual ~ClipboardTarget() = default;
    // Both forms of these lines: ClipboardHtml and ClipboardPlainText.
    virtual void PutText(const StringList& lines) = 0;
    // The results window's picture bitmap, as it stands.
    virtual void PutPictureBitmap() = 0;
};

// The text of a copy: " ", the " Zorvel-Model:" line for the menu copies,
// the model description, " ", " ", OutputLines unchanged, " ".
StringList ClipboardTextLines(const StringList& description, bool withModelLabel);

// "Kopier til Klippebordet": the picture when a chart is shown, else the
// text of OutputLines as it stands. Nothing is rebuilt.
void CopyCurrentView(const StringList& description, ClipboardTarget& clipboard);

// The view RestoreView rebuilds after a menu copy.
enum class RestoredView { BarChart, ResultsList, Overview };
RestoredView ViewToRestore();
// Rebuilds the view that the flags name.
void RestoreView(SeriesViews& views);

// The three "&Rediger" items: rebuild the wanted view, copy it, then
// rebuild the view that was current before.
void CopyOverview(SeriesViews& views, const StringList& description, ClipboardTarget& clipboard);
void CopyResultsList(SeriesViews& views, const StringList& description, ClipboardTarget& clipboard);
// The bar chart of the current series, drawn into the bitmap with the chart
// flags set for the time of the drawing only.
void CopyBarChart(SeriesViews& views, ClipboardTarget& clipboard);

// A window's text as its text copy gives it: " ", then the heading and " "
// when the heading is filled, then the lines.
StringList CopyLinesUnderHeading(const std::string& heading, const StringList& lines);

// The rich-text form: one paragraph per line in "Courier New" 13 px, black
// and not bold, every blank kept, the text escaped.
std::string ClipboardHtml(const StringList& lines);
// The plain form: the lines joined by "\n".
std::string ClipboardPlainText(const StringList& lines);
