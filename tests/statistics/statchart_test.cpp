#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "recordingcanvas.h"
#include "shell/keycodes.h"
#include "stat_series.h"
#include "statistics/statchart.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

namespace {

// The paint box of the examples: 854 x 218, so the plot is 654 wide and the
// axis lies at y 168.
constexpr int W = 854;
constexpr int H = 218;
constexpr int Y = 168;

constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;
constexpr int KeyA = 65;

// 10 outcomes whose 10 % fractile is 0 and whose 75 % and 90 % fractiles are
// both hi: a value axis from 0 to hi. The box runs from 2 to hi, median 3.
std::vector<int> AxisUpTo(int hi)
{
    return {0, 0, 2, 3, 3, 4, 4, hi, hi, hi};
}

class StatChart : public ::testing::Test {
protected:
    RecordingCanvas screen;
    const Model model = ExampleModel();
    Series series;
    StatisticsTable table;
    // The window's chart on its bitmap.
    StatChartLayout chart = PrepareStatChart(W, H);

    // The window's build: table, then chart on the screen bitmap.
    void Show(const std::vector<int>& outcomes)
    {
        series = Series::FromOutcomes(outcomes);
        Rebuild();
    }
    void Rebuild()
    {
        table = BuildStatisticsTable(model, series);
        RedrawStatChart(screen, chart, table.Quantiles);
    }
    void Click(bool left, int x) { StatMarkerMouseUp(screen, chart, left, x); }

    static std::vector<CanvasCall> LinesWith(const RecordingCanvas& c, PenMode mode)
    {
        std::vector<CanvasCall> out;
        for (const auto& l : c.Of(CanvasCall::Line))
            if (l.pen.Mode == mode)
                out.push_back(l);
        return out;
    }
    // Ticks: the short vertical lines through the axis.
    static std::vector<int> TickXs(const RecordingCanvas& c, int axisY)
    {
        std::vector<int> xs;
        for (const auto& l : LinesWith(c, PenMode::Copy))
            if (l.x1 == l.x2 && l.y1 == axisY - 5 && l.y2 == axisY + 15)
                xs.push_back(l.x1);
        return xs;
    }
    // Inverted lines cancel in pairs: the x of every marker line left showing.
    static std::set<int> VisibleMarkers(const RecordingCanvas& c)
    {
        std::map<int, int> times;
        for (const auto& l : LinesWith(c, PenMode::Not))
            ++times[l.x1];
        std::set<int> out;
        for (const auto& [x, n] : times)
            if (n % 2 == 1)
                out.insert(x);
        return out;
    }
    static bool HasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2)
    {
        for (const auto& l : c.Of(CanvasCall::Line))
            if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2)
                return true;
        return false;
    }
    static void ExpectTextAt(const RecordingCanvas& c, const std::string& text, int x, int y)
    {
        const CanvasCall* t = c.FindText(text);
        ASSERT_NE(t, nullptr) << "no text '" << text << "'";
        EXPECT_EQ(t->x1, x) << text;
        EXPECT_EQ(t->y1, y) << text;
    }
    // The same for a text above the tick labels, which may repeat it.
    static void ExpectBoxTextAt(const RecordingCanvas& c, const std::string& text, int x, int y)
    {
        for (const auto& t : c.Of(CanvasCall::Text)) {
            if (t.text == text && t.y1 != Y + 20) {
                EXPECT_EQ(t.x1, x) << text;
                EXPECT_EQ(t.y1, y) << text;
                return;
            }
        }
        ADD_FAILURE() << "no text '" << text << "' at the box";
    }
};

// ------------------------------------------------------------ the example

