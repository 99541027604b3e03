#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "recording_print_target.h"
#include "recordingcanvas.h"
#include "stat_series.h"
#include "statistics/statchart.h"
#include "statistics/statprint.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

namespace {

// The window of the chart examples: a paint box of 854 x 218, so the axis
// lies at y 168 and the marker runs from 68 down to it.
constexpr int W = 854;
constexpr int H = 218;
constexpr int ScreenAxis = 168;
// The text of a picture page is 16 units high.
constexpr int h = 16;

const StringList Description = {" Zorvel-Model:", " Zorvel2(100,3,ja)", " Kasse med 100 kugler"};

class StatPrint : public ::testing::Test {
protected:
    RecordingCanvas screen;
    RecordingPrintTarget printer;
    int asked = 0;
    const Model model = ExampleModel();
    Series series;
    StatisticsTable table;
    // The window's chart on its bitmap.
    StatChartLayout chart = PrepareStatChart(W, H);

    void Show(const std::vector<int>& outcomes)
    {
        series = Series::FromOutcomes(outcomes);
        table = BuildStatisticsTable(model, series);
        RedrawStatChart(screen, chart, table.Quantiles);
    }
    void Click(bool left, int x) { StatMarkerMouseUp(screen, chart, left, x); }
    bool Print(bool answer = true)
    {
        screen.Calls.clear();
        return PrintStatPicture(printer, "Hold 7.b", Description, series, table.Lines, chart, [&] {
            ++asked;
            return answer;
        });
    }
    // After a printout the window's chart keeps its marker and limits: a
    // click at x 400 takes the marker off where it stood (if anywhere) and
    // draws it there between the window's limits, on the window's bitmap.
    void ExpectTheWindowsMarkerMovesFrom(int marker)
    {
        screen.Calls.clear();
        Click(true, 400);
        std::vector<int> expected;
        if (marker != -1)
            expected.push_back(marker);
        expected.push_back(400);
        std::vector<int> drawn;
        for (const auto& l : screen.Of(CanvasCall::Line)) {
            if (l.pen.Mode != PenMode::Not)
                continue;
            drawn.push_back(l.x1);
            EXPECT_EQ(std::vector<int>({l.y1, l.y2}), std::vector<int>({ScreenAxis - 100, ScreenAxis}))
                << "marker at " << l.x1;
        }
        EXPECT_EQ(drawn, expected);
    }
    RecordingCanvas& Paper() { return printer.Recorded(); }

    void ExpectTextAt(const std::string& text, int x, int y)
    {
        const CanvasCall* t = Paper().FindText(text);
        ASSERT_NE(t, nullptr) << "no text '" << text << "'";
        EXPECT_EQ(t->x1, x) << text;
        EXPECT_EQ(t->y1, y) << text;
    }
    bool HasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2, PenMode mode = PenMode::Copy)
    {
        for (const auto& l : c.Of(CanvasCall::Line))
            if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.pen.Mode == mode)
                return true;
        return false;
    }
    // Inverted lines cancel in pairs: the x of every marker line left showing.
    static std::set<int> VisibleMarkers(const RecordingCanvas& c)
    {
        std::map<int, int> times;
        for (const auto& l : c.Of(CanvasCall::Line))
            if (l.pen.Mode == PenMode::Not)
                ++times[l.x1];
        std::set<int> out;
        for (const auto& [x, n] : times)
            if (n % 2 == 1)
                out.insert(x);
        return out;
    }
};

TEST_F(StatPrint, PageHoldsHeadCountTextAndTheChartBelowIt)
{
    Show(ExampleOutcomes);
    ASSERT_FALSE(RangeQuery(model, series, table, "2..4").Present()); // query lines are printed too
    const StringList lines = table.Lines;
    ASSERT_EQ(lines.size(), 19u);

    ASSERT_TRUE(Print());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(printer.Steps, (std::vector<std::string> {"BeginDoc", "BeginPicturePage", "EndPicturePage", "EndDoc"}));
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);

    ExpectTextAt("Hold 7.b", 30, 30);
    for (size_t i = 0; i < Description.size(); ++i)
        ExpectTextAt(Description[i], 30, (static_cast<int>(i) + 2) * h + 40);
    ExpectTextAt(" Antal eksperimenter udført: 10", 30, 240);
    for (size_t i = 0; i < lines.size(); ++i) {
        bool found = false;
        for (const auto& t : Paper().Of(CanvasCall::Text))
            found = found || (t.text == lines[i] && t.x1 == 30 && t.y1 == (static_cast<int>(i) + 2) * h + 240);
        EXPECT_TRUE(found) << "line " << i << ": '" << lines[i] << "'";
    }
    // Every text of the page in the text page's font.
    for (const auto& t : Paper().Of(CanvasCall::Text)) {
        EXPECT_EQ(t.font.Name, "Courier New") << t.text;
        EXPECT_EQ(t.font.Style, fsBold) << t.text;
    }

    // The chart with the window's scale (fractiles 1 to 5 on a plot of 654),
    // its axis at (19 + 2) * 16 + 400.
    const int axis = 736;
    EXPECT_TRUE(HasLine(Paper(), 60, axis, 619, axis));
    EXPECT_TRUE(HasLine(Paper(), 60, axis - 100, 619, axis - 100)); // the dashed line
    for (int x : {100, 230, 359, 489, 619})
        EXPECT_TRUE(HasLine(Paper(), x, axis - 5, x, axis + 15)) << "tick at " << x;
    EXPECT_TRUE(HasLine(Paper(), 230, axis - 120, 489, axis - 120)); // the box
    EXPECT_TRUE(VisibleMarkers(Paper()).empty());

    EXPECT_TRUE(screen.Calls.empty()) << "the window's bitmap is not drawn on";
    ExpectTheWindowsMarkerMovesFrom(-1);
}

