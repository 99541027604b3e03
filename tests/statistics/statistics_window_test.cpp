// The statistics window driven through the real program: opened from the
// results window over a series, queried by typing into its fields, its
// marker set by mouse and keys, its copies read back from the in-process
// clipboard and its printout from a PDF file (pdftotext).
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "program_fixture.h"
#include "simulation/series.h"
#include "statistics/statchart.h"
#include "statistics/statisticswindow.h"

namespace {

const QList<int> Example = {1, 2, 2, 3, 3, 3, 4, 4, 5, 7}; // n = 10, mean 3.4

// Lines 7 to 15 of the table of the example, memo lines 8 to 16.
// clang-format off
const QStringList ExampleRows = {
    "        1..1                 1 %",
    "        1..1                 5 %",
    "        1..1                10 %           Gennemsnit:   3.40",
    "        1..2                25 %    Standardafvigelse:   1.62",
    "        1..3                50 %              Maximum:   7",
    "        1..4                75 %              Minimum:   1",
    "        1..5                90 %",
    "        1..7                95 %",
    "        1..7                99 %",
};
// clang-format on

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Counts the dark pixels inside r. QRect's bottom() and right() are the last row and column within
// the rectangle, hence the <= in both loops. The rectangle has to lie inside the image, since
// QImage has no valid pixel to give for a point outside it.
int DarkPixels(const QImage& image, QRect r)
{
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += Dark(image, x, y);
    return dark;
}

// The enabled state of every command control the statistics window touches.
QMap<QString, bool> CommandStates(MainWindow& m)
{
    // The map is keyed by the visible text, so comparing two maps checks the commands that should
    // have stayed the same as well as those that changed, and a failure can name the command.
    QMap<QString, bool> s;
    ResultsWindow& r = m.Results();
    for (QToolButton* b : {r.statisticsButton, r.newRunButton, r.repeatButton, r.continueButton, r.seeModelButton,
                           r.printButton, r.overviewsButton, r.resultsButton, r.headingButton, r.barChartButton,
                           r.modelInputButton, r.atMostButton, r.copyButton})
        s[b->toolTip()] = b->isEnabled();
    // The prefix keeps menu entries apart from tool buttons: a button and an action with the same
    // text would otherwise share one key, and the later state would overwrite the earlier. The
    // text keeps its ampersand, so a key reads "menu &Filer".
    for (QAction* a : {m.fileMenu->menuAction(), m.editMenu->menuAction(), m.modelMenu->menuAction(), m.trialRunAction,
                       m.runMenu->menuAction(), m.printAction, m.continueAction, m.repeatAction, m.statisticsAction})
        s["menu " + a->text()] = a->isEnabled();
    return s;
}

} // namespace

