#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/model.h"
#include "presentation/barchart.h"
#include "presentation/clipboard.h"
#include "presentation/resultsview.h"
#include "presentation/textviews.h"
#include "simulation/generator.h"
#include "simulation/series.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

// The trial test counts each of these lines separately and expects two, so the lines must differ
// from each other.
const StringList Description{" Kassen har 5 kugler", " heraf 5 røde"};

// Takes the first list by value, so nested calls can start from Description or a temporary and
// leave the original unchanged.
StringList Join(StringList a, const StringList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What happened, in order, with the chart and trial flags at that moment.
using Log = std::vector<std::string>;

// With neither flag set the bare name is logged; with both, "PutText" becomes "PutText +chart
// +trial". ResultsShown is not logged and has to be checked on the view itself.
std::string WithFlags(const ResultsView& view, const std::string& what)
{
    return what + (view.ChartShown ? " +chart" : "") + (view.TrialShown ? " +trial" : "");
}

// The results window's pages as the core builds them, logged; each keeps
// the lines it built.
class LoggingPages : public ResultsPages {
public:
    // Keeps references, so the log, the model and the series must outlive this object.
    LoggingPages(Log& log, const Model& model, const Series& series) : m_log(log), m_model(model), m_series(series)
    {
    }
    // The one set of flags in a test: the test sets them here, the copy functions change them
    // through View(), and LoggingClipboard reads the same object.
    ResultsView view;
    StringList page;
    // Every text build overwrites page, so after a restore it no longer holds what was copied.
    // These two still do, one for each kind of text page.
    StringList builtResults, builtOverview;
    BarChartLayout chart;

    // The builders set Page but none of the flags. A flag in their log entries therefore comes
    // from the test or from the copy function that called them.
    void BuildResultsList() override
    {
        view.Page = ResultsPage::ResultsList;
        page = ResultsListLines(m_model, m_series);
        builtResults = page;
        m_log.push_back(WithFlags(view, "BuildResultsList"));
    }
    void BuildOverview() override
    {
        view.Page = ResultsPage::Overview;
        page = OverviewLines(m_model, m_series, view.DetailedOverview);
        builtOverview = page;
        m_log.push_back(WithFlags(view, "BuildOverview"));
    }
    // Leaves page alone, so PageLines() still returns the last text page after a chart has been
    // built.
    void BuildBarChart() override
    {
        view.Page = ResultsPage::BarChart;
        chart = GroupBarClasses(m_series);
        m_log.push_back(WithFlags(view, "BuildBarChart"));
    }
    ResultsView& View() override { return view; }
    // Refers to the live page: the next text build replaces its contents, so the text has to be
    // copied before the earlier view is restored.
    const StringList& PageLines() const override { return page; }

private:
    Log& m_log;
    const Model& m_model;
    const Series& m_series;
};

// Logs with the flags of the window's view at the moment of the copy.
class LoggingClipboard : public ClipboardTarget {
public:
    LoggingClipboard(Log& log, const ResultsView& view) : m_log(log), m_view(view) {}
    // One entry for each text copy, so a size of 1 also rules out a second copy, and an empty list
    // shows that only a picture went out.
    std::vector<StringList> texts;

    void PutText(const StringList& lines) override
    {
        texts.push_back(lines);
        m_log.push_back(WithFlags(m_view, "PutText"));
    }
    void PutPictureBitmap() override { m_log.push_back(WithFlags(m_view, "PutPicture")); }

private:
    Log& m_log;
    const ResultsView& m_view;
};

// Sets the kind alone; a test that needs certain balls fills them in itself, as the trial test
// does.
Model ModelOf(int number)
{
    Model m;
    m.Kind = KindNumbered(number);
    return m;
}

// The order of the members matters: views keeps references to log, model and series, and clipboard
// keeps one to views.view, so each must be constructed after what it refers to.
class Clipboard : public ::testing::Test {
protected:
    Log log;
    Model model = ModelOf(2);
    Series series = Series::FromOutcomes({3, 1, 4, 1, 5, 9, 2, 6});
    LoggingPages views{log, model, series};
    LoggingClipboard clipboard{log, views.view};
};

// --- The copied text -------------------------------------------------------------

TEST_F(Clipboard, TextLinesOfTheButtonAndOfTheMenu)
{
    // The page ends in a blank line of its own. That line is kept and one more follows, hence the
    // two blanks at the end of tail.
    const StringList page{" Antal udtagne", "      1      3", " "};
    const StringList tail{" ", " ", " Antal udtagne", "      1      3", " ", " "};

    EXPECT_EQ(ClipboardTextLines(Description, page, false), Join(Join({" "}, Description), tail));
    EXPECT_EQ(ClipboardTextLines(Description, page, true), Join(Join({" ", " Zorvel-Model:"}, Description), tail));
}

TEST_F(Clipboard, ButtonCopiesTheTextPageAsItStands)
{
    StringList page = OverviewLines(model, series, false);
    // Added after the overview was built, so the copy matches only if it takes the lines handed
    // in.
    page.push_back("   Chance for højst    3 kugler:  50.000%");

    CopyCurrentView(views.view, Description, page, clipboard);

    EXPECT_EQ(log, Log{"PutText"});
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], Join(Join(Join({" "}, Description), {" ", " "}), Join(page, {" "})));
}