struct MarkerCase {
    const char* name;
    int marker; // -1: none
    bool onPaper;
};

class StatPrintMarker : public StatPrint, public ::testing::WithParamInterface<MarkerCase> { };

TEST_P(StatPrintMarker, OnPaperWhenShownLeftOfTheRightLimitAndTheWindowKeepsItsOwn)
{
    const MarkerCase& c = GetParam();
    Show(ExampleOutcomes);
    if (c.marker != -1)
        Click(true, c.marker);
    ASSERT_EQ(chart.MarkerX, c.marker);

    ASSERT_TRUE(Print());
    const int axis = (16 + 2) * h + 400;
    if (c.onPaper) {
        EXPECT_EQ(VisibleMarkers(Paper()), std::set<int> {c.marker});
        EXPECT_TRUE(HasLine(Paper(), c.marker, axis - 100, c.marker, axis, PenMode::Not));
        EXPECT_NE(Paper().FindText("2.5"), nullptr); // the value under x = 300
    } else {
        EXPECT_TRUE(VisibleMarkers(Paper()).empty());
    }
    EXPECT_TRUE(screen.Calls.empty()) << "the window's bitmap is not drawn on";

    // The marker keeps to the window's chart afterwards: a click draws it
    // between the window's limits, on the window's bitmap.
    ExpectTheWindowsMarkerMovesFrom(c.marker);
    EXPECT_TRUE(HasLine(screen, 400, ScreenAxis - 100, 400, ScreenAxis, PenMode::Not));
}

