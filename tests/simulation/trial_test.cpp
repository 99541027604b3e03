#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "recordingcanvas.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"
#include "simulation/trial.h"

namespace {

const StringList Description{" Kassen har 20 kugler", " heraf 5 røde"};

// RecordingCanvas lines are 18 high: the description lines stand at 38 and
// 56, the picture heading two lines lower at 92 and the first ball row at 110.
constexpr int LineH = 18;
constexpr int FirstRowY = 110;

class Trial : public ::testing::Test {
protected:
    RecordingCanvas canvas;

    void SetUp() override
    {
        InitSharedState();
        PictureCanvas = &canvas;
        ChartShown = true; // a bar chart was showing before
        RandomSeed = 4711;
    }
    void TearDown() override { PictureCanvas = nullptr; }

    void Model(int no, int N, int R, int n, bool noReplacement)
    {
        ModelNo = no;
        BallCount = N;
        RedCount = R;
        DrawCount = n;
        NoReplacement = noReplacement;
    }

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
        std::string number = std::to_string(Outcomes[i]);
        std::string expected = std::string(5 - number.size(), ' ') + number + (dash ? " -" : "");
        EXPECT_EQ(t.text, expected) << "ball " << i;
        EXPECT_EQ(t.x1, 50 + 60 * ((i - 1) % 10)) << "ball " << i;
        EXPECT_EQ(t.y1, FirstRowY + LineH * ((i - 1) / 10)) << "ball " << i;
        EXPECT_EQ(t.font.Color, Outcomes[i] <= RedCount ? clRed : clBlack) << "ball " << i;
    }

    void ExpectFlagsOfATrial()
    {
        EXPECT_FALSE(ChartShown);
        EXPECT_TRUE(TrialShown);
    }
};

StringList BallTextHeader(const char* heading)
{
    StringList lines{" ", " "};
    lines.insert(lines.end(), Description.begin(), Description.end());
    lines.insert(lines.end(), {" ", " ", heading, " "});
    return lines;
}

int RedAmongFirst(int m)
{
    int red = 0;
    for (int i = 1; i <= m; ++i)
        red += Outcomes[i] <= RedCount;
    return red;
}

TEST_F(Trial, Model1OneShortRow)
{
    Model(1, 20, 5, 7, true);
    MakeTrialModel1(Description);
    ExpectFlagsOfATrial();
    EXPECT_EQ(OutputLines, BallTextHeader(" Prøvekørsel:"));
    std::set<int> distinct(Outcomes + 1, Outcomes + 8);
    EXPECT_EQ(distinct.size(), 7u); // drawn without putting back
    EXPECT_EQ(TrialRedCount, RedAmongFirst(7));

    DrawTrialPicture(Description);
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
    const CanvasCall* red = canvas.FindText("Antal røde kugler der blev udtaget: " + std::to_string(TrialRedCount));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->x1, 10);
    EXPECT_EQ(red->y1, FirstRowY + 2 * LineH);
    EXPECT_EQ(canvas.Font.Color, clBlack);
}

TEST_F(Trial, Model1TwoFullRows)
{
    Model(1, 20, 5, 20, false);
    MakeTrialModel1(Description);
    EXPECT_EQ(OutputLines, BallTextHeader(" Prøvekørsel:"));
    EXPECT_EQ(TrialRedCount, RedAmongFirst(20));
    DrawTrialPicture(Description);
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 20u);
    for (int i = 1; i <= 20; ++i)
        ExpectBall(balls, i, i % 10 != 0);
    const CanvasCall* red = canvas.FindText("Antal røde kugler der blev udtaget: " + std::to_string(TrialRedCount));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->y1, FirstRowY + LineH + 2 * LineH);
}

TEST_F(Trial, Model1ManyBallsShowsTheFirstHundredAndCountsAll)
{
    Model(1, 200, 50, 150, false);
    // With replacement every draw is one ball: replay the generator to know
    // all 150 balls beforehand.
    const uint32_t seed = RandomSeed;
    std::vector<int> drawn;
    int red = 0;
    for (int i = 0; i < 150; ++i) {
        drawn.push_back(DrawBall());
        red += drawn.back() <= 50;
    }
    RandomSeed = seed;

    MakeTrialModel1(Description);
    EXPECT_EQ(OutputLines, BallTextHeader(" Prøvekørsel (de første 100 kugler):"));
    EXPECT_EQ(TrialRedCount, red);
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(Outcomes[i], drawn[i - 1]) << "ball " << i;
    EXPECT_NE(red, RedAmongFirst(100)); // the seed puts red balls after the 100th

    DrawTrialPicture(Description);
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
    Model(2, 5, 5, 0, true); // every ball is red
    MakeTrialModel2(Description);
    ExpectFlagsOfATrial();
    EXPECT_EQ(DrawCount, 1);
    EXPECT_EQ(OutputLines, BallTextHeader(" Prøvekørsel:"));

    DrawTrialPicture(Description);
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
    Model(2, 100, 1, 0, false);
    RandomSeed = 826;
    MakeTrialModel2(Description);
    ASSERT_EQ(DrawCount, 250);
    EXPECT_EQ(OutputLines, BallTextHeader(" Prøvekørsel (de første 100 kugler):"));

    DrawTrialPicture(Description);
    EXPECT_NE(canvas.FindText(" Prøvekørsel:"), nullptr);
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        ExpectBall(balls, i, i % 10 != 0);
    EXPECT_EQ(RedAmongFirst(100), 0);
}

TEST_F(Trial, Model3Text)
{
    Model(3, 5, 5, 0, true);
    MakeTrialModel3(Description);
    ExpectFlagsOfATrial();
    EXPECT_EQ(DrawCount, 5);
    StringList expected = Description;
    expected.insert(expected.end(), {" ", " ", " Prøvekørsel:", " ", " Der blev foretaget", " ", "          5", " ",
                                     " udtagelser før alle røde kugler var udtaget", " ", " "});
    EXPECT_EQ(OutputLines, expected);
}

TEST_F(Trial, Model3WithReplacementWritesItsDrawCount)
{
    Model(3, 10, 3, 0, false);
    MakeTrialModel3(Description);
    EXPECT_GE(DrawCount, 3);
    ASSERT_EQ(OutputLines.size(), Description.size() + 11);
    EXPECT_EQ(OutputLines[Description.size() + 6], "          " + std::to_string(DrawCount));
}

// Drawing every ball of the box once: the colour shows exactly which
// numbers are red, whatever order they come in.
class RedBalls : public Trial, public ::testing::WithParamInterface<int> {};

TEST_P(RedBalls, ExactlyTheNumbersUpToRedCount)
{
    Model(1, 10, GetParam(), 10, true);
    MakeTrialModel1(Description);
    EXPECT_EQ(TrialRedCount, GetParam());
    DrawTrialPicture(Description);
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
