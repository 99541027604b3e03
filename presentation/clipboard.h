// Copies of the results window to the clipboard: texts as rich and plain
// text, one paragraph per line, and the bar chart as the picture bitmap.
#pragma once

#include <string>

#include "presentation/resultsview.h"
#include "shell/numtext.h"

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
// the model description, " ", " ", the page lines unchanged, " ".
StringList ClipboardTextLines(const StringList& description, const StringList& pageLines, bool withModelLabel);

// "Kopier til Klippebordet": the picture when a chart is shown, else the
// text of the page lines as they stand. Nothing is rebuilt.
void CopyCurrentView(const ResultsView& view, const StringList& description, const StringList& pageLines,
                     ClipboardTarget& clipboard);

// The view RestoreView rebuilds after a menu copy.
enum class RestoredView { BarChart, ResultsList, Overview };
RestoredView ViewToRestore(const ResultsView& view);

// The results window as the menu copies drive it. Each build makes its view
// from the lesson's series, as the window's view state says, and shows it:
// a text view replaces the page lines, the chart is drawn into the picture
// bitmap while the chart flag is set.
class ResultsPages {
public:
    virtual ~ResultsPages() = default;
    virtual void BuildResultsList() = 0;
    virtual void BuildOverview() = 0;
    virtual void BuildBarChart() = 0;
    virtual ResultsView& View() = 0;
    virtual const StringList& PageLines() const = 0;
};

// Rebuilds the view that the window's flags name.
void RestoreView(ResultsPages& window);

// The three "&Rediger" items: rebuild the wanted view, copy it, then
// rebuild the view that the flags name.
void CopyOverview(ResultsPages& window, const StringList& description, ClipboardTarget& clipboard);
void CopyResultsList(ResultsPages& window, const StringList& description, ClipboardTarget& clipboard);
// The bar chart of the current series, drawn into the bitmap with the chart
// flags set for the time of the drawing only.
void CopyBarChart(ResultsPages& window, ClipboardTarget& clipboard);

// A window's text as its text copy gives it: " ", then the heading and " "
// when the heading is filled, then the lines.
StringList CopyLinesUnderHeading(const std::string& heading, const StringList& lines);

// The rich-text form: one paragraph per line in "Courier New" 13 px, black
// and not bold, every blank kept, the text escaped.
std::string ClipboardHtml(const StringList& lines);
// The plain form: the lines joined by "\n".
std::string ClipboardPlainText(const StringList& lines);
