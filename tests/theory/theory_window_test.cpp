// The "Teori" window driven through the real program: its menu item and
// tool button switch with "Søjlediagram", it shows the text of a known series
// to the character, follows every batch, prints its text and charts to a
// PDF file without an empty page (read back with pdftotext), copies its text and its picture to the
// in-process clipboard, and changes nothing in the other views.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>

#include "coverage/coveragetext.h"
#include "platform/printer.h"
#include "presentation/barchart.h"
#include "platform/qtcanvas.h"
#include "lesson/ownresultsdialog.h"
#include "presentation/atmostwindow.h"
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
    " Hændelsen \"højst 1\"",
    "   Relativ hyppighed:                  0.00 % (0 af 20 eksperimenter)",
    "   Eksakt sandsynlighed:               50.00 %",
    "   95 %-interval for sandsynligheden:  0.0000 .. 0.1684",
    "   Intervallet indeholder ikke den eksakte sandsynlighed.",
    "   Mindst 95 % af alle serier med 20 eksperimenter har en relativ",
    "   hyppighed fra 30.00 % til 70.00 %. Serien ligger uden for.",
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
    "   Kritisk værdi:   5.99 (χ²-fordelingen med 2 frihedsgrader, 5 %)",
    "   p-værdi:         under 0.0001 = under 0.01 %",
    "   p-værdien er sandsynligheden for at få χ² på mindst 21.60,",
    "   hvis nulhypotesen er sand.",
    " ",
    "   Konklusion: p-værdien er under 5 %, så nulhypotesen forkastes.",
    "   Teststørrelsen χ² = 21.60 er større end den kritiske værdi 5.99.",
    "   Hvis modellen er rigtig, afviger under 5 % af alle serier så meget.",
    " ",
};
// clang-format on

// Pixels of about this colour in the rectangle.
int PixelsLike(const QImage& image, QRect r, QColor colour)
{
    int n = 0;
    // Clipped first, since pixelColor may only be asked about points inside the image; a rectangle
    // wholly outside gives 0.
    r = r.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 39, which takes in softened edges yet keeps the
            // band's colour apart from white paper: 0xCC is 204, and 255 - 204 = 51 is too far.
            // The comparison adds 0 or 1.
            n += qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40;
        }
    return n;
}

// One entry for each line of the pane. Blank lines of the text are a single space, so they compare
// with " " and not with an empty string.
QStringList MemoOf(QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }

// The charts' heights as the window measures them: on its 96-dot-an-inch
// bitmaps, bold in the window, plain on the copied picture.
int ChartHeight(int style, bool all)
{
    // One pixel is enough, because nothing is drawn; the image only lends its resolution to the
    // font measurements. 3780 dots a metre are 3780 * 0.0254 = 96 dots an inch.
    QImage scrap(1, 1, QImage::Format_RGB32);
    scrap.setDotsPerMeterX(3780);
    scrap.setDotsPerMeterY(3780);
    // The canvas works on scrap, which is declared first and therefore outlives it.
    QtCanvas measure(&scrap);
    // Set before the heights are asked for, since they are measured with the canvas's font.
    measure.Font.Style = style;
    // Either the height of all charts together or that of the boxplot alone, the one chart whose
    // height is not the constant TheoryChartHeight.
    return all ? TheoryChartsHeight(measure) : TheoryChartHeightOf(measure, TheoryChart::BoxPlot);
}

} // namespace

class TheoryWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // Removed with its contents when the test object goes, so the PDF files leave nothing behind.
    QTemporaryDir dir;
    QString pdf;
    // Counts the print dialogs asked for, cancelled ones included.
    int dialogs = 0;

    // Takes the place of the print dialog: the hook sets up the printer as a user would and
    // returns whether to print. It stays in force until another call or cleanup replaces it.
    void AnswerPrintDialog(bool print)
    {
        // The copy of print is the hook's own, but pdf and dialogs are reached through this, so
        // the hook must not outlive the test object.
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages&, bool) {
            ++dialogs;
            if (!print)
                return false;
            // Paper size and orientation are fixed along with the format, because the expected
            // page counts hold for A4 portrait only.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
    }

    // Asked for at each use instead of being kept, so that no test holds on to a window from
    // before a restart.
    TheoryWindow& W() { return program.Main().Theory(); }
    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }

    void Open()
    {
        // Goes through the button and not a direct call, so it needs a chosen model; without one
        // the button is disabled.
        ProgramUnderTest::Click(Results().theoryButton);
        QVERIFY(W().isVisible());
    }
    QStringList Memo() { return MemoOf(W().textPane); }
    int Runs() { return program.CurrentSeries().Size(); }
    // Whether the report was made of the lesson's series as it is now.
    bool ReportOutcomesAreCurrent()
    {
        // Valid is tested first, then the model, the number of runs and the outcomes themselves: a
        // repeated series can have the same length and still be another one.
        const TheoryReport& r = W().Report;
        return r.Valid && r.Model == program.Lesson().CurrentModel() && r.Runs == Runs() &&
            r.Outcomes == program.CurrentSeries().Outcomes();
    }
    // Two draws from 1 red of 2 (1/4, 1/2, 1/4): none of 0, 14 of 1 and 6 of
    // 2 give χ² = 5 + 1.6 + 0.2 = 6.8 with 2 degrees of freedom, p = e^-3.4
    // = 0.0334: rejected at 5 % and 10 %, kept at 1 %.
    void TwoDrawsSeries()
    {
        // The model and a run come first; KnownSeries then puts the given outcomes in place of the
        // twenty drawn at random.
        program.ChooseModel(1, "2", "1", "2");
        program.RunSeries(20);
        QList<int> outcomes;
        for (int i = 0; i < 20; ++i)
            outcomes << (i < 14 ? 1 : 2);
        program.KnownSeries(outcomes);
    }

    // The event's part of the window is what the lesson's series gives now.
    void VerifyEventIsTheLessons()
    {
        // The event and the level are taken from the window itself and the rest is built anew from
        // the lesson. This finds numbers left over from an earlier series, but not a wrong event,
        // so the tests check the event on its own.
        const ::Lesson& lesson = program.Lesson();
        TheoryChoices choices;
        choices.Event = W().Report.Event.Event;
        choices.Level = W().TestLevel();
        QStringList expected;
        for (const std::string& line : TheoryMemoLines(
                 TheoryLines(BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries(), choices))))
            expected << QString::fromStdString(line);
        QCOMPARE(Memo(), expected);
    }
    // The window shows the lesson's series.
    void VerifyShowsTheCurrentSeries()
    {
        // The expected report is built without choices, that is with the median event and the 5 %
        // level; after a field has been changed, VerifyEventIsTheLessons is the one to use.
        QVERIFY(ReportOutcomesAreCurrent());
        QCOMPARE(W().Report.Runs, Runs());
        // value() gives an empty string when the text is too short, so that shows up as a failed
        // comparison and not as a stop in the index check.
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
        // The lines after it clear what an earlier test or row may have left: a PDF file, the
        // count of dialogs and the clipboard. Otherwise a print or copy that did nothing could
        // pass on old results.
        program.Start();
        pdf = dir.filePath("teori.pdf");
        QFile::remove(pdf);
        dialogs = 0;
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // The hook is global to the program and points to this object, so it is taken away before
        // the next test.
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void buttonAndMenuItemBesideTheOtherViews()
    {
        QToolButton* b = Results().theoryButton;
        QCOMPARE(b->toolTip(), QStringLiteral("Teori"));
        // The frame checked below follows from this place: from 362 to 6 pixels past the button's
        // right edge, 568 + 33 + 6 - 362 = 245 wide.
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
        // Button, menu item and menu must agree. A failed check leaves only the lambda, and the
        // step's name tells which of the many calls it was.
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
        // The contrast that matters: with a model but no series the bar chart is still off while
        // "Teori" is on.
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
        // The answer is lined up before the click, since the click does not come back until the
        // dialog it opens has been answered.
        program.AnswerCancel();
        ProgramUnderTest::Click(Results().newRunButton);
        on(true, "new run without a count");
    }

    void knownSeriesToTheCharacter()
    {
        // Geometric 1/2: the first red at 1, 2, 3 has 50, 25 and 12.5 %, which are the theoretical
        // column of the expected text.
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Open();
        QCOMPARE(W().windowTitle(), QStringLiteral("Teori"));
        QVERIFY(W().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Memo(), FirstRedText);
        // The columns are lined up with spaces, so the pane needs a font with equally wide
        // characters.
        QCOMPARE(W().textPane->font().family(), QStringLiteral("Courier New"));
        QVERIFY(W().textPane->isReadOnly());
        // Every chart is in the bitmap: hatched blue bars and red points on
        // top, then the blue running mean, red exact mean and the shaded
        // band, then the event's blue frequency, red chance and shaded band,
        // then the blue and red boxplots.
        const QImage& bitmap = W().TheoryBitmap;
        // Bold, as the window draws its charts; the plain style used for the copied picture could
        // give another height.
        const int boxHeight = ChartHeight(fsBold, false);
        QCOMPARE(bitmap.height(), 3 * TheoryChartHeight + boxHeight);
        QCOMPARE(W().pictureView->size(), bitmap.size());
        // The rectangles start 40 or 60 pixels down in their chart, so that what stands at its top
        // is left out of the count.
        const QRect upper(0, 40, bitmap.width(), TheoryChartHeight - 40);
        const QRect middle(0, TheoryChartHeight + 60, bitmap.width(), TheoryChartHeight - 60);
        const QRect event(0, 2 * TheoryChartHeight + 60, bitmap.width(), TheoryChartHeight - 60);
        const QRect lower(0, 3 * TheoryChartHeight + 40, bitmap.width(), boxHeight - 40);
        // The numbers are lower bounds that show a chart was drawn in its colours, not exact
        // counts, which would change with fonts and smoothing.
        QVERIFY(PixelsLike(bitmap, upper, Qt::blue) > 200);
        QVERIFY(PixelsLike(bitmap, upper, Qt::red) > 50);
        for (const QRect& overExperiments : {middle, event}) {
            QVERIFY(PixelsLike(bitmap, overExperiments, Qt::blue) > 200);
            QVERIFY(PixelsLike(bitmap, overExperiments, Qt::red) > 200);
            // The band fills an area and not just a line, hence the much higher bound.
            QVERIFY(PixelsLike(bitmap, overExperiments, QColor(0xCC, 0xEE, 0xCC)) > 2000);
        }
        QVERIFY(PixelsLike(bitmap, lower, Qt::blue) > 100);
        QVERIFY(PixelsLike(bitmap, lower, Qt::red) > 100);
        // The fields show the event the text and the chart follow.
        QCOMPARE(W().eventKindBox->currentText(), QStringLiteral("højst"));
        QCOMPARE(W().limitField->text(), QStringLiteral("1"));
        QCOMPARE(W().levelBox->currentText(), QStringLiteral("5 %"));
        QVERIFY(program.messages.isEmpty());
    }

    void followsEveryBatch_data()
    {
        // Each row names one way to start a batch, and the test picks its branch by this string.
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
        // Drawn at random, so the expectations are worked out from the lesson's series and not
        // written down.
        program.ChooseModel(3, "30", "6", "", false);
        program.RunSeries(40);
        Open();
        VerifyShowsTheCurrentSeries();
        // A copy and not a reference, since the window's report changes with the batch.
        const std::vector<int> before = W().Report.Outcomes;
        if (command == "continue button") {
            // The count has to wait ready before the click; 40 + 25 = 65 shows that the batch was
            // added to the series and did not replace it.
            program.AnswerCount(25);
            ProgramUnderTest::Click(Results().continueButton);
            QCOMPARE(Runs(), 65);
        } else if (command == "repeat button") {
            // "Gentag" asks for no count, so no answer is lined up here.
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
        // For a longer or shorter series this is certain; for a repeated one it rests on newly
        // drawn outcomes not all falling out alike.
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
        // A closed window is not kept up to date: its report still belongs to the series before
        // "Gentag", and opening it is what builds the new one.
        QVERIFY(!ReportOutcomesAreCurrent());
        ProgramUnderTest::Trigger(Main().theoryAction);
        QVERIFY(W().isVisible());
        VerifyShowsTheCurrentSeries();
        // Opened again while open: it already shows the series.
        const QStringList shown = Memo();
        // The button on an already open window must neither close it nor change its text.
        ProgramUnderTest::Click(Results().theoryButton);
        QCOMPARE(Memo(), shown);
    }

    // 500 first reds of 2 among 10 up to 21: the bar chart and the overview
    // take classes of 2, and so do the table and the chart of "Teori".
    void theBarChartsClasses()
    {
        QList<int> outcomes;
        // Geometric with 0.2: about 100 * 0.8^(k-1) of each k, rounded down. That gives 80, 64,
        // 51, ... and a single one at 21; from 22 on the product is below 1, so the loop's last
        // values add nothing.
        for (int k = 2; k <= 25; ++k)
            for (int i = 0; i < static_cast<int>(std::floor(100 * std::pow(0.8, k - 1))); ++i)
                outcomes << k;
        // The loop gives 385 outcomes, and 115 ones fill up to 500. The class 1-2 thus gets 115 +
        // 80 = 195, the 39.00 % expected below.
        while (outcomes.size() < 500)
            outcomes.prepend(1);
        program.ChooseModel(2, "10", "2", "");
        program.RunSeries(500);
        program.KnownSeries(outcomes);
        // The bar chart is shown first, since its layout is what the window's classes are compared
        // with.
        ProgramUnderTest::Click(Results().barChartButton);
        const BarChartLayout& bars = Results().BarLayout();
        QCOMPARE(bars.ClassWidth, 2);
        Open();
        const TheoryReport& r = W().Report;
        QCOMPARE(r.ClassWidth, bars.ClassWidth);
        // The sizes are compared before the loop; a difference ends the test here, so the indexing
        // stays inside both lists.
        QCOMPARE(r.Classes.size(), bars.Classes.size());
        for (size_t i = 0; i < bars.Classes.size(); ++i) {
            QCOMPARE(r.Classes[i].Low, bars.Classes[i].Low);
            QCOMPARE(r.Classes[i].Count, bars.Classes[i].Count);
        }
        // The theory of the class is 1 - 0.8^2 = 36.00 %. The last class is 21-22, so the line
        // after it has 0.8^22 = 0.74 %.
        QVERIFY(Memo().contains("          1-2            195        39.00        36.00"));
        QVERIFY(Memo().contains("      over 22              0         0.00         0.74"));
    }

    // The text on as many pages as it fills, the charts on the last two; no
    // page is empty, with a heading or without one. 10 of each of 4 and 5
    // red (Zorvel1(100,30,20,ja)) fill the first page but for the closing
    // blank line, which once made a page of its own; the first reds, with
    // the model line once (in the description), fit on the first page too;
    // 30 of each of 3..13 run on.
    void printsTextThenCharts_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        for (const char* heading : {"Klasse 2b", ""}) {
            const char* with = *heading ? "with a heading" : "without a heading";
            QTest::addRow("first red, %s", with) << heading << 0 << 0 << 0 << 3;
            QTest::addRow("all but a blank line on the first page, %s", with) << heading << 4 << 2 << 10 << 3;
            QTest::addRow("text over two pages, %s", with) << heading << 3 << 11 << 30 << 4;
        }
    }
    void printsTextThenCharts()
    {
        QFETCH(QString, heading);
        QFETCH(int, lowest);
        QFETCH(int, values);
        QFETCH(int, copies);
        QFETCH(int, pages);
        QList<int> outcomes = FirstRed;
        if (values == 0) {
            program.ChooseModel(2, "2", "1", "");
        } else {
            program.ChooseModel(1, "100", "30", "20");
            outcomes.clear();
            for (int v = lowest; v < lowest + values; ++v)
                for (int i = 0; i < copies; ++i)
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
        // The four charts on the last two pages, two on each, under the heading.
        const QString charts = PdfText(pdf, pages - 1, pages - 1);
        const QString moreCharts = PdfText(pdf, pages, pages);
        if (!heading.isEmpty()) {
            QVERIFY(charts.contains(heading));
            QVERIFY(moreCharts.contains(heading));
        }
        QVERIFY(charts.contains("Teorien (eksakt sandsynlighed)"));
        QVERIFY(charts.contains("Gennemsnittet efter 1, 2, 3, ... eksperimenter"));
        const QString event = QString::fromStdString("Relativ hyppighed af \"" +
                                                     CoverageEventText(W().Report.Event.Event) + "\" efter 1, 2, 3");
        QVERIFY2(moreCharts.contains(event), qPrintable(event));
        QVERIFY(moreCharts.contains("Boksplot"));
        QVERIFY(!charts.contains("Konklusion"));
        QVERIFY(!moreCharts.contains("Konklusion"));
        QVERIFY(PdfText(pdf, 1, pages - 2).contains("Konklusion"));
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Kritisk værdi:"));
        QVERIFY(text.contains("95 %-interval for sandsynligheden:"));
        QCOMPARE(text.contains("Klasse 2b"), !heading.isEmpty());
        QCOMPARE(text.count(QString::fromStdString("Zorvel-Model " + program.Lesson().CurrentModel().Code)), 1);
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
        // The copy puts a blank line, the heading and another blank line on top; mid(1) then drops
        // the text's own first blank line, which would come twice.
        QStringList expected = {" ", "Klasse 2b", " "};
        expected += FirstRedText.mid(1);
        QCOMPARE(QApplication::clipboard()->text().split('\n'), expected);
        QCOMPARE(Main().clipboardBuffer->toPlainText(), QApplication::clipboard()->text());

        W().copyPictureButton->click();
        // Two images with different pixel formats do not compare as equal, so both sides are
        // brought to the same format first.
        const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), W().TheoryPicture().size());
        QCOMPARE(picture, W().TheoryPicture().convertToFormat(QImage::Format_RGB32));
        // Text on top, then the charts with their colours, the boxplots last.
        const int chartsTop = picture.height() - ChartHeight(fsNone, true);
        const int boxTop = chartsTop + 3 * TheoryChartHeight;
        // Black pixels above the charts stand for the text, which in the copy is part of the
        // picture.
        QVERIFY(PixelsLike(picture, QRect(0, 0, picture.width(), chartsTop), Qt::black) > 1000);
        QVERIFY(PixelsLike(picture, QRect(0, chartsTop, picture.width(), TheoryChartHeight), Qt::red) > 50);
        QVERIFY(PixelsLike(picture, QRect(0, chartsTop + TheoryChartHeight, picture.width(), TheoryChartHeight),
                           QColor(0xCC, 0xEE, 0xCC)) > 2000);
        QVERIFY(PixelsLike(picture, QRect(0, chartsTop + 2 * TheoryChartHeight, picture.width(), TheoryChartHeight),
                           QColor(0xCC, 0xEE, 0xCC)) > 2000);
        QVERIFY(PixelsLike(picture, QRect(0, boxTop, picture.width(), picture.height() - boxTop), Qt::blue) > 100);
    }

    void aLevelChangesTheConclusionAndIsRemembered_data()
    {
        // The place of the level both in levelBox and in SignificanceLevels, which must therefore
        // keep the same order.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("critical");
        QTest::addColumn<bool>("rejected");
        // The statistic is 6.80 in all rows: below 9.21 and so kept, but above 5.99 and 4.61 and
        // so rejected.
        QTest::newRow("1 %") << 0 << "1 %" << "9.21" << false;
        QTest::newRow("5 %") << 1 << "5 %" << "5.99" << true;
        QTest::newRow("10 %") << 2 << "10 %" << "4.61" << true;
    }
    void aLevelChangesTheConclusionAndIsRemembered()
    {
        QFETCH(int, index);
        QFETCH(QString, level);
        QFETCH(QString, critical);
        QFETCH(bool, rejected);
        const QString title = QStringLiteral(" χ²-test på %1-signifikansniveau").arg(level);
        const QString criticalLine =
            QStringLiteral("   Kritisk værdi:   %1 (χ²-fordelingen med 2 frihedsgrader, %2)").arg(critical, level);
        const QString conclusion = rejected
            ? QStringLiteral("   Konklusion: p-værdien er under %1, så nulhypotesen forkastes.").arg(level)
            : QStringLiteral("   Konklusion: p-værdien er mindst %1, så nulhypotesen forkastes ikke.").arg(level);
        const QString comparison = QStringLiteral("   Teststørrelsen χ² = 6.80 er %1 den kritiske værdi %2.")
                                       .arg(rejected ? "større end" : "ikke større end", critical);

        TwoDrawsSeries();
        Open();
        QCOMPARE(W().levelBox->count(), 3);
        QCOMPARE(W().levelBox->itemText(0), QStringLiteral("1 %"));
        QCOMPARE(W().levelBox->itemText(2), QStringLiteral("10 %"));
        // Also holds for the row after 1 % was chosen, so a fresh start, unlike the restart below,
        // remembers nothing.
        QCOMPARE(W().levelBox->currentText(), QStringLiteral("5 %")); // at first
        QVERIFY(Memo().contains(" χ²-test på 5 %-signifikansniveau"));
        QVERIFY(Memo().contains("   p-værdi:         0.0334 = 3.34 %"));
        // The reader stays where they were in the text; the other levels
        // are chosen first, so the one remembered is the last chosen.
        QScrollBar* bar = W().textPane->verticalScrollBar();
        bar->setValue(bar->maximum());
        const int place = bar->value();
        // Makes sure that there is something to scroll; at 0 the later comparison would pass even
        // if the text had jumped to the top.
        QVERIFY(place > 0);
        // Leaves the box on another level than the wanted one, for 5 % by way of 10 % and 1 %.
        // Choosing the level that is already set would send no signal and test nothing.
        for (int other = 2; other >= 0; --other)
            if (other != index)
                W().levelBox->setCurrentIndex(other);
        W().levelBox->setCurrentIndex(index);
        QCOMPARE(W().TestLevel(), SignificanceLevels[index]);
        // The new text is put in without moving the scroll bar, or the reader would lose the
        // conclusion they were looking at.
        QCOMPARE(bar->value(), place);
        const QStringList memo = Memo();
        QVERIFY(memo.contains(title));
        QVERIFY2(memo.contains(criticalLine), qPrintable(criticalLine));
        QVERIFY(memo.contains(conclusion));
        QVERIFY(memo.contains(comparison));
        // The p-value depends on the series alone; the level changes what it is compared with.
        QVERIFY(memo.contains("   p-værdi:         0.0334 = 3.34 %"));
        // The copy says the same.
        W().copyTextButton->click();
        const QStringList copy = QApplication::clipboard()->text().split('\n');
        QVERIFY(copy.contains(title));
        QVERIFY(copy.contains(conclusion));

        // The next start tests at the level chosen last.
        program.Restart();
        // The series is set up again after the restart; the level is the only choice expected to
        // come back by itself.
        TwoDrawsSeries();
        Open();
        QCOMPARE(W().levelBox->currentText(), level);
        QVERIFY(Memo().contains(title));
        QVERIFY(Memo().contains(criticalLine));
        QVERIFY(Memo().contains(conclusion));
    }

    // The event: the model's median at first, then what the user types or
    // chooses, or asked "Mindst/Højst x" about; it follows every batch, and
    // a new model starts from its own median.
    void theEventFollowsTheFieldsTheBatchesAndTheAtMostWindow()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Open();
        QCOMPARE(W().Report.Event.Event.Kind, CoverageEventKind::AtMost);
        QCOMPARE(W().Report.Event.Event.X, 1);
        // Kept as a copy, to be compared with the bitmap after the event has changed.
        const QImage before = W().TheoryBitmap.copy();

        // Typed: only digits go in. Twelve of the twenty are at most 2,
        // which has the chance 3/4.
        W().limitField->selectAll();
        // The old 1 is selected and so replaced; without that the field would read 12. The "a" is
        // refused.
        QTest::keyClicks(W().limitField, "2a");
        QCOMPARE(W().limitField->text(), QStringLiteral("2"));
        // The report follows the typing itself; neither Return nor a change of focus is needed.
        QCOMPARE(W().Report.Event.Event.X, 2);
        QVERIFY(Memo().contains(" Hændelsen \"højst 2\""));
        QVERIFY(Memo().contains("   Relativ hyppighed:                  60.00 % (12 af 20 eksperimenter)"));
        QVERIFY(Memo().contains("   Eksakt sandsynlighed:               75.00 %"));
        QVERIFY(W().TheoryBitmap != before);
        // Chosen: all twenty are at least 2, which has the chance 1/2.
        W().eventKindBox->setCurrentIndex(1);
        // The kind changes while the x typed before stays at 2.
        QCOMPARE(W().Report.Event.Event.Kind, CoverageEventKind::AtLeast);
        QVERIFY(Memo().contains(" Hændelsen \"mindst 2\""));
        QVERIFY(Memo().contains("   Relativ hyppighed:                  100.00 % (20 af 20 eksperimenter)"));
        QVERIFY(Memo().contains("   Eksakt sandsynlighed:               50.00 %"));

        // A batch keeps the event and counts it in the longer series.
        program.AnswerCount(25);
        ProgramUnderTest::Click(Results().continueButton);
        QCOMPARE(Runs(), 45);
        // Taken after the batch, so that it is the renewed report that is looked at.
        const EventFrequency& event = W().Report.Event;
        QCOMPARE(event.Event.Kind, CoverageEventKind::AtLeast);
        QCOMPARE(event.Event.X, 2);
        QCOMPARE(event.Runs, 45);
        const std::vector<int>& outcomes = program.CurrentSeries().Outcomes();
        // Counted again from the outcomes, since the 25 new ones are drawn at random.
        QCOMPARE(event.Count, int(std::count_if(outcomes.begin(), outcomes.end(), [](int x) { return x >= 2; })));
        VerifyEventIsTheLessons();

        // "Mindst/Højst x" about 3: the event takes its x, its kind stays.
        Results().detailedOverviewItem->trigger();
        // Runs when the dialog opens during the click below, which is why it must be in the queue
        // first; closing the dialog lets the click return.
        program.answers.push_back([this](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(&Main().AtMost()));
            QTest::keyClicks(Main().AtMost().limitField, "3");
            QTest::keyClick(Main().AtMost().limitField, Qt::Key_Return);
            d->close();
        });
        ProgramUnderTest::Click(Results().atMostButton);
        QCOMPARE(W().limitField->text(), QStringLiteral("3"));
        QCOMPARE(W().Report.Event.Event.X, 3);
        // The other window hands over its x alone, so "mindst" stays.
        QCOMPARE(W().Report.Event.Event.Kind, CoverageEventKind::AtLeast);
        QVERIFY(Memo().contains(" Hændelsen \"mindst 3\""));
        VerifyEventIsTheLessons();

        // Another model: the first red of 3 in 10 is at most 2 with the
        // chance 1 - 0.7^2 = 0.51, its median.
        program.ChooseModel(2, "10", "3", "");
        // Choosing a model throws away both the kind and the x the user had set. 1 is not enough
        // for the median, as it has the chance 0.3.
        QCOMPARE(W().Report.Event.Event.Kind, CoverageEventKind::AtMost);
        QCOMPARE(W().Report.Event.Event.X, 2);
        QCOMPARE(W().eventKindBox->currentText(), QStringLiteral("højst"));
        QCOMPARE(W().limitField->text(), QStringLiteral("2"));
        QVERIFY(Memo().contains("   Eksakt sandsynlighed:               51.00 %"));
    }

    // "Mindst/Højst x" used while "Teori" is closed: it opens with that x.
    void aClosedWindowTakesTheXOfTheAtMostWindow()
    {
        program.ChooseModel(2, "2", "1", "");
        program.RunSeries(20);
        program.KnownSeries(FirstRed);
        Results().detailedOverviewItem->trigger();
        // "Teori" has not been opened here, so the x must be kept somewhere until the window is
        // built.
        program.answers.push_back([this](QDialog* d) {
            QTest::keyClicks(Main().AtMost().limitField, "2");
            QTest::keyClick(Main().AtMost().limitField, Qt::Key_Return);
            d->close();
        });
        ProgramUnderTest::Click(Results().atMostButton);
        Open();
        QCOMPARE(W().Report.Event.Event.X, 2);
        QCOMPARE(W().limitField->text(), QStringLiteral("2"));
        // The kind is still that of the median event, while the x came from the other window.
        QVERIFY(Memo().contains(" Hændelsen \"højst 2\""));
    }

    // The class's own 30 outcomes of 8 draws from 20 balls with 6 red: 19
    // at most 2, whose chance is 0.55177 (Bin(8, 0.3)); the interval and the
    // band of Bin(30, 0.55177) were summed in fractions apart from the program.
    void aTypedSeriesHasItsEventToo()
    {
        program.ChooseModel(1, "20", "6", "8", true);
        program.answers.push_back([this](QDialog*) {
            Main().OwnResults().outcomesField->setPlainText("2 3 1 4 2 2 3 1 2 3 0 2 3 4 1 2 2 3 3 1 2 4 2 1 3 2 5 2 1 2");
            Main().OwnResults().okButton->click();
        });
        ProgramUnderTest::Trigger(Main().ownResultsAction);
        QVERIFY(program.CurrentSeries().Typed());
        Open();
        const QStringList memo = Memo();
        const int at = int(memo.indexOf(" Hændelsen \"højst 2\""));
        QVERIFY(at > 0);
        QCOMPARE(memo.mid(at + 1, 6),
                 QStringList({"   Relativ hyppighed:                  63.33 % (19 af 30 eksperimenter)",
                              "   Eksakt sandsynlighed:               55.18 %",
                              "   95 %-interval for sandsynligheden:  0.4385 .. 0.8008",
                              "   Intervallet indeholder den eksakte sandsynlighed.",
                              "   Mindst 95 % af alle serier med 30 eksperimenter har en relativ",
                              "   hyppighed fra 36.67 % til 73.33 %. Serien ligger inden for."}));
        const QRect event(0, 2 * TheoryChartHeight + 60, W().TheoryBitmap.width(), TheoryChartHeight - 60);
        QVERIFY(PixelsLike(W().TheoryBitmap, event, Qt::blue) > 100);
        QVERIFY(program.messages.isEmpty());
    }

    void otherViewsStayAsTheyWere()
    {
        program.ChooseModel(1, "100", "10", "20");
        program.RunSeries(200);
        ProgramUnderTest::Click(Results().barChartButton); // the bar chart
        // A copy, so that drawing in the window cannot change the picture it is later compared
        // with. The values noted after it are copies for the same reason.
        const QImage chart = Results().PictureBitmap.copy();
        const ResultsPage view = Results().View().Page;
        const int classes = static_cast<int>(Results().BarLayout().Classes.size());
        const int axis = Results().Marker().Plot.Axis, width = Results().BarLayout().ClassWidth;
        const bool chartShown = Results().View().ChartShown;
        const StringList output = Results().PageLines();
        QMap<QString, bool> states;
        // Noted by object name, to find any button that opening, printing, copying or closing
        // "Teori" leaves switched on or off.
        for (QToolButton* b : Results().findChildren<QToolButton*>())
            states[b->objectName()] = b->isEnabled();

        Open();
        AnswerPrintDialog(true);
        W().printButton->click();
        W().copyTextButton->click();
        W().copyPictureButton->click();
        // The comparison comes after closing, since closing the window is one of the steps that
        // must leave the rest untouched.
        W().close();

        QVERIFY(Results().View().Page == view);
        QCOMPARE(Results().View().ChartShown, chartShown);
        QCOMPARE(static_cast<int>(Results().BarLayout().Classes.size()), classes);
        QCOMPARE(Results().Marker().Plot.Axis, axis);
        QCOMPARE(Results().BarLayout().ClassWidth, width);
        QVERIFY(Results().PageLines() == output);
        // Compared pixel by pixel, so a chart redrawn in another style or size would be noticed.
        QCOMPARE(Results().PictureBitmap, chart);
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        for (QToolButton* b : Results().findChildren<QToolButton*>())
            QVERIFY2(states[b->objectName()] == b->isEnabled(), qPrintable(b->toolTip()));
        QVERIFY(!Main().Statistics().IsOpen());
    }

    // However low the window (three stood side by side on a low screen), the
    // report keeps lines of its own beside the charts, and a window of room
    // enough keeps its chart whole.
    void textAndChartsShareALowWindow_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("leastLines");
        QTest::newRow("beside two others on 768") << 215 << 3;
        QTest::newRow("beside one other on 768") << 320 << 5;
        QTest::newRow("alone on 768") << 640 << 9;
    }
    void textAndChartsShareALowWindow()
    {
        QFETCH(int, windowHeight);
        QFETCH(int, leastLines);
        program.ChooseModel(1, "20", "6", "8");
        program.RunSeries(200);
        Open();
        W().resize(W().width(), windowHeight);
        QApplication::processEvents();
        const QFontMetrics metrics(W().textPane->font());
        QVERIFY2(W().textPane->viewport()->height() >= leastLines * metrics.lineSpacing(),
                 qPrintable(QStringLiteral("text %1 px high").arg(W().textPane->viewport()->height())));
        QVERIFY(W().pictureScroller->height() >= windowHeight / 4);
        QVERIFY(W().pictureScroller->geometry().bottom() <= W().height());
    }

    void helpAndClose()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(20);
        Open();
        // The focus is put on a button, so F1 has to work from a control inside the window and not
        // just from the window itself.
        W().closeButton->setFocus();
        QTest::keyClick(W().closeButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QVERIFY(W().isVisible());
        // The heading button asks for the heading, modally.
        program.answers.push_back([](QDialog* d) { d->reject(); });
        // The dialog is modal, so its rejection is lined up first; otherwise the click would not
        // come back.
        W().headingButton->click();
        QCOMPARE(program.dialogsSeen.last(), QStringLiteral("HeadingDialog"));
        W().closeButton->click();
        QVERIFY(!W().isVisible());
    }
};

// Makes the application object the widgets need and runs the slots. The .moc file comes after the
// class because a Q_OBJECT class declared in a .cpp file has its generated code included there.
QTEST_MAIN(TheoryWindowTest)
#include "theory_window_test.moc"
