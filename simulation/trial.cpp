#include "simulation/trial.h"

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"
#include "simulation/drawing.h"
#include "simulation/seriesnotice.h"

namespace {

constexpr int ShownBalls = 100; // the trial keeps and shows the first 100 balls
constexpr int BallsPerRow = 10;
constexpr int BallSpacing = 60;
constexpr int FirstBallX = 50;
constexpr int TextX = 10;

const char* const TrialHeading = " Prøvekørsel:";
const char* const TrialHeadingFirst100 = " Prøvekørsel (de første 100 kugler):";

void StartTrial()
{
    ChartShown = false;
    TrialShown = true;
    // The trial's balls go into the first outcomes: the series is gone.
    SeriesPresent = false;
    OutputLines.clear();
}

void AddDescription(const StringList& description)
{
    OutputLines.insert(OutputLines.end(), description.begin(), description.end());
}

void AddBallHeading(int draws)
{
    OutputLines.push_back(draws > ShownBalls ? TrialHeadingFirst100 : TrialHeading);
    OutputLines.push_back(" ");
}

} // namespace

void MakeTrialModel1(const StringList& description)
{
    StartTrial();
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    AddDescription(description);
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    AddBallHeading(DrawCount);
    ExperimentModel1(true, TrialRedCount);
    AnnounceSeriesChange(SeriesChange::TrialRun);
}

void MakeTrialModel2(const StringList& description)
{
    StartTrial();
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    AddDescription(description);
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    // The heading depends on how many draws this very trial needed.
    ExperimentModel2(true, DrawCount);
    AddBallHeading(DrawCount);
    AnnounceSeriesChange(SeriesChange::TrialRun);
}

void MakeTrialModel3(const StringList& description)
{
    StartTrial();
    AddDescription(description);
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    OutputLines.push_back(TrialHeading);
    ExperimentModel3(DrawCount);
    OutputLines.push_back(" ");
    OutputLines.push_back(" Der blev foretaget");
    OutputLines.push_back(" ");
    OutputLines.push_back("          " + IntText(DrawCount));
    OutputLines.push_back(" ");
    OutputLines.push_back(" udtagelser før alle røde kugler var udtaget");
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    AnnounceSeriesChange(SeriesChange::TrialRun);
}

void DrawTrialPicture(const StringList& description)
{
    if (PictureCanvas == nullptr)
        return;
    Canvas& c = *PictureCanvas;
    const int h = c.TextHeight("H");
    int y = 20;
    for (const std::string& line : description) {
        y += h;
        c.TextOut(TextX, y, line);
    }
    y += 2 * h;
    // The picture keeps the short heading even when only the first 100 show.
    c.TextOut(TextX, y, TrialHeading);

    y += h;
    int x = FirstBallX;
    const int m = std::min(DrawCount, ShownBalls);
    // A ball's text with its " -" is wider than the 60 pixels to the next
    // ball; drawn opaque, the next ball's leading blanks would wipe out the
    // dash. The page is already white, so the balls are drawn transparent.
    const BrushStyle pageBrush = c.Brush.Style;
    c.Brush.Style = BrushStyle::Clear;
    for (int i = 1; i <= m; ++i) {
        const int ball = Outcomes[i];
        if (ball <= RedCount)
            c.Font.Color = clRed;
        std::string text = IntInWidth(ball, 5);
        // Balls of a row are joined; a row's last ball and the very last are not.
        if (i < DrawCount && i % BallsPerRow != 0)
            text += " -";
        c.TextOut(x, y, text);
        x += BallSpacing;
        c.Font.Color = clBlack;
        if (i % BallsPerRow == 0) {
            y += h;
            x = FirstBallX;
        }
    }
    c.Brush.Style = pageBrush;

    if (ModelNo == 1) {
        y += h;
        if (m % BallsPerRow != 0)
            y += h;
        c.TextOut(TextX, y, "Antal røde kugler der blev udtaget: " + IntText(TrialRedCount));
    }
}
