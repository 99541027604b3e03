/*
 * Defines the global variables that hold the program's shared state, and one function that puts
 * them back to their starting values. There is no locking and no notice of a change, so code that
 * alters one variable must itself keep related ones in step, such as the outcomes, their frequency
 * table and its count.
 */
#include "shell/Zorvel_erkl.h"

#include <algorithm>

StringList OutputLines;
StringList PrintLines;
StringList StatLines;

int ModelNo;
std::string ModelCode;
int BallCount;
int RedCount;
int DrawCount;
bool NoReplacement;

int RunsDone;
int RequestedRuns;
int BatchStart;
// One slot more than MaxRuns lets the indexes run from 1 to MaxRuns.
int Outcomes[MaxRuns + 1];
int FreqValues[MaxRuns + 1];
FreqEntry FreqCounts[MaxRuns + 1];
int DistinctCount;
double OutcomeSum;
double OutcomeMean;
bool SeriesPresent;

int CurrentView;
bool ResultsShown;
bool DetailedOverview;
bool ChartShown;
bool TrialShown;
bool StatOpen;

Canvas* PictureCanvas;
Canvas* StatCanvas;
Canvas* PictureBitmapCanvas;
Canvas* StatBitmapCanvas;
double ChartScale;

std::string LimitInputText;

int TrialRedCount;

uint32_t RandomSeed;
bool UseNormalApproximation;

int BarClassCount;
int BarMaxCount;
int BarMarkerY;
int BarPlotLeft;
int BarAxisY;
int BarPlotRight;
int BarPlotTop;
int BarClassWidth;
int BarCounts[16];
int BarLows[16];

double CumPercent[MaxRuns + 1];
std::string AtMostText;
std::string AtLeastText;

int StatMarkerX;
int StatPlotLeft;
int StatPlotRight;
int StatAxisY;
double StatQuantiles[6];
AxisTick StatTicks[20];

// The header's extern declaration gives this constant external linkage; a const without it would
// be private to this file. Slot 0 is filler, so index 5 is the 50 % entry.
const double FractilePercents[10] = {0, 1, 5, 10, 25, 50, 75, 90, 95, 99};

// A variable added above needs its own reset here, or it keeps its old value through a reset. The
// constant percentages are left alone.
void InitSharedState()
{
    OutputLines.clear();
    PrintLines.clear();
    StatLines.clear();

    ModelNo = 0;
    ModelCode.clear();
    BallCount = RedCount = DrawCount = 0;
    NoReplacement = false;

    RunsDone = RequestedRuns = BatchStart = 0;
    // The whole arrays are cleared, slot 0 included, and not just the part up to RunsDone, so no
    // old entry survives.
    std::fill(std::begin(Outcomes), std::end(Outcomes), 0);
    std::fill(std::begin(FreqValues), std::end(FreqValues), 0);
    std::fill(std::begin(FreqCounts), std::end(FreqCounts), FreqEntry{});
    DistinctCount = 0;
    OutcomeSum = OutcomeMean = 0;
    SeriesPresent = false;

    CurrentView = 0;
    ResultsShown = DetailedOverview = ChartShown = TrialShown = StatOpen = false;

    // The canvases are not owned, so the pointers are dropped without deleting anything; they must
    // be set again before the next drawing.
    PictureCanvas = StatCanvas = nullptr;
    PictureBitmapCanvas = StatBitmapCanvas = nullptr;
    ChartScale = 0;
    LimitInputText.clear();
    TrialRedCount = 0;
    RandomSeed = 0;
    UseNormalApproximation = false;

    BarClassCount = BarMaxCount = BarMarkerY = BarPlotLeft = BarAxisY = 0;
    BarPlotRight = BarPlotTop = BarClassWidth = 0;
    std::fill(std::begin(BarCounts), std::end(BarCounts), 0);
    std::fill(std::begin(BarLows), std::end(BarLows), 0);

    std::fill(std::begin(CumPercent), std::end(CumPercent), 0.0);
    AtMostText.clear();
    AtLeastText.clear();

    StatMarkerX = StatPlotLeft = StatPlotRight = StatAxisY = 0;
    std::fill(std::begin(StatQuantiles), std::end(StatQuantiles), 0.0);
    // Each tick is replaced by a fresh one, which clears its label as well as its position.
    std::fill(std::begin(StatTicks), std::end(StatTicks), AxisTick{});
}