TEST_F(Clipboard, ButtonCopiesThePictureWhileAChartIsShown)
{
    views.view.ChartShown = true;

    // The text lines passed here must be ignored: ChartShown alone decides that the picture is
    // copied.
    CopyCurrentView(views.view, Description, {"an earlier text page"}, clipboard);

    EXPECT_EQ(log, Log{"PutPicture +chart"});
    EXPECT_TRUE(clipboard.texts.empty());
}

// The trial text carries the description too, so the copy holds it twice.
TEST_F(Clipboard, ButtonOnATrialHoldsTheDescriptionTwice)
{
    // Five balls, all five red: the box that Description puts into words.
    Model box = ModelOf(3);
    box.BallCount = 5;
    box.RedCount = 5;
    box.NoReplacement = true;
    Generator generator(17);
    const StringList page = TrialLines(RunTrial(box, generator), Description);
    views.view.TrialShown = true;

    CopyCurrentView(views.view, Description, page, clipboard);

    ASSERT_EQ(clipboard.texts.size(), 1u);
    const StringList& text = clipboard.texts[0];
    EXPECT_EQ(std::count(text.begin(), text.end(), Description[0]), 2);
    EXPECT_EQ(std::count(text.begin(), text.end(), Description[1]), 2);
    EXPECT_NE(std::find(text.begin(), text.end(), "          5"), text.end());
}

// --- The "&Rediger" items ----------------------------------------------------------

enum class Item { Overview, Results, Diagram };

// The three flags stand in the order chart, trial, results and give the state before the copy;
// expected is the whole log, so an extra build or copy fails too.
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
    ResultsView& view = views.view;
    view.ChartShown = c.chartShown;
    view.TrialShown = c.trialShown;
    view.ResultsShown = c.resultsShown;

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
    EXPECT_EQ(view.ChartShown, c.chartShown);
    EXPECT_EQ(view.TrialShown, c.trialShown);
    EXPECT_EQ(view.ResultsShown, c.resultsShown);
    if (c.item != Item::Diagram) {
        // The text is the wanted view's, built before the restore.
        const StringList& wanted = c.item == Item::Overview ? views.builtOverview : views.builtResults;
        ASSERT_EQ(clipboard.texts.size(), 1u);
        EXPECT_EQ(clipboard.texts[0],
                  Join(Join(Join({" ", " Zorvel-Model:"}, Description), {" ", " "}), Join(wanted, {" "})));
    }
}

// Each log reads build, copy, restore. For the diagram, ChartShown is on and TrialShown off only
// while the chart is built; both are back at their old values when the picture is taken.
// DiagramFromATrial thus logs "+chart", then "+trial" twice, and restores through the overview, as
// neither the chart nor the results flag was set.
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
    views.view.ResultsShown = true;
    views.BuildResultsList();
    // A copy, not a reference, because CopyOverview has page overwritten twice: by the overview
    // and by the restored list.
    const StringList results = views.page;

    CopyOverview(views, Description, clipboard);

    EXPECT_EQ(views.page, results);
    EXPECT_EQ(views.view.Page, ResultsPage::ResultsList);
    ASSERT_EQ(clipboard.texts.size(), 1u);
    // The 8 is the number of outcomes in the fixture's series.
    EXPECT_NE(std::find(clipboard.texts[0].begin(), clipboard.texts[0].end(), "Udført i alt: 8 eksperimenter"),
              clipboard.texts[0].end());
}

