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

namespace {

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// The lines of a block that need room: its blank lines at the end only
// space it from the next.
int InkedLines(const StringList& block)
{
    int n = static_cast<int>(block.size());
    while (n > 0 && Blank(block[static_cast<size_t>(n - 1)]))
        --n;
    return n;
}

} // namespace

bool PrintTheory(PrintTarget& target, const std::string& heading, const StringList& description,
                 const std::vector<StringList>& blocks, const TheoryReport& report, const AskPrinter& ask)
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
    const int bottom = page.Height - BottomMargin;
    auto newPage = [&] {
        target.EndPicturePage();
        target.NewPage();
        target.BeginPicturePage(page);
        c.Font = TextPagePrintFont();
    };
    // The text starts a blank line below the description, as the lines of
    // the description follow the heading.
    int y = (static_cast<int>(description.size()) + 3) * h + 40;
    bool textOnPage = false;
    // The description already names the model.
    const bool modelInHead = !blocks.empty() && !blocks.front().empty() && !description.empty() &&
                             blocks.front().front() == description.front();
    for (size_t b = modelInHead ? 1 : 0; b < blocks.size(); ++b) {
        const StringList& block = blocks[b];
        // A block that would run over the foot goes on the next sheet,
        // whole, when it fits there and this sheet already holds text.
        const int room = InkedLines(block) * h;
        if (textOnPage && y + room > bottom && HeadingY + room <= bottom) {
            newPage();
            y = HeadingY;
            textOnPage = false;
        }
        for (const std::string& line : block) {
            const bool blank = Blank(line);
            if (y + h > bottom) {
                // Blank lines only space the text: past the bottom they are
                // dropped, so no sheet starts with them or holds nothing else.
                if (blank)
                    continue;
                newPage();
                y = HeadingY;
                textOnPage = false;
            }
            // A sheet that begins a block starts with its first text.
            if (blank && y == HeadingY && !textOnPage)
                continue;
            c.TextOut(TextX, y, line);
            textOnPage = textOnPage || !blank;
            y += h;
        }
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
