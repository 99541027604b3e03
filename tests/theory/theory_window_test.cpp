// The "Teori" window driven through the real program: its menu item and
// tool button switch with "Søjlediagram", it shows the text of a known series
// to the character, follows every batch, prints its text and charts to a
// PDF file without an empty page (read back with pdftotext), copies its text and its picture to the
// in-process clipboard, and changes nothing in the other views.
#include <QClipboard>
#include <cmath>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/printer.h"
#include "presentation/barchart.h"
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
    "      under 2              0         0.00        50.00",
    "            2             12        60.00        25.00",
    "            3              8        40.00        12.50",
    "       over 3              0         0.00        12.50",
    " ",
    "        I alt             20       100.00       100.00",
    " ",
    "                        Observeret    Teoretisk",
    "   Gennemsnit:                2.40         2.00",
    "   Standardafvigelse:         0.49         1.41",
    " ",
    " χ²-test på 5 %-signifikansniveau",
    "   Nulhypotese: udfaldene følger modellens sandsynligheder.",
    "   Grupper: udfaldene, lagt sammen til hver forventes mindst 5 gange.",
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

    // "Teori" needs a model, not a series: on from the model's choice, also
    // after a trial run; only the open statistics window takes the button.
    void onAsSoonAsAModelIsChosen()
    {
        auto on = [this](bool expected, const char* step) {
            QVERIFY2(Results().theoryButton->isEnabled() == expected, step);
            QVERIFY2(Main().theoryAction->isEnabled() == expected, step);
            QVERIFY2(Main().runMenu->menuAction()->isEnabled() == expected, step);
        };
        // Its menu item waits under the disabled "&Kørsel".
        QVERIFY(!Results().theoryButton->isEnabled());
        QVERIFY(!Main().runMenu->menuAction()->isEnabled());
        program.ChooseModel(1, "100", "10", "20");
        on(true, "model chosen");
        QVERIFY(!Results().barChartButton->isEnabled());
        program.RunSeries(30);
        on(true, "new run with a count");
        ProgramUnderTest::Trigger(Main().trialRunAction);
        on(true, "trial run");
        QVERIFY(!Results().barChartButton->isEnabled());
        program.RunSeries(30);
        ProgramUnderTest::Click(Results().statisticsButton);
        QVERIFY(!Results().theoryButton->isEnabled());
        Main().Statistics().close();
        on(true, "statistics closed");
        program.AnswerCancel();
        ProgramUnderTest::Click(Results().newRunButton);
        on(true, "new run without a count");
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

    // 500 first reds of 2 among 10 up to 21: the bar chart and the overview
    // take classes of 2, and so do the table and the chart of "Teori".
    void theBarChartsClasses()
    {
        QList<int> outcomes;
        for (int k = 2; k <= 25; ++k)
            for (int i = 0; i < static_cast<int>(std::floor(100 * std::pow(0.8, k - 1))); ++i)
                outcomes << k;
        while (outcomes.size() < 500)
            outcomes.prepend(1);
        program.ChooseModel(2, "10", "2", "");
        program.RunSeries(500);
        program.KnownSeries(outcomes);
        ProgramUnderTest::Click(Results().barChartButton);
        const BarChartLayout& bars = Results().BarLayout();
        QCOMPARE(bars.ClassWidth, 2);
        Open();
        const TheoryReport& r = W().Report;
        QCOMPARE(r.ClassWidth, bars.ClassWidth);
        QCOMPARE(r.Classes.size(), bars.Classes.size());
        for (size_t i = 0; i < bars.Classes.size(); ++i) {
            QCOMPARE(r.Classes[i].Low, bars.Classes[i].Low);
            QCOMPARE(r.Classes[i].Count, bars.Classes[i].Count);
        }
        QVERIFY(Memo().contains("          1-2            195        39.00        36.00"));
        QVERIFY(Memo().contains("      over 22              0         0.00         0.74"));
    }

    // The text on as many pages as it fills, the charts on the last; no
    // page is empty, with a heading or without one. 30 of each of 3..6 red
    // (Zorvel1(100,30,20,ja)) fill the first page but for the closing blank
    // line, which once made a page of its own; 30 of each of 3..13 run on.
    void printsTextThenCharts_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("pages");
        for (const char* heading : {"Klasse 2b", ""}) {
            const char* with = *heading ? "with a heading" : "without a heading";
            QTest::addRow("first red, %s", with) << heading << 0 << 0 << 2;
            QTest::addRow("all but a blank line on the first page, %s", with) << heading << 3 << 4 << 2;
            QTest::addRow("text over two pages, %s", with) << heading << 3 << 11 << 3;
        }
    }
    void printsTextThenCharts()
    {
        QFETCH(QString, heading);
        QFETCH(int, lowest);
        QFETCH(int, values);
        QFETCH(int, pages);
        QList<int> outcomes = FirstRed;
        if (values == 0) {
            program.ChooseModel(2, "2", "1", "");
        } else {
            program.ChooseModel(1, "100", "30", "20");
            outcomes.clear();
            for (int v = lowest; v < lowest + values; ++v)
                for (int i = 0; i < 30; ++i)
                    outcomes << v;
        }
        program.RunSeries(20);
        program.KnownSeries(outcomes);
        Open();
        program.Lesson().SetHeading(heading.toStdString());
        AnswerPrintDialog(true);
        W().printButton->click();
        QCOMPARE(dialogs, 1);
        QCOMPARE(PdfPages(pdf), pages);
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(!PdfText(pdf, page, page).trimmed().isEmpty(), qPrintable(QString("page %1").arg(page)));
        // The three charts on the last page, under the heading.
        const QString charts = PdfText(pdf, pages, pages);
        if (!heading.isEmpty())
            QVERIFY(charts.contains(heading));
        QVERIFY(charts.contains("Teorien (eksakt sandsynlighed)"));
        QVERIFY(charts.contains("Gennemsnittet efter 1, 2, 3, ... eksperimenter"));
        QVERIFY(charts.contains("Boksplot"));
        QVERIFY(!charts.contains("Konklusion"));
        QVERIFY(PdfText(pdf, pages - 1, pages - 1).contains("Konklusion"));
        const QString text = PdfText(pdf);
        QCOMPARE(text.contains("Klasse 2b"), !heading.isEmpty());
        QVERIFY(text.contains(QString::fromStdString("Zorvel-Model " + program.Lesson().CurrentModel().Code)));
        QVERIFY(text.contains("Samme kugle kan udtages flere gange."));
        QVERIFY(text.contains(QStringLiteral("Teori og eksperiment: %1 eksperimenter").arg(outcomes.size())));
        if (values == 0)
            QVERIFY(text.contains("under 0.0001 = under 0.01 %"));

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
