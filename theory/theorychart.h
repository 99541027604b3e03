// The two pictures of the "Teori" window, drawn through a Canvas so the same
// code draws the window's bitmap, the printed page and the clipboard picture:
// the series' bars with the exact chances over them, and the running mean of
// the series beside the exact mean and its band of two standard errors.
#pragma once

#include <string>
#include <vector>

#include "shell/Zorvel_erkl.h"
#include "theory/theoryreport.h"

class Canvas;

// Where a picture goes on its canvas.
struct ChartBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The distribution chart's geometry: the bars stand in slots of Slot pixels
// from PlotLeft; a share s of the experiments is Round(s * Scale * (AxisY -
// PlotTop)) pixels high, as in the bar chart.
struct DistributionChartGeometry {
    int PlotLeft = 0;
    int PlotRight = 0;
    int PlotTop = 0;
    int AxisY = 0;
    int Slot = 0;
    int LabelMode = 0; // 0: one value; 1: "lo-hi"; 2: lo, "-" and hi under each other
    double Scale = 1;  // whole stretch of the per-cent scale, 1 to 11
};
DistributionChartGeometry DistributionChartLayout(Canvas& c, const TheoryReport& report, const ChartBox& box);
// The height of a share on that chart, and the centre of bar i (0-based).
int ShareHeight(const DistributionChartGeometry& g, double share);
int BarCentre(const DistributionChartGeometry& g, int i);
void DrawDistributionChart(Canvas& c, const TheoryReport& report, const ChartBox& box);

// The running-mean chart's geometry: experiments 0..Runs across, values
// Low..High up, with ticks every XStep experiments and every YStep.
struct RunningMeanGeometry {
    int PlotLeft = 0;
    int PlotRight = 0;
    int PlotTop = 0;
    int AxisY = 0;
    double Low = 0;
    double High = 1;
    double YStep = 1;
    int YDecimals = 0;
    int XStep = 1;
};
RunningMeanGeometry RunningMeanLayout(Canvas& c, const TheoryReport& report, const ChartBox& box);
int ExperimentX(const RunningMeanGeometry& g, int runs, int k);
int ValueY(const RunningMeanGeometry& g, double v);
void DrawRunningMeanChart(Canvas& c, const TheoryReport& report, const ChartBox& box);

// 1, 2 or 5 times a power of ten, the smallest not below `rough` (> 0).
double NiceStep(double rough);

// The height of one chart in the window and on the clipboard picture.
constexpr int TheoryChartHeight = 380;

// Text and both charts in one picture of the given width, in the canvas's
// current font: the heading at (30, 30), line i at (30, (i + 2) h + 40),
// then the two charts. Its height is TheoryPictureHeight.
int TheoryPictureHeight(Canvas& c, int lineCount);
void DrawTheoryPicture(Canvas& c, int width, const std::string& heading, const StringList& lines,
                       const TheoryReport& report);
