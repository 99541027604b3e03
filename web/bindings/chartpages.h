// The results window's picture pages as the page shows them: the page is
// prepared for the area and the chart or the trial drawn on it. The bindings
// draw the page's pictures with these, and the differential test the core's.
#pragma once

#include "lesson/lesson.h"
#include "platform/canvas.h"
#include "presentation/barchart.h"
#include "presentation/printing.h"

// The bar chart of the lesson's series in a results area of width x height;
// the reading line is tested against this drawing from now on.
void DrawBarChartPage(Canvas& c, const Lesson& lesson, BarMarker& marker, int width, int height);
// The last trial's picture in the same area.
void DrawTrialPage(Canvas& c, const Lesson& lesson, int width, int height);

// The bar chart's picture printout, as the desktop prints it on a page of
// pageWidth x pageHeight device pixels for a results window of windowWidth x
// windowHeight: drawn on `c` in the mapping's units, with text FontHeight
// units high. Returns the mapping the page scales the drawing by.
PictureMapping DrawBarChartPrintout(Canvas& c, const Lesson& lesson, int pageWidth, int pageHeight, int windowWidth,
                                    int windowHeight);
