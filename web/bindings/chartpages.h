// The results window's picture pages as the page shows them: the page is
// prepared for the area and the chart or the trial drawn on it. The bindings
// draw the page's pictures with these, and the differential test the core's.
#pragma once

#include <cstddef>
#include <vector>

#include "displaylistcanvas.h"
#include "lesson/lesson.h"
#include "platform/canvas.h"
#include "presentation/barchart.h"
#include "presentation/printing.h"

// A printout recorded as it comes on pages of width x height device pixels:
// every page lands on the one recording canvas; where each page begins (an
// index into its operations) and the picture pages' mapping are kept.
class RecordedPages : public PrintTarget {
public:
    RecordedPages(DisplayListCanvas& canvas, int width, int height)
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
    void NewPage() override { Starts.push_back(m_canvas.Operations().size()); }
    void EndDoc() override {}
    void BeginPicturePage(const PictureMapping& mapping) override { Mapping = mapping; }
    void EndPicturePage() override {}

    // Each page's operations, in order.
    std::vector<std::vector<DisplayOp>> Pages() const;

    PictureMapping Mapping;
    std::vector<size_t> Starts{0};

private:
    DisplayListCanvas& m_canvas;
    int m_width;
    int m_height;
};

// The bar chart of the lesson's series in a results area of width x height;
// the reading line is tested against this drawing from now on.
void DrawBarChartPage(Canvas& c, const Lesson& lesson, BarMarker& marker, int width, int height);
// The last trial's picture in the same area.
void DrawTrialPage(Canvas& c, const Lesson& lesson, int width, int height);

// The bar chart's picture printout, as the desktop prints it on a page of
// pageWidth x pageHeight device pixels for a results window of windowWidth x
// windowHeight: drawn on `c` in the mapping's units, with text FontHeight
// units high. Returns the mapping the page scales the drawing by.
PictureMapping DrawBarChartPrintout(DisplayListCanvas& c, const Lesson& lesson, int pageWidth, int pageHeight, int windowWidth,
                                    int windowHeight);
