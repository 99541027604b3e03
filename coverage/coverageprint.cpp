#include "coverage/coverageprint.h"

#include <algorithm>

#include "coverage/coveragechart.h"
#include "coverage/coveragetext.h"

namespace {

constexpr int TextX = 30;
constexpr int TopY = 30;
constexpr int BottomMargin = 30;
constexpr int MinChartHeight = 300;

} // namespace

bool PrintCoverage(PrintTarget& target, const std::string& heading, const StringList& description,
                   const CoverageRun& run, const AskPrinter& ask)
{
    if (!ask())
        return false;
    const PictureMapping page = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
    Canvas& c = target.PageCanvas();
    const CanvasFont previous = c.Font;
    auto newPage = [&] {
        target.EndPicturePage();
        target.NewPage();
        target.BeginPicturePage(page);
        c.Font = TextPagePrintFont();
    };

    target.BeginDoc();
    target.BeginPicturePage(page);
    c.Font = TextPagePrintFont();
    DrawPictureHead(c, heading, description);
    const int h = c.TextHeight("H");
    int y = (static_cast<int>(description.size()) + 3) * h + 40;
    for (const std::string& line : CoverageSummaryLines(run)) {
        if (y + h > page.Height - BottomMargin) {
            newPage();
            y = TopY;
        }
        c.TextOut(TextX, y, line);
        y += h;
    }

    const StringList all = CoverageLines(run);
    const size_t summary = CoverageSummaryLines(run).size();
    if (all.size() > summary) {
        // The picture in what is left of the page, at most as tall as the
        // window draws it.
        if (page.Height - BottomMargin - y < MinChartHeight) {
            newPage();
            y = TopY;
        }
        const int height = std::min(page.Height - BottomMargin - y,
                                    CoverageChartHeight(c, static_cast<int>(run.Series.size())));
        DrawCoverageChart(c, run, {0, y, page.Width, height});
        c.Font = TextPagePrintFont();
        // The table of the series on the pages after it.
        newPage();
        y = TopY;
        for (size_t i = summary; i < all.size(); ++i) {
            if (y + h > page.Height - BottomMargin) {
                newPage();
                y = TopY;
            }
            c.TextOut(TextX, y, all[i]);
            y += h;
        }
    }
    c.Font = previous;
    target.EndPicturePage();
    target.EndDoc();
    return true;
}
