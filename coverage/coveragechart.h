// The picture of a coverage run, drawn through a Canvas so the window's
// bitmap, the printout and the clipboard picture are one drawing: every
// series' 95 % interval as a horizontal line, stacked from top to bottom,
// blue when it contains the true chance p and red when it misses it, the
// series' own share as a dot on it, and p as an upright line through them.
#pragma once

#include <string>

#include "coverage/coverage.h"
#include "shell/numtext.h"
#include "theory/theorychart.h"

class Canvas;

// Where the picture's parts lie in its box: the value axis runs from Low at
// PlotLeft to High at PlotRight; series i (0-based) is at RowY(i).
struct CoverageChartGeometry {
    int PlotLeft = 0;
    int PlotRight = 0;
    int PlotTop = 0;
    int PlotBottom = 0; // below the last row; the axis is drawn here
    double Low = 0;
    double High = 1;
    double Step = 0.1; // between two labelled ticks
    int Decimals = 1;
    int Rows = 0;
};
CoverageChartGeometry CoverageChartLayout(Canvas& c, const CoverageRun& run, const ChartBox& box);
int CoverageValueX(const CoverageChartGeometry& g, double v);
int CoverageRowY(const CoverageChartGeometry& g, int row);

// The height the window gives the picture of so many series: room for the
// legend and the axis, and a few pixels a series.
int CoverageChartHeight(Canvas& c, int series);

// The picture in the box; a run with nothing drawn (refused, p = 0 or 1)
// draws nothing.
void DrawCoverageChart(Canvas& c, const CoverageRun& run, const ChartBox& box);

// Summary and picture as one picture of the given width, for the clipboard:
// the heading at (30, 30), the summary lines below it, broken to fit the
// width, then the chart. Its height is CoveragePictureHeight.
int CoveragePictureHeight(Canvas& c, int width, const CoverageRun& run);
void DrawCoveragePicture(Canvas& c, int width, const std::string& heading, const CoverageRun& run);
