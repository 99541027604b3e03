#include "theory/theoryprint.h"

#include "theory/theorychart.h"

namespace {

constexpr int TextX = 30;
constexpr int HeadingY = 30;
constexpr int BottomMargin = 30;
constexpr int ChartsTop = 70;

} // namespace

std::vector<TheoryChartPlace> TheoryChartPlacesOn(Canvas& c, const PictureMapping& page)
{
    std::vector<TheoryChartPlace> places;
    TheoryChartPlace at{0, ChartsTop};
    for (TheoryChart chart : TheoryChartOrder) {
        const int height = TheoryChartHeightOf(c, chart);
        // A chart taller than a whole page still gets one of its own.
        if (at.Top > ChartsTop && at.Top + height > page.Height - BottomMargin)
            at = {at.Page + 1, ChartsTop};
        places.push_back(at);
        at.Top += height;
    }
    return places;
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
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (y + h > page.Height - BottomMargin) {
            // Blank lines only space the text: past the bottom they are
            // dropped, so no sheet starts with them or holds nothing else.
            if (blank)
                continue;
            target.EndPicturePage();
            target.NewPage();
            target.BeginPicturePage(page);
            c.Font = TextPagePrintFont();
            y = HeadingY;
        }
        c.TextOut(TextX, y, line);
        y += h;
    }
    // The charts set their own pens and brushes; the page's font stays.
    const std::vector<TheoryChartPlace> places = TheoryChartPlacesOn(c, page);
    for (size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || places[i].Page != places[i - 1].Page) {
            target.EndPicturePage();
            target.NewPage();
            target.BeginPicturePage(page);
            c.Font = TextPagePrintFont();
            c.TextOut(TextX, HeadingY, heading);
        }
        const TheoryChart chart = TheoryChartOrder[i];
        DrawTheoryChart(c, report, chart, {0, places[i].Top, page.Width, TheoryChartHeightOf(c, chart)});
    }
    c.Font = previous;
    target.EndPicturePage();
    target.EndDoc();
    return true;
}