INSTANTIATE_TEST_SUITE_P(Cases, StatPrintMarker,
    ::testing::Values(
        MarkerCase {"Shown", 300, true}, MarkerCase {"None", -1, false}, MarkerCase {"AtTheRightLimit", 654, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Series whose largest value is 5, from windows of the default width and
// wider: the printed chart keeps within the page's margins (30 units each
// side of 800), its ticks run on one scale from AxisMin through one step
// past AxisMax, 5 among them, the axis ends at the last tick, the box stands
// at the fractiles on that scale, and the marker shows the window's value.
struct PageFitCase {
    const char* name;
    std::vector<int> outcomes;
    int windowWidth;
    int marker; // window x, -1: none
};

class StatPrintPageFit : public StatPrint, public ::testing::WithParamInterface<PageFitCase> { };

TEST_P(StatPrintPageFit, TheChartStaysOnThePaperWithEveryTick)
{
    const PageFitCase& c = GetParam();
    chart = PrepareStatChart(c.windowWidth, H);
    Show(c.outcomes);
    if (c.marker != -1)
        Click(true, c.marker);
    const StatChartLayout window = chart;
    ASSERT_TRUE(Print());
    ASSERT_EQ(printer.Mappings.size(), 1u);
    ASSERT_EQ(printer.Mappings[0].Width, 800);
    const int right = 800 - 30;

    for (const auto& l : Paper().Of(CanvasCall::Line)) {
        EXPECT_GE(std::min(l.x1, l.x2), 30) << "line at y " << l.y1;
        EXPECT_LE(std::max(l.x1, l.x2), right) << "line at y " << l.y1;
    }
    for (const auto& t : Paper().Of(CanvasCall::Text))
        EXPECT_LE(t.x1 + Paper().TextWidth(t.text), right) << "'" << t.text << "' at " << t.x1;

    // The tick lines, from left to right, and the numbers under them.
    const int axis = (static_cast<int>(table.Lines.size()) + 2) * h + 400;
    std::vector<int> tickX;
    for (const auto& l : Paper().Of(CanvasCall::Line))
        if (l.x1 == l.x2 && l.y1 == axis - 5 && l.y2 == axis + 15)
            tickX.push_back(l.x1);
    std::vector<std::string> numbers;
    const std::vector<CanvasCall> texts = Paper().Of(CanvasCall::Text);
    for (int x : tickX) {
        const CanvasCall* label = nullptr;
        for (const auto& t : texts)
            if (t.x1 == x - 10 && t.y1 == axis + 20)
                label = &t;
        ASSERT_NE(label, nullptr) << "no number under the tick at " << x;
        numbers.push_back(label->text);
    }
    std::vector<std::string> expected;
    for (int v : StatTickValues(window))
        expected.push_back(std::to_string(v));
    EXPECT_EQ(numbers, expected);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "5"), numbers.end());
    ASSERT_GE(tickX.size(), 2u);
    EXPECT_EQ(tickX.front(), 100);
    // One scale: the ticks one step apart are equally far apart (to a unit).
    const double unit = (tickX.back() - tickX.front()) / static_cast<double>(std::stoi(numbers.back()) - window.AxisMin);
    for (size_t i = 0; i < tickX.size(); ++i)
        EXPECT_NEAR(tickX[i], 100 + (std::stoi(numbers[i]) - window.AxisMin) * unit, 1.0) << numbers[i];
    EXPECT_TRUE(HasLine(Paper(), 60, axis, tickX.back(), axis)) << "the axis ends at the last tick";
    EXPECT_TRUE(HasLine(Paper(), 60, axis - 100, tickX.back(), axis - 100)) << "so does the dashed line";
    auto at = [&](double value) { return 100 + (value - window.AxisMin) * unit; };
    bool box = false;
    for (const auto& l : Paper().Of(CanvasCall::Line))
        box = box || (l.y1 == axis - 120 && l.y2 == axis - 120 && std::abs(l.x1 - at(table.Quantiles[2])) <= 1.0 &&
                      std::abs(l.x2 - at(table.Quantiles[4])) <= 1.0);
    EXPECT_TRUE(box) << "the box from K1 to K3";

    const std::set<int> markers = VisibleMarkers(Paper());
    if (c.marker == -1) {
        EXPECT_TRUE(markers.empty());
    } else {
        ASSERT_EQ(markers.size(), 1u);
        const double windowValue = (c.marker - 100) / window.Scale + window.AxisMin;
        const double paperValue = (*markers.begin() - 100) / unit + window.AxisMin;
        EXPECT_NEAR(paperValue, windowValue, 1.5 / unit);
    }
    EXPECT_TRUE(screen.Calls.empty()) << "the window's bitmap is not drawn on";
    ExpectTheWindowsMarkerMovesFrom(c.marker);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatPrintPageFit,
    ::testing::Values(
        PageFitCase {"OneToFiveDefaultWindow", {1, 2, 3, 4, 5}, W, 300},
        PageFitCase {"OneToFiveWideWindow", {1, 2, 3, 4, 5}, 1250, 700},
        PageFitCase {"ThreeToFiveDefaultWindow", {3, 4, 5, 5, 5, 5}, W, -1},
        PageFitCase {"ThreeToFiveWideWindow", {3, 4, 5, 5, 5, 5}, 1250, 1000},
        PageFitCase {"AllFiveDefaultWindow", {5, 5, 5, 5}, W, 120},
        PageFitCase {"FourOrFiveWideWindow", {4, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 1250, -1},
        PageFitCase {"ZeroToFiveWideWindow", {0, 0, 1, 1, 2, 5}, 1250, 1049}),
    [](const auto& info) { return std::string(info.param.name); });

// A window wider than the page narrows the chart on paper. A marker that
// stands on a tick or on a fractile's line in the window stands on the same
// line on the paper and shows the same label, as it does at another size on
// the screen; one between the lines keeps its value.
struct MarkerOnLineCase {
    const char* name;
    int windowWidth;
    int tick; // the marker on this tick of the axis (0 the first), or
    int fractile; // on the line of K1 (0), Md (1) or K3 (2); both -1: between two ticks
};

class StatPrintMarkerOnLine : public StatPrint, public ::testing::WithParamInterface<MarkerOnLineCase> { };

TEST_P(StatPrintMarkerOnLine, StaysOnItsLineOnTheNarrowerPaper)
{
    const MarkerOnLineCase& c = GetParam();
    chart = PrepareStatChart(c.windowWidth, H);
    Show({1000, 1001, 1002, 1500, 20000, 25000});
    // The window lists its ticks, then K1, Md and K3.
    const size_t ticks = chart.Ticks.size() - 3;
    const int line = c.tick >= 0 ? c.tick : c.fractile >= 0 ? static_cast<int>(ticks) + c.fractile : -1;
    const int x = line >= 0 ? chart.Ticks.at(static_cast<size_t>(line)).X : (chart.Ticks[1].X + chart.Ticks[2].X) / 2 + 3;
    Click(true, x);
    ASSERT_EQ(chart.MarkerX, x);
    RecordingCanvas window;
    StatChartLayout shown = chart;
    ToggleStatMarker(window, shown);
    const std::string windowLabel = window.Texts().back();
    const double windowValue = (x - 100) / chart.Scale + chart.AxisMin;

    ASSERT_TRUE(Print());
    const int axis = (static_cast<int>(table.Lines.size()) + 2) * h + 400;
    // The paper's lines in the window's order: the ticks, then K1, Md, K3.
    std::vector<int> lines;
    for (const auto& l : Paper().Of(CanvasCall::Line))
        if (l.x1 == l.x2 && l.y1 == axis - 5 && l.y2 == axis + 15)
            lines.push_back(l.x1);
    ASSERT_EQ(lines.size(), ticks);
    for (const auto& l : Paper().Of(CanvasCall::Line))
        if (l.x1 == l.x2 && l.y1 == axis - 120 && l.y2 == axis - 80)
            lines.push_back(l.x1);
    ASSERT_EQ(lines.size(), ticks + 3);
    const int last = lines[ticks - 1];
    ASSERT_LT(last - 100, (chart.Ticks[ticks - 1].X - 100)) << "the paper's chart is narrower than the window's";

    const std::set<int> markers = VisibleMarkers(Paper());
    ASSERT_EQ(markers.size(), 1u);
    const int paperX = *markers.begin();
    const std::vector<CanvasCall> texts = Paper().Of(CanvasCall::Text);
    const CanvasCall* label = nullptr;
    for (const auto& t : texts)
        if (t.x1 == paperX + 5 && t.y1 == axis - 50)
            label = &t;
    ASSERT_NE(label, nullptr) << "no label beside the marker at " << paperX;
    if (line >= 0) {
        EXPECT_EQ(paperX, lines[static_cast<size_t>(line)]);
        EXPECT_EQ(label->text, windowLabel);
    } else {
        const double unit = (last - 100) / static_cast<double>(StatTickValues(chart).back() - chart.AxisMin);
        EXPECT_NEAR((paperX - 100) / unit + chart.AxisMin, windowValue, 1.0 / unit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatPrintMarkerOnLine,
    ::testing::Values(MarkerOnLineCase {"ThirdQuartileIn990", 990, -1, 2},
        MarkerOnLineCase {"MedianIn990", 990, -1, 1},
        MarkerOnLineCase {"FirstQuartileIn1250", 1250, -1, 0},
        MarkerOnLineCase {"ThirdQuartileIn1250", 1250, -1, 2},
        MarkerOnLineCase {"ThirdTickIn990", 990, 2, -1},
        MarkerOnLineCase {"LastTickIn1250", 1250, 10, -1},
        MarkerOnLineCase {"BetweenTicksIn990", 990, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatPrint, CancelledDialogPrintsNothingAndGivesTheCanvasBack)
{
    Show(ExampleOutcomes);
    Click(true, 300);
    EXPECT_FALSE(Print(false));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(Paper().Calls.empty());
    EXPECT_TRUE(screen.Calls.empty());
    ExpectTheWindowsMarkerMovesFrom(300);
}

// A series without spread prints its chart like any other: the box a line
// at the value.
TEST_F(StatPrint, ASeriesWithoutSpreadPrintsItsChart)
{
    Show({4, 4, 4, 4, 4});
    ASSERT_FALSE(chart.NoChart);
    ASSERT_TRUE(Print());
    ExpectTextAt(" Antal eksperimenter udført: 5", 30, 240);
    ExpectTextAt(table.Lines[2], 30, 4 * h + 240);
    EXPECT_FALSE(Paper().Of(CanvasCall::Line).empty());
    EXPECT_NE(Paper().FindText("Md"), nullptr);
    EXPECT_TRUE(screen.Calls.empty()) << "the window's bitmap is not drawn on";
}

// A window without a series has no chart: its page holds the head, the count
// and the (empty) text, and no chart of an older series.
TEST_F(StatPrint, NoChartPrintsTheTextOnly)
{
    Show(ExampleOutcomes);
    Click(true, 300);
    table = StatisticsTable();
    chart.NoChart = true;
    ASSERT_TRUE(Print());
    ExpectTextAt("Hold 7.b", 30, 30);
    ExpectTextAt(" Antal eksperimenter udført: 10", 30, 240);
    EXPECT_EQ(Paper().FindText("Md"), nullptr);
    EXPECT_EQ(Paper().FindText("2.5"), nullptr);
    for (const auto& l : Paper().Of(CanvasCall::Line))
        EXPECT_LT(l.y1, 240) << "a chart line at y " << l.y1;
}

} // namespace
