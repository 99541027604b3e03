// The "Teori" window driven through the real program: its menu item and
// tool button switch with "Søjlediagram", it shows the text of a known series
// to the character, follows every batch, prints three pages to a PDF file
// (read back with pdftotext), copies its text and its picture to the
// in-process clipboard, and changes nothing in the other views.
#include <QClipboard>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "program_fixture.h"
#include "shell/headingdialog.h"
#include "simulation/series.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"
#include "theory/theorychart.h"
#include "theory/theorytext.h"

namespace {

// The first red ball of 1 in 2, with replacement: twelve 2s and eight 3s.
const QList<int> FirstRed = {2, 3, 2, 2, 3, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 3, 2, 3};

// clang-format off
const QStringList FirstRedText = {
    " ",
    " Zorvel-Model Zorvel2(2,1,ja)",
    " ",
    "   Teori og eksperiment: 20 eksperimenter",
    " ",
    "Antal udtagne          Antal   Observeret    Teoretisk",
    "       kugler  eksperimenter          i %          i %",
    " ",
    "            1              0         0.00        50.00",
    "            2             12        60.00        25.00",
    "            3              8        40.00        12.50",
    "            4              0         0.00         6.25",
    "            5              0         0.00         3.13",
    " ",
    "            6              0         0.00         1.56",
    "            7              0         0.00         0.78",
    "            8              0         0.00         0.39",
    "            9              0         0.00         0.20",
    "           10              0         0.00         0.10",
    " ",
    "           11              0         0.00         0.05",
    "      over 11              0         0.00         0.05",
    " ",
    "        I alt             20       100.00       100.00",
    " ",
    "                        Observeret    Teoretisk",
    "   Gennemsnit:                2.40         2.00",
    "   Standardafvigelse:         0.49         1.41",
    " ",
    " χ²-test på 5 %-signifikansniveau",
    "   Nulhypotese: udfaldene følger modellens sandsynligheder.",
    "   Grupper: tabellens rækker, lagt sammen til hver forventes mindst 5 gange.",
    " ",
    "       Udfald   Observeret    Forventet   (O - F)²/F",
    "                         O            F",
    " ",
    "            1            0        10.00        10.00",
    "            2           12         5.00         9.80",
    "     mindst 3            8         5.00         1.80",
    " ",
    "        I alt           20        20.00        21.60",
    " ",
    "   Teststørrelse:   χ² = 21.60",
    "   Frihedsgrader:   3 grupper - 1 = 2",
    "   p-værdi:         under 0.0001 = under 0.01 %",
    "   p-værdien er sandsynligheden for at få χ² på mindst 21.60,",
    "   hvis nulhypotesen er sand.",
    " ",
    "   Konklusion: p-værdien er under 5 %, så nulhypotesen forkastes.",
    "   Hvis modellen er rigtig, afviger under 5 % af alle serier så meget.",
    " ",
};
// clang-format on

// Pixels of about this colour in the rectangle.
int PixelsLike(const QImage& image, QRect r, QColor colour)
{
    int n = 0;
    r = r.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40;
        }
    return n;
}

QStringList MemoOf(QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }

// The charts' heights as the window measures them: on its 96-dot-an-inch
// bitmaps, bold in the window, plain on the copied picture.
int ChartHeight(int style, bool all)
{
    QImage scrap(1, 1, QImage::Format_RGB32);
    scrap.setDotsPerMeterX(3780);
    scrap.setDotsPerMeterY(3780);
    QtCanvas measure(&scrap);
    measure.Font.Style = style;
    return all ? TheoryChartsHeight(measure) : TheoryChartHeightOf(measure, TheoryChart::BoxPlot);
}

} // namespace

class TheoryWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;
    int dialogs = 0;

    void AnswerPrintDialog(bool print)
    {
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages&, bool) {
            ++dialogs;
            if (!print)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
    }

    static void Open()
    {
        ProgramUnderTest::Click(g_resultsWindow->theoryButton);
        QVERIFY(g_theoryWindow->isVisible());
    }
    static QStringList Memo() { return MemoOf(g_theoryWindow->textPane); }
    // Whether the report was made of the series the tables hold now.
    static bool ReportOutcomesAreCurrent()
    {
        const TheoryReport& r = g_theoryWindow->Report;
        return r.Valid && r.ModelCode == ModelCode && r.Runs == RunsDone &&
            std::equal(r.Outcomes.begin(), r.Outcomes.end(), Outcomes + 1);
    }
    // The window shows the series of the shared state.
    static void VerifyShowsTheCurrentSeries()
    {
        QVERIFY(ReportOutcomesAreCurrent());
        QCOMPARE(g_theoryWindow->Report.Runs, RunsDone);
        QCOMPARE(Memo().value(3), QStringLiteral("   Teori og eksperiment: %1 eksperimenter").arg(RunsDone));
        QStringList expected;
        for (const std::string& line : TheoryMemoLines(TheoryLines(BuildTheoryReport())))
            expected << QString::fromStdString(line);
        QCOMPARE(Memo(), expected);
    }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("teori.pdf");
        QFile::remove(pdf);
        dialogs = 0;
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void buttonAndMenuItemBesideTheOtherViews()
    {
        QToolButton* b = g_resultsWindow->theoryButton;
        QCOMPARE(b->toolTip(), QStringLiteral("Teori"));
        QCOMPARE(b->geometry(), QRect(568, 8, 33, 33));
        QVERIFY(!b->icon().isNull());
        // The view group's frame takes the new button in.
        QCOMPARE(g_resultsWindow->viewGroup->geometry(), QRect(362, 3, 568 + 33 + 6 - 362, 43));
        QAction* item = g_mainWindow->theoryAction;
        QCOMPARE(item->text(), QStringLiteral("&Teori"));
        const QList<QAction*> run = g_mainWindow->runMenu->actions();
        QCOMPARE(run.indexOf(item), run.indexOf(g_mainWindow->statisticsAction) + 1);
    }

    void onAndOffExactlyWithTheBarChart()
    {
        auto same = [](const char* step) {
            QVERIFY2(g_resultsWindow->theoryButton->isEnabled() == g_resultsWindow->barChartButton->isEnabled(), step);
            QVERIFY2(g_mainWindow->theoryAction->isEnabled() == g_mainWindow->barChartAction->isEnabled(), step);
        };
        same("start");
        QVERIFY(!g_resultsWindow->theoryButton->isEnabled());
        program.ChooseModel(1, "100", "10", "20");
        same("model chosen");
        program.RunSeries(30);
        same("new run with a count");
        QVERIFY(g_resultsWindow->theoryButton->isEnabled());
        QVERIFY(g_mainWindow->theoryAction->isEnabled());
        ProgramUnderTest::Trigger(g_mainWindow->trialRunAction);
        same("trial run");
        QVERIFY(!g_resultsWindow->theoryButton->isEnabled());
        program.RunSeries(30);
        ProgramUnderTest::Click(g_resultsWindow->statisticsButton); // statistics: view buttons off
        same("statistics opened");
        QVERIFY(!g_resultsWindow->theoryButton->isEnabled());
        g_statisticsWindow->close();
        same("statistics closed");
        QVERIFY(g_resultsWindow->theoryButton->isEnabled());
        program.AnswerCancel();
        ProgramUnderTest::Click(g_resultsWindow->newRunButton);
        same("new run without a count");
        QVERIFY(!g_mainWindow->theoryAction->isEnabled());
    }

    void knownSeriesToTheCharacter()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        ProgramUnderTest::KnownSeries(FirstRed);
        Open();
        QCOMPARE(g_theoryWindow->windowTitle(), QStringLiteral("Teori"));
        QVERIFY(g_theoryWindow->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Memo(), FirstRedText);
        QCOMPARE(g_theoryWindow->textPane->font().family(), QStringLiteral("Courier New"));
        QVERIFY(g_theoryWindow->textPane->isReadOnly());
        // Every chart is in the bitmap: hatched blue bars and red points on
        // top, then the blue running mean, red exact mean and the shaded
        // band, then the blue and red boxplots.
        const QImage& bitmap = g_theoryWindow->TheoryBitmap;
        const int boxHeight = ChartHeight(fsBold, false);
        QCOMPARE(bitmap.height(), 2 * TheoryChartHeight + boxHeight);
        QCOMPARE(g_theoryWindow->pictureView->size(), bitmap.size());
        const QRect upper(0, 40, bitmap.width(), TheoryChartHeight - 40);
        const QRect middle(0, TheoryChartHeight + 60, bitmap.width(), TheoryChartHeight - 60);
        const QRect lower(0, 2 * TheoryChartHeight + 40, bitmap.width(), boxHeight - 40);
        QVERIFY(PixelsLike(bitmap, upper, Qt::blue) > 200);
        QVERIFY(PixelsLike(bitmap, upper, Qt::red) > 50);
        QVERIFY(PixelsLike(bitmap, middle, Qt::blue) > 200);
        QVERIFY(PixelsLike(bitmap, middle, Qt::red) > 200);
        QVERIFY(PixelsLike(bitmap, middle, QColor(0xCC, 0xEE, 0xCC)) > 2000);
        QVERIFY(PixelsLike(bitmap, lower, Qt::blue) > 100);
        QVERIFY(PixelsLike(bitmap, lower, Qt::red) > 100);
        QVERIFY(program.messages.isEmpty());
    }

    void followsEveryBatch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Fortsæt button") << "continue button";
        QTest::newRow("Gentag button") << "repeat button";
        QTest::newRow("Fortsæt menu") << "continue menu";
        QTest::newRow("Gentag menu") << "repeat menu";
        QTest::newRow("Ny kørsel menu") << "new menu";
    }
    void followsEveryBatch()
    {
        QFETCH(QString, command);
        program.ChooseModel(3, "30", "6", "", false);
        program.RunSeries(40);
        Open();
        VerifyShowsTheCurrentSeries();
        const std::vector<int> before = g_theoryWindow->Report.Outcomes;
        if (command == "continue button") {
            program.AnswerCount(25);
            ProgramUnderTest::Click(g_resultsWindow->continueButton);
            QCOMPARE(RunsDone, 65);
        } else if (command == "repeat button") {
            ProgramUnderTest::Click(g_resultsWindow->repeatButton);
        } else if (command == "continue menu") {
            program.AnswerCount(25);
            ProgramUnderTest::Trigger(g_mainWindow->continueAction);
            QCOMPARE(RunsDone, 65);
        } else if (command == "repeat menu") {
            ProgramUnderTest::Trigger(g_mainWindow->repeatAction);
        } else {
            program.AnswerCount(33);
            ProgramUnderTest::Trigger(g_mainWindow->newRunAction);
        }
        QVERIFY(g_theoryWindow->isVisible());
        QVERIFY(g_theoryWindow->Report.Outcomes != before);
        VerifyShowsTheCurrentSeries();
    }

    void aClosedWindowIsBuiltWhenOpenedAgain()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(40);
        Open();
        g_theoryWindow->closeButton->click();
        QVERIFY(!g_theoryWindow->isVisible());
        ProgramUnderTest::Click(g_resultsWindow->repeatButton); // Gentag while closed
        QVERIFY(!ReportOutcomesAreCurrent());
        ProgramUnderTest::Trigger(g_mainWindow->theoryAction);
        QVERIFY(g_theoryWindow->isVisible());
        VerifyShowsTheCurrentSeries();
        // Opened again while open: it already shows the series.
        const QStringList shown = Memo();
        ProgramUnderTest::Click(g_resultsWindow->theoryButton);
        QCOMPARE(Memo(), shown);
    }

    void printsTextAndChartsOnThreePages()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        ProgramUnderTest::KnownSeries(FirstRed);
        Open();
        g_headingDialog->HeadingText = "Klasse 2b";
        AnswerPrintDialog(true);
        g_theoryWindow->printButton->click();
        QCOMPARE(dialogs, 1);
        // The text over two pages, the three charts on the last one.
        QCOMPARE(PdfPages(pdf), 3);
        const QString charts = PdfText(pdf, 3, 3);
        QVERIFY(charts.contains("Klasse 2b"));
        QVERIFY(charts.contains("Teorien (eksakt sandsynlighed)"));
        QVERIFY(charts.contains("Gennemsnittet efter 1, 2, 3, ... eksperimenter"));
        QVERIFY(charts.contains("Boksplot"));
        QVERIFY(!charts.contains("Konklusion"));
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Klasse 2b"));
        QVERIFY(text.contains("Zorvel-Model Zorvel2(2,1,ja)"));
        QVERIFY(text.contains("Samme kugle kan udtages flere gange."));
        QVERIFY(text.contains("Teori og eksperiment: 20 eksperimenter"));
        QVERIFY(text.contains("under 0.0001 = under 0.01 %"));
        QVERIFY(text.contains("nulhypotesen forkastes."));
        QVERIFY(text.contains("Boksplot"));
        QVERIFY(text.contains("Gennemsnittet efter 1, 2, 3, ... eksperimenter"));

        // Cancelled: no file.
        QFile::remove(pdf);
        AnswerPrintDialog(false);
        g_theoryWindow->printButton->click();
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void copiesTextAndPicture()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        ProgramUnderTest::KnownSeries(FirstRed);
        Open();
        g_headingDialog->HeadingText = "Klasse 2b";
        g_theoryWindow->copyTextButton->click();
        QStringList expected = {" ", "Klasse 2b", " "};
        expected += FirstRedText.mid(1);
        QCOMPARE(QApplication::clipboard()->text().split('\n'), expected);
        QCOMPARE(g_mainWindow->clipboardBuffer->toPlainText(), QApplication::clipboard()->text());

        g_theoryWindow->copyPictureButton->click();
        const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), g_theoryWindow->TheoryPicture().size());
        QCOMPARE(picture, g_theoryWindow->TheoryPicture().convertToFormat(QImage::Format_RGB32));
        // Text on top, then the charts with their colours, the boxplots last.
        const int chartsTop = picture.height() - ChartHeight(fsNone, true);
        const int boxTop = chartsTop + 2 * TheoryChartHeight;
        QVERIFY(PixelsLike(picture, QRect(0, 0, picture.width(), chartsTop), Qt::black) > 1000);
        QVERIFY(PixelsLike(picture, QRect(0, chartsTop, picture.width(), TheoryChartHeight), Qt::red) > 50);
        QVERIFY(PixelsLike(picture, QRect(0, chartsTop + TheoryChartHeight, picture.width(), TheoryChartHeight),
                           QColor(0xCC, 0xEE, 0xCC)) > 2000);
        QVERIFY(PixelsLike(picture, QRect(0, boxTop, picture.width(), picture.height() - boxTop), Qt::blue) > 100);
    }

    void otherViewsStayAsTheyWere()
    {
        program.ChooseModel(1, "100", "10", "20");
        program.RunSeries(200);
        ProgramUnderTest::Click(g_resultsWindow->barChartButton); // the bar chart
        const QImage chart = g_resultsWindow->PictureBitmap.copy();
        const int view = CurrentView, classes = BarClassCount, axis = BarAxisY, width = BarClassWidth;
        const bool chartShown = ChartShown;
        const StringList output = OutputLines;
        QMap<QString, bool> states;
        for (QToolButton* b : g_resultsWindow->findChildren<QToolButton*>())
            states[b->objectName()] = b->isEnabled();

        Open();
        AnswerPrintDialog(true);
        g_theoryWindow->printButton->click();
        g_theoryWindow->copyTextButton->click();
        g_theoryWindow->copyPictureButton->click();
        g_theoryWindow->close();

        QCOMPARE(CurrentView, view);
        QCOMPARE(ChartShown, chartShown);
        QCOMPARE(BarClassCount, classes);
        QCOMPARE(BarAxisY, axis);
        QCOMPARE(BarClassWidth, width);
        QVERIFY(OutputLines == output);
        QCOMPARE(g_resultsWindow->PictureBitmap, chart);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->drawingSheet);
        for (QToolButton* b : g_resultsWindow->findChildren<QToolButton*>())
            QVERIFY2(states[b->objectName()] == b->isEnabled(), qPrintable(b->toolTip()));
        QVERIFY(!StatOpen);
    }

    void helpAndClose()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        Open();
        g_theoryWindow->closeButton->setFocus();
        QTest::keyClick(g_theoryWindow->closeButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QVERIFY(g_theoryWindow->isVisible());
        // The heading button asks for the heading, modally.
        program.answers.push_back([](QDialog* d) { d->reject(); });
        g_theoryWindow->headingButton->click();
        QCOMPARE(program.dialogsSeen.last(), QStringLiteral("HeadingDialog"));
        g_theoryWindow->closeButton->click();
        QVERIFY(!g_theoryWindow->isVisible());
    }
};

QTEST_MAIN(TheoryWindowTest)
#include "theory_window_test.moc"
