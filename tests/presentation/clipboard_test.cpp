#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "no_views.h"
#include "presentation/barchart.h"
#include "presentation/clipboard.h"
#include "presentation/textviews.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/drawing.h"
#include "simulation/series.h"
#include "simulation/trial.h"

namespace {

const StringList Description{" Kassen har 5 kugler", " heraf 5 røde"};

StringList Join(StringList a, const StringList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What happened, in order, with the chart and trial flags at that moment.
using Log = std::vector<std::string>;

std::string WithFlags(const std::string& what)
{
    return what + (ChartShown ? " +chart" : "") + (TrialShown ? " +trial" : "");
}

// The results window's builders as the core has them, logged; each keeps
// the lines it built.
class LoggingViews : public SeriesViews {
public:
    explicit LoggingViews(Log& log) : m_log(log) {}
    StringList builtResults, builtOverview;

    void RefreshView() override {}
    void BuildResultsList() override
    {
        BuildResultsListLines();
        builtResults = OutputLines;
        m_log.push_back(WithFlags("BuildResultsList"));
    }
    void BuildOverview() override
    {
        BuildOverviewLines();
        builtOverview = OutputLines;
        m_log.push_back(WithFlags("BuildOverview"));
    }
    void BuildBarChart() override
    {
        GroupBarClasses();
        m_log.push_back(WithFlags("BuildBarChart"));
    }

private:
    Log& m_log;
};

class LoggingClipboard : public ClipboardTarget {
public:
    explicit LoggingClipboard(Log& log) : m_log(log) {}
    std::vector<StringList> texts;

    void PutText(const StringList& lines) override
    {
        texts.push_back(lines);
        m_log.push_back(WithFlags("PutText"));
    }
    void PutPictureBitmap() override { m_log.push_back(WithFlags("PutPicture")); }

private:
    Log& m_log;
};

class Clipboard : public ::testing::Test {
protected:
    Log log;
    LoggingViews views{log};
    LoggingClipboard clipboard{log};

    void SetUp() override
    {
        InitSharedState();
        ModelNo = 2;
        NoViews none;
        ResetSeries(none);
        int i = 0;
        for (int v : {3, 1, 4, 1, 5, 9, 2, 6})
            RecordOutcome(++i, v);
        FinishBatch(i, none);
    }
};

// --- The copied text -------------------------------------------------------------

TEST_F(Clipboard, TextLinesOfTheButtonAndOfTheMenu)
{
    OutputLines = {" Antal udtagne", "      1      3", " "};
    const StringList tail{" ", " ", " Antal udtagne", "      1      3", " ", " "};

    EXPECT_EQ(ClipboardTextLines(Description, false), Join(Join({" "}, Description), tail));
    EXPECT_EQ(ClipboardTextLines(Description, true), Join(Join({" ", " Zorvel-Model:"}, Description), tail));
}

TEST_F(Clipboard, ButtonCopiesTheTextPageAsItStands)
{
    ChartShown = false;
    BuildOverviewLines();
    OutputLines.push_back("   Chance for højst    3 kugler:  50.000%");
    const StringList page = OutputLines;

    CopyCurrentView(Description, clipboard);

    EXPECT_EQ(log, Log{"PutText"});
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], Join(Join(Join({" "}, Description), {" ", " "}), Join(page, {" "})));
    EXPECT_EQ(OutputLines, page);
}

TEST_F(Clipboard, ButtonCopiesThePictureWhileAChartIsShown)
{
    ChartShown = true;
    OutputLines = {"an earlier text page"};

    CopyCurrentView(Description, clipboard);

    EXPECT_EQ(log, Log{"PutPicture +chart"});
    EXPECT_TRUE(clipboard.texts.empty());
}

