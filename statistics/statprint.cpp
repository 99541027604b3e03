#include "statistics/statprint.h"

#include "platform/canvas.h"

namespace {

constexpr int TextX = 30;
constexpr int CountY = 240;
constexpr int LinesTop = 240; // line i at (i + 2) h + 240
constexpr int ChartTop = 400; // the axis at (lines + 2) h + 400

} // namespace

void DrawStatPicturePage(Canvas& c, const std::string& heading, const StringList& description, const Series& series,
    const StringList& lines, const StatChartLayout& window, int pageWidth)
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

    // A wide window's chart would run off the paper: it is narrowed to the
    // page, with the same margin on the right as the text has on the left.
    StatChartLayout paper = FitStatChartToPage(c, window, pageWidth, TextX);
    paper.AxisY = (count + 2) * h + ChartTop;
    DrawStatChart(c, paper);
    // The window's marker, where it shows the same value on the paper.
    if (MarkerShownLeftOfRightLimit(window))
        ToggleStatMarker(c, paper);
}

bool PrintStatPicture(PrintTarget& target, const std::string& heading, const StringList& description,
    const Series& series, const StringList& lines, const StatChartLayout& window, const AskPrinter& ask)
{
    return PrintPictureDocument(target, ask, [&] {
        const PictureMapping page = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
        DrawStatPicturePage(target.PageCanvas(), heading, description, series, lines, window, page.Width);
    });
}
