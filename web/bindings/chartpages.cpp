/*
 * Draws a lesson's bar chart or last trial on a canvas that is first prepared for the area, and
 * cuts a recorded printout into pages. For a printout, PrintPicture draws to a RecordedPages,
 * which notes in Starts how many operations were recorded at each page break. Pages then slices
 * the one long list at those marks, so the canvas must not be cleared in between.
 */
#include "chartpages.h"

#include "model/modeltext.h"
#include "presentation/printing.h"
#include "simulation/trial.h"

void DrawBarChartPage(Canvas& c, const Lesson& lesson, BarMarker& marker, int width, int height)
{
    PrepareDrawingPage(c, 0, 0, width, height);
    DrawBarChartOnScreen(c, GroupBarClasses(lesson.CurrentSeries()), marker, lesson.CurrentModel(),
                         lesson.CurrentSeries(), width, height);
}

void DrawTrialPage(Canvas& c, const Lesson& lesson, int width, int height)
{
    PrepareDrawingPage(c, 0, 0, width, height);
    const Model& model = lesson.CurrentModel();
    DrawTrialPicture(c, model, lesson.LastTrial(), ModelDescriptionLines(model));
}

namespace {

} // namespace

std::vector<std::vector<DisplayOp>> RecordedPages::Pages() const
{
    const std::vector<DisplayOp>& ops = m_canvas.Operations();
    std::vector<std::vector<DisplayOp>> pages;
    for (size_t i = 0; i < Starts.size(); ++i) {
        // A page ends where the next begins, and the last at the end of the list: Starts {0, 40}
        // with 100 operations gives 0 to 39 and 40 to 99.
        const size_t end = i + 1 < Starts.size() ? Starts[i + 1] : ops.size();
        pages.emplace_back(ops.begin() + static_cast<std::ptrdiff_t>(Starts[i]),
                           ops.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return pages;
}

PictureMapping DrawBarChartPrintout(DisplayListCanvas& c, const Lesson& lesson, int pageWidth, int pageHeight,
                                    int windowWidth, int windowHeight)
{
    RecordedPages sheet(c, pageWidth, pageHeight);
    const Model& model = lesson.CurrentModel();
    PrintPicture(sheet, lesson.Heading(), ModelDescriptionLines(model), GroupBarClasses(lesson.CurrentSeries()), model,
                 lesson.CurrentSeries(), windowWidth, windowHeight, [] { return true; });
    // Read only after the printing, since BeginPicturePage fills it on the way.
    return sheet.Mapping;
}