// Each test runs against a program started in init() and stopped in cleanup(). A test chooses a
// model, runs a series, often puts known outcomes in its place, and only then opens the window,
// whose table and chart are built from the current series. Checks read the memo text, the chart
// bitmap and its layout, the clipboard, or the PDF written through the print dialog hook. The
// hook, the file and the dialog counter are members shared by the tests, so init() and cleanup()
// reset them.
class StatisticsWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // One directory serves the whole run of the class and is removed with the test object; init()
    // deletes the PDF in it so that no test reads the printout of the one before.
    QTemporaryDir dir;
    QString pdf;
    // Counted by the print dialog hook, for a cancelled dialog too, so a test can tell that
    // exactly one dialog came up for one click.
    int dialogs = 0;
    // What the program passed for page numbers when it last asked for the dialog. It means
    // something only after a print, as init() leaves it alone.
    bool lastWithPageNumbers = false;

    // The print dialog: print to the PDF file, or cancel.
    void AnswerPrintDialog(bool print)
    {
        // The hook outlives this call, so the answer is captured by value, while pdf, dialogs and
        // lastWithPageNumbers are reached through the captured object. It stays in place until it
        // is set again or cleanup() takes it away.
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages& pages, bool pageNumbers) {
            ++dialogs;
            lastWithPageNumbers = pageNumbers;
            if (!print)
                return false;
            // Format and file name send the job to the file instead of a real printer. The fixed
            // paper size and orientation keep the page count and the positions on the page
            // independent of the machine's default printer.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            pages.WholeDocument = true;
            return true;
        });
    }

    // Model 2 with the ten outcomes of the example, window open.
    void OpenOverTheExample()
    {
        // The run has as many experiments as Example has outcomes, and the window is opened last,
        // so that its table is worked out from the known outcomes and not from the random ones.
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(10);
        program.KnownSeries(Example);
        Open();
    }
    // Looked up anew at each use, because init() starts the program again for every test; a
    // reference must not be kept from one test to the next.
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }
    const Series& CurrentSeries() { return program.Lesson().CurrentSeries(); }
    QMap<QString, bool> CommandStates() { return ::CommandStates(program.Main()); }

    // Opens by the button in the results window, which switches other commands off; the menu item
    // does not, so tests of the menu way trigger the action instead. A failing QVERIFY in a helper
    // returns from the helper only: the test is marked as failed but its own lines go on.
    void Open()
    {
        ProgramUnderTest::Click(program.Results().statisticsButton);
        QVERIFY(Statistics().isVisible());
        QVERIFY(Statistics().IsOpen());
    }
    QStringList Memo() { return Statistics().textPane->toPlainText().split('\n'); }
    int QueryLines()
    {
        // Range answers begin with a star and percent answers end with one after the percent sign.
        // Table rows have neither, so a newly built table counts 0.
        int n = 0;
        for (const QString& line : Memo())
            n += line.startsWith('*') || line.endsWith(" % *");
        return n;
    }
    // Types into a query field the way a user replaces its text: a click
    // selects it all, the keys overwrite it, Enter asks.
    static void Ask(QLineEdit* edit, const QString& keys)
    {
        // The click has to come first: without the selection it makes, the keys would be added to
        // the text left by the previous query.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The table of the current series, worked out from the outcomes alone:
    // the value at rank ceil(n p / 100) of the sorted outcomes.
    void VerifyTableOfTheSeries()
    {
        // The series must hold at least one outcome, as n is a divisor below and the first and
        // last elements are read. The memo must hold the bare table, since its size is checked to
        // be exactly 17 lines: call this before any query is asked.
        const int n = CurrentSeries().Size();
        std::vector<int> sorted = CurrentSeries().Outcomes();
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (int x : sorted)
            sum += x;
        const double mean = sum / n;
        double squares = 0;
        for (int x : sorted)
            squares += (x - mean) * (x - mean);
        // Divided by n and not by n - 1. For the example that is the root of 26.4 / 10, shown as
        // 1.62; with 9 as the divisor it would be 1.71.
        const double sd = std::sqrt(squares / n);
        const int lo = sorted.front();
        const int hi = sorted.back();
        // The number of digits in the largest outcome, which sets the width of the right-hand
        // column: with 7 as the maximum L is 1, so the mean takes 7 characters and the maximum 4.
        const int L = QString::number(hi).size();

        const QStringList memo = Memo();
        QCOMPARE(memo.size(), 17);
        QCOMPARE(memo[0], QStringLiteral(" "));
        QCOMPARE(memo[1], QString::fromStdString(" Zorvel-Model " + program.Lesson().CurrentModel().Code));
        QCOMPARE(memo[3], QStringLiteral("   Statistik over %1 eksperimenter ").arg(n));
        QCOMPARE(memo[5], QStringLiteral("      Talområde            Fraktil"));
        const int percents[] = {1, 5, 10, 25, 50, 75, 90, 95, 99};
        for (int r = 0; r < 9; ++r) {
            const int p = percents[r];
            // Adding 99 before the whole-number division rounds the rank up, and the 1 taken off
            // turns it into an index. For n = 10 and p = 25 it is 349 / 100 = 3, so index 2, the
            // third smallest outcome. As p is at least 1 and at most 99, the index stays within 0
            // and n - 1.
            const int value = sorted[static_cast<size_t>((n * p + 99) / 100 - 1)];
            const QString row = memo[7 + r];
            // A positive width aligns to the right and a negative one to the left, so the lower
            // value ends in column 9 and the upper value starts straight after the two points.
            // Only the start of the row is compared, because four of the rows carry mean,
            // deviation, maximum and minimum further right.
            const QString start = QStringLiteral("%1..%2%3 %").arg(lo, 9).arg(value, -8).arg(p, 11);
            QVERIFY2(row.startsWith(start), qPrintable(row + " | expected " + start));
        }
        // Mean and deviation with two decimals in width L + 6.
        const QString meanField = memo[9].section("Gennemsnit:", 1);
        // section() with index 1 gives all that follows the label, leading blanks included, so the
        // size compared below is the width of the padded field.
        const QString sdField = memo[10].section("Standardafvigelse:", 1);
        QCOMPARE(meanField.size(), L + 6);
        QCOMPARE(sdField.size(), L + 6);
        QVERIFY(meanField.contains(QRegularExpression("^ *\\d+\\.\\d\\d$")));
        QVERIFY(sdField.contains(QRegularExpression("^ *\\d+\\.\\d\\d$")));
        // A number rounded to two decimals is at most 0.005 from the exact one; the tiny addition
        // allows for floating-point error when the value lies right at that limit.
        QVERIFY(qAbs(meanField.toDouble() - mean) <= 0.005 + 1e-9);
        QVERIFY(qAbs(sdField.toDouble() - sd) <= 0.005 + 1e-9);
        QVERIFY(memo[11].endsWith(QStringLiteral("Maximum:%1").arg(hi, L + 3)));
        QVERIFY(memo[12].endsWith(QStringLiteral("Minimum:%1").arg(lo, L + 3)));
        QCOMPARE(memo[16], QStringLiteral(" "));
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so both rows of a
        // data-driven test start with a new program and an empty clipboard.
        program.Start();
        pdf = dir.filePath("statistik.pdf");
        // The directory is shared, so a PDF from an earlier test would otherwise still be there
        // and could be read as this test's printout.
        QFile::remove(pdf);
        dialogs = 0;
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // Done before the check, because a failing QVERIFY2 returns at once and the hook would
        // stay set for the next test.
        Platform::SetPrintDialogHook(nullptr);
        // The fixture collects here what the test did not expect, and the list is joined into the
        // failure text. It is read before the program is stopped.
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void tableOfARealSeries_data()
    {
        // The parameters are strings because they are passed on to ChooseModel as text; model 2
        // gets an empty n.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("runs");
        // clang-format off
        QTest::newRow("model 1") << 1 << "100" << "10" << "20" << 500;
        QTest::newRow("model 2") << 2 << "20" << "4" << "" << 300;
        // clang-format on
    }
    void tableOfARealSeries()
    {
        // The outcomes are random here, so there is no fixed table to compare with:
        // VerifyTableOfTheSeries() works out what it expects from the very outcomes the program
        // drew.
        QFETCH(int, model);
        QFETCH(QString, N);
        QFETCH(QString, R);
        QFETCH(QString, n);
        QFETCH(int, runs);
        program.ChooseModel(model, N, R, n);
        program.RunSeries(runs);
        Open();
        QCOMPARE(Statistics().windowTitle(), QStringLiteral("Statistik"));
        VerifyTableOfTheSeries();
        QVERIFY(program.messages.isEmpty());
        QVERIFY(Statistics().ChartDrawn());
        // The chart is on the bitmap, at the size of the paint box.
        QCOMPARE(Statistics().StatBitmap.size(), Statistics().pictureView->size());
        // A low limit that only shows that something was drawn; where the lines lie is checked in
        // the tests of the marker and the copied picture.
        QVERIFY(DarkPixels(Statistics().StatBitmap, Statistics().StatBitmap.rect()) > 100);
    }

    void windowFrameAndControls()
    {
        OpenOverTheExample();
        QVERIFY(Statistics().windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(Statistics().windowFlags() & Qt::WindowMaximizeButtonHint));
        // The marker tests click at fixed pixels, so they depend on this size. The chart panel
        // leaves 3 pixels on each side of the picture: 860 - 6 = 854 wide and 224 - 6 = 218 high.
        QCOMPARE(Statistics().size(), QSize(860, 638));
        QCOMPARE(Statistics().panel->height(), 89);
        QCOMPARE(Statistics().chartPanel->height(), 224);
        // The paint box of the chart examples.
        QCOMPARE(Statistics().pictureView->size(), QSize(854, 218));
        QCOMPARE(Statistics().textPane->font().pixelSize(), 16);
        QVERIFY(Statistics().textPane->font().bold());
        QCOMPARE(Statistics().textPane->font().family(), QStringLiteral("Courier New"));
        QVERIFY(Statistics().textPane->isReadOnly());
        QCOMPARE(Statistics().rangeLabel->text(), QStringLiteral("Talområde: "));
        QCOMPARE(Statistics().percentLabel->text(), QStringLiteral("Procent:"));
        QCOMPARE(Statistics().printButton->toolTip(), QStringLiteral("Udskriv statistik og tegning på printer"));
        QCOMPARE(Statistics().headingButton->toolTip(), QStringLiteral("Navn eller overskrift til udskrifter"));
        QCOMPARE(Statistics().copyTextButton->toolTip(), QStringLiteral("Kopier statistikken til Klippebordet"));
        QCOMPARE(Statistics().copyPictureButton->toolTip(), QStringLiteral("Kopier statistik og tegning til Klippebordet"));

        // The heading button asks for the heading, modally.
        program.answers.push_back([](QDialog* d) { d->reject(); });
        // The answer is queued before the click because the dialog is modal: click() returns only
        // when the dialog has been closed.
        Statistics().headingButton->click();
        QCOMPARE(program.dialogsSeen.last(), QStringLiteral("HeadingDialog"));

        Statistics().closeButton->click();
        QVERIFY(!Statistics().isVisible());
        QVERIFY(!Statistics().IsOpen());
    }

    void exampleTableAndTypedQueries()
    {
        OpenOverTheExample();
        QCOMPARE(Memo().mid(7, 9), ExampleRows);
        QCOMPARE(Memo()[1], QStringLiteral(" Zorvel-Model Zorvel2(20,4,ja)"));

        // Range queries; the comma comes in as a point, letters not at all.
        Ask(Statistics().rangeField, "3");
        // Seven of the ten outcomes lie in 2 to 4 with both ends counted, hence 70.0 %. An open
        // range runs to the end of the table: "..3" takes in six outcomes and "4.." four.
        Ask(Statistics().rangeField, "2..4");
        QTest::mouseClick(Statistics().rangeField, Qt::LeftButton);
        QTest::keyClicks(Statistics().rangeField, "..x3");
        QCOMPARE(Statistics().rangeField->text(), QStringLiteral("..3"));
        // Click and keys are done separately here so that the filtered text can be checked before
        // it is sent, and so that the OK button is tried as well as the Enter key.
        Statistics().rangeQueryButton->click();
        Ask(Statistics().rangeField, "4..");
        QTest::mouseClick(Statistics().rangeField, Qt::LeftButton);
        QTest::keyClicks(Statistics().rangeField, "3,5");
        QCOMPARE(Statistics().rangeField->text(), QStringLiteral("3.5"));
        // The Enter key of the number pad, which Qt reports as another key than the Return used in
        // Ask(); both must send the query. No outcome equals 3.5, so the answer is 0.0 % and not a
        // refusal.
        QTest::keyClick(Statistics().rangeField, Qt::Key_Enter);
        // clang-format off
        const QStringList ranges = {
            "     Talområde                  Frekvens",
            "   ",
            "*       3                        30.0 %",
            "*       2..4                     70.0 %",
            "*        ..3                     60.0 %",
            "*       4..                      40.0 %",
            "*     3.5                         0.0 %",
        };
        // clang-format on
        QCOMPARE(Memo().mid(17), ranges);
        // The latest answer is in view, at the bottom of the table.
        QScrollBar* bar = Statistics().textPane->verticalScrollBar();
        // Without this check the next one would pass on a text short enough to need no scrolling,
        // where value and maximum are both 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // Percent queries: the sixth query line opens a new block.
        Ask(Statistics().percentField, "45");
        // A number up to 1 is read as a share: 0.5 is answered as 50 % and 1 as 100 %. For 45 %
        // the rank is 4.5 rounded up to 5, and the fifth outcome is 3, hence 1..3.
        Ask(Statistics().percentField, "0,5");
        Ask(Statistics().percentField, "1");
        QTest::mouseClick(Statistics().percentField, Qt::LeftButton);
        QTest::keyClicks(Statistics().percentField, "100");
        Statistics().percentQueryButton->click();
        // clang-format off
        const QStringList percents = {
            "   ",
            "        1..3                     45 % *",
            "        1..3                     50 % *",
            "        1..7                    100 % *",
            "        1..7                    100 % *",
        };
        // clang-format on
        QCOMPARE(Memo().mid(24), percents);
        QVERIFY(program.messages.isEmpty());
        // Kept to show that neither the refused nor the empty queries below add a line.
        const QStringList before = Memo();

        // Refused input: the box, nothing appended, the text stays.
        Ask(Statistics().rangeField, "9");
        // The example's table runs from 1 to 7, so 9 is refused. The field keeps what was typed,
        // so the user can correct it.
        QCOMPARE(Statistics().rangeField->text(), QStringLiteral("9"));
        Ask(Statistics().percentField, "150");
        QTest::mouseClick(Statistics().percentField, Qt::LeftButton);
        QTest::keyClicks(Statistics().percentField, "0");
        Statistics().percentQueryButton->click();
        // Each entry is the title of the box and its text with a bar between them. The order is
        // that of the queries: first the 9, then 150 and 0, one above and one below the
        // percentages accepted.
        QCOMPARE(program.messages, QStringList({"Fejl|Angiv et talområde indenfor tabellen ",
                                                "Fejl|Angiv en % (fx 45) ", "Fejl|Angiv en % (fx 45) "}));
        // An empty field does nothing, on Enter or on OK.
        Statistics().rangeField->clear();
        // Still three messages afterwards: an empty field is not treated as wrong input.
        QTest::keyClick(Statistics().rangeField, Qt::Key_Return);
        Statistics().rangeQueryButton->click();
        QCOMPARE(program.messages.size(), 3);
        QCOMPARE(Memo(), before);

        // The fields take 10 and 5 characters.
        QTest::mouseClick(Statistics().rangeField, Qt::LeftButton);
        QTest::keyClicks(Statistics().rangeField, "1234567..89");
        // Eleven characters are typed and the last is dropped. In the percent field the comma is
        // turned into a point and counts as one of the five.
        QCOMPARE(Statistics().rangeField->text(), QStringLiteral("1234567..8"));
        QTest::mouseClick(Statistics().percentField, Qt::LeftButton);
        QTest::keyClicks(Statistics().percentField, "12,3456");
        QCOMPARE(Statistics().percentField->text(), QStringLiteral("12.34"));
    }

    void model1QueriesReadSharesOfTheBallsDrawn()
    {
        // Ten balls are drawn, so a share is turned into a count by multiplying by 10: 0.3 stands
        // for the outcome 3, and 2..0.4 for 2 to 4, mixing a count and a share in one range.
        program.ChooseModel(1, "100", "10", "10");
        program.RunSeries(10);
        program.KnownSeries(Example);
        Open();
        Ask(Statistics().rangeField, "0,3");
        Ask(Statistics().rangeField, "2..0.4");
        Ask(Statistics().percentField, "45");
        const QStringList memo = Memo();
        // value() gives an empty string for a line that is not there, so a query that was not
        // answered fails the comparison instead of running past the end of the list.
        QCOMPARE(memo.value(17), QStringLiteral("     Talområde/andel            Frekvens"));
        QCOMPARE(memo.value(18), QStringLiteral("   "));
        QVERIFY2(memo.value(19).startsWith("*     0.3 ") && memo.value(19).endsWith(" 30.0 %"),
                 qPrintable(memo.value(19)));
        QVERIFY2(memo.value(20).startsWith("*       2..0.4 ") && memo.value(20).endsWith(" 70.0 %"),
                 qPrintable(memo.value(20)));
        // The fractile value is 3, and 3 of 10 balls is the share in brackets. The line follows
        // straight after the range answers, since this is only the third query.
        QCOMPARE(memo.value(21), QStringLiteral("        1..3 (0.300)             45 % *"));
    }

    void helpAndSelectAllInTheQueryFields()
    {
        OpenOverTheExample();
        QTest::keyClick(Statistics().rangeField, Qt::Key_F1);
        QTest::keyClick(Statistics().percentField, Qt::Key_F1);
        StatisticsWindow& w = Statistics();
        for (QPushButton* b : {w.rangeQueryButton, w.percentQueryButton, w.closeButton}) {
            // The button gets the focus first, as it has when a user presses F1 on it. Two fields
            // and three buttons make the five requests counted below.
            b->setFocus();
            QTest::keyClick(b, Qt::Key_F1);
        }
        QCOMPARE(program.helpRequests, 5);
        QVERIFY(Statistics().isVisible()); // F1 on the close button does not close

        Statistics().rangeField->setText("2..4");
        // A click near the left edge must select the whole text and not just put the cursor there;
        // the 5 typed next then replaces it.
        QTest::mouseClick(Statistics().rangeField, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Statistics().rangeField->selectedText(), QStringLiteral("2..4"));
        QTest::keyClicks(Statistics().rangeField, "5");
        QCOMPARE(Statistics().rangeField->text(), QStringLiteral("5"));
    }

    void commandsWhileOpenAndAfterClose()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        program.Results().detailedOverviewItem->trigger(); // "Mindst/Højst x" on
        const QMap<QString, bool> before = CommandStates();
        QVERIFY(before["Mindst/Højst x"]);
        // Everything has to be on beforehand. A command that was already off would look as if
        // opening the window had switched it off.
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(it.value(), qPrintable(it.key() + " is off before"));

        Open();
        // Starts from a copy of the earlier states and changes only what opening switches off, so
        // the comparison also demands that the other commands stay on. A key spelled differently
        // from the control's text would add an entry and make the maps differ.
        QMap<QString, bool> open = before;
        for (const char* off : {"Ny kørsel", "Print", "Oversigter", "Resultater", "Søjlediagram", "Inddata i modellen",
                                "Mindst/Højst x", "Kopier til Klippebordet", "menu &Filer", "menu &Rediger",
                                "menu &Vælg Model", "menu &Prøvekørsel", "menu &Kørsel"})
            open[QString::fromUtf8(off)] = false;
        QCOMPARE(CommandStates(), open);

        QVERIFY(Statistics().close());
        QVERIFY(!Statistics().IsOpen());
        // Closing gives back everything that opening took, with the one exception set below.
        QMap<QString, bool> closed = before;
        closed["Mindst/Højst x"] = false; // only the detailed overview gives it back
        QCOMPARE(CommandStates(), closed);
    }

    void menuItemOnlyShowsTheWindow()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        const QMap<QString, bool> before = CommandStates();
        // Open() is not used, because it goes through the button and so switches commands off.
        ProgramUnderTest::Trigger(program.Main().statisticsAction);
        QVERIFY(Statistics().isVisible());
        VerifyTableOfTheSeries();
        QCOMPARE(CommandStates(), before);
    }

    // Opened from the menu nothing was switched off, so closing switches
    // nothing on: a trial run made meanwhile keeps the series views off
    // (its balls overwrote the first outcomes).
    void closingAMenuOpenedWindowKeepsATrialsCommands()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        ProgramUnderTest::Trigger(program.Main().statisticsAction);
        QVERIFY(Statistics().isVisible());
        ProgramUnderTest::Trigger(program.Main().trialRunAction);
        QVERIFY(program.Results().View().TrialShown);
        // Taken after the trial, which has itself switched commands off. Closing the window must
        // leave exactly this state and not the one from before the trial.
        const QMap<QString, bool> trial = CommandStates();
        QVERIFY(!trial.value("Resultater"));
        Statistics().close();
        QCOMPARE(CommandStates(), trial);
    }

    void repeatOrContinueWhileOpen_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("Gentag") << true;
        QTest::newRow("Fortsæt") << false;
    }
    void repeatOrContinueWhileOpen()
    {
        QFETCH(bool, repeat);
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        Open();
        const QMap<QString, bool> open = CommandStates();
        const QStringList table = Memo();
        Ask(Statistics().rangeField, "1..3");
        // Typed but not sent, so there is one query line and two filled fields to be cleared by
        // the rebuild.
        Statistics().percentField->setText("45");
        QCOMPARE(QueryLines(), 1);

        if (repeat) {
            ProgramUnderTest::Click(program.Results().repeatButton);
            QCOMPARE(CurrentSeries().Size(), 50);
        } else {
            // The count is prepared before the click because the program asks for it while the
            // click is being handled; 50 and 30 more make the 80 below.
            program.AnswerCount(30);
            ProgramUnderTest::Click(program.Results().continueButton);
            QCOMPARE(CurrentSeries().Size(), 80);
        }
        QVERIFY(Statistics().isVisible());
        QVERIFY(Statistics().IsOpen());
        // The new run must not switch the commands back on while the window is open.
        QCOMPARE(CommandStates(), open);
        // Rebuilt for the new series: no query lines, empty fields.
        VerifyTableOfTheSeries();
        QCOMPARE(QueryLines(), 0);
        QVERIFY(Statistics().rangeField->text().isEmpty());
        QVERIFY(Statistics().percentField->text().isEmpty());
        // Certain only for a continued series, whose table names 80 experiments in place of 50. A
        // repeated one has the same count and could by chance give the same table.
        if (!repeat)
            QVERIFY(Memo() != table);
    }

    void markerByMouseAndKeys()
    {
        OpenOverTheExample();
        // A reference, so each later check sees the bitmap as last drawn. The points at y 110 and
        // 150 lie above the axis at 168, and they are first shown to be light at x 300, so that
        // dark there afterwards means the marker.
        const QImage& chart = Statistics().StatBitmap;
        QCOMPARE(Statistics().ChartLayout().AxisY, 168);
        QVERIFY(!Dark(chart, 300, 110) && !Dark(chart, 300, 150));

        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(300, 120));
        QCOMPARE(Statistics().ChartLayout().MarkerX, 300);
        QVERIFY(Dark(chart, 300, 110) && Dark(chart, 300, 150));
        // Left of the chart: nothing happens.
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(80, 120));
        QCOMPARE(Statistics().ChartLayout().MarkerX, 300);

        // Page Up and the arrows in a query field move it.
        QTest::keyClick(Statistics().rangeField, Qt::Key_PageUp);
        // Page Up moves by 10 pixels and an arrow key by 1. The old place must be light again, so
        // moving the marker also restores the chart beneath it.
        QCOMPARE(Statistics().ChartLayout().MarkerX, 310);
        QVERIFY(!Dark(chart, 300, 110) && !Dark(chart, 300, 150));
        QVERIFY(Dark(chart, 310, 110) && Dark(chart, 310, 150));
        QTest::keyClick(Statistics().percentField, Qt::Key_Left);
        QCOMPARE(Statistics().ChartLayout().MarkerX, 309);
        QVERIFY(Dark(chart, 309, 110) && !Dark(chart, 310, 110));

        // Page Up stops at the right limit.
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(650, 120));
        QTest::keyClick(Statistics().rangeField, Qt::Key_PageUp);
        // A full step from 650 would reach 660; the marker is stopped at 654 instead of staying
        // where it was.
        QCOMPARE(Statistics().ChartLayout().MarkerX, 654);
        QVERIFY(Dark(chart, 654, 110) && !Dark(chart, 650, 110));

        // Typing removes it, and so does the right button.
        QTest::keyClick(Statistics().rangeField, Qt::Key_3);
        // A MarkerX of -1 means that there is no marker.
        QCOMPARE(Statistics().ChartLayout().MarkerX, -1);
        QVERIFY(!Dark(chart, 654, 110));
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(400, 120));
        QVERIFY(Dark(chart, 400, 110));
        QTest::mouseClick(Statistics().pictureView, Qt::RightButton, {}, QPoint(400, 120));
        QCOMPARE(Statistics().ChartLayout().MarkerX, -1);
        QVERIFY(!Dark(chart, 400, 110) && !Dark(chart, 400, 150));
    }

    void chartShownComesBackOnClose_data()
    {
        QTest::addColumn<bool>("barChart");
        QTest::newRow("results list") << false;
        QTest::newRow("bar chart") << true;
    }
    void chartShownComesBackOnClose()
    {
        QFETCH(bool, barChart);
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(100);
        if (barChart)
            ProgramUnderTest::Click(program.Results().barChartButton);
        // Makes sure of the starting view, since the test is about getting the same view back
        // after the window closes.
        QCOMPARE(program.Results().View().ChartShown, barChart);
        Open();
        QVERIFY(Statistics().ChartDrawn()); // the box chart is drawn
        Statistics().closeButton->click();
        QVERIFY(!Statistics().ChartDrawn());
        QCOMPARE(program.Results().View().ChartShown, barChart);

        // "Print" prints what the results window shows: the text page, or
        // the bar chart without statistics.
        AnswerPrintDialog(true);
        ProgramUnderTest::Click(program.Results().printButton);
        QCOMPARE(dialogs, 1);
        // The text page is printed with page numbers offered in the dialog, the bar chart without.
        QCOMPARE(lastWithPageNumbers, !barChart);
        const QString text = PdfText(pdf);
        QVERIFY(!text.contains("Statistik over"));
        // This line belongs to the chart's printout only, so its presence tells which of the two
        // views was printed; the missing "Statistik over" shows that the closed window left
        // nothing behind.
        QCOMPARE(text.contains("Antal eksperimenter udført: 100"), barChart);
    }

    void copyStatisticsAsText()
    {
        program.Lesson().SetHeading("Hold 7.b");
        OpenOverTheExample();
        Ask(Statistics().rangeField, "2..4");
        const QStringList memo = Memo();
        Statistics().copyTextButton->click();
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        // The heading comes with a line of one blank before and after it, then the whole memo with
        // the query answers.
        QCOMPARE(copied, QStringList({" ", "Hold 7.b", " "}) + memo);
        QCOMPARE(program.Main().ClipboardCarrier().toPlainText(), QApplication::clipboard()->text());
        QCOMPARE(Memo(), memo); // nothing rebuilt: the query line stays
    }

    void copyStatisticsAndChartAsOnePicture()
    {
        program.Lesson().SetHeading("Hold 7.b");
        OpenOverTheExample();
        Ask(Statistics().rangeField, "2..4");
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(300, 120));
        // Counted while the query line is still in the window, as copying the picture builds the
        // table again without it. The places checked in the picture are worked out from this
        // number.
        const int lines = static_cast<int>(Statistics().StatisticsLines().size());
        QCOMPARE(lines, 19);

        Statistics().copyPictureButton->click();
        const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(Statistics().pictureView->width(), 1000));

        // The picture's text height: regular 12-point "Courier New".
        QImage probe(8, 8, QImage::Format_RGB32);
        // 3780 dots per metre is 96 per inch (3780 x 0.0254 = 96.01), which makes 12 points 16
        // pixels. The image is only there to measure the font, so 8 by 8 is enough.
        probe.setDotsPerMeterX(3780);
        probe.setDotsPerMeterY(3780);
        QtCanvas measure(&probe);
        measure.Font.Name = "Courier New";
        measure.Font.Size = 12;
        measure.Font.Style = fsNone;
        const int h = measure.TextHeight("H");
        // Guards the places below, which are multiples of h: the height depends on the fonts of
        // the machine, so no fixed pixel rows are used for the text.
        QVERIFY(h > 10);
        QVERIFY(DarkPixels(picture, QRect(30, 30, 80, h)) > 20);                    // the heading
        QVERIFY(DarkPixels(picture, QRect(30, 2 * h + 40, 400, lines * h)) > 1000); // the text
        // The strip left of the text must be empty, which shows that heading and text begin at
        // their margin.
        QCOMPARE(DarkPixels(picture, QRect(0, 0, 29, 2 * h + 40)), 0);
        // The chart below the text, with the marker at x 300.
        const int axis = h * (lines + 2) + 200;
        QVERIFY(Dark(picture, 80, axis));
        QVERIFY(Dark(picture, 300, axis - 90) && Dark(picture, 300, axis - 10));
        // Four pixels beside the marker the picture is light, so the dark points belong to a thin
        // line and not to a filled area.
        QVERIFY(!Dark(picture, 296, axis - 90));

        // Then the window is built again: the screen chart keeps its marker,
        // the query lines are gone.
        QCOMPARE(Statistics().ChartLayout().AxisY, 168);
        QCOMPARE(Statistics().ChartLayout().MarkerX, 300);
        QVERIFY(Dark(Statistics().StatBitmap, 300, 110));
        QCOMPARE(QueryLines(), 0);
        QVERIFY(Statistics().rangeField->text().isEmpty());
    }

    void printoutOfStatisticsAndChart()
    {
        program.Lesson().SetHeading("Hold 7.b");
        OpenOverTheExample();
        Ask(Statistics().rangeField, "2..4");
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(300, 120));
        // Taken before printing, because the window is built again afterwards and the query line
        // is gone by then.
        const StringList lines = Statistics().StatisticsLines();

        AnswerPrintDialog(true);
        Statistics().printButton->click();
        QCOMPARE(dialogs, 1);
        QVERIFY(!lastWithPageNumbers);
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PdfText(pdf);
        // Runs of blanks are reduced to one on both sides, as the text read from a PDF does not
        // keep the column spacing of the table.
        const QString flat = text.simplified();
        QVERIFY(text.contains("Hold 7.b"));
        QVERIFY(text.contains("Antal eksperimenter udført: 10"));
        QVERIFY(text.contains("Zorvel-Model Zorvel2(20,4,ja)"));
        for (const std::string& line : lines)
            QVERIFY2(flat.contains(QString::fromStdString(line).simplified()),
                     qPrintable(QString::fromStdString(line)));
        QVERIFY(text.contains("K1") && text.contains("Md") && text.contains("K3"));
        QVERIFY(text.contains("2.5")); // the marker's value

        QCOMPARE(Statistics().ChartLayout().AxisY, 168);
        QCOMPARE(Statistics().ChartLayout().MarkerX, 300);
        QVERIFY(Dark(Statistics().StatBitmap, 300, 110)); // the window's chart shows its marker again
        QCOMPARE(QueryLines(), 0); // built again after printing

        // Cancelled: nothing printed, the canvas is back, the table rebuilt.
        QFile::remove(pdf);
        AnswerPrintDialog(false);
        Ask(Statistics().rangeField, "3");
        Statistics().printButton->click();
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(QueryLines(), 0);
        // The keys typed into the query took the marker off; the window's own
        // chart still takes a new one.
        QVERIFY(!Dark(Statistics().StatBitmap, 300, 110));
        // Checked by drawing again: if the window had stayed on the printer's canvas after the
        // cancel, the marker would not appear in its bitmap.
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(300, 120));
        QVERIFY(Dark(Statistics().StatBitmap, 300, 110));
    }

    // A window made wide, with a series whose largest value is 5: the
    // printed chart is narrowed to the page, so every tick number, 5 too,
    // lies on the paper within its margins.
    void printoutOfAWideChartKeepsToThePage()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(10);
        program.KnownSeries({1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
        Open();
        // The window opens again where and as large as it was left, and its
        // chart is laid out for that width.
        Statistics().resize(1250, Statistics().height());
        Statistics().close();
        Open();
        // Makes sure that the chart really is wide, as the test would otherwise pass without any
        // narrowing.
        QVERIFY(Statistics().ChartLayout().PlotWidth > 1000);

        AnswerPrintDialog(true);
        Statistics().printButton->click();
        QCOMPARE(PdfPages(pdf), 1);
        QProcess words;
        // With -bbox pdftotext writes each word with the corners of its box. A program that cannot
        // be started makes waitForFinished() return false, so the test fails here and not in the
        // parsing.
        words.start("pdftotext", {"-bbox", pdf, "-"});
        QVERIFY(words.waitForFinished(30000));
        const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
        const QRegularExpressionMatch page =
            QRegularExpression(R"re(<page width="([\d.]+)")re").match(boxes);
        QVERIFY(page.hasMatch());
        const double pageWidth = page.captured(1).toDouble();
        // Every word with its box; the tick numbers are the lowest line.
        struct Word {
            QString text;
            double left, top, right;
        };
        QList<Word> all;
        // The raw string has the delimiter re because the pattern itself contains a bracket
        // followed by a quote, which would end a plain one. The groups are left, top, right and
        // text; the lower edge is matched but not kept.
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            all.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
        }
        QVERIFY(!all.isEmpty());
        // The vertical positions grow downwards, so the greatest top edge belongs to the lowest
        // line on the page.
        double lowest = 0;
        for (const Word& w : all) {
            QVERIFY2(w.left > 0 && w.right < pageWidth, qPrintable(w.text + " off the page"));
            lowest = std::max(lowest, w.top);
        }
        QStringList ticks;
        double left = 0;
        for (const Word& w : all) {
            // Words within one point of the lowest top edge count as the same line, which allows
            // for small differences between the boxes.
            if (w.top < lowest - 1)
                continue;
            // Each number must start to the right of the one before, so numbers printed on top of
            // each other or out of order fail here.
            QVERIFY2(w.left > left, "tick numbers from left to right");
            left = w.left;
            ticks << w.text;
        }
        // The 5 lies at the right end of the chart and would be the first number lost if the
        // printout were not narrowed.
        QCOMPARE(ticks, (QStringList{"1", "2", "3", "4", "5"}));
    }

    // Every outcome the same: no message, a chart whose box is a line at
    // the value, and its print and copy work.
    void aSeriesWithoutSpreadIsDrawnPrintedAndCopied()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(10);
        // Smallest, largest and median outcome are all 4, so the deviation and the spread are 0
        // and the chart has no range of values to scale by.
        program.KnownSeries({4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        Open();
        QVERIFY(program.messages.isEmpty());
        QCOMPARE(Memo()[11], QStringLiteral("        4..4                50 %              Maximum:   4"));
        // The box is one upright line at x = 100, the value's tick.
        const QImage& chart = Statistics().StatBitmap;
        const int axis = Statistics().ChartLayout().AxisY;
        // Dark at two heights but light one pixel to the right: the box has shrunk to a line one
        // pixel wide.
        QVERIFY(Dark(chart, 100, axis - 100) && Dark(chart, 100, axis - 120 + 1));
        QVERIFY(!Dark(chart, 101, axis - 100));
        QTest::mouseClick(Statistics().pictureView, Qt::LeftButton, {}, QPoint(300, 120));
        // The marker must still be accepted although the chart covers no range of values.
        QCOMPARE(Statistics().ChartLayout().MarkerX, 300);

        QApplication::clipboard()->clear();
        Statistics().copyPictureButton->click();
        // The clipboard was emptied just before, so an image found here was put there by this
        // copy.
        QVERIFY(!QApplication::clipboard()->image().isNull());
        QVERIFY(program.messages.isEmpty());

        AnswerPrintDialog(true);
        Statistics().printButton->click();
        QCOMPARE(dialogs, 1);
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Md") && text.contains("K1") && text.contains("K3"));
        QVERIFY(text.contains("Statistik over 10 eksperimenter"));
        QVERIFY(program.messages.isEmpty());
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
