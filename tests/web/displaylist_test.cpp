// The recording canvas of the web edition: what the page replays must carry
// the inverting pen of the reading line, and the chart must be laid out with
// the page's own text measure.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "chartpages.h"
#include "displaylistcanvas.h"
#include "lesson/lesson.h"
#include "shell/keycodes.h"
#include "shell/numtext.h"
#include "test_models.h"

namespace {

using Json = nlohmann::json;

DisplayListCanvas CanvasMeasuring(int charWidth, std::vector<CanvasFont>* measuredFonts = nullptr)
{
    return DisplayListCanvas(
        [charWidth, measuredFonts](const std::string& text, const CanvasFont& font) {
            if (measuredFonts)
                measuredFonts->push_back(font);
            return charWidth * Utf8Length(text);
        },
        [](const std::string&, const CanvasFont&) { return 16; });
}

// A lesson whose series is on show: model 2 of 30 balls, 2 red.
struct ShownSeries {
    Lesson lesson;
    ShownSeries()
    {
        lesson.ChooseModel(Box(2, 30, 2, 0, false, "Zorvel2(30,2,ja)"));
        lesson.EditSeries() = Series::FromOutcomes({1, 3, 3, 7, 12, 2, 5, 5, 5, 30});
        lesson.SetHasSeries(true);
    }
};

Json Replayed(const DisplayListCanvas& canvas) { return Json::parse(DisplayListJson(canvas.Operations())); }

TEST(DisplayListCanvas, ReadingLineIsRecordedWithTheInvertingPenAndTheChartWithout)
{
    ShownSeries shown;
    DisplayListCanvas canvas = CanvasMeasuring(8);
    BarMarker marker;
    DrawBarChartPage(canvas, shown.lesson, marker, 640, 400);
    std::set<std::string> chartModes;
    for (const Json& op : Replayed(canvas))
        chartModes.insert(op["pen"]["mode"].get<std::string>());
    EXPECT_EQ(chartModes, std::set<std::string>{"copy"});

    // The page records the line on an empty list and replays it over the chart.
    canvas.Clear();
    MoveBarMarker(canvas, marker, VkUp, true);
    const Json line = Replayed(canvas);
    ASSERT_FALSE(line.empty());
    for (const Json& op : line) {
        EXPECT_EQ(op["pen"]["mode"], "not") << op.dump();
        if (op["op"] == "moveTo" || op["op"] == "lineTo") {
            EXPECT_EQ(op["y"], marker.Y) << op.dump();
        }
    }
    EXPECT_LT(marker.Y, marker.Plot.Axis);
}

TEST(DisplayListCanvas, ChartLabelsAreLaidOutWithThePagesMeasureAndFont)
{
    ShownSeries shown;
    std::vector<CanvasFont> measured;
    DisplayListCanvas narrow = CanvasMeasuring(8, &measured);
    DisplayListCanvas wide = CanvasMeasuring(13);
    BarMarker marker;
    DrawBarChartPage(narrow, shown.lesson, marker, 640, 400);
    DrawBarChartPage(wide, shown.lesson, marker, 640, 400);

    // The page measures in the chart's own font: bold "Courier New".
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.front().Name, "Courier New");
    EXPECT_NE(measured.front().Style & fsBold, 0);

    // Wider letters move the labels that are placed by their width.
    const Json a = Replayed(narrow);
    const Json b = Replayed(wide);
    ASSERT_EQ(a.size(), b.size());
    int moved = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i]["op"] == "textOut" && a[i]["x"] != b[i]["x"])
            ++moved;
    EXPECT_GT(moved, 0);
}