TEST_F(StatChart, ExampleScaleTicksAndBox)
{
    Show(ExampleOutcomes);

    EXPECT_EQ(chart.PlotWidth, 654);
    EXPECT_EQ(chart.AxisY, Y);
    EXPECT_EQ(chart.AxisMin, 1);
    EXPECT_EQ(chart.AxisMax, 4); // e = 4.5 goes to the even 4
    EXPECT_DOUBLE_EQ(chart.Scale, 454 / 3.5);
    EXPECT_EQ(StatTickStep(chart), 1);
    EXPECT_TRUE(chart.Drawn);
    EXPECT_FALSE(chart.NoChart);

    // The bitmap is cleared first.
    ASSERT_FALSE(screen.Calls.empty());
    const CanvasCall& first = screen.Calls.front();
    EXPECT_EQ(first.kind, CanvasCall::FillRect);
    EXPECT_EQ(std::vector<int>({first.x1, first.y1, first.x2, first.y2}), std::vector<int>({0, 0, W, H}));

    EXPECT_EQ(TickXs(screen, Y), (std::vector<int> {100, 230, 359, 489, 619}));
    const int tickX[] = {100, 230, 359, 489, 619};
    for (int v = 1; v <= 5; ++v) {
        ExpectTextAt(screen, std::to_string(v), tickX[v - 1] - 10, Y + 20);
        EXPECT_EQ(chart.Ticks[static_cast<size_t>(v - 1)].X, tickX[v - 1]);
        EXPECT_EQ(chart.Ticks[static_cast<size_t>(v - 1)].Label, std::to_string(v));
    }

    EXPECT_TRUE(HasLine(screen, 60, Y, 619, Y)) << "axis";
    bool dashed = false;
    for (const auto& l : screen.Of(CanvasCall::Line)) {
        if (l.y1 == Y - 100 && l.y2 == Y - 100) {
            EXPECT_EQ(l.pen.Style, PenStyle::Dash);
            EXPECT_EQ(std::vector<int>({l.x1, l.x2}), std::vector<int>({60, 619}));
            dashed = true;
        } else {
            EXPECT_EQ(l.pen.Style, PenStyle::Solid) << "line at y " << l.y1;
        }
    }
    EXPECT_TRUE(dashed) << "reference line";
    EXPECT_EQ(screen.Pen.Style, PenStyle::Solid);

    // Box from the 25 % to the 75 % fractile, median line at 359.
    for (int x : {230, 359, 489})
        EXPECT_TRUE(HasLine(screen, x, Y - 120, x, Y - 80)) << x;
    EXPECT_TRUE(HasLine(screen, 230, Y - 120, 489, Y - 120));
    EXPECT_TRUE(HasLine(screen, 230, Y - 80, 489, Y - 80));

    // The box is wide enough: no label moves.
    ExpectTextAt(screen, "K1", 220, Y - 80);
    ExpectTextAt(screen, "Md", 349, Y - 80);
    ExpectTextAt(screen, "K3", 479, Y - 80);
    int labelsAbove = 0;
    for (const auto& t : screen.Of(CanvasCall::Text))
        if (t.y1 == Y - 135)
            ++labelsAbove;
    EXPECT_EQ(labelsAbove, 3);

    EXPECT_EQ(chart.PlotLeft, 90);
    EXPECT_EQ(chart.PlotRight, 654);
    EXPECT_EQ(chart.MarkerTop, Y - 100);
    EXPECT_EQ(chart.MarkerBottom, Y);
    ASSERT_EQ(chart.Ticks.size(), 8u);
    EXPECT_EQ(chart.Ticks[5].X, 230);
    EXPECT_EQ(chart.Ticks[6].X, 359);
    EXPECT_EQ(chart.Ticks[7].X, 489);
    EXPECT_EQ(chart.Ticks[7].Label, "4");
    EXPECT_TRUE(LinesWith(screen, PenMode::Not).empty()) << "no marker yet";
}

// ----------------------------------------------------- ticks of other ranges

struct TickCase {
    const char* name;
    int hi; // the axis runs from 0 to hi
    int step;
    int ticks;
};

class TickRange : public StatChart, public ::testing::WithParamInterface<TickCase> { };

TEST_P(TickRange, TicksRunOneStepPastTheAxisEnd)
{
    const TickCase& c = GetParam();
    Show(AxisUpTo(c.hi));
    EXPECT_EQ(chart.AxisMin, 0);
    EXPECT_EQ(chart.AxisMax, c.hi);
    EXPECT_EQ(StatTickStep(chart), c.step);
    ASSERT_EQ(static_cast<int>(TickXs(screen, Y).size()), c.ticks);
    // The fractile labels follow the ticks, none lost.
    ASSERT_EQ(static_cast<int>(chart.Ticks.size()), c.ticks + 3);
    const auto tick = [&](int i) { return chart.Ticks[static_cast<size_t>(i - 1)]; }; // 1-based
    for (int i = 1; i <= c.ticks; ++i)
        EXPECT_EQ(tick(i).Label, std::to_string((i - 1) * c.step)) << "tick " << i;
    EXPECT_EQ(tick(c.ticks + 1).Label, "2");
    EXPECT_EQ(tick(c.ticks + 2).Label, "3");
    EXPECT_EQ(tick(c.ticks + 3).Label, std::to_string(c.hi));
    EXPECT_EQ(tick(c.ticks + 3).X, 100 + 454) << "the 75 % fractile ends the plot";
}

