/*
 * Turns a coverage run into printed sheets. The layout step draws nothing: it measures text on a
 * canvas and returns sheets that hold lines with their y positions and perhaps a box for the
 * chart. PrintCoverage lays out twice, first on a measuring canvas to propose a page range, then
 * on the printer's own page once the dialog is accepted, and draws from the second result. The
 * wording comes from the summary and miss lines of the coverage text, so what they return decides
 * whether a chart is placed at all.
 */
#include "coverage/coverageprint.h"

#include <algorithm>

#include "coverage/coveragechart.h"
#include "coverage/coveragetext.h"
#include "platform/canvas.h"

namespace {

constexpr int TextX = 30;
constexpr int TopY = 30;
constexpr int BottomMargin = 30;
constexpr int MinChartHeight = 300;
// The list of misses goes on below the picture when its title, its column
// heads and a first series fit there.
constexpr int MissLinesTogether = 3;

} // namespace

std::vector<CoveragePrintPage> LayOutCoveragePrint(Canvas& c, const PictureMapping& page,
                                                   const StringList& description, const CoverageRun& run)
{
    const CanvasFont previous = c.Font;
    c.Font = TextPagePrintFont();
    const int h = c.TextHeight("H");
    const int bottom = page.Height - BottomMargin;
    std::vector<CoveragePrintPage> pages(1);
    pages.front().Head = true;
    // The body starts below the space kept for the heading and description: with 6 description
    // lines and h = 16 that is (6 + 3) * 16 + 40 = 184.
    int y = (static_cast<int>(description.size()) + 3) * h + 40;
    auto newPage = [&] {
        pages.emplace_back();
        y = TopY;
    };
    auto put = [&](const std::string& line) {
        if (y + h > bottom)
            newPage();
        // A blank line is left out at the top of a sheet.
        if (line == " " && y == TopY && !pages.back().Head)
            return;
        pages.back().Lines.emplace_back(y, line);
        y += h;
    };

    // Lines run to the edge of the printable area, as they always have.
    const int width = page.Width - TextX;
    const auto measure = [&c](const std::string& s) { return c.TextWidth(s); };
    // The summary opens with the model line and a blank one, and both are erased together; the
    // size test keeps that erase inside the list.
    StringList summary = CoverageSummaryLines(run);
    // The description above already names the model.
    if (summary.size() >= 2 && !description.empty() && summary.front() == description.front())
        summary.erase(summary.begin(), summary.begin() + 2);
    for (const std::string& line : WrapLines(summary, width, measure))
        put(line);
    // Empty for a refused or degenerate run, which therefore gets neither chart nor list. When all
    // intervals hold p there is still one line, so the chart is placed.
    const StringList misses = CoverageMissLines(run);
    if (!misses.empty()) {
        // The picture in what is left of the page, at most as tall as the
        // window draws it.
        if (bottom - y < MinChartHeight)
            newPage();
        const int height = std::min(bottom - y, CoverageChartHeight(c, static_cast<int>(run.Series.size())));
        pages.back().Chart = ChartBox{0, y, page.Width, height};
        y += height + h;
        // Counted before wrapping. A list of one line, as when no interval misses, needs room for
        // just that line; after this test put breaks the pages by itself.
        const int together = std::min(MissLinesTogether, static_cast<int>(misses.size()));
        if (y + together * h > bottom)
            newPage();
        for (const std::string& line : WrapLines(misses, width, measure))
            put(line);
    }
    c.Font = previous;
    return pages;
}

std::string CoveragePrintNotice(const CoverageRun& run, int pages)
{
    if (pages <= 1)
        return "";
    std::string contents = "resuméet og tegningen";
    if (run.Outcome == CoverageOutcome::Drawn) {
        const long long misses = static_cast<long long>(run.Series.size()) - run.Holding;
        if (misses == 1)
            contents = "resuméet, tegningen og det interval, der ikke indeholder p";
        else if (misses > 1)
            contents = "resuméet, tegningen og de " + IntText(misses) + " intervaller, der ikke indeholder p";
    } else {
        contents = "resuméet";
    }
    return "Udskriften fylder " + IntText(pages) + " sider: " + contents
        + ". I udskriftsvinduet kan du vælge, hvilke sider der skal udskrives.";
}

bool PrintCoverage(PrintTarget& target, Canvas& measure, const std::string& heading, const StringList& description,
                   const CoverageRun& run, const AskPrintPages& ask)
{
    const int proposed = static_cast<int>(
        LayOutCoveragePrint(measure, IsotropicPictureMapping(target.PageWidth(), target.PageHeight()), description, run)
            .size());
    PrintDialogPages chosen;
    chosen.FromPage = 1;
    chosen.ToPage = proposed;
    chosen.MaxPage = proposed;
    if (!ask(chosen))
        return false;

    // Laid out again for the paper chosen in the dialog.
    const PictureMapping page = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
    // The document and its first picture page are begun before the second layout, so the text is
    // measured on the canvas it will be drawn on.
    Canvas& c = target.PageCanvas();
    const CanvasFont previous = c.Font;
    target.BeginDoc();
    target.BeginPicturePage(page);
    const std::vector<CoveragePrintPage> sheets = LayOutCoveragePrint(c, page, description, run);
    int from = 1;
    int to = static_cast<int>(sheets.size());
    // The range is cut to the sheets this layout gave, which may differ in number from the
    // proposal: pages 2 to 3 chosen, but 2 sheets now, prints 2 to 2.
    if (!chosen.WholeDocument) {
        from = std::max(from, chosen.FromPage);
        to = std::min(to, chosen.ToPage);
    }
    for (int i = from; i <= to; ++i) {
        // The first sheet uses the page already begun above; later ones must close the page before
        // them first.
        if (i > from) {
            target.EndPicturePage();
            target.NewPage();
            target.BeginPicturePage(page);
        }
        const CoveragePrintPage& sheet = sheets[static_cast<size_t>(i - 1)];
        c.Font = TextPagePrintFont();
        if (sheet.Head)
            DrawPictureHead(c, heading, description);
        for (const auto& [y, text] : sheet.Lines)
            c.TextOut(TextX, y, text);
        if (sheet.Chart)
            DrawCoverageChart(c, run, *sheet.Chart);
    }
    c.Font = previous;
    target.EndPicturePage();
    target.EndDoc();
    return true;
}
