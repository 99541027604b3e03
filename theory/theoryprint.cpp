#include "theory/theoryprint.h"

#include <algorithm>

#include "theory/theorychart.h"

namespace {

constexpr int TextX = 30;
constexpr int HeadingY = 30;
constexpr int BottomMargin = 30;
constexpr int ChartsTop = 70;
constexpr int MinChartHeight = 200;

} // namespace

TheoryChartPlaces TheoryChartPlacesOn(const PictureMapping& page)
{
    TheoryChartPlaces p;
    p.Width = page.Width;
    p.Height = std::max(MinChartHeight, (page.Height - ChartsTop - BottomMargin) / 2);
    p.Top1 = ChartsTop;
    p.Top2 = ChartsTop + p.Height;
    return p;
}

void DrawTheoryChartPage(Canvas& c, const std::string& heading, const TheoryReport& report, const PictureMapping& page)
{
    c.TextOut(TextX, HeadingY, heading);
    const TheoryChartPlaces places = TheoryChartPlacesOn(page);
    // The charts set their own pens and brushes; the page's font stays.
    DrawDistributionChart(c, report, {0, places.Top1, places.Width, places.Height});
    DrawRunningMeanChart(c, report, {0, places.Top2, places.Width, places.Height});
}

bool PrintTheory(PrintTarget& target, const std::string& heading, const StringList& description,
                 const StringList& lines, const TheoryReport& report, const AskPrinter& ask)
{
    if (!ask())
        return false;
    const PictureMapping page = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
    Canvas& c = target.PageCanvas();
    const CanvasFont previous = c.Font;

    target.BeginDoc();
    target.BeginPicturePage(page);
    c.Font = TextPagePrintFont();
    DrawPictureHead(c, heading, description);
    const int h = c.TextHeight("H");
    // The text starts a blank line below the description, as the lines of
    // the description follow the heading.
    int y = (static_cast<int>(description.size()) + 3) * h + 40;
    for (const std::string& line : lines) {
        if (y + h > page.Height - BottomMargin) {
            target.EndPicturePage();
            target.NewPage();
            target.BeginPicturePage(page);
            c.Font = TextPagePrintFont();
            y = HeadingY;
        }
        c.TextOut(TextX, y, line);
        y += h;
    }
    target.EndPicturePage();
    target.NewPage();
    target.BeginPicturePage(page);
    c.Font = TextPagePrintFont();
    DrawTheoryChartPage(c, heading, report, page);
    c.Font = previous;
    target.EndPicturePage();
    target.EndDoc();
    return true;
}
