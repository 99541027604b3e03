#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "recordingcanvas.h"
#include "simulation/batch.h"
#include "simulation/drawing.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

const StringList Description{" Kassen har 20 kugler", " heraf 5 røde"};

// RecordingCanvas lines are 18 high: the description lines stand at 38 and
// 56, the picture heading two lines lower at 92 and the first ball row at 110.
constexpr int LineH = 18;
constexpr int FirstRowY = 110;

class Trial : public ::testing::Test {
protected:
    RecordingCanvas canvas;
    Lesson lesson{Generator(4711)};

    // A trial run of the model as "Prøvekørsel" makes it: drawn from the
    // lesson's generator and shown by the lesson.
    const TrialResult& Run(int no, int N, int R, int n, bool noReplacement)
    {
        Model m;
        m.Kind = KindNumbered(no);
        m.BallCount = N;
        m.RedCount = R;
        m.DrawCount = n;
        m.NoReplacement = noReplacement;
        lesson.ChooseModel(m);
        lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));
        return lesson.LastTrial();
    }
    const TrialResult& trial() const { return lesson.LastTrial(); }
    int Ball(int i) const { return trial().Balls.at(static_cast<size_t>(i - 1)); }

    void Draw() { DrawTrialPicture(canvas, lesson.CurrentModel(), trial(), Description); }

    // The ball texts of the picture: every text drawn at x 50 + 60k below
    // the heading.
    std::vector<CanvasCall> Balls() const
    {
        std::vector<CanvasCall> out;
        for (const auto& t : canvas.Of(CanvasCall::Text))
            if (t.y1 >= FirstRowY && t.x1 >= 50 && (t.x1 - 50) % 60 == 0)
                out.push_back(t);
        return out;
    }

    // Text, place and colour of ball i (1-based) as the picture rules give them.
    void ExpectBall(const std::vector<CanvasCall>& balls, int i, bool dash)
    {
        const CanvasCall& t = balls.at(i - 1);
        std::string number = std::to_string(Ball(i));
        std::string expected = std::string(5 - number.size(), ' ') + number + (dash ? " -" : "");
        EXPECT_EQ(t.text, expected) << "ball " << i;
        EXPECT_EQ(t.x1, 50 + 60 * ((i - 1) % 10)) << "ball " << i;
        EXPECT_EQ(t.y1, FirstRowY + LineH * ((i - 1) / 10)) << "ball " << i;
        EXPECT_EQ(t.font.Color, Ball(i) <= lesson.CurrentModel().RedCount ? clRed : clBlack) << "ball " << i;
    }

    // A trial is the model's, and a series is no longer on show.
    void ExpectATrialOnShow(int no)
    {
        EXPECT_EQ(ModelNumber(trial().Kind), no);
        EXPECT_FALSE(lesson.HasSeries());
    }

    int RedAmongFirst(int m) const
    {
        int red = 0;
        for (int i = 1; i <= m; ++i)
            red += Ball(i) <= lesson.CurrentModel().RedCount;
        return red;
    }
};

StringList BallTextHeader(const char* heading)
{
    StringList lines{" ", " "};
    lines.insert(lines.end(), Description.begin(), Description.end());
    lines.insert(lines.end(), {" ", " ", heading, " "});
    return lines;
}

TEST_F(Trial, Model1OneShortRow)
{
    Run(1, 20, 5, 7, true);
    ExpectATrialOnShow(1);
    EXPECT_EQ(TrialLines(trial(), Description), BallTextHeader(" Prøvekørsel:"));
    ASSERT_EQ(trial().Balls.size(), 7u);
    EXPECT_EQ(trial().Draws, 7);
    std::set<int> distinct(trial().Balls.begin(), trial().Balls.end());
    EXPECT_EQ(distinct.size(), 7u); // drawn without putting back
    EXPECT_EQ(trial().RedDrawn, RedAmongFirst(7));

    Draw();
    const CanvasCall* first = canvas.FindText(Description[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 10);
    EXPECT_EQ(first->y1, 38);
    EXPECT_EQ(canvas.FindText(Description[1])->y1, 56);
    const CanvasCall* heading = canvas.FindText(" Prøvekørsel:");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 10);
    EXPECT_EQ(heading->y1, 92);

    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 7u);
    for (int i = 1; i <= 7; ++i)
        ExpectBall(balls, i, i < 7);
    const CanvasCall* red = canvas.FindText("Antal røde kugler der blev udtaget: " + std::to_string(trial().RedDrawn));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->x1, 10);
    EXPECT_EQ(red->y1, FirstRowY + 2 * LineH);
    EXPECT_EQ(canvas.Font.Color, clBlack);
}

TEST_F(Trial, Model1TwoFullRows)
{
    Run(1, 20, 5, 20, false);
    EXPECT_EQ(TrialLines(trial(), Description), BallTextHeader(" Prøvekørsel:"));
    EXPECT_EQ(trial().RedDrawn, RedAmongFirst(20));
    Draw();
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 20u);
    for (int i = 1; i <= 20; ++i)
        ExpectBall(balls, i, i % 10 != 0);
    const CanvasCall* red = canvas.FindText("Antal røde kugler der blev udtaget: " + std::to_string(trial().RedDrawn));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->y1, FirstRowY + LineH + 2 * LineH);
}

