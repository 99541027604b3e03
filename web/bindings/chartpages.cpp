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

// A sheet of the page's print: the drawing lands on the recording canvas,
// and the picture page's mapping is kept for the page to scale by.
class RecordedSheet : public PrintTarget {
public:
    RecordedSheet(Canvas& canvas, int width, int height)
        : m_canvas(canvas)
        , m_width(width)
        , m_height(height)
    {
    }
    Canvas& PageCanvas() override { return m_canvas; }
    int PageWidth() override { return m_width; }
    int PageHeight() override { return m_height; }
    int PixelsPerInch() override { return 96; }
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    void BeginPicturePage(const PictureMapping& mapping) override { Mapping = mapping; }
    void EndPicturePage() override {}

    PictureMapping Mapping;

private:
    Canvas& m_canvas;
    int m_width;
    int m_height;
};

} // namespace

PictureMapping DrawBarChartPrintout(Canvas& c, const Lesson& lesson, int pageWidth, int pageHeight, int windowWidth,
                                    int windowHeight)
{
    RecordedSheet sheet(c, pageWidth, pageHeight);
    const Model& model = lesson.CurrentModel();
    PrintPicture(sheet, lesson.Heading(), ModelDescriptionLines(model), GroupBarClasses(lesson.CurrentSeries()), model,
                 lesson.CurrentSeries(), windowWidth, windowHeight, [] { return true; });
    return sheet.Mapping;
}