// What the page reads of each kind of operation: the names zorvel.d.ts gives.
TEST(DisplayListCanvas, OperationsAreWrittenAsThePageReadsThem)
{
    DisplayListCanvas canvas = CanvasMeasuring(8);
    canvas.Pen = {clRed, 2, PenStyle::Dash, PenMode::Not};
    canvas.Brush = {clBlue, BrushStyle::DiagCross};
    canvas.Font = {"MS Sans Serif", 10, fsBold | fsUnderline, clGreen};
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.Rectangle(5, 6, 7, 8);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.FillRect(9, 10, 11, 12);
    canvas.TextOut(13, 14, "rød");
    const Json ops = Replayed(canvas);
    ASSERT_EQ(ops.size(), 5u);

    struct Expected {
        const char* name;
        Json fields;
    };
    const Expected expected[] = {
        {"moveTo", {{"x", 1}, {"y", 2}}},
        {"lineTo", {{"x", 3}, {"y", 4}}},
        {"rectangle", {{"left", 5}, {"top", 6}, {"right", 7}, {"bottom", 8}}},
        {"fillRect", {{"left", 9}, {"top", 10}, {"right", 11}, {"bottom", 12}}},
        {"textOut", {{"x", 13}, {"y", 14}, {"text", "rød"}}},
    };
    for (size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(ops[i]["op"], expected[i].name);
        for (const auto& [key, value] : expected[i].fields.items())
            EXPECT_EQ(ops[i][key], value) << key;
        EXPECT_EQ(ops[i]["pen"], (Json{{"color", clRed}, {"width", 2}, {"style", "dash"}, {"mode", "not"}}));
        EXPECT_EQ(ops[i]["font"],
                  (Json{{"name", "MS Sans Serif"},
                        {"size", 10},
                        {"bold", true},
                        {"italic", false},
                        {"underline", true},
                        {"color", clGreen}}));
    }
    EXPECT_EQ(ops[2]["brush"], (Json{{"color", clBlue}, {"style", "diagCross"}}));
    EXPECT_EQ(ops[3]["brush"]["style"], "clear");
}

} // namespace

// The list's text is written by hand for speed; it must stay the text the
// JSON library writes for the same list, to the byte, whatever the drawing
// holds: every kind of operation, pens and brushes of each kind, fonts of
// each style and texts with the characters JSON escapes.
TEST(DisplayListCanvas, ListTextIsTheLibrarysText)
{
    DisplayListCanvas canvas = CanvasMeasuring(8);
    canvas.MoveTo(-3, 4);
    canvas.Pen.Style = PenStyle::Dash;
    canvas.Pen.Width = 3;
    canvas.Pen.Color = 0xFFFFFF;
    canvas.LineTo(2147483647, -2147483647);
    canvas.Pen.Mode = PenMode::Not;
    canvas.Pen.Style = PenStyle::Dot;
    canvas.Brush.Style = BrushStyle::DiagCross;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(1, 2, 3, 4);
    canvas.Pen.Style = PenStyle::Clear;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.FillRect(5, 6, 7, 8);
    canvas.Font.Style = fsBold | fsItalic | fsUnderline;
    canvas.Font.Name = "MS Sans Serif";
    canvas.Font.Size = 16;
    canvas.Font.Color = clRed;
    for (const std::string& text : {std::string(), std::string("rød χ² ≤ 5 %"), std::string("\"citat\" \\ sti"),
                                   std::string("\b\f\n\r\t"), std::string("\x01\x1f\x7f", 3), std::string(1, '\0')})
        canvas.TextOut(10, 20, text);
    EXPECT_EQ(DisplayListJson(canvas.Operations()), DisplayListJsonByLibrary(canvas.Operations()));

    ShownSeries shown;
    canvas.Clear();
    EXPECT_EQ(DisplayListJson(canvas.Operations()), DisplayListJsonByLibrary(canvas.Operations())) << "an empty list";
    BarMarker marker;
    DrawBarChartPage(canvas, shown.lesson, marker, 640, 400);
    EXPECT_EQ(DisplayListJson(canvas.Operations()), DisplayListJsonByLibrary(canvas.Operations())) << "a chart";
}
