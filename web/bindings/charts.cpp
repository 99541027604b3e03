// The bar chart, the trial picture and the reading line, drawn on the page's
// recording canvas.
#include "chartpages.h"
#include "presentation/barchart.h"
#include "weblesson.h"

val WebLesson::DrawChart(DisplayListCanvas& canvas, int width, int height)
{
    // The drawing comes first, because it is given the marker by reference; the plot read below
    // belongs to this drawing and to this width and height.
    DrawBarChartPage(canvas, m_lesson, m_marker, width, height);
    val out = val::object();
    out.set("left", m_marker.Plot.Left);
    out.set("right", m_marker.Plot.Right);
    out.set("top", m_marker.Plot.Top);
    out.set("axis", m_marker.Plot.Axis);
    out.set("scale", m_marker.Plot.Scale);
    return out;
}

void WebLesson::DrawTrial(DisplayListCanvas& canvas, int width, int height) const
{
    DrawTrialPage(canvas, m_lesson, width, height);
}

void WebLesson::MoveMarker(DisplayListCanvas& canvas, int key, bool chartShown)
{
    // This is the same marker that DrawChart handed to the chart, so a key is judged against the
    // chart drawn last.
    MoveBarMarker(canvas, m_marker, key, chartShown);
}

void WebLesson::MarkerMouseUp(DisplayListCanvas& canvas, bool leftButton, int y, bool chartShown)
{
    BarMarkerMouseUp(canvas, m_marker, leftButton, y, chartShown);
}

void WebLesson::ToggleMarker(DisplayListCanvas& canvas) { ToggleBarMarker(canvas, m_marker); }

int WebLesson::MarkerY() const { return m_marker.Y; }

val WebLesson::PrintChartPicture(DisplayListCanvas& canvas, int pageWidth, int pageHeight, int windowWidth,
                                 int windowHeight) const
{
    // The printout is not given the marker, so printing leaves the reading line on the screen
    // where it was.
    const PictureMapping mapping
        = DrawBarChartPrintout(canvas, m_lesson, pageWidth, pageHeight, windowWidth, windowHeight);
    val out = val::object();
    out.set("scale", mapping.Scale);
    out.set("width", mapping.Width);
    out.set("height", mapping.Height);
    out.set("fontHeight", mapping.FontHeight);
    return out;
}

val WebLesson::MarkerAfterKey(int key) const { return val(MarkerYAfterKey(m_marker, key)); }

val WebLesson::MarkerAfterClick(bool leftButton, int y) const
{
    const std::optional<int> placed = MarkerYAfterClick(m_marker, leftButton, y);
    // The test is on whether there is a value, not on the value itself: a y of 0 reaches the page
    // as 0, and null means that the click placed nothing.
    return placed ? val(*placed) : val::null();
}
