/*
 * Checks the printed text page and the printed chart picture against a recording printer,
 * comparing document steps, texts and coordinates with fixed numbers. The text side is taken in
 * stages: the layout of a sheet, the lines of a chosen page range, the lines that BuildPrintLines
 * puts together, and last PrintTextPage as a whole with a lambda standing for the dialog. The
 * picture side checks the mapping to logical units first and then PrintPicture on top of it. The
 * fixtures share one printer per test: its sheet measures must be set before anything is laid out
 * or printed, and its steps, sheets and calls are read afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <optional>

#include "recordingcanvas.h"
#include "model/model.h"
#include "presentation/barchart.h"
#include "presentation/printing.h"
#include "presentation/resultsview.h"
#include "recording_print_target.h"
#include "shell/numtext.h"
#include "simulation/series.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

// Three lines, which several expectations count on: they take 3 of the 13 lines in the cancelled
// text printout and stand at y 72, 88 and 104 on the picture page.
const StringList Description{" Kassen har 20 kugler", " heraf 5 røde", " Der udtages 3"};

// "L0", "L1", ...: a line's text tells its index.
StringList Numbered(int count)
{
    StringList lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

// Takes a by value, so the constants joined in the case tables are copied and stay as they are.
StringList Join(StringList a, const StringList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Keeps the order in which the texts were drawn and drops lines and rectangles, so a sheet can be
// compared directly with a list of strings.
StringList TextsOf(const std::vector<CanvasCall>& calls)
{
    StringList out;
    for (const CanvasCall& c : calls)
        if (c.kind == CanvasCall::Text)
            out.push_back(c.text);
    return out;
}

// The model number goes through KindNumbered, as in the trial cases. The red count matters only
// where balls are counted: balls numbered 1 to redCount are the red ones.
Model ModelOf(int number, int redCount = 0)
{
    Model m;
    m.Kind = KindNumbered(number);
    m.RedCount = redCount;
    return m;
}

// With TrialShown set, BuildPrintLines takes the page as a trial's text: it puts no description or
// table head before it and appends the balls where the model has them. A default ResultsView gives
// the table form instead.
ResultsView TrialView()
{
    ResultsView view;
    view.TrialShown = true;
    return view;
}

class Printing : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every recording starts empty and no test
    // sees the steps of another.
    RecordingPrintTarget printer;

    // A sheet 300 high at 100 pixels per inch with 20-pixel lines: one inch
    // top and bottom leave 100 pixels, five lines, from y 100 at x 50.
    void FiveLineSheets()
    {
        printer.Height = 300;
        printer.Ppi = 100;
        printer.DeviceLineHeight = 20;
    }
};

// --- Layout ------------------------------------------------------------------

struct LayoutCase {
    // Becomes part of the test's name through the generator below, so it must be unique in its
    // suite and hold only letters, digits and underscores.
    const char* name;
    // What goes in: the sheet and line heights in device pixels, the resolution, and the number of
    // lines to print.
    int pageHeight, ppi, lineHeight, lines;
    // What must come out. The bottom margin has no field of its own because it equals the top one.
    int linesPerPage, leftMargin, topMargin, pageCount, proposedTo;
};

// Printing already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Layout : public Printing, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, FieldsAndProposedRange)
{
    const LayoutCase& c = GetParam();
    printer.Height = c.pageHeight;
    printer.Ppi = c.ppi;
    printer.DeviceLineHeight = c.lineHeight;

    // The printer must have its measures by now, since the layout is worked out from them. The
    // call also leaves the print font set on the page canvas, which the last three checks read.
    const TextPrintLayout l = PrintLayout(printer, Numbered(c.lines), TextPagePrintFont());

    EXPECT_EQ(l.LineHeight, c.lineHeight);
    // The left margin is half an inch and the top margin a whole one, in whole pixels: at 101
    // pixels per inch they are 101 div 2 = 50 and 101.
    EXPECT_EQ(l.LeftMargin, c.leftMargin);
    EXPECT_EQ(l.TopMargin, c.topMargin);
    EXPECT_EQ(l.BottomMargin, c.topMargin);
    EXPECT_EQ(l.LinesPerPage, c.linesPerPage);
    EXPECT_EQ(l.LineCount, c.lines);
    EXPECT_EQ(l.PageCount, c.pageCount);
    // The proposal drops the last page only when a single line stands on it: with five lines a
    // page, 11 lines make 3 pages and propose 2, while 12 lines make 3 and propose 3.
    EXPECT_EQ(ProposedToPage(l), c.proposedTo);
    // The text page's font, so the columns of the screen stay.
    EXPECT_EQ(printer.PageCanvas().Font.Name, "Courier New");
    EXPECT_EQ(printer.PageCanvas().Font.Size, 12);
    EXPECT_EQ(printer.PageCanvas().Font.Style, fsBold);
}

// Values follow the order of LayoutCase: page height, resolution, line height and lines, then
// lines per page, left and top margin, page count and proposed last page. In the last case (250 -
// 200) div 60 is 0 and is raised to 1, so three lines take three pages, and the third, holding one
// line, is left out of the proposal.
INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         ::testing::Values(
                             // (7016 - 1200) div 100 = 58 lines; 250 lines need 5 pages, and the
                             // 250th line is not alone on the 5th.
                             LayoutCase{"A4At600Dpi", 7016, 600, 100, 250, 58, 300, 600, 5, 5},
                             LayoutCase{"TwoFullPagesAndOneLine", 300, 100, 20, 11, 5, 50, 100, 3, 2},
                             LayoutCase{"TwoFullPages", 300, 100, 20, 10, 5, 50, 100, 2, 2},
                             LayoutCase{"TwoFullPagesAndTwoLines", 300, 100, 20, 12, 5, 50, 100, 3, 3},
                             // (1000 - 202) div 20 = 39; 40 lines are 1 x 39 + 1.
                             LayoutCase{"OddResolution", 1000, 101, 20, 40, 39, 50, 101, 2, 1},
                             // No room between the margins still gives one line a page.
                             LayoutCase{"NoRoomStillOneLine", 250, 100, 60, 3, 1, 50, 100, 3, 2}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// --- Sheets of a range ------------------------------------------------------------

struct RangeCase {
    const char* name;
    // Written in the tables as first page, last page, page count and whole document, the form in
    // which the dialog hands back its choice.
    PrintDialogPages choice;
    std::vector<StringList> sheets; // the lines on each sheet
};

// The same layout serves all cases; only the chosen pages differ, so a failing case points at
// ChosenPages or PrintPages rather than at the margins.
class Range : public Printing, public ::testing::WithParamInterface<RangeCase> {};

// Eleven lines on five-line sheets: three pages, the third with L10 alone.
TEST_P(Range, SheetsHoldTheirLinesAtTheirSlots)
{
    const RangeCase& c = GetParam();
    FiveLineSheets();
    const StringList lines = Numbered(11);
    const TextPrintLayout l = PrintLayout(printer, lines, TextPagePrintFont());

    PrintPages(printer, l, lines, ChosenPages(l, c.choice));

    // An empty range is judged by the steps alone: the document is still begun and ended, but no
    // NewPage and no drawing may come between.
    if (c.sheets.empty()) {
        // Begun and ended, with nothing drawn in between.
        EXPECT_EQ(printer.Steps, (std::vector<std::string>{"BeginDoc", "EndDoc"}));
        EXPECT_TRUE(printer.Recorded().Calls.empty());
        return;
    }
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), c.sheets.size());
    // The expected steps are built along with the sheets. NewPage comes only between sheets, so
    // two sheets give BeginDoc, NewPage, EndDoc; one before the first sheet or after the last
    // would fail the comparison.
    std::vector<std::string> steps{"BeginDoc"};
    for (size_t s = 0; s < sheets.size(); ++s) {
        if (s > 0)
            steps.push_back("NewPage");
        EXPECT_EQ(TextsOf(sheets[s]), c.sheets[s]) << "sheet " << s + 1;
        // Line k of a sheet stands in slot k: x 50, y 100 + 20 k.
        for (size_t k = 0; k < sheets[s].size(); ++k) {
            EXPECT_EQ(sheets[s][k].x1, 50);
            EXPECT_EQ(sheets[s][k].y1, 100 + 20 * static_cast<int>(k));
        }
    }
    steps.push_back("EndDoc");
    EXPECT_EQ(printer.Steps, steps);
    // Drawing before BeginDoc or after EndDoc would belong to no sheet and so escape the checks
    // above; the printer counts it separately.
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);
}

const StringList Page1{"L0", "L1", "L2", "L3", "L4"};
const StringList Page2{"L5", "L6", "L7", "L8", "L9"};
const StringList Page3{"L10"};

// The whole document ignores the page numbers: 5 to 4 would be empty as a range, yet all three
// pages come out. Otherwise a last page beyond the count is cut to it, so 2 to 9 prints pages 2
// and 3, and a range that starts past the end or runs backwards prints none.
INSTANTIATE_TEST_SUITE_P(Cases, Range,
                         ::testing::Values(RangeCase{"WholeDocument", {5, 4, 3, true}, {Page1, Page2, Page3}},
                                           // The proposal leaves out the last page with only the final line.
                                           RangeCase{"ProposedRange", {1, 2, 3, false}, {Page1, Page2}},
                                           RangeCase{"PagesTwoToThree", {2, 3, 3, false}, {Page2, Page3}},
                                           RangeCase{"ToBeyondTheCount", {2, 9, 3, false}, {Page2, Page3}},
                                           RangeCase{"SinglePage", {2, 2, 3, false}, {Page2}},
                                           // An empty range is a document begun and ended with nothing in it.
                                           RangeCase{"ToBelowFrom", {3, 2, 3, false}, {}},
                                           RangeCase{"FromBeyondTheCount", {4, 6, 3, false}, {}}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// --- The printout's lines ---------------------------------------------------------

struct LinesCase {
    const char* name;
    std::string heading;
    // Chooses whether BuildPrintLines is given the statistics lines or std::nullopt.
    bool statOpen;
    StringList expected;
};

class Lines : public Printing, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(Lines, HeadingDescriptionAndTable)
{
    const LinesCase& c = GetParam();
    const StringList page{" Antal røde kugler i de 2 eksperimenter ", " ", "      1      0"};
    // Shares no line with the page above, so comparing whole lists also shows which of the two was
    // printed.
    const StringList statistics{" Statistik", " 50 %-fraktil   0.5"};

    const StringList lines = BuildPrintLines(c.heading, Description, page, ResultsView{},
                                             c.statOpen ? std::optional<StringList>(statistics) : std::nullopt,
                                             ModelOf(1), TrialResult{});

    EXPECT_EQ(lines, c.expected);
}

// The head that goes between description and results when no trial is shown: two blank lines, the
// title and one more blank line, four in all.
const StringList Table{" ", " ", " Tabel:", " "};
const StringList Results{" Antal røde kugler i de 2 eksperimenter ", " ", "      1      0"};

// A heading counts only if it compares greater than a single blank, and then takes two lines,
// itself and a blank one. With the statistics open, their lines stand in place of the results and
// are followed by a blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lines,
    ::testing::Values(
        LinesCase{"Heading", "Hold 3b", false, Join(Join(Join({"Hold 3b", " "}, Description), Table), Results)},
        LinesCase{"EmptyHeading", "", false, Join(Join(Description, Table), Results)},
        LinesCase{"OneBlankHeading", " ", false, Join(Join(Description, Table), Results)},
        // Two blanks compare greater than one: a heading, if an odd one.
        LinesCase{"TwoBlankHeading", "  ", false, Join(Join(Join({"  ", " "}, Description), Table), Results)},
        LinesCase{"StatisticsOpen", "", true,
                  Join(Join(Description, Table), {" Statistik", " 50 %-fraktil   0.5", " "})}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// A trial's text carries the description; the printout adds no table head
// and lists the balls that the text page does not show.
struct TrialCase {
    const char* name;
    int model;
    int red;
    std::vector<int> balls;
    int draws;
    // Only what is expected after the trial text: the rows of balls, a blank line and, for model
    // 1, the count of red balls.
    StringList tail;
};

class TrialLines : public Printing, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(TrialLines, BallsFollowTheTrialText)
{
    const TrialCase& c = GetParam();
    TrialResult trial;
    trial.Kind = KindNumbered(c.model);
    trial.Balls = c.balls;
    trial.Draws = c.draws;
    trial.RedDrawn = 99; // the picture's count of all balls: not printed
    // Already holds the description, so an output that starts with this text and goes straight on
    // to the balls shows that no second description or table head was put in.
    const StringList trialText = Join(Join({" ", " "}, Description), {" ", " ", " Prøvekørsel:", " "});

    const StringList lines =
        BuildPrintLines("", Description, trialText, TrialView(), std::nullopt, ModelOf(c.model, c.red), trial);

    EXPECT_EQ(lines, Join(trialText, c.tail));
}

// Each ball is set in five columns, with a blank and a dash between neighbours in a row of ten.
// The count is taken from the balls listed: with 5 red balls, the draw 4, 11, 2, 19, 7, 5, 13
// holds 4, 2 and 5, so 3 is printed and not the 99 stored in the trial.
INSTANTIATE_TEST_SUITE_P(Cases, TrialLines,
                         ::testing::Values(
                             // The first red ball (3) came at draw 7: no dash after it, no count.
                             TrialCase{"Model2FirstRedAtSeven",
                                       2,
                                       5,
                                       {12, 18, 9, 30, 25, 14, 3},
                                       7,
                                       {"   12 -   18 -    9 -   30 -   25 -   14 -    3", " "}},
                             TrialCase{"Model1SevenBalls",
                                       1,
                                       5,
                                       {4, 11, 2, 19, 7, 5, 13},
                                       7,
                                       {"    4 -   11 -    2 -   19 -    7 -    5 -   13", " ",
                                        " Antal røde kugler der blev udtaget: 3"}},
                             // The 10th and the 20th end their rows and carry no dash.
                             TrialCase{"Model1TwentyBalls",
                                       1,
                                       2,
                                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                       20,
                                       {"    1 -    2 -    3 -    4 -    5 -    6 -    7 -    8 -    9 -   10",
                                        "   11 -   12 -   13 -   14 -   15 -   16 -   17 -   18 -   19 -   20", " ",
                                        " Antal røde kugler der blev udtaget: 2"}},
                             TrialCase{"Model2FirstBallRed", 2, 5, {1}, 1, {"    1", " "}}),
                         [](const ::testing::TestParamInfo<TrialCase>& info) { return std::string(info.param.name); });

// 120 balls drawn, 120 down to 1; red are 1..30. The listed 100 are 120..21,
// and ten of them (30..21) are red, while all 120 hold 30.
TEST_F(Printing, Model1TrialOf120BallsListsTenRowsAndCountsTheListed)
{
    TrialResult trial;
    trial.Kind = ModelKind::RedAmongDrawn;
    // Stores only the first 100 of the 120 balls drawn, from 120 down to 21, so Draws is larger
    // than the list and the two possible red counts differ, 10 against 30.
    for (int i = 1; i <= 100; ++i)
        trial.Balls.push_back(121 - i);
    trial.Draws = 120;
    trial.RedDrawn = 30;
    const StringList page{" Prøvekørsel (de første 100 kugler):", " "};

    const StringList lines =
        BuildPrintLines("Hold 1", Description, page, TrialView(), std::nullopt, ModelOf(1, 30), trial);

    // Heading and blank line, the two page lines, ten rows of ten balls, then a blank line and the
    // count: 16 lines, with the rows at index 4 to 13.
    ASSERT_EQ(lines.size(), 2u + 2u + 10u + 2u);
    EXPECT_EQ(lines[0], "Hold 1");
    EXPECT_EQ(lines[2], " Prøvekørsel (de første 100 kugler):");
    EXPECT_EQ(lines[4], "  120 -  119 -  118 -  117 -  116 -  115 -  114 -  113 -  112 -  111");
    EXPECT_EQ(lines[13], "   30 -   29 -   28 -   27 -   26 -   25 -   24 -   23 -   22 -   21");
    // A separator is two characters, a blank and a dash, so a full row is 50 + 9 x 2 = 68 wide.
    for (size_t row = 4; row < 14; ++row)
        EXPECT_EQ(lines[row].size(), 68u) << "row " << row - 3; // 10 x 5 + 9 dashes
    EXPECT_EQ(lines[14], " ");
    EXPECT_EQ(lines[15], " Antal røde kugler der blev udtaget: 10");
}

// A ball and a draw count are set on purpose: for model 3 the page text must come back unchanged
// even though the trial has something to list.
TEST_F(Printing, Model3TrialAddsNoBalls)
{
    TrialResult trial;
    trial.Kind = ModelKind::UntilAllRed;
    trial.Balls = {1};
    trial.Draws = 5;
    const StringList page{" Prøvekørsel:", " ", " Der blev foretaget", " ", "          5"};

    EXPECT_EQ(BuildPrintLines("", Description, page, TrialView(), std::nullopt, ModelOf(3), trial), page);
}

// --- The whole text printout ------------------------------------------------------

TEST_F(Printing, TextPrintoutProposesAllButALoneLastLineAndPrintsTheChoice)
{
    FiveLineSheets();
    // Empty heading, a trial of model 3: the printout's lines are exactly
    // the text page's, eleven of them.
    const StringList lines =
        BuildPrintLines("", Description, Numbered(11), TrialView(), std::nullopt, ModelOf(3), TrialResult{});
    // Must hold before the pages are judged, because the page numbers below are worked out for
    // exactly eleven lines.
    ASSERT_EQ(lines, Numbered(11));
    PrintDialogPages proposed;
    int asked = 0;

    const bool printed = PrintTextPage(printer, lines, [&](PrintDialogPages& p) {
        ++asked;
        // Copied before the lambda writes its own choice, so the proposal can be checked after the
        // call.
        proposed = p;
        EXPECT_TRUE(printer.Steps.empty()); // nothing begun before the dialog closes
        // Differs from the proposed 1 to 2 and takes in page 3, so the sheets show that the answer
        // was used and that the lone last line can still be asked for.
        p.FromPage = 2;
        p.ToPage = 3;
        return true;
    });

    EXPECT_TRUE(printed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(proposed.FromPage, 1);
    EXPECT_EQ(proposed.ToPage, 2);
    EXPECT_EQ(proposed.MaxPage, 3);
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(TextsOf(sheets[0]), Page2);
    EXPECT_EQ(TextsOf(sheets[1]), Page3);
}

// The lambda changes the printer after the proposal was made, as a dialog with a printer choice
// does. Pages kept from the first layout would give three sheets starting at (50, 100); one sheet
// starting at (100, 200) needs a second layout after the dialog closes.
TEST_F(Printing, TextPrintoutIsLaidOutAgainForThePrinterChosenInTheDialog)
{
    FiveLineSheets();

    PrintTextPage(printer, Numbered(11), [&](PrintDialogPages& p) {
        // Another printer: 200 dpi, a taller sheet, 20-pixel lines:
        // (1000 - 400) div 20 = 30 lines, all on one page at (100, 200).
        printer.Height = 1000;
        printer.Ppi = 200;
        // Makes the result independent of the page numbers proposed for the first printer.
        p.WholeDocument = true;
        return true;
    });

    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(TextsOf(sheets[0]), Numbered(11));
    EXPECT_EQ(sheets[0].front().x1, 100);
    EXPECT_EQ(sheets[0].front().y1, 200);
    EXPECT_EQ(sheets[0].back().y1, 200 + 10 * 20);
}

TEST_F(Printing, CancelledTextPrintoutPrintsNothing)
{
    FiveLineSheets();
    const StringList lines =
        BuildPrintLines("Hold 1", Description, Numbered(4), ResultsView{}, std::nullopt, ModelOf(1), TrialResult{});
    // Heading and blank line, description, table head and the four page lines make 13.
    ASSERT_EQ(lines.size(), 2u + 3u + 4u + 4u);
    EXPECT_EQ(lines.front(), "Hold 1");
    PrintDialogPages proposed;

    EXPECT_FALSE(PrintTextPage(printer, lines, [&](PrintDialogPages& p) {
        proposed = p;
        return false;
    }));

    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
    // The dialog was offered the pages of these lines all the same.
    EXPECT_EQ(proposed.MaxPage, 3);
    // 13 lines on five-line sheets leave three on the last page, so it is not left out of the
    // proposal.
    EXPECT_EQ(proposed.ToPage, 3);
}

// --- The picture page -------------------------------------------------------------

struct MappingCase {
    const char* name;
    int pageWidth, pageHeight;
    double scale;
    int width, height;
};

// The mapping is worked out from the two page measures alone, so no printer fixture is needed.
class Mapping : public ::testing::TestWithParam<MappingCase> {};

// The scale is the smaller of width / 800 and height / 400, so at least 800 x 400 units fit on the
// sheet. Both logical sides are then the device sides divided by that one scale, with fractions
// cut off.
TEST_P(Mapping, FitsTheLogicalPageWithSquareUnits)
{
    const MappingCase& c = GetParam();
    const PictureMapping m = IsotropicPictureMapping(c.pageWidth, c.pageHeight);
    EXPECT_DOUBLE_EQ(m.Scale, c.scale);
    EXPECT_EQ(m.Width, c.width);
    EXPECT_EQ(m.Height, c.height);
    EXPECT_EQ(m.FontHeight, 16);
}

// For the banner 3000 / 800 = 3.75 and 1000 / 400 = 2.5; the smaller one wins, and the width grows
// to 3000 / 2.5 = 1200 units. At 1600 x 800 both quotients are 2.
INSTANTIATE_TEST_SUITE_P(Cases, Mapping,
                         ::testing::Values(
                             // A4 at 600 dpi: 4960 / 800 = 6.2 pixels a unit; 7016 / 6.2 = 1131.6.
                             MappingCase{"A4Portrait", 4960, 7016, 6.2, 800, 1131},
                             // 7016 / 800 = 8.77; 4960 / 8.77 = 565.6.
                             MappingCase{"A4Landscape", 7016, 4960, 8.77, 800, 565},
                             MappingCase{"ExactlyTwiceAsWide", 1600, 800, 2.0, 800, 400},
                             // More than twice as wide: the 400 units down fill the sheet first.
                             MappingCase{"Banner", 3000, 1000, 2.5, 1200, 400}),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                             return std::string(info.param.name);
                         });

// Holds all that PrintPicture needs besides the printer. A test calls ChartOf first, then Print,
// and reads the recording last.
class PicturePrintout : public Printing {
protected:
    Model model;
    Series series;
    BarChartLayout layout;
    // The results window the chart is laid out for.
    static constexpr int WindowWidth = 800;
    static constexpr int WindowHeight = 700;

    void SetUp() override
    {
        Printing::SetUp();
        // A4 portrait at 600 dpi: the logical page is 800 x 1131.
        printer.Width = 4960;
        printer.Height = 7016;
        printer.Ppi = 600;
        printer.DeviceLineHeight = 100;
        model.Kind = ModelKind::UntilFirstRed;
        // Turns up again in the chart's heading, which is looked up by its full text.
        model.Code = "Zorvel2(20,5,nej)";
    }

    // Takes pairs of outcome and frequency and spells them out: {1, 4} becomes four trials with
    // outcome 1. Series and bar layout are set together because the classes are grouped from that
    // series and must not be left over from another one.
    void ChartOf(const std::vector<std::pair<int, int>>& counts)
    {
        std::vector<int> outcomes;
        for (const auto& [value, count] : counts)
            outcomes.insert(outcomes.end(), static_cast<size_t>(count), value);
        series = Series::FromOutcomes(outcomes);
        layout = GroupBarClasses(series);
    }

    // Answers the dialog with yes. Unlike the text printout's dialog, this one is handed no page
    // range, only asked whether to go on.
    bool Print(const std::string& heading, int windowWidth = WindowWidth, int windowHeight = WindowHeight)
    {
        return PrintPicture(printer, heading, Description, layout, model, series, windowWidth, windowHeight,
                            [&] {
                                EXPECT_TRUE(printer.Steps.empty()); // nothing begun before the dialog closes
                                return true;
                            });
    }

    // A missing text is reported here and an empty call is returned, so the checks that follow
    // fail on their numbers instead of reading through a null pointer. An ASSERT cannot be used,
    // as it returns without a value.
    const CanvasCall& Text(const std::string& text)
    {
        const CanvasCall* t = printer.Recorded().FindText(text);
        EXPECT_NE(t, nullptr) << text;
        static const CanvasCall none;
        return t ? *t : none;
    }
};

TEST_F(PicturePrintout, TextsStandWhereThePageLayoutPutsThem)
{
    // The frequencies add up to 4 + 6 + 5 + 3 + 2 = 20, the number expected in the count line
    // below.
    ChartOf({{1, 4}, {2, 6}, {3, 5}, {4, 3}, {6, 2}});

    EXPECT_TRUE(Print("Hold 2"));

    // The picture page is opened inside the document and closed before it ends; the positions
    // checked below are in the logical units of that mapping, not in device pixels.
    EXPECT_EQ(printer.Steps, (std::vector<std::string>{"BeginDoc", "BeginPicturePage", "EndPicturePage", "EndDoc"}));
    ASSERT_EQ(printer.Mappings.size(), 1u);
    EXPECT_EQ(printer.Mappings[0].Width, 800);
    EXPECT_EQ(printer.Mappings[0].FontHeight, 16);

    const CanvasCall& heading = Text("Hold 2");
    EXPECT_EQ(heading.x1, 30);
    EXPECT_EQ(heading.y1, 30);
    // Line i at (i + 2) x 16 + 40.
    for (size_t i = 0; i < Description.size(); ++i) {
        const CanvasCall& line = Text(Description[i]);
        EXPECT_EQ(line.x1, 30);
        EXPECT_EQ(line.y1, 72 + 16 * static_cast<int>(i));
    }
    const CanvasCall& count = Text(" Antal eksperimenter udført: 20");
    EXPECT_EQ(count.x1, 30);
    EXPECT_EQ(count.y1, 250);
    // The chart in its printer layout: heading 30 above the top at 350.
    const CanvasCall& chart = Text("%              Zorvel-Model Zorvel2(20,5,nej)");
    EXPECT_EQ(chart.x1, 30);
    EXPECT_EQ(chart.y1, 320);
    for (const CanvasCall& t : printer.Recorded().Of(CanvasCall::Text)) {
        EXPECT_EQ(t.font.Name, "Courier New") << t.text;
        EXPECT_TRUE(t.font.Style & fsBold) << t.text;
    }
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);
}

struct ChartOnPage {
    const char* name;
    int windowWidth, windowHeight;
    int pageWidth, pageHeight; // device pixels
    // From the chart's top at 350, the x axis lies 50 above the bottom of the fitted window and
    // ends 50 before its right edge. For 800 x 700 that is 350 + 700 - 50 = 1000 and 800 - 50 =
    // 750.
    int axisY, axisRight;      // where the x axis lies on the logical page
};

class ChartPage : public PicturePrintout, public ::testing::WithParamInterface<ChartOnPage> {};

// A window up to 850 x (page - 400) is printed as laid out on the screen;
// a larger one (a big screen, landscape paper) is fitted so the chart with
// its labels stays on the page.
TEST_P(ChartPage, ChartLiesInsideThePage)
{
    const ChartOnPage& p = GetParam();
    // SetUp has already made the sheet A4 portrait; these replace its size before Print works out
    // the mapping.
    printer.Width = p.pageWidth;
    printer.Height = p.pageHeight;
    ChartOf({{1, 4}, {2, 6}, {3, 5}, {4, 3}, {6, 2}, {9, 1}});

    Print("Hold 2", p.windowWidth, p.windowHeight);

    const RecordingCanvas& c = printer.Recorded();
    bool axis = false;
    // Looks for one level line at the expected height from x 50 to the expected end. This pins the
    // fitted size exactly, which the bounds check below would not.
    for (const CanvasCall& l : c.Of(CanvasCall::Line))
        axis = axis || (l.y1 == p.axisY && l.y2 == p.axisY && l.x1 == 50 && l.x2 == p.axisRight);
    EXPECT_TRUE(axis);
    EXPECT_FALSE(c.Of(CanvasCall::Rectangle).empty());
    // at() makes the test fail with an exception if no picture page was begun, instead of reading
    // past an empty list.
    const int pageWidth = printer.Mappings.at(0).Width;
    const int pageHeight = printer.Mappings.at(0).Height;
    for (const CanvasCall& call : c.Calls) {
        // Lines and rectangles carry both corners, but a text only its starting point, so its
        // right and bottom edges are worked out from its length and the line height of 16. The
        // length is counted in characters, since ø takes two bytes in UTF-8.
        int right = call.x2;
        int bottom = call.y2;
        if (call.kind == CanvasCall::Text) {
            right = call.x1 + Utf8Length(call.text) * c.CharWidth;
            bottom = call.y1 + 16;
        }
        // Taking the smaller and larger coordinate keeps the check independent of the direction in
        // which a line or bar was drawn.
        EXPECT_GE(std::min(call.x1, right), 0) << call.text;
        EXPECT_GE(std::min(call.y1, bottom), 0) << call.text;
        EXPECT_LE(std::max(call.x1, right), pageWidth) << call.text;
        EXPECT_LE(std::max(call.y1, bottom), pageHeight) << call.text;
    }
}

// A4 at 600 dpi: the logical page is 800 x 1131 upright and 800 x 565 lying.
INSTANTIATE_TEST_SUITE_P(
    Windows, ChartPage,
    ::testing::Values(ChartOnPage{"AsOnTheScreen", 800, 700, 4960, 7016, 1000, 750},
                      ChartOnPage{"WideAndTallWindow", 1280, 937, 4960, 7016, 1031, 800},
                      ChartOnPage{"FullHdWindow", 1920, 1000, 4960, 7016, 1031, 800},
                      ChartOnPage{"Landscape", 800, 700, 7016, 4960, 465, 750}),
    [](const ::testing::TestParamInfo<ChartOnPage>& info) { return std::string(info.param.name); });

TEST_F(PicturePrintout, EmptyHeadingIsDrawnEmptyAndTheRestStays)
{
    ChartOf({{1, 2}, {2, 2}});

    Print("");

    const CanvasCall& heading = Text("");
    EXPECT_EQ(heading.x1, 30);
    EXPECT_EQ(heading.y1, 30);
    // The description does not move up, unlike in the text printout, where a heading that does not
    // count takes no lines.
    EXPECT_EQ(Text(Description[0]).y1, 72);
}

TEST_F(PicturePrintout, WithoutBarClassesOnlyTheAxesArePrinted)
{
    ChartOf({});
    ASSERT_TRUE(layout.Classes.empty());

    EXPECT_TRUE(Print("Hold 2"));

    const RecordingCanvas& c = printer.Recorded();
    // The two axes are the only lines left: no ticks and no bars are drawn without classes.
    EXPECT_EQ(c.Of(CanvasCall::Line).size(), 2u);
    EXPECT_TRUE(c.Of(CanvasCall::Rectangle).empty());
    EXPECT_EQ(Text(" Antal eksperimenter udført: 0").y1, 250);
}

// A refused dialog must return false and leave no trace, not even a document begun and ended,
// which is what an empty page range gives in the text printout.
TEST_F(PicturePrintout, CancelledDialogPrintsNothing)
{
    ChartOf({{1, 2}});

    EXPECT_FALSE(PrintPicture(printer, "Hold 2", Description, layout, model, series, WindowWidth, WindowHeight,
                              [] { return false; }));

    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
}

// A printer that fails while asked begins no document and draws nothing.
TEST_F(PicturePrintout, FailingPrinterBeginsNoDocument)
{
    ChartOf({{1, 2}});
    // A type of its own, so the check passes only if the very exception thrown in the dialog comes
    // through PrintPicture, not some other failure.
    struct PrinterGone {};
    EXPECT_THROW(PrintPicture(printer, "Hold 2", Description, layout, model, series, WindowWidth, WindowHeight,
                              []() -> bool { throw PrinterGone{}; }),
                 PrinterGone);
    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
}

} // namespace
