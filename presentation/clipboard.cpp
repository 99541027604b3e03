/*
 * Turns the results window's contents into clipboard copies, either as a list of text lines or as
 * the picture bitmap. CopyCurrentView takes what is already there, while the other window copies
 * build the wanted view first, hand it over and then let RestoreView build the view the flags
 * name. The window's page lines and bitmap are therefore shared working space, to be read between
 * build and restore. The HTML and plain forms are made from the same line list.
 */
#include "presentation/clipboard.h"

namespace {

const char* const ModelLabel = " Zorvel-Model:";

// The hidden text carrier's font: fixed pitch so the columns survive.
const char* const ParagraphStart =
    "<p style=\"margin:0;white-space:pre;font-family:'Courier New',monospace;font-size:13px;"
    "font-weight:normal;color:#000000\">";

// Works byte by byte; bytes of a multi-byte UTF-8 character match none of the cases and pass
// through unchanged. "a < b" becomes "a&nbsp;&lt;&nbsp;b".
void AppendEscaped(std::string& out, const std::string& line)
{
    for (char c : line) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case ' ':
            // Rich-text readers collapse runs of ordinary blanks; the columns
            // and the one-blank lines need every one of them.
            out += "&nbsp;";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

StringList ClipboardTextLines(const StringList& description, const StringList& pageLines, bool withModelLabel)
{
    // Two description lines and three page lines with the label give 1 + 1 + 2 + 2 + 3 + 1 = 10
    // lines.
    StringList lines{" "};
    if (withModelLabel)
        lines.push_back(ModelLabel);
    lines.insert(lines.end(), description.begin(), description.end());
    lines.push_back(" ");
    lines.push_back(" ");
    // As built, without the text page's leading blank.
    lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    lines.push_back(" ");
    return lines;
}

void CopyCurrentView(const ResultsView& view, const StringList& description, const StringList& pageLines,
                     ClipboardTarget& clipboard)
{
    if (view.ChartShown)
        clipboard.PutPictureBitmap();
    else
        clipboard.PutText(ClipboardTextLines(description, pageLines, false));
}

RestoredView ViewToRestore(const ResultsView& view)
{
    // The chart flag wins when both flags are set; with neither set the overview is the fallback.
    if (view.ChartShown)
        return RestoredView::BarChart;
    return view.ResultsShown ? RestoredView::ResultsList : RestoredView::Overview;
}

void RestoreView(ResultsPages& window)
{
    switch (ViewToRestore(window.View())) {
    case RestoredView::BarChart:
        window.BuildBarChart();
        break;
    case RestoredView::ResultsList:
        window.BuildResultsList();
        break;
    case RestoredView::Overview:
        window.BuildOverview();
        break;
    }
}

void CopyOverview(ResultsPages& window, const StringList& description, ClipboardTarget& clipboard)
{
    window.BuildOverview();
    // Must come between the two builds, since a restored text view replaces the page lines.
    clipboard.PutText(ClipboardTextLines(description, window.PageLines(), true));
    RestoreView(window);
}

void CopyResultsList(ResultsPages& window, const StringList& description, ClipboardTarget& clipboard)
{
    window.BuildResultsList();
    clipboard.PutText(ClipboardTextLines(description, window.PageLines(), true));
    RestoreView(window);
}

void CopyBarChart(ResultsPages& window, ClipboardTarget& clipboard)
{
    // A reference, so the writes below change the window's own flags and must be undone.
    ResultsView& view = window.View();
    const bool chartShown = view.ChartShown;
    const bool trialShown = view.TrialShown;
    // With the chart flag set, the refresh inside the build draws the chart
    // into the bitmap rather than a text page or a trial picture.
    view.ChartShown = true;
    view.TrialShown = false;
    window.BuildBarChart();
    // The flags go back before RestoreView, which would otherwise pick the chart whatever was
    // shown.
    view.ChartShown = chartShown;
    view.TrialShown = trialShown;
    // Copied before the restore, which may draw into the same bitmap.
    clipboard.PutPictureBitmap();
    RestoreView(window);
}

std::string ClipboardHtml(const StringList& lines)
{
    std::string out = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const std::string& line : lines) {
        out += ParagraphStart;
        AppendEscaped(out, line);
        out += "</p>\n";
    }
    out += "</body></html>\n";
    return out;
}

std::string ClipboardPlainText(const StringList& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before each line but the first, so "a", "b" gives "a\nb" with no
        // trailing break, and an empty list gives an empty string.
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

StringList CopyLinesUnderHeading(const std::string& heading, const StringList& lines)
{
    StringList copy{" "};
    if (IsFilled(heading)) {
        copy.push_back(heading);
        copy.push_back(" ");
    }
    copy.insert(copy.end(), lines.begin(), lines.end());
    return copy;
}
