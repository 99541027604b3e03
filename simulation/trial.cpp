/*
 * Runs one experiment of the chosen model and presents its result as text lines or as a picture.
 * RunTrial is the only step that draws random numbers; TrialLines and DrawTrialPicture read the
 * TrialResult it returns, so both can show the same trial. Draws counts the whole experiment while
 * Balls stops at the first 100, and the headings and loops here depend on keeping the two apart.
 */
#include "simulation/trial.h"

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "simulation/drawing.h"

namespace {

constexpr int BallsPerRow = 10;
// A row's tenth ball starts at x = 50 + 9 * 60 = 590.
constexpr int BallSpacing = 60;
constexpr int FirstBallX = 50;
constexpr int TextX = 10;

const char* const TrialHeading = " Prøvekørsel:";
const char* const TrialHeadingFirst100 = " Prøvekørsel (de første 100 kugler):";

void AddDescription(StringList& lines, const StringList& description)
{
    lines.insert(lines.end(), description.begin(), description.end());
}

void AddBallHeading(StringList& lines, int draws)
{
    // Exactly 100 draws still fit whole and get the plain heading; the other one starts at 101.
    lines.push_back(draws > TrialShownBalls ? TrialHeadingFirst100 : TrialHeading);
    lines.push_back(" ");
}

} // namespace

bool TrialShowsBalls(ModelKind kind)
{
    switch (kind) {
    case ModelKind::RedAmongDrawn:
    case ModelKind::UntilFirstRed:
        return true;
    case ModelKind::None:
    case ModelKind::UntilAllRed:
        return false;
    }
    return false;
}

// The generator is taken by reference, so a trial uses up random numbers and the experiments after
// it go on from there. With no model chosen nothing is drawn and the counts stay 0.
TrialResult RunTrial(const Model& model, Generator& generator)
{
    TrialResult trial;
    trial.Kind = model.Kind;
    switch (model.Kind) {
    case ModelKind::None:
        break;
    case ModelKind::RedAmongDrawn:
        trial.Draws = model.DrawCount;
        // The red count covers every draw, also those past the 100 balls kept, so it can't be
        // recounted from Balls.
        trial.RedDrawn = ExperimentModel1Recorded(model, generator, trial.Balls, TrialShownBalls);
        break;
    case ModelKind::UntilFirstRed:
        trial.Draws = ExperimentModel2Recorded(model, generator, trial.Balls, TrialShownBalls);
        break;
    case ModelKind::UntilAllRed:
        // No balls are kept for this model, so Balls stays empty and the number of draws is the
        // whole result.
        trial.Draws = ExperimentModel3(model, generator);
        break;
    }
    return trial;
}

StringList TrialLines(const TrialResult& trial, const StringList& description)
{
    StringList lines;
    if (TrialShowsBalls(trial.Kind)) {
        lines.push_back(" ");
        lines.push_back(" ");
        AddDescription(lines, description);
        lines.push_back(" ");
        lines.push_back(" ");
        // The lines end at the heading: the balls themselves are not among them.
        AddBallHeading(lines, trial.Draws);
        return lines;
    }
    AddDescription(lines, description);
    lines.push_back(" ");
    lines.push_back(" ");
    lines.push_back(TrialHeading);
    lines.push_back(" ");
    lines.push_back(" Der blev foretaget");
    lines.push_back(" ");
    lines.push_back("          " + IntText(trial.Draws));
    lines.push_back(" ");
    lines.push_back(" udtagelser før alle røde kugler var udtaget");
    lines.push_back(" ");
    lines.push_back(" ");
    return lines;
}
void DrawTrialPicture(Canvas& c, const Model& model, const TrialResult& trial, const StringList& description)
{
    const int h = c.TextHeight("H");
    int y = 20;
    for (const std::string& line : description) {
        y += h;
        c.TextOut(TextX, y, line);
    }
    // Text goes at y after the step down, so two line heights leave one blank line below the
    // description.
    y += 2 * h;
    // The picture keeps the short heading even when only the first 100 show.
    c.TextOut(TextX, y, TrialHeading);

    y += h;
    int x = FirstBallX;
    // The size of Balls is a bound too, which keeps the index below in range whatever Draws says:
    // 250 draws with 100 balls kept give m = 100.
    const int m = std::min({trial.Draws, TrialShownBalls, static_cast<int>(trial.Balls.size())});
    // A ball's text with its " -" is wider than the 60 pixels to the next
    // ball; drawn opaque, the next ball's leading blanks would wipe out the
    // dash. The page is already white, so the balls are drawn transparent.
    const BrushStyle pageBrush = c.Brush.Style;
    c.Brush.Style = BrushStyle::Clear;
    for (int i = 1; i <= m; ++i) {
        const int ball = trial.Balls[static_cast<size_t>(i - 1)];
        // Balls 1..RedCount are the red ones. The dash belongs to the same text and takes the
        // ball's colour; black is set again after each ball.
        if (ball <= model.RedCount)
            c.Font.Color = clRed;
        std::string text = IntInWidth(ball, 5);
        // Balls of a row are joined; a row's last ball and the very last are not.
        if (i < trial.Draws && i % BallsPerRow != 0)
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

    if (HasDrawCount(trial.Kind)) {
        y += h;
        // A full row has already moved y below itself, a partial one has not. The extra step evens
        // this out: after 20 balls as after 25, one blank line separates the last row from the
        // count.
        if (m % BallsPerRow != 0)
            y += h;
        c.TextOut(TextX, y, "Antal røde kugler der blev udtaget: " + IntText(trial.RedDrawn));
    }
}
