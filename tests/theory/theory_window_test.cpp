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
#include "simulation/series.h"
#include "statistics/statisticswindow.h"
#include "theory/theorychart.h"
#include "theory/theorytext.h"
#include "theory/theorywindow.h"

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

    TheoryWindow& W() { return program.Main().Theory(); }
    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }

    void Open()
    {
        ProgramUnderTest::Click(Results().theoryButton);
        QVERIFY(W().isVisible());
    }
    QStringList Memo() { return MemoOf(W().textPane); }
    int Runs() { return program.CurrentSeries().Size(); }
    // Whether the report was made of the lesson's series as it is now.
    bool ReportOutcomesAreCurrent()
    {
        const TheoryReport& r = W().Report;
        return r.Valid && r.Model == program.Lesson().CurrentModel() && r.Runs == Runs() &&
            r.Outcomes == program.CurrentSeries().Outcomes();
    }
    // The window shows the lesson's series.
    void VerifyShowsTheCurrentSeries()
    {
        QVERIFY(ReportOutcomesAreCurrent());
        QCOMPARE(W().Report.Runs, Runs());
        QCOMPARE(Memo().value(3), QStringLiteral("   Teori og eksperiment: %1 eksperimenter").arg(Runs()));
        const ::Lesson& lesson = program.Lesson();
        QStringList expected;
        for (const std::string& line : TheoryMemoLines(
                 TheoryLines(BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries()))))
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
        QToolButton* b = Results().theoryButton;
        QCOMPARE(b->toolTip(), QStringLiteral("Teori"));
        QCOMPARE(b->geometry(), QRect(568, 8, 33, 33));
        QVERIFY(!b->icon().isNull());
        // The view group's frame takes the new button in.
        QCOMPARE(Results().viewGroup->geometry(), QRect(362, 3, 568 + 33 + 6 - 362, 43));
        QAction* item = Main().theoryAction;
        QCOMPARE(item->text(), QStringLiteral("&Teori"));
        const QList<QAction*> run = Main().runMenu->actions();
        QCOMPARE(run.indexOf(item), run.indexOf(Main().statisticsAction) + 1);
    }

    void onAndOffExactlyWithTheBarChart()
    {
        auto same = [this](const char* step) {
            QVERIFY2(Results().theoryButton->isEnabled() == Results().barChartButton->isEnabled(), step);
            QVERIFY2(Main().theoryAction->isEnabled() == Main().barChartAction->isEnabled(), step);
        };
        same("start");
        QVERIFY(!Results().theoryButton->isEnabled());
        program.ChooseModel(1, "100", "10", "20");
        same("model chosen");
        program.RunSeries(30);
        same("new run with a count");
        QVERIFY(Results().theoryButton->isEnabled());
        QVERIFY(Main().theoryAction->isEnabled());
        ProgramUnderTest::Trigger(Main().trialRunAction);
        same("trial run");
        QVERIFY(!Results().theoryButton->isEnabled());
        program.RunSeries(30);
        ProgramUnderTest::Click(Results().statisticsButton); // statistics: view buttons off
        same("statistics opened");
        QVERIFY(!Results().theoryButton->isEnabled());
        Main().Statistics().close();
        same("statistics closed");
        QVERIFY(Results().theoryButton->isEnabled());
        program.AnswerCancel();
        ProgramUnderTest::Click(Results().newRunButton);
        same("new run without a count");
        QVERIFY(!Main().theoryAction->isEnabled());
    }

    void knownSeriesToTheCharacter()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Open();
        QCOMPARE(W().windowTitle(), QStringLiteral("Teori"));
        QVERIFY(W().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Memo(), FirstRedText);
        QCOMPARE(W().textPane->font().family(), QStringLiteral("Courier New"));
        QVERIFY(W().textPane->isReadOnly());
        // Every chart is in the bitmap: hatched blue bars and red points on
        // top, then the blue running mean, red exact mean and the shaded
        // band, then the blue and red boxplots.
        const QImage& bitmap = W().TheoryBitmap;
        const int boxHeight = ChartHeight(fsBold, false);
        QCOMPARE(bitmap.height(), 2 * TheoryChartHeight + boxHeight);
        QCOMPARE(W().pictureView->size(), bitmap.size());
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
        const std::vector<int> before = W().Report.Outcomes;
        if (command == "continue button") {
            program.AnswerCount(25);
            ProgramUnderTest::Click(Results().continueButton);
            QCOMPARE(Runs(), 65);
        } else if (command == "repeat button") {
            ProgramUnderTest::Click(Results().repeatButton);
        } else if (command == "continue menu") {
            program.AnswerCount(25);
            ProgramUnderTest::Trigger(Main().continueAction);
            QCOMPARE(Runs(), 65);
        } else if (command == "repeat menu") {
            ProgramUnderTest::Trigger(Main().repeatAction);
        } else {
            program.AnswerCount(33);
            ProgramUnderTest::Trigger(Main().newRunAction);
        }
        QVERIFY(W().isVisible());
        QVERIFY(W().Report.Outcomes != before);
        VerifyShowsTheCurrentSeries();
    }

    void aClosedWindowIsBuiltWhenOpenedAgain()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(40);
        Open();
        W().closeButton->click();
        QVERIFY(!W().isVisible());
        ProgramUnderTest::Click(Results().repeatButton); // Gentag while closed
        QVERIFY(!ReportOutcomesAreCurrent());
        ProgramUnderTest::Trigger(Main().theoryAction);
        QVERIFY(W().isVisible());
        VerifyShowsTheCurrentSeries();
        // Opened again while open: it already shows the series.
        const QStringList shown = Memo();
        ProgramUnderTest::Click(Results().theoryButton);
        QCOMPARE(Memo(), shown);
    }

    void printsTextAndChartsOnThreePages()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Open();
        program.Lesson().SetHeading("Klasse 2b");
        AnswerPrintDialog(true);
        W().printButton->click();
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
        W().printButton->click();
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void copiesTextAndPicture()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Open();
        program.Lesson().SetHeading("Klasse 2b");
        W().copyTextButton->click();
        QStringList expected = {" ", "Klasse 2b", " "};
        expected += FirstRedText.mid(1);
        QCOMPARE(QApplication::clipboard()->text().split('\n'), expected);
        QCOMPARE(Main().clipboardBuffer->toPlainText(), QApplication::clipboard()->text());

        W().copyPictureButton->click();
        const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), W().TheoryPicture().size());
        QCOMPARE(picture, W().TheoryPicture().convertToFormat(QImage::Format_RGB32));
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
        ProgramUnderTest::Click(Results().barChartButton); // the bar chart
        const QImage chart = Results().PictureBitmap.copy();
        const ResultsPage view = Results().View().Page;
        const int classes = static_cast<int>(Results().BarLayout().Classes.size());
        const int axis = Results().Marker().Plot.Axis, width = Results().BarLayout().ClassWidth;
        const bool chartShown = Results().View().ChartShown;
        const StringList output = Results().PageLines();
        QMap<QString, bool> states;
        for (QToolButton* b : Results().findChildren<QToolButton*>())
            states[b->objectName()] = b->isEnabled();

        Open();
        AnswerPrintDialog(true);
        W().printButton->click();
        W().copyTextButton->click();
        W().copyPictureButton->click();
        W().close();

        QVERIFY(Results().View().Page == view);
        QCOMPARE(Results().View().ChartShown, chartShown);
        QCOMPARE(static_cast<int>(Results().BarLayout().Classes.size()), classes);
        QCOMPARE(Results().Marker().Plot.Axis, axis);
        QCOMPARE(Results().BarLayout().ClassWidth, width);
        QVERIFY(Results().PageLines() == output);
        QCOMPARE(Results().PictureBitmap, chart);
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        for (QToolButton* b : Results().findChildren<QToolButton*>())
            QVERIFY2(states[b->objectName()] == b->isEnabled(), qPrintable(b->toolTip()));
        QVERIFY(!Main().Statistics().IsOpen());
    }

    void helpAndClose()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        Open();
        W().closeButton->setFocus();
        QTest::keyClick(W().closeButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QVERIFY(W().isVisible());
        // The heading button asks for the heading, modally.
        program.answers.push_back([](QDialog* d) { d->reject(); });
        W().headingButton->click();
        QCOMPARE(program.dialogsSeen.last(), QStringLiteral("HeadingDialog"));
        W().closeButton->click();
        QVERIFY(!W().isVisible());
    }
};

QTEST_MAIN(TheoryWindowTest)
#include "theory_window_test.moc"