// The trial text carries the description too, so the copy holds it twice.
TEST_F(Clipboard, ButtonOnATrialHoldsTheDescriptionTwice)
{
    ModelNo = 3;
    BallCount = 5;
    RedCount = 5;
    NoReplacement = true;
    RandomSeed = 17;
    MakeTrialModel3(Description);

    CopyCurrentView(Description, clipboard);

    ASSERT_EQ(clipboard.texts.size(), 1u);
    const StringList& text = clipboard.texts[0];
    EXPECT_EQ(std::count(text.begin(), text.end(), Description[0]), 2);
    EXPECT_EQ(std::count(text.begin(), text.end(), Description[1]), 2);
    EXPECT_NE(std::find(text.begin(), text.end(), "          5"), text.end());
}

// --- The "&Rediger" items ----------------------------------------------------------

enum class Item { Overview, Results, Diagram };

struct MenuCase {
    const char* name;
    Item item;
    bool chartShown, trialShown, resultsShown;
    Log expected;
};

class MenuCopy : public Clipboard, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCopy, RebuildsCopiesAndRestores)
{
    const MenuCase& c = GetParam();
    ChartShown = c.chartShown;
    TrialShown = c.trialShown;
    ResultsShown = c.resultsShown;

    switch (c.item) {
    case Item::Overview:
        CopyOverview(views, Description, clipboard);
        break;
    case Item::Results:
        CopyResultsList(views, Description, clipboard);
        break;
    case Item::Diagram:
        CopyBarChart(views, clipboard);
        break;
    }