TEST_F(Trial, Model1ManyBallsShowsTheFirstHundredAndCountsAll)
{
    // With replacement every draw is one ball: a copy of the generator knows
    // all 150 balls beforehand.
    Generator replay = lesson.RandomSource();
    std::vector<int> drawn;
    int red = 0;
    for (int i = 0; i < 150; ++i) {
        drawn.push_back(replay.DrawBall(200));
        red += drawn.back() <= 50;
    }

    Run(1, 200, 50, 150, false);
    EXPECT_EQ(lesson.RandomSource(), replay);
    EXPECT_EQ(TrialLines(trial(), Description), BallTextHeader(" Prøvekørsel (de første 100 kugler):"));
    EXPECT_EQ(trial().RedDrawn, red);
    EXPECT_EQ(trial().Draws, 150);
    ASSERT_EQ(trial().Balls.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(Ball(i), drawn[i - 1]) << "ball " << i;
    EXPECT_NE(red, RedAmongFirst(100)); // the seed puts red balls after the 100th

    Draw();
    EXPECT_NE(canvas.FindText(" Prøvekørsel:"), nullptr); // the picture keeps the short heading
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        ExpectBall(balls, i, i % 10 != 0);
    const CanvasCall* redLine = canvas.FindText("Antal røde kugler der blev udtaget: " + std::to_string(red));
    ASSERT_NE(redLine, nullptr);
    EXPECT_EQ(redLine->y1, FirstRowY + 10 * LineH + LineH);
}

TEST_F(Trial, Model2FirstBallRed)
{
    Run(2, 5, 5, 0, true); // every ball is red
    ExpectATrialOnShow(2);
    EXPECT_EQ(trial().Draws, 1);
    EXPECT_EQ(TrialLines(trial(), Description), BallTextHeader(" Prøvekørsel:"));

    Draw();
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 1u);
    ExpectBall(balls, 1, false);
    EXPECT_EQ(balls[0].font.Color, clRed);
    for (const auto& t : canvas.Texts())
        EXPECT_EQ(t.rfind("Antal røde", 0), std::string::npos) << "model 2 has no red-count line";
}

TEST_F(Trial, Model2LongTrialShowsTenRows)
{
    // One red ball among 100, put back each time: this seed needs 250 draws.
    lesson.RandomSource().SetState(826);
    Run(2, 100, 1, 0, false);
    ASSERT_EQ(trial().Draws, 250);
    EXPECT_EQ(TrialLines(trial(), Description), BallTextHeader(" Prøvekørsel (de første 100 kugler):"));

    Draw();
    EXPECT_NE(canvas.FindText(" Prøvekørsel:"), nullptr);
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        ExpectBall(balls, i, i % 10 != 0);
    EXPECT_EQ(RedAmongFirst(100), 0);
}

TEST_F(Trial, Model3Text)
{
    Run(3, 5, 5, 0, true);
    ExpectATrialOnShow(3);
    EXPECT_EQ(trial().Draws, 5);
    StringList expected = Description;
    expected.insert(expected.end(), {" ", " ", " Prøvekørsel:", " ", " Der blev foretaget", " ", "          5", " ",
                                     " udtagelser før alle røde kugler var udtaget", " ", " "});
    EXPECT_EQ(TrialLines(trial(), Description), expected);
}

TEST_F(Trial, Model3WithReplacementWritesItsDrawCount)
{
    Run(3, 10, 3, 0, false);
    EXPECT_GE(trial().Draws, 3);
    const StringList lines = TrialLines(trial(), Description);
    ASSERT_EQ(lines.size(), Description.size() + 11);
    EXPECT_EQ(lines[Description.size() + 6], "          " + std::to_string(trial().Draws));
}

// A trial replaces the series on show but not the series itself: "Gentag"
// still finds the number of experiments to repeat.
TEST_F(Trial, ATrialTakesTheSeriesOffShowButKeepsIt)
{
    class Progress : public ProgressHost {
        void ShowProgress() override { m_visible = true; }
        void DispatchPendingEvents() override {}
        void SetGauge(int) override {}
        bool ProgressVisible() const override { return m_visible; }
        void HideProgress() override { m_visible = false; }
        bool m_visible = false;
    } progress;
    Run(1, 20, 5, 7, true);
    ASSERT_EQ(RunBatch(lesson, 30, progress), 30);
    ASSERT_TRUE(lesson.HasSeries());
    const Series before = lesson.CurrentSeries();
    std::vector<LessonChange> seen;
    LessonSubscription s(lesson, [&seen](LessonChange c) { seen.push_back(c); });
    lesson.ShowTrial(RunTrial(lesson.CurrentModel(), lesson.RandomSource()));
    ExpectATrialOnShow(1);
    EXPECT_EQ(lesson.CurrentSeries(), before);
    EXPECT_EQ(seen, std::vector<LessonChange>{LessonChange::TrialRun});
}

// Drawing every ball of the box once: the colour shows exactly which
// numbers are red, whatever order they come in.
class RedBalls : public Trial, public ::testing::WithParamInterface<int> {};

TEST_P(RedBalls, ExactlyTheNumbersUpToRedCount)
{
    Run(1, 10, GetParam(), 10, true);
    EXPECT_EQ(trial().RedDrawn, GetParam());
    Draw();
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 10u);
    std::set<int> red;
    for (const auto& t : balls)
        if (t.font.Color == clRed)
            red.insert(std::stoi(t.text));
        else
            EXPECT_EQ(t.font.Color, clBlack);
    std::set<int> expected;
    for (int b = 1; b <= GetParam(); ++b)
        expected.insert(b);
    EXPECT_EQ(red, expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, RedBalls, ::testing::Values(1, 4, 10));

} // namespace
