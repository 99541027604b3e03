// Program-wide state of one run: the chosen model, the current series with its
// sorted frequency table, the view flags and the three text buffers. Every
// window reads and writes these directly; nothing here is saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "shell/numtext.h"
#include "simulation/series.h"

class Canvas;

// One tick of a chart axis: pixel position and label.
struct AxisTick {
    int32_t X = 0;
    std::string Label;
};


// Text buffers.
extern StringList OutputLines;
extern StringList PrintLines;
extern StringList StatLines;

// Model parameters.
extern int ModelNo;                 // 0..3, 0 before any choice
extern std::string ModelCode;       // e.g. Zorvel1(100,10,20,nej)
extern int BallCount;  // N, 1..10000
extern int RedCount;   // R, 1..N; the red balls are numbers 1..R
extern int DrawCount;  // model 1: n; after a trial of model 2 or 3: its draws
extern bool NoReplacement;

// The series. Outcomes is used from index 1; the tables keep slot 0 as sentinel.
extern int RunsDone;
extern int RequestedRuns;
extern int BatchStart;
extern int Outcomes[MaxRuns + 1];
extern int FreqValues[MaxRuns + 1];
extern FreqEntry FreqCounts[MaxRuns + 1];
extern int DistinctCount;
extern double OutcomeSum;
extern double OutcomeMean;
// Whether the tables hold a series of the current model: a batch recorded
// one; a model choice, a new run's reset and a trial run take it away.
extern bool SeriesPresent;

// View state.
extern int CurrentView; // 1 results list, 2 overview, 3 bar chart
extern bool ResultsShown;
extern bool DetailedOverview;
extern bool ChartShown;
extern bool TrialShown;
extern bool StatOpen;

// Drawing state: where pictures land (not owned). A chart draws its screen
// layout when the current canvas is its window's bitmap canvas, else its
// printer layout; the windows set the bitmap canvases when they create them.
extern Canvas* PictureCanvas;
extern Canvas* StatCanvas;
extern Canvas* PictureBitmapCanvas;
extern Canvas* StatBitmapCanvas;
extern double ChartScale;

extern std::string LimitInputText;

// Trial run.
extern int TrialRedCount;

// The random source: the generator's state, shared by every experiment while
// the program runs, and whether the running model-1 batch draws by the
// normal approximation.
extern uint32_t RandomSeed;
extern bool UseNormalApproximation;

// Bar chart layout; BarLows/BarCounts are used from index 1.
extern int BarClassCount;
extern int BarMaxCount;
extern int BarMarkerY;
extern int BarPlotLeft;
extern int BarAxisY;
extern int BarPlotRight;
extern int BarPlotTop;
extern int BarClassWidth;
extern int BarCounts[16];
extern int BarLows[16];

// Overview and at-most/at-least.
extern double CumPercent[MaxRuns + 1];
extern std::string AtMostText;
extern std::string AtLeastText;

// Statistics chart.
extern int StatMarkerX;
extern int StatPlotLeft;
extern int StatPlotRight;
extern int StatAxisY;
extern double StatQuantiles[6]; // 1..5: the 10, 25, 50, 75 and 90 % fractiles
extern AxisTick StatTicks[20];  // 1..19: up to 16 ticks and the three fractile labels

// Constants.
extern const double FractilePercents[10]; // 1..9
// Puts every variable above back to its initial value and empties the lists.
void InitSharedState();