    EXPECT_EQ(log, c.expected);
    // The flags come out as they went in.
    EXPECT_EQ(ChartShown, c.chartShown);
    EXPECT_EQ(TrialShown, c.trialShown);
    EXPECT_EQ(ResultsShown, c.resultsShown);
    if (c.item != Item::Diagram) {
        // The text is the wanted view's, built before the restore.
        const StringList& wanted = c.item == Item::Overview ? views.builtOverview : views.builtResults;
        ASSERT_EQ(clipboard.texts.size(), 1u);
        EXPECT_EQ(clipboard.texts[0],
                  Join(Join(Join({" ", " Zorvel-Model:"}, Description), {" ", " "}), Join(wanted, {" "})));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuCopy,
    ::testing::Values(MenuCase{"OverviewWhileResultsShow",
                               Item::Overview,
                               false,
                               false,
                               true,
                               {"BuildOverview", "PutText", "BuildResultsList"}},
                      MenuCase{"ResultsWhileOverviewShows",
                               Item::Results,
                               false,
                               false,
                               false,
                               {"BuildResultsList", "PutText", "BuildOverview"}},
                      MenuCase{"ResultsWhileChartShows",
                               Item::Results,
                               true,
                               false,
                               false,
                               {"BuildResultsList +chart", "PutText +chart", "BuildBarChart +chart"}},
                      MenuCase{"DiagramWhileResultsShow",
                               Item::Diagram,
                               false,
                               false,
                               true,
                               {"BuildBarChart +chart", "PutPicture", "BuildResultsList"}},
                      // The chart is drawn with the trial flag off; the trial comes back.
                      MenuCase{"DiagramFromATrial",
                               Item::Diagram,
                               false,
                               true,
                               false,
                               {"BuildBarChart +chart", "PutPicture +trial", "BuildOverview +trial"}},
                      MenuCase{"DiagramWhileChartShows",
                               Item::Diagram,
                               true,
                               false,
                               true,
                               {"BuildBarChart +chart", "PutPicture +chart", "BuildBarChart +chart"}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(Clipboard, OverviewCopyLeavesTheResultsListOnThePage)
{
    ResultsShown = true;
    views.BuildResultsList();
    const StringList results = OutputLines;

    CopyOverview(views, Description, clipboard);

    EXPECT_EQ(OutputLines, results);
    EXPECT_EQ(CurrentView, 1);
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_NE(std::find(clipboard.texts[0].begin(), clipboard.texts[0].end(), "Udført i alt: 8 eksperimenter"),
              clipboard.texts[0].end());
}

struct RestoreCase {
    bool chartShown, resultsShown;
    RestoredView view;
};

class Restore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, FlagsNameTheView)
{
    ChartShown = GetParam().chartShown;
    ResultsShown = GetParam().resultsShown;
    EXPECT_EQ(ViewToRestore(), GetParam().view);
}

INSTANTIATE_TEST_SUITE_P(Cases, Restore,
                         ::testing::Values(RestoreCase{true, true, RestoredView::BarChart},
                                           RestoreCase{true, false, RestoredView::BarChart},
                                           RestoreCase{false, true, RestoredView::ResultsList},
                                           RestoreCase{false, false, RestoredView::Overview}));

// --- Rich and plain text -------------------------------------------------------------

// What a rich-text reader shows of each paragraph: tags dropped, runs of
// ordinary white space collapsed to one blank and trimmed at both ends, the
// entities decoded (a no-break space stays a blank).
struct Paragraph {
    std::string style;
    std::string text;
};

std::string Decode(const std::string& raw)
{
    std::string collapsed;
    for (char c : raw) {
        const bool white = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (white) {
            if (!collapsed.empty() && collapsed.back() != ' ')
                collapsed += ' ';
        } else {
            collapsed += c;
        }
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    std::string out;
    for (size_t i = 0; i < collapsed.size();) {
        if (collapsed[i] != '&') {
            out += collapsed[i++];
            continue;
        }
        const size_t end = collapsed.find(';', i);
        const std::string entity = collapsed.substr(i, end - i + 1);
        if (entity == "&nbsp;")
            out += ' ';
        else if (entity == "&amp;")
            out += '&';
        else if (entity == "&lt;")
            out += '<';
        else if (entity == "&gt;")
            out += '>';
        else if (entity == "&quot;")
            out += '"';
        else
            out += "?";
        i = end + 1;
    }
    return out;
}

std::vector<Paragraph> Paragraphs(const std::string& html)
{
    std::vector<Paragraph> out;
    for (size_t at = html.find("<p"); at != std::string::npos; at = html.find("<p", at + 1)) {
        const size_t open = html.find('>', at);
        const size_t close = html.find("</p>", open);
        const std::string tag = html.substr(at, open - at);
        const size_t style = tag.find("style=\"");
        Paragraph p;
        if (style != std::string::npos)
            p.style = tag.substr(style + 7, tag.find('"', style + 7) - style - 7);
        const std::string inner = html.substr(open + 1, close - open - 1);
        EXPECT_EQ(inner.find('<'), std::string::npos) << inner;
        p.text = Decode(inner);
        out.push_back(p);
    }
    return out;
}

TEST(ClipboardForms, RichTextKeepsEveryLineBlankAndCharacter)
{
    const StringList lines{" ",
                           " Zorvel-Model:",
                           "      1      3      5",
                           "   Chance for højst    3 kugler:  50.000%",
                           "a<b & c>d \"e\"  ",
                           "</p><p>",
                           "x"};

    const std::vector<Paragraph> paragraphs = Paragraphs(ClipboardHtml(lines));

    ASSERT_EQ(paragraphs.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(paragraphs[i].text, lines[i]) << "line " << i;
        const std::string& s = paragraphs[i].style;
        EXPECT_NE(s.find("font-family:'Courier New'"), std::string::npos) << s;
        EXPECT_NE(s.find("font-size:13px"), std::string::npos) << s;
        EXPECT_NE(s.find("font-weight:normal"), std::string::npos) << s;
        EXPECT_NE(s.find("color:#000000"), std::string::npos) << s;
        // No gap between paragraphs: one line each, as on the text page.
        EXPECT_NE(s.find("margin:0"), std::string::npos) << s;
    }
}

TEST(ClipboardForms, RichTextDeclaresItsEncoding)
{
    EXPECT_NE(ClipboardHtml({"æøå"}).find("charset=\"utf-8\""), std::string::npos);
}

TEST(ClipboardForms, PlainTextJoinsTheLinesWithNewlines)
{
    EXPECT_EQ(ClipboardPlainText({" ", "  a b", " ", "c"}), " \n  a b\n \nc");
    EXPECT_EQ(ClipboardPlainText({"one"}), "one");
    EXPECT_EQ(ClipboardPlainText({}), "");
}

} // namespace
