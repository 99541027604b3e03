// The pictures of the "Teori" window, drawn through a Canvas so the same
// code draws the window's bitmap, the printed pages and the clipboard
// picture: the series' bars with the exact chances over them; the running
// mean of the series on a logarithmic axis beside the exact mean and its
// shaded band of two standard errors; the running relative frequency of the
// chosen event on the same axis beside its exact chance and the exact band
// of 95 % of all series; and the boxplot of the series above that of the
// exact distribution on one axis.
#pragma once

#include <string>
#include <vector>

#include "shell/numtext.h"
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
// What a distribution chart shares with one it is compared with: the
// highest share its per-cent axis must reach and the rows of class labels
// under its axis, so both have one per-cent scale; and what the legend
// calls its bars.
struct DistributionChartFrame {
    double Highest = 0; // 0: the chart's own highest share or chance
    int LabelRows = 1;  // at least this many rows under the axis
    std::string SeriesLegend = " Eksperimenterne";
};
// The frame that puts the distribution charts of `a` and `b` on one axis.
DistributionChartFrame SharedDistributionFrame(const TheoryReport& a, const TheoryReport& b);
DistributionChartGeometry DistributionChartLayout(Canvas& c, const TheoryReport& report, const ChartBox& box,
                                                  const DistributionChartFrame& frame = {});
// The height of a share on that chart, and the centre of bar i (0-based).
int ShareHeight(const DistributionChartGeometry& g, double share);
int BarCentre(const DistributionChartGeometry& g, int i);
void DrawDistributionChart(Canvas& c, const TheoryReport& report, const ChartBox& box,
                           const DistributionChartFrame& frame = {});

// The running-mean chart's geometry: experiments 1..XMax across on a
// logarithmic scale, values Low..High up with ticks at the multiples of
// YStep between them.
struct RunningMeanGeometry {
    int PlotLeft = 0;
    int PlotRight = 0;
    int PlotTop = 0;
    int AxisY = 0;
    double Low = 0;
    double High = 1;
    double YStep = 1;
    int YDecimals = 0;
    int XMax = 10;
};
RunningMeanGeometry RunningMeanLayout(Canvas& c, const TheoryReport& report, const ChartBox& box);
// x of experiment n (n >= 1, not necessarily whole) and y of value v.
int ExperimentX(const RunningMeanGeometry& g, double n);
int ValueY(const RunningMeanGeometry& g, double v);
// The experiments labelled on the axis: 1, 10, 100, 1000 and 2000 as far as
// it reaches.
std::vector<int> ExperimentLabels(const RunningMeanGeometry& g);
void DrawRunningMeanChart(Canvas& c, const TheoryReport& report, const ChartBox& box);

// The event's chart on the same axis: its relative frequency in per cent up,
// within 0..100, wide enough for the frequency and the band from experiment
// 10 on.
RunningMeanGeometry EventFrequencyLayout(Canvas& c, const TheoryReport& report, const ChartBox& box);
void DrawEventFrequencyChart(Canvas& c, const TheoryReport& report, const ChartBox& box);

// The boxplots' geometry: values AxisLow..AxisHigh across, ticks every
// Step; the series' box in the first row, the theory's in the second.
struct BoxPlotGeometry {
    int PlotLeft = 0;
    int PlotRight = 0;
    int AxisY = 0;
    int AxisLow = 0;
    int AxisHigh = 1;
    int Step = 1;
    int BoxTop[2] = {0, 0};
};
constexpr int BoxPlotBoxHeight = 24;
BoxPlotGeometry BoxPlotLayout(Canvas& c, const TheoryReport& report, const ChartBox& box);
int BoxValueX(const BoxPlotGeometry& g, double v);
// The five numbers as the row above a box writes them.
std::string FiveNumbersText(const FiveNumbers& f);
void DrawBoxPlotChart(Canvas& c, const TheoryReport& report, const ChartBox& box);

// 1, 2 or 5 times a power of ten, the smallest not below `rough` (> 0).
double NiceStep(double rough);

// The charts of the window, top to bottom, and the height each takes in the
// canvas's current font.
enum class TheoryChart { Distribution, RunningMean, EventFrequency, BoxPlot };
constexpr TheoryChart TheoryChartOrder[] = {TheoryChart::Distribution, TheoryChart::RunningMean,
                                            TheoryChart::EventFrequency, TheoryChart::BoxPlot};
constexpr int TheoryChartHeight = 380; // every chart but the boxplots
int TheoryChartHeightOf(Canvas& c, TheoryChart chart);
void DrawTheoryChart(Canvas& c, const TheoryReport& report, TheoryChart chart, const ChartBox& box,
                     const DistributionChartFrame& distribution = {});

// Every chart of the window stacked from `top` in the given width: the
// window's bitmap, the clipboard picture and the printout all draw them so.
// Every chart but the boxplots takes `chartHeight` (at least
// MinTheoryChartHeight); a window too low for TheoryChartHeight draws them
// lower, so one is still seen whole.
constexpr int MinTheoryChartHeight = 240;
int TheoryChartsHeight(Canvas& c, int chartHeight = TheoryChartHeight);
void DrawTheoryCharts(Canvas& c, const TheoryReport& report, int top, int width,
                      int chartHeight = TheoryChartHeight, const DistributionChartFrame& distribution = {});

// The window's charts with a simulated series of the same model below them,
// under a caption: its bars and the lesson's on one per-cent axis, so the
// taller bar is the larger share in either chart. The caption and the
// simulated chart start at TheoryChartsHeight(c, chartHeight).
int ComparisonCaptionHeight(Canvas& c);
void DrawComparedTheoryCharts(Canvas& c, const TheoryReport& report, const TheoryReport& simulated, int width,
                              int chartHeight);

// Text and the charts in one picture of the given width, in the canvas's
// current font: the heading at (30, 30), line i at (30, (i + 2) h + 40),
// then the charts. Its height is TheoryPictureHeight.
int TheoryPictureHeight(Canvas& c, int lineCount);
void DrawTheoryPicture(Canvas& c, int width, const std::string& heading, const StringList& lines,
                       const TheoryReport& report);