INSTANTIATE_TEST_SUITE_P(Cases, TickRange,
    ::testing::Values(TickCase {"Range5", 5, 1, 7}, TickCase {"Range14", 14, 1, 16}, TickCase {"Range15", 15, 2, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Five-digit outcomes on a narrow chart: 11 ticks in 200 pixels, their
// numbers 50 wide. Every tick keeps its line and its value for the marker;
// the numbers written stand apart, the first of them at the first tick. With
// room, as in the 16 ticks of a range of 14, every number is written.
TEST_F(StatChart, TickNumbersThatWouldTouchAreLeftOut)
{
    const struct {
        const char* name;
        int width, base, hi, ticks;
        bool all;
    } cases[] = {{"narrow, 95000", 600, 95000, 1000, 12, false}, {"wide, 0 to 14", W, 0, 14, 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen.Calls.clear();
        chart = PrepareStatChart(c.width, H);
        std::vector<int> outcomes = AxisUpTo(c.hi);
        for (int& x : outcomes)
            x += c.base;
        Show(outcomes);
        ASSERT_EQ(static_cast<int>(TickXs(screen, Y).size()), c.ticks);
        ASSERT_EQ(static_cast<int>(chart.Ticks.size()), c.ticks + 3);
        std::vector<CanvasCall> numbers;
        for (const auto& t : screen.Of(CanvasCall::Text))
            if (t.y1 == Y + 20)
                numbers.push_back(t);
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front().text, chart.Ticks.front().Label);
        EXPECT_EQ(numbers.front().x1, chart.Ticks.front().X - 10);
        for (size_t i = 1; i < numbers.size(); ++i)
            EXPECT_GE(numbers[i].x1, numbers[i - 1].x1 + screen.TextWidth(numbers[i - 1].text + " "))
                << numbers[i].text << " after " << numbers[i - 1].text;
        for (const CanvasCall& n : numbers) {
            const auto tick = std::find_if(chart.Ticks.begin(), chart.Ticks.end(),
                                           [&](const AxisTick& t) { return t.X - 10 == n.x1; });
            ASSERT_NE(tick, chart.Ticks.end()) << n.text;
            EXPECT_EQ(tick->Label, n.text);
        }
        if (c.all)
            EXPECT_EQ(static_cast<int>(numbers.size()), c.ticks);
        else
            EXPECT_GE(static_cast<int>(numbers.size()), 3);
    }
}

// ------------------------------------------------------------ zero range

// A series without spread (10, 75 and 90 % fractiles equal) is drawn as if
// the axis ran one unit from its value: the box is a line at the value,
// x = 100, and the next unit lies 454 pixels on. Nothing blames the user,
// and the marker and the picture copy work as on any chart.
TEST_F(StatChart, ASeriesWithoutSpreadIsALineAtItsValue)
{
    const struct {
        std::vector<int> outcomes;
        int value;
    } series[] = {{{4}, 4}, {{3, 3, 3, 3, 3}, 3}, {{3, 3, 3, 3, 3, 3, 3, 3, 3, 9}, 3}};
    for (const auto& c : series) {
        SCOPED_TRACE(c.value);
        screen.Calls.clear();
        Show(c.outcomes);
        EXPECT_FALSE(chart.NoChart);
        EXPECT_EQ(chart.AxisMin, c.value);
        EXPECT_EQ(chart.AxisMax, c.value + 1);
        EXPECT_DOUBLE_EQ(chart.Scale, 454.0);
        // The ticks of the value and the unit after it; one more step lies
        // beyond the bitmap.
        const std::vector<int> ticks = TickXs(screen, Y);
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_EQ(ticks[0], 100);
        EXPECT_EQ(ticks[1], 554);
        // The three names stand at one x, stepped down so they do not overlap.
        ExpectBoxTextAt(screen, "K1", 90, Y - 80);
        ExpectBoxTextAt(screen, "Md", 90, Y - 80 + 15);
        ExpectBoxTextAt(screen, "K3", 90, Y - 80 + 30);
    }

    Click(true, 300);
    EXPECT_EQ(chart.MarkerX, 300);
    RecordingCanvas picture;
    EXPECT_TRUE(DrawStatPicture(picture, W, "Klasse 2b", table.Lines, chart));
    EXPECT_NE(picture.FindText("Md"), nullptr);
}

// ------------------------------------------------------- fractile labels

struct LabelCase {
    const char* name;
    std::vector<int> outcomes;
    int x2, x3, x4;
    // y of K1, Md, K3 and of the three values above
    int k1, md, k3, v2, v3, v4;
};

class FractileLabels : public StatChart, public ::testing::WithParamInterface<LabelCase> { };

TEST_P(FractileLabels, MoveOutOfEachOthersWayInANarrowBox)
{
    const LabelCase& c = GetParam();
    Show(c.outcomes);
    const std::string q2 = std::to_string(static_cast<int>(table.Quantiles[2]));
    const std::string q3 = std::to_string(static_cast<int>(table.Quantiles[3]));
    const std::string q4 = std::to_string(static_cast<int>(table.Quantiles[4]));
    ExpectBoxTextAt(screen, "K1", c.x2 - 10, c.k1);
    ExpectBoxTextAt(screen, "Md", c.x3 - 10, c.md);
    ExpectBoxTextAt(screen, "K3", c.x4 - 10, c.k3);
    ExpectBoxTextAt(screen, q2, c.x2 - 10, c.v2);
    ExpectBoxTextAt(screen, q3, c.x3 - 10, c.v3);
    ExpectBoxTextAt(screen, q4, c.x4 - 10, c.v4);
}

// Fractiles 0, 20, 21, 22, 58 (n = 20): 11.35 pixels per unit, so 20 px wide
// texts collide on both sides of the median. 0, 20, 21, 30, 58: only the
// left pair collides, and K3 and its value keep the offsets they had.
INSTANTIATE_TEST_SUITE_P(Cases, FractileLabels,
    ::testing::Values(
        LabelCase {"BothSidesNarrow", {0, 0, 20, 20, 20, 21, 21, 21, 21, 21, 22, 22, 22, 22, 22, 58, 58, 58, 60, 60},
            327, 338, 350, Y - 80, Y - 65, Y - 50, Y - 135, Y - 150, Y - 135},
        LabelCase {"LeftSideNarrow", {0, 0, 20, 20, 20, 21, 21, 21, 21, 21, 30, 30, 30, 30, 30, 58, 58, 58, 60, 60},
            306, 317, 410, Y - 80, Y - 65, Y - 65, Y - 135, Y - 150, Y - 150}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the marker

TEST_F(StatChart, MouseMarkerShowsTheValueOrTheTickLabel)
{
    Show(ExampleOutcomes);
    struct Case {
        int x;
        const char* label; // nullptr: the click is ignored
    };
    const Case cases[]
        = {{300, "2.5"}, {230, "2"}, {359, "3"}, {654, "5.3"}, {90, "0.9"}, {80, nullptr}, {655, nullptr}};
    for (const Case& c : cases) {
        chart.MarkerX = -1;
        screen.Calls.clear();
        Click(true, c.x);
        if (c.label == nullptr) {
            EXPECT_TRUE(screen.Calls.empty()) << c.x;
            EXPECT_EQ(chart.MarkerX, -1) << c.x;
            continue;
        }
        EXPECT_EQ(chart.MarkerX, c.x);
        const auto lines = LinesWith(screen, PenMode::Not);
        ASSERT_EQ(lines.size(), 1u) << c.x;
        EXPECT_EQ(std::vector<int>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
            std::vector<int>({c.x, Y - 100, c.x, Y}));
        ASSERT_EQ(screen.Texts(), std::vector<std::string> {c.label}) << c.x;
        ExpectTextAt(screen, c.label, c.x + 5, Y - 50);
        EXPECT_EQ(screen.Pen.Mode, PenMode::Copy) << "pen mode given back";
    }
}

// The window's chart drawn zoomed in (half as many units across) and laid
// out again at the window's size for a printout or copy: the marker shows
// the same value there.
TEST_F(StatChart, AZoomedChartsMarkerKeepsItsValueAtTheNormalSize)
{
    chart = PrepareStatChart(W / 2, H);
    Show(ExampleOutcomes);
    auto valueAt = [](const StatChartLayout& c) { return (c.MarkerX - 100) / c.Scale + c.AxisMin; };
    // On a fractile's line the label is the fractile's; between ticks the
    // value under the line, to within half a unit of the paper's scale.
    std::vector<int> clicks;
    for (const AxisTick& tick : chart.Ticks)
        clicks.push_back(tick.X);
    clicks.push_back(chart.Ticks.front().X + 7);
    clicks.push_back((chart.Ticks[1].X + chart.Ticks[2].X) / 2 + 1);
    for (int x : clicks) {
        Click(true, x);
        ASSERT_EQ(chart.MarkerX, x);
        RecordingCanvas zoomedScreen;
        StatChartLayout again = chart;
        ToggleStatMarker(zoomedScreen, again);
        const std::string zoomedLabel = zoomedScreen.Texts().back();

        StatChartLayout paper = StatChartForSize(chart, W, H);
        RecordingCanvas page;
        DrawStatChart(page, paper);
        ASSERT_TRUE(MarkerShownLeftOfRightLimit(paper)) << x;
        page.Calls.clear();
        ToggleStatMarker(page, paper);
        const bool onTick = std::any_of(chart.Ticks.begin(), chart.Ticks.end(),
                                        [x](const AxisTick& t) { return t.X == x; });
        if (onTick)
            EXPECT_EQ(page.Texts().back(), zoomedLabel) << x;
        else
            EXPECT_NEAR(valueAt(paper), valueAt(chart), 0.5 / paper.Scale) << x;
    }
    // The narrower chart reaches further right in values than the paper: a
    // marker beyond the paper's right limit is left off, not put at a wrong
    // value.
    Click(true, chart.PlotRight - 3);
    EXPECT_FALSE(MarkerShownLeftOfRightLimit([&] {
        StatChartLayout paper = StatChartForSize(chart, W, H);
        RecordingCanvas page;
        DrawStatChart(page, paper);
        return paper;
    }()));
    // The paper has the window's own plot: as wide as at 100 %.
    const StatChartLayout paper = StatChartForSize(chart, W, H);
    EXPECT_EQ(paper.PlotWidth, PrepareStatChart(W, H).PlotWidth);
    EXPECT_EQ(paper.AxisY, Y);
    // Without a marker none is carried over; without a chart none is drawn.
    Click(false, chart.PlotLeft + 10);
    EXPECT_EQ(StatChartForSize(chart, W, H).MarkerX, -1);
    StatChartLayout none = PrepareStatChart(W / 2, H);
    none.NoChart = true;
    EXPECT_TRUE(StatChartForSize(none, W, H).NoChart);
}

TEST_F(StatChart, RightClickRemovesLineAndLabel)
{
    Show(ExampleOutcomes);
    Click(true, 300);
    Click(false, 400);

    EXPECT_EQ(chart.MarkerX, -1);
    EXPECT_TRUE(VisibleMarkers(screen).empty());
    // "2.5" is 30 wide: the erased strip is twice that, over the label's place.
    const auto fills = screen.Of(CanvasCall::FillRect);
    ASSERT_FALSE(fills.empty());
    const CanvasCall& erase = fills.back();
    EXPECT_EQ(std::vector<int>({erase.x1, erase.y1, erase.x2, erase.y2}), std::vector<int>({300, Y - 50, 360, Y - 30}));
}

struct KeyCase {
    const char* name;
    int from;
    int key;
    int to;
};

class MarkerKeys : public StatChart, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(MarkerKeys, MoveWithinTheLimits)
{
    const KeyCase& c = GetParam();
    Show(ExampleOutcomes);
    Click(true, c.from);

    StatMarkerKeyUp(screen, chart, c.key);

    EXPECT_EQ(chart.MarkerX, c.to);
    EXPECT_EQ(VisibleMarkers(screen), c.to == -1 ? std::set<int> {} : std::set<int> {c.to});
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkerKeys,
    ::testing::Values(KeyCase {"PageUp", 300, VkPageUp, 310},
        KeyCase {"PageUpStopsAtTheRightLimit", 650, VkPageUp, 654}, KeyCase {"PageDown", 300, VkPageDown, 290},
        KeyCase {"PageDownPastTheLeftLimitRemoves", 95, VkPageDown, -1}, KeyCase {"LeftArrow", 300, KeyLeft, 299},
        KeyCase {"RightArrow", 300, KeyRight, 301}, KeyCase {"RightArrowAtTheLimit", 654, KeyRight, 654},
        KeyCase {"AnyOtherKeyRemoves", 300, KeyA, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatChart, KeysDoNothingWithoutAMarker)
{
    Show(ExampleOutcomes);
    screen.Calls.clear();
    StatMarkerKeyUp(screen, chart, VkPageUp);
    EXPECT_EQ(chart.MarkerX, -1);
    EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(StatChart, MarkerSurvivesARebuild)
{
    Show(ExampleOutcomes);
    Click(true, 300);
    screen.Calls.clear();

    Rebuild();

    EXPECT_EQ(chart.MarkerX, 300);
    EXPECT_EQ(VisibleMarkers(screen), std::set<int> {300});
}

// A wider axis had a tick where the narrower one has none; the marker must
// not take a label from the earlier drawing.
TEST_F(StatChart, LabelSearchIgnoresEntriesOfAnEarlierDrawing)
{
    Show(AxisUpTo(14));
    ASSERT_EQ(chart.Ticks[9].X, 392); // tick 9 of the earlier axis
    ASSERT_EQ(chart.Ticks[9].Label, "9");
    Show(ExampleOutcomes);

    screen.Calls.clear();
    Click(true, 392);
    EXPECT_EQ(screen.Texts(), std::vector<std::string> {"3.3"});
}

// ----------------------------------------------------------- the picture

struct PictureCase {
    const char* name;
    int marker; // -1: none
    bool markerInPicture;
};

class StatPicture : public StatChart, public ::testing::WithParamInterface<PictureCase> { };

TEST_P(StatPicture, HoldsTextAndChartAndGivesTheScreenBack)
{
    const PictureCase& c = GetParam();
    Show(ExampleOutcomes);
    ASSERT_FALSE(RangeQuery(model, series, table, "2..4").Present()); // query lines are part of the text
    if (c.marker != -1)
        Click(true, c.marker);
    const StringList lines = table.Lines;
    ASSERT_EQ(lines.size(), 19u);
    screen.Calls.clear();

    RecordingCanvas picture;
    picture.Font.Style = fsBold;
    ASSERT_TRUE(DrawStatPicture(picture, W, "Klasse 2b", lines, chart));

    const CanvasCall& first = picture.Calls.front();
    EXPECT_EQ(first.kind, CanvasCall::FillRect);
    EXPECT_EQ(std::vector<int>({first.x1, first.y1, first.x2, first.y2}), std::vector<int>({0, 0, W, 1000}));
    ExpectTextAt(picture, "Klasse 2b", 30, 30);
    // Line i at h * (i + 2) + 40 with h = 18, the canvas's text height.
    for (size_t i = 0; i < lines.size(); ++i) {
        bool found = false;
        for (const auto& t : picture.Of(CanvasCall::Text))
            if (t.text == lines[i] && t.x1 == 30 && t.y1 == 18 * static_cast<int>(i + 2) + 40)
                found = true;
        EXPECT_TRUE(found) << "line " << i << ": '" << lines[i] << "'";
    }
    for (const auto& t : picture.Of(CanvasCall::Text)) {
        EXPECT_EQ(t.font.Style, fsNone) << "regular font: " << t.text;
        EXPECT_EQ(t.font.Name, "Courier New");
        EXPECT_EQ(t.font.Size, 12);
    }

    // The chart below the text: axis at 18 * (19 + 2) + 200.
    const int axis = 578;
    EXPECT_TRUE(HasLine(picture, 60, axis, 619, axis));
    EXPECT_EQ(TickXs(picture, axis), (std::vector<int> {100, 230, 359, 489, 619}));
    if (c.markerInPicture) {
        EXPECT_EQ(VisibleMarkers(picture), std::set<int> {c.marker});
        EXPECT_TRUE(HasLine(picture, c.marker, axis - 100, c.marker, axis));
        EXPECT_NE(picture.FindText("2.5"), nullptr);
    } else {
        EXPECT_TRUE(LinesWith(picture, PenMode::Not).empty());
    }

    EXPECT_TRUE(screen.Calls.empty()) << "the window's bitmap is not drawn on";

    // The window's chart keeps its marker and limits: a click takes the
    // marker off where it stood and draws it between the window's limits.
    Click(true, 400);
    std::vector<int> expected;
    if (c.marker != -1)
        expected.push_back(c.marker);
    expected.push_back(400);
    std::vector<int> drawn;
    for (const auto& l : LinesWith(screen, PenMode::Not)) {
        drawn.push_back(l.x1);
        EXPECT_EQ(std::vector<int>({l.y1, l.y2}), std::vector<int>({Y - 100, Y})) << "marker at " << l.x1;
    }
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatPicture,
    ::testing::Values(PictureCase {"WithMarker", 300, true}, PictureCase {"WithoutMarker", -1, false},
        // The picture takes markers left of the right limit only.
        PictureCase {"MarkerAtTheRightLimit", 654, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
