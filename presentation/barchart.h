// The bar chart of a series and its reading line (the marker).
#pragma once

#include <optional>
#include <vector>

#include "model/model.h"
#include "simulation/series.h"

class Canvas;

// The width of equal classes from lowest to highest: at most 14 classes, or
// 10 when the highest value is above 10000 (its labels are wider).
int ClassWidthFor(int lowest, int highest);

// One bar: the values Low .. Low + width - 1 and how many experiments gave one.
struct BarClass {
    int Low = 0;
    int Count = 0;
};

// The bars of a series. No series: no bars, width 1, and the chart shows
// its axes only.
struct BarChartLayout {
    std::vector<BarClass> Classes;
    int ClassWidth = 1;
    int MaxCount = 0;
};
BarChartLayout GroupBarClasses(const Series& series);

// Where one drawing put the plot, and the stretch factor of its per cents.
struct BarPlot {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Axis = 0;
    double Scale = 0;
};

// The screen's reading line: tested against the plot of the last screen
// drawing; at the axis it is not shown.
struct BarMarker {
    BarPlot Plot;
    int Y = 0;
};

// Fills (left, top, left + W, top + H) with the canvas brush and sets the
// chart font ("Courier New", bold, 12 points).
void PrepareDrawingPage(Canvas& c, int left, int top, int W, int H);

enum class ChartSurface { Screen, Paper };

// Draws the chart for a results window of W x H: on the screen from the
// window's top, on paper below the printout's head and in the canvas's font.
BarPlot DrawBarChart(Canvas& c, const BarChartLayout& layout, const Model& model, const Series& series, int W, int H,
                     ChartSurface surface);
// A screen drawing: the marker is tested against this plot from now on, and
// the redraw hides it.
void DrawBarChartOnScreen(Canvas& c, const BarChartLayout& layout, BarMarker& marker, const Model& model,
                          const Series& series, int W, int H);

// Where the marker stands on another drawing of the same chart (another
// size): at the same per cent; at that plot's axis when it is not shown.
int MarkerYOnPlot(const BarMarker& marker, const BarPlot& plot);

// Where a key moves the marker: Page Up/Down by 10, Up/Down by 1, within
// the plot; any other key puts it back on the axis (hidden).
int MarkerYAfterKey(const BarMarker& marker, int key);
// Where a mouse button released at y puts the marker: the left button at y,
// any other on the axis; nothing changes for a y on or outside the plot's
// edges.
std::optional<int> MarkerYAfterClick(const BarMarker& marker, bool leftButton, int y);

// Inverts the marker line at marker.Y (draws or erases it).
void ToggleBarMarker(Canvas& c, const BarMarker& marker);
// Moves the marker by a virtual key code; any other key hides it. Nothing
// happens while no chart is shown.
void MoveBarMarker(Canvas& c, BarMarker& marker, int key, bool chartShown);
// Mouse released at y: the left button places the marker, any other removes it.
void BarMarkerMouseUp(Canvas& c, BarMarker& marker, bool leftButton, int y, bool chartShown);
