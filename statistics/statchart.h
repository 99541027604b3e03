// The box chart of the statistics window: a value axis with numbered ticks, a
// dashed reference line, the quartile box with K1, Md and K3, and a movable
// marker that shows the value under it. Everything is drawn on StatCanvas, so
// the same routines draw the window's bitmap, a printout and a clipboard
// picture; the caller places the chart by StatAxisY.
#pragma once

#include <string>

#include "shell/Zorvel_erkl.h"
#include "statistics/statmessage.h"

class Canvas;

constexpr int StatPictureHeight = 1000; // height of the copied text-and-chart picture
constexpr int MaxStatTicks = 16; // a value range of 14 with step 1

extern int StatPlotWidth; // bitmap width - 200
extern int StatAxisMin; // value at x = 100: the 10 % fractile, rounded
extern int StatAxisMax; // midpoint of the 75 % and 90 % fractiles, rounded
extern int StatMarkerTop; // the marker line runs from here ...
extern int StatMarkerBottom; // ... down to the axis
extern int StatMarkerLabelWidth; // width of the area erased under the marker's label
extern int StatQuantileDecimals; // decimals of the fractile labels
extern bool StatInputError; // no chart: the window has no series to draw
// StatTicks entries written by the latest drawing: its ticks, then the labels
// of the 25, 50 and 75 % fractiles.
extern int StatTickCount;

// The window's bitmap of width x height has been (re)sized: StatPlotWidth and
// StatAxisY follow it, StatCanvas is the bitmap's canvas, the fractile labels
// have no decimals and no marker is set.
void PrepareStatChart(int width, int height);

// Scale from StatQuantiles: StatAxisMin, StatAxisMax and ChartScale. When the
// 10, 75 and 90 % fractiles are equal the axis runs one unit from the 10 %
// fractile.
void ComputeStatScale();
// Value step between two ticks, at least 1.
int StatTickStep();
// Pixels from x = 100 to fractile k (1..5) of StatQuantiles.
int QuantileToPixel(int k);

// The screen drawing after a build: clears the bitmap, computes the scale and
// draws the chart with the marker where it was.
void RedrawStatChart();
// The whole chart on StatCanvas with its axis at StatAxisY, using the scale
// of the last RedrawStatChart; sets the marker limits and StatTicks.
void DrawStatChart();

// Draws the marker line at StatMarkerX inverted, with its label: the label of
// a tick or fractile at exactly that x, else the value under it.
void ToggleStatMarker();
// Takes the marker off the chart (line and label) when it lies within the
// marker limits; StatMarkerX is left as it was.
void RemoveStatMarker();
// Page Up/Down move the marker 10 pixels right/left, the arrows 1; any other
// key removes it. It cannot go left of StatPlotLeft (it disappears) nor right
// of StatPlotRight (it stops).
void MoveStatMarker(int key);
// A key released in a query field: moves the marker when a chart is shown
// and the marker is set.
void StatMarkerKeyUp(int key);
// Mouse released at x over the chart: the left button puts the marker there,
// any other removes it. Ignored outside the marker limits.
void StatMarkerMouseUp(bool leftButton, int x);

// The statistics text and the chart as one picture (width x StatPictureHeight,
// regular font) on the given canvas, with the marker when it is shown. Draws
// nothing and returns false while there is no scale. StatCanvas and StatAxisY
// are given back afterwards; the marker limits and StatTicks are the
// picture's until the window redraws its chart.
bool DrawStatPicture(Canvas& picture, int width, const std::string& heading);
