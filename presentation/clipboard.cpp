#include "presentation/clipboard.h"

#include "shell/Zorvel_erkl.h"

namespace {

const char* const ModelLabel = " Zorvel-Model:";

// The hidden text carrier's font: fixed pitch so the columns survive.
const char* const ParagraphStart =
    "<p style=\"margin:0;white-space:pre;font-family:'Courier New',monospace;font-size:13px;"
    "font-weight:normal;color:#000000\">";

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

void CopyText(const StringList& description, bool withModelLabel, ClipboardTarget& clipboard)
{
    clipboard.PutText(ClipboardTextLines(description, withModelLabel));
}

} // namespace

StringList ClipboardTextLines(const StringList& description, bool withModelLabel)
{
    StringList lines{" "};
    if (withModelLabel)
        lines.push_back(ModelLabel);
    lines.insert(lines.end(), description.begin(), description.end());
    lines.push_back(" ");
    lines.push_back(" ");
    // As built, without the text page's leading blank.
    lines.insert(lines.end(), OutputLines.begin(), OutputLines.end());
    lines.push_back(" ");
    return lines;
}

void CopyCurrentView(const StringList& description, ClipboardTarget& clipboard)
{
    if (ChartShown)
        clipboard.PutPictureBitmap();
    else
        CopyText(description, false, clipboard);
}

RestoredView ViewToRestore()
{
    if (ChartShown)
        return RestoredView::BarChart;
    return ResultsShown ? RestoredView::ResultsList : RestoredView::Overview;
}

void RestoreView(SeriesViews& views)
{
    switch (ViewToRestore()) {
    case RestoredView::BarChart:
        views.BuildBarChart();
        break;
    case RestoredView::ResultsList:
        views.BuildResultsList();
        break;
    case RestoredView::Overview:
        views.BuildOverview();
        break;
    }
}

void CopyOverview(SeriesViews& views, const StringList& description, ClipboardTarget& clipboard)
{
    views.BuildOverview();
    CopyText(description, true, clipboard);
    RestoreView(views);
}

void CopyResultsList(SeriesViews& views, const StringList& description, ClipboardTarget& clipboard)
{
    views.BuildResultsList();
    CopyText(description, true, clipboard);
    RestoreView(views);
}

void CopyBarChart(SeriesViews& views, ClipboardTarget& clipboard)
{
    const bool chartShown = ChartShown;
    const bool trialShown = TrialShown;
    // With the chart flag set, the refresh inside the build draws the chart
    // into the bitmap rather than a text page or a trial picture.
    ChartShown = true;
    TrialShown = false;
    views.BuildBarChart();
    ChartShown = chartShown;
    TrialShown = trialShown;
    clipboard.PutPictureBitmap();
    RestoreView(views);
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
