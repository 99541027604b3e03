// The box chart of the statistics window: a value axis with numbered ticks, a
// dashed reference line, the quartile box with K1, Md and K3, and a movable
// marker that shows the value under it. The routines draw on any canvas, so
// the same code draws the window's bitmap, a printout and a clipboard
// picture; each of these has its own layout, placed by its AxisY.
#pragma once

#include <string>
#include <vector>

#include "shell/numtext.h"
#include "statistics/stattable.h"

class Canvas;

constexpr int StatPictureHeight = 1000; // height of the copied text-and-chart picture
constexpr int MaxStatTicks = 16; // a value range of 14 with step 1

// One tick of a chart axis: pixel position and label.
struct AxisTick {
    int X = 0;
    std::string Label;
};

// Where the box chart lies on its canvas and what its latest drawing left:
// the scale, the marker and its limits, and the ticks a marker label is
// looked up in.
struct StatChartLayout {
    int BitmapWidth = 0; // the surface cleared before a redraw
    int BitmapHeight = 0;
    int PlotWidth = 0; // bitmap width - 200
    int AxisY = 0;
    StatQuantiles Quantiles {}; // the fractiles drawn
    int AxisMin = 0; // value at x = 100: the 10 % fractile, rounded
    int AxisMax = 0; // midpoint of the 75 % and 90 % fractiles, rounded
    double Scale = 0; // pixels per unit of value
    int QuantileDecimals = 0; // decimals of the fractile labels
    bool NoChart = false; // no series to draw: no marker, copy or chart
    // The axis and the dashed line end at the last tick (paper); else they
    // run to AxisMax on the scale, to the bitmap's edge or beyond (screen).
    bool AxisToLastTick = false;
    bool Drawn = false; // the chart has been drawn with this scale
    // Set by a drawing: the marker runs from MarkerTop down to MarkerBottom
    // and stays between PlotLeft and PlotRight.
    int PlotLeft = 0;
    int PlotRight = 0;
    int MarkerTop = 0;
    int MarkerBottom = 0;
    int MarkerX = -1; // -1: no marker
    int MarkerLabelWidth = 0; // width of the area erased under the marker's label
    // The drawing's ticks, then the labels of the 25, 50 and 75 % fractiles.
    std::vector<AxisTick> Ticks;
};

// The layout of a window bitmap of width x height that has just been
// (re)sized: plot width and axis follow it, the fractile labels have no
// decimals and no marker is set.
StatChartLayout PrepareStatChart(int width, int height);

// The chart of `drawn` laid out again for a bitmap of width x height (the
// window's at 100 % for a printout or a copy): the same fractiles with the
// scale of that width, and the marker, when set, at the same value (on the
// same tick or fractile line when it stood on one). A value beyond that
// chart's right limit leaves the marker off it.
StatChartLayout StatChartForSize(const StatChartLayout& drawn, int width, int height);

// Scale from the layout's quantiles: AxisMin, AxisMax and Scale. When the 10,
// 75 and 90 % fractiles are equal the axis runs one unit from the 10 %
// fractile.
void ComputeStatScale(StatChartLayout& chart);
// Value step between two ticks, at least 1.
int StatTickStep(const StatChartLayout& chart);
// The values of the axis's numbered ticks: from AxisMin by the step up to
// the first past AxisMax, at most MaxStatTicks.
std::vector<int> StatTickValues(const StatChartLayout& chart);
// Pixels from x = 100 to fractile k (1..5).
int QuantileToPixel(const StatChartLayout& chart, int k);

// The screen drawing after a build: clears the bitmap, takes the quantiles,
// computes the scale and draws the chart with the marker where it was.
void RedrawStatChart(Canvas& c, StatChartLayout& chart, const StatQuantiles& quantiles);
// The whole chart with its axis at AxisY, using the layout's scale; sets the
// marker limits and the ticks.
void DrawStatChart(Canvas& c, StatChartLayout& chart);

// Draws the marker line at MarkerX inverted, with its label: the label of a
// tick or fractile at exactly that x, else the value under it.
void ToggleStatMarker(Canvas& c, StatChartLayout& chart);
// Takes the marker off the chart (line and label) when it lies within the
// marker limits; MarkerX is left as it was.
void RemoveStatMarker(Canvas& c, StatChartLayout& chart);
// Page Up/Down move the marker 10 pixels right/left, the arrows 1; any other
// key removes it. It cannot go left of PlotLeft (it disappears) nor right of
// PlotRight (it stops).
void MoveStatMarker(Canvas& c, StatChartLayout& chart, int key);
// A key released in a query field: moves the marker when a chart is shown
// and the marker is set.
void StatMarkerKeyUp(Canvas& c, StatChartLayout& chart, int key);
// Mouse released at x over the chart: the left button puts the marker there,
// any other removes it. Ignored outside the marker limits.
void StatMarkerMouseUp(Canvas& c, StatChartLayout& chart, bool leftButton, int x);

// Whether a layout's marker is drawn on a picture or printout: set, and left
// of the right limit.
bool MarkerShownLeftOfRightLimit(const StatChartLayout& chart);

// The window's chart laid out for a page `pageWidth` units across whose
// text starts `margin` units from the left edge: the window's scale while
// every tick with its number, the marker's right limit and the axis fit
// within the same margin on the right, else a scale narrowed until they do.
// The axis ends at the last tick, and the marker stands at the value it
// shows in the window (on the same tick or fractile line when it stood on
// one). The text width of the numbers is measured on `c`.
StatChartLayout FitStatChartToPage(Canvas& c, const StatChartLayout& window, int pageWidth, int margin);

// The statistics lines and the chart as one picture (width x
// StatPictureHeight, regular font) on the given canvas, drawn with the
// window's scale and with its marker when it is shown. Draws nothing and
// returns false while the window has no chart.
bool DrawStatPicture(
    Canvas& picture, int width, const std::string& heading, const StringList& lines, const StatChartLayout& window);
