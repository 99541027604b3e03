#include "statistics/statprint.h"

#include "platform/canvas.h"
#include "shell/numtext.h"
#include "statistics/statchart.h"

namespace {

constexpr int TextX = 30;
constexpr int CountY = 240;
constexpr int LinesTop = 240; // line i at (i + 2) h + 240
constexpr int ChartTop = 400; // the axis at (lines + 2) h + 400

bool MarkerShownLeftOfRightLimit()
{
    return ChartShown && StatPlotLeft <= StatMarkerX && StatMarkerX < StatPlotRight;
}

} // namespace

void DrawStatPicturePage(const std::string& heading, const StringList& description)
{
    if (StatCanvas == nullptr)
        return;
    Canvas& c = *StatCanvas;
    DrawPictureHead(c, heading, description);
    c.TextOut(TextX, CountY, " Antal eksperimenter udført: " + IntText(RunsDone));
    const int h = c.TextHeight("H");
    const int lines = static_cast<int>(StatLines.size());
    for (int i = 0; i < lines; ++i)
        c.TextOut(TextX, (i + 2) * h + LinesTop, StatLines[static_cast<size_t>(i)]);

    // The last scale failed: the window shows no chart, and a chart drawn
    // with an older scale would show values of another series.
    if (StatInputError)
        return;

    const int savedAxisY = StatAxisY;
    const int savedMarkerX = StatMarkerX;
    const int savedMarkerTop = StatMarkerTop;
    const int savedMarkerBottom = StatMarkerBottom;
    StatAxisY = (lines + 2) * h + ChartTop;
    DrawStatChart();
    StatAxisY = savedAxisY;
    StatMarkerX = savedMarkerX;
    // The marker is drawn between the paper's limits that the chart has just
    // set; the window's own follow afterwards.
    if (MarkerShownLeftOfRightLimit())
        ToggleStatMarker();
    StatMarkerTop = savedMarkerTop;
    StatMarkerBottom = savedMarkerBottom;
}

bool PrintStatPicture(
    PrintTarget& target, const std::string& heading, const StringList& description, const AskPrinter& ask)
{
    // The window's drawing goes on in its bitmap after the printout.
    StatCanvas = StatBitmapCanvas;
    ScopedCanvas printer(StatCanvas, &target.PageCanvas());
    return PrintPictureDocument(target, ask, [&] { DrawStatPicturePage(heading, description); });
}
