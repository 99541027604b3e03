// The results window's picture pages as the page shows them: the page is
// prepared for the area and the chart or the trial drawn on it. The bindings
// draw the page's pictures with these, and the differential test the core's.
#pragma once

#include "lesson/lesson.h"
#include "platform/canvas.h"
#include "presentation/barchart.h"

// The bar chart of the lesson's series in a results area of width x height;
// the reading line is tested against this drawing from now on.
void DrawBarChartPage(Canvas& c, const Lesson& lesson, BarMarker& marker, int width, int height);
// The last trial's picture in the same area.
void DrawTrialPage(Canvas& c, const Lesson& lesson, int width, int height);