struct RestoreCase {
    bool chartShown, resultsShown;
    RestoredView view;
};

class Restore : public ::testing::TestWithParam<RestoreCase> {};

// The chart flag wins: with it set, ResultsShown makes no difference. With both off the overview
// is the fallback.
TEST_P(Restore, FlagsNameTheView)
{
    ResultsView view;
    view.ChartShown = GetParam().chartShown;
    view.ResultsShown = GetParam().resultsShown;
    EXPECT_EQ(ViewToRestore(view), GetParam().view);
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

// White space is collapsed before the entities are decoded. In the other order the blanks from
// "&nbsp;" would be collapsed too, and lost indentation could not be told from kept indentation.
std::string Decode(const std::string& raw)
{
    std::string collapsed;
    for (char c : raw) {
        const bool white = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (white) {
            // While collapsed is still empty nothing is added, which drops the leading white
            // space.
            if (!collapsed.empty() && collapsed.back() != ' ')
                collapsed += ' ';
        } else {
            collapsed += c;
        }
    }
    // Runs are already reduced to one blank, so removing a single one is enough.
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    std::string out;
    for (size_t i = 0; i < collapsed.size();) {
        if (collapsed[i] != '&') {
            out += collapsed[i++];
            continue;
        }
        const size_t end = collapsed.find(';', i);
        // The piece includes both "&" and ";". An entity not listed below turns into "?" and shows
        // up as a difference in the text.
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

// Splits at the tags as they stand, so text that was not escaped yields extra or cut paragraphs,
// which the callers' comparison reveals.
std::vector<Paragraph> Paragraphs(const std::string& html)
{
    std::vector<Paragraph> out;
    for (size_t at = html.find("<p"); at != std::string::npos; at = html.find("<p", at + 1)) {
        const size_t open = html.find('>', at);
        const size_t close = html.find("</p>", open);
        const std::string tag = html.substr(at, open - at);
        const size_t style = tag.find("style=\"");
        Paragraph p;
        // 7 is the length of style=" up to and including the quote. In <p style="a:b" the
        // attribute starts at 3, the value at 10 and the closing quote is at 13, which leaves 13 -
        // 3 - 7 = 3 characters.
        if (style != std::string::npos)
            p.style = tag.substr(style + 7, tag.find('"', style + 7) - style - 7);
        const std::string inner = html.substr(open + 1, close - open - 1);
        // Decode does not remove tags, so a "<" left inside a paragraph is reported here.
        EXPECT_EQ(inner.find('<'), std::string::npos) << inner;
        p.text = Decode(inner);
        out.push_back(p);
    }
    return out;
}

TEST(ClipboardForms, RichTextKeepsEveryLineBlankAndCharacter)
{
    // Each line can be lost in its own way: a lone blank, indentation, inner runs of blanks, two
    // blanks at the end, special characters, and a line of tags that would add a paragraph if it
    // were not escaped.
    const StringList lines{" ",
                           " Zorvel-Model:",
                           "      1      3      5",
                           "   Chance for højst    3 kugler:  50.000%",
                           "a<b & c>d \"e\"  ",
                           "</p><p>",
                           "x"};

    const std::vector<Paragraph> paragraphs = Paragraphs(ClipboardHtml(lines));

    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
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
    // Newlines stand between lines only: four lines give three and one line gives none. Blanks at
    // either end of a line are kept.
    EXPECT_EQ(ClipboardPlainText({" ", "  a b", " ", "c"}), " \n  a b\n \nc");
    EXPECT_EQ(ClipboardPlainText({"one"}), "one");
    EXPECT_EQ(ClipboardPlainText({}), "");
}

} // namespace
