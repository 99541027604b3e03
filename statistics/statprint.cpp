#include "statistics/statprint.h"

#include "platform/canvas.h"

namespace {

constexpr int TextX = 30;
constexpr int CountY = 240;
constexpr int LinesTop = 240; // line i at (i + 2) h + 240
constexpr int ChartTop = 400; // the axis at (lines + 2) h + 400

} // namespace

void DrawStatPicturePage(Canvas& c, const std::string& heading, const StringList& description, const Series& series,
    const StringList& lines, const StatChartLayout& window)
{
    DrawPictureHead(c, heading, description);
    c.TextOut(TextX, CountY, " Antal eksperimenter udført: " + IntText(series.Size()) + OwnResultsMark(series));
    const int h = c.TextHeight("H");
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i)
        c.TextOut(TextX, (i + 2) * h + LinesTop, lines[static_cast<size_t>(i)]);

    // The window shows no chart, and a chart drawn with an older scale would
    // show values of another series.
    if (window.NoChart)
        return;

    StatChartLayout paper = window;
    paper.AxisY = (count + 2) * h + ChartTop;
    DrawStatChart(c, paper);
    // The marker between the paper's limits that the chart has just set.
    if (MarkerShownLeftOfRightLimit(paper))
        ToggleStatMarker(c, paper);
}

bool PrintStatPicture(PrintTarget& target, const std::string& heading, const StringList& description,
    const Series& series, const StringList& lines, const StatChartLayout& window, const AskPrinter& ask)
{
    return PrintPictureDocument(target, ask, [&] {
        DrawStatPicturePage(target.PageCanvas(), heading, description, series, lines, window);
    });
}
