// The results window as the user meets it: its tool buttons, the text page,
// the overview modes, the drawing page with the reading line, and the trial
// pictures.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "presentation/barchart.h"
#include "program_fixture.h"
#include "platform/qtcanvas.h"
#include "shell/headingdialog.h"

// Drives the running program through its buttons, menus, mouse and keys and compares what the
// results window then shows: text lines, widget state or pixels. The program is started anew
// before a test and stopped after it, so tests share no series, trial or reading line. Dialog
// answers are queued first and the action that opens the dialog comes second. Tests of a series go
// through the Series helper; those of a single trial queue the model themselves. Expected text is
// in Danish and positions are in pixels, so a change of wording, font or layout shows up here.
class ResultsWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    HeadingDialog& HeadingInput() { return program.Main().HeadingInput(); }
    // The leading :: is needed because the member function Series below hides the type of the same
    // name inside this class.
    const ::Series& CurrentSeries() { return program.Lesson().CurrentSeries(); }
    const BarMarker& Marker() { return program.Results().Marker(); }

    // Chooses a model and runs a whole series through the user interface. An answer must be queued
    // before the trigger or click that asks for it, so the two pairs cannot be swapped. A failing
    // check in here returns only from this helper: the failure is recorded, but the calling test
    // goes on.
    void Series(int model, const QString& N, const QString& R, const QString& n, int runs, bool withReplacement = false)
    {
        program.AnswerModel(N, R, n, withReplacement);
        QAction* choice = model == 1 ? Main().model1Action : model == 2 ? Main().model2Action : Main().model3Action;
        choice->trigger();
        QVERIFY(program.Main().ModelInput().Confirmed());
        program.AnswerCount(runs);
        ProgramUnderTest::Click(Results().newRunButton);
        QCOMPARE(CurrentSeries().Size(), runs);
    }

    QStringList PageLines() { return Results().textPage->toPlainText().split('\n'); }

    // Dark pixels of the picture bitmap inside a rectangle.
    int Ink(const QRect& r)
    {
        // QRect's right() and bottom() are the last pixels inside it, hence <= in both loops. The
        // rectangle must lie within the bitmap.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(Results().PictureBitmap.pixel(x, y)) < 128;
        return n;
    }

private slots:
    void init() { program.Start(); }
    void cleanup()
    {
        // An entry left in the list fails the test that has just run, with the entries joined as
        // the message.
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void toolButtons()
    {
        // The x values form two kinds of step: 40 within a group (a 33 pixel button and a gap of
        // 7) and 56 where a new group starts, at 152 and 368.
        const struct {
            QToolButton* button;
            const char* hint;
            int x;
        } buttons[] = {
            {Results().printButton, "Print", 16},
            {Results().headingButton, "Navn eller overskrift til udskrifter", 56},
            {Results().copyButton, "Kopier til Klippebordet", 96},
            {Results().newRunButton, "Ny kørsel", 152},
            {Results().continueButton, "Fortsæt", 192},
            {Results().repeatButton, "Gentag", 232},
            {Results().seeModelButton, "Se modellen", 272},
            {Results().modelInputButton, "Inddata i modellen", 312},
            {Results().overviewsButton, "Oversigter", 368},
            {Results().resultsButton, "Resultater", 408},
            {Results().barChartButton, "Søjlediagram", 448},
            {Results().statisticsButton, "Statistik", 488},
            {Results().atMostButton, "Mindst/Højst x", 528},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.hint));
            QCOMPARE(b.button->geometry(), QRect(b.x, 8, 33, 33));
            QVERIFY(!b.button->icon().isNull());
            // Only the heading button is on before a model is chosen.
            QCOMPARE(b.button->isEnabled(), b.button == Results().headingButton);
        }
        QCOMPARE(Results().toolPanel->height(), 73);
        QCOMPARE(Results().modelLabel->text(), QStringLiteral("Vælg en model."));
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        QVERIFY(Results().textPage->isReadOnly());
        QCOMPARE(Results().textPage->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Results().textPage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(Results().textPage->font().bold());
        QCOMPARE(Results().textPage->font().pixelSize(), 16);
        // QFontInfo tells which font was really found, while QFont only repeats the request. The
        // columns line up only if the real one has a fixed pitch.
        QVERIFY(QFontInfo(Results().textPage->font()).fixedPitch());
        QCOMPARE(Results().overviewItem->text(), QStringLiteral("Oversigt"));
        QCOMPARE(Results().detailedOverviewItem->text(), QStringLiteral("Detaljeret oversigt"));
    }

    void textPageShowsEachLineBehindOneBlank()
    {
        Series(2, "10", "2", "", 23, true);
        const QStringList lines = PageLines();
        // An empty line still gets the page's blank, so it reads " " and not "". value() gives an
        // empty string past the end, so a page that is too short fails the comparison instead of
        // stopping the program.
        QCOMPARE(lines.value(0), QStringLiteral(" "));
        QCOMPARE(lines.value(1), QStringLiteral("  Antal kugler der blev udtaget i de 23 eksperimenter "));
        QCOMPARE(lines.value(2), QStringLiteral("  "));
        // 70 characters of text and the blank in front.
        QCOMPARE(lines.value(3).size(), 71);
        QCOMPARE(lines.size(), 1 + 7);
        QCOMPARE(Results().pages->currentWidget(), Results().textSheet);
    }

    void overviewModes()
    {
        // Model 1 drawing 200 with replacement, half of the box red: far more
        // than 14 distinct values.
        Series(1, "100", "50", "200", 400, true);
        // With 14 values or fewer the grouped page could have as many rows as the detailed one,
        // and the checks below would not tell the modes apart.
        QVERIFY(CurrentSeries().DistinctCount() > 14);
        Results().overviewsButton->click();
        QVERIFY(Results().overviewMenu->isVisible());
        // Counted from the button, which stands at x 368, y 8 and is 33 high: the menu opens at
        // (373, 83).
        QCOMPARE(Results().overviewMenu->pos(), QPoint(368 + 5, 8 + 33 + 42));
        Results().overviewMenu->hide();

        Results().detailedOverviewItem->trigger();
        QVERIFY(Results().View().DetailedOverview);
        QVERIFY(Results().atMostButton->isEnabled());
        const int detailedRows = CurrentSeries().DistinctCount();
        // Heading (3 lines incl. the blank), rows, a blank per 5 rows, tail.
        auto countRows = [this] {
            // Rows are known by their length alone, 67 with the blank. A heading or tail line of
            // that length would be counted too.
            int rows = 0;
            for (const QString& line : PageLines())
                rows += line.size() == 1 + 66; // a model-1 row of one value
            return rows;
        };
        QCOMPARE(countRows(), detailedRows);

        // The main menu's "&Oversigt" keeps the detailed mode.
        Main().overviewAction->trigger();
        QCOMPARE(countRows(), detailedRows);
        // Only the popup's "Oversigt" goes back to grouping.
        Results().overviewItem->trigger();
        QVERIFY(!Results().View().DetailedOverview);
        // Grouped rows are 69 long with the blank, so none may match the detailed length.
        QCOMPARE(countRows(), 0);
        int grouped = 0;
        for (const QString& line : PageLines())
            grouped += line.size() == 1 + 68;
        QVERIFY(grouped >= 8 && grouped <= 14);
        QCOMPARE(PageLines().value(1),
                 QStringLiteral("  Antal røde      Andel røde      Antal           Antal     Kumuleret"));
    }

    void readingLineWithMouseAndKeys()
    {
        Series(2, "20", "4", "", 300, true);
        Results().barChartButton->click();
        QVERIFY(Results().View().ChartShown);
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        QCOMPARE(Marker().Plot.Right, Results().width() - 50);
        // Taken before there is a reading line; both picture comparisons below are made against
        // it.
        const QImage chart = Results().PictureBitmap.copy();

        // Halfway down the plot, which leaves room for the ten pixels up further on.
        const int y = (Marker().Plot.Top + Marker().Plot.Axis) / 2;
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(Marker().Y, y);
        QVERIFY(Results().PictureBitmap != chart);
        // Clicks on the axis or the top leave it alone.
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, Marker().Plot.Axis));
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, Marker().Plot.Top));
        QCOMPARE(Marker().Y, y);
        // Keys move it (the main window sees every key).
        QTest::keyClick(&Main(), Qt::Key_PageUp);
        // y grows downwards, so moving up makes it smaller.
        QCOMPARE(Marker().Y, y - 10);
        // A right click inside removes it and the chart is exactly as before.
        QTest::mouseClick(Results().pictureView, Qt::RightButton, {}, QPoint(300, y + 7));
        // No reading line is stored as Y equal to the axis. The click was at y + 7 while the line
        // stood at y - 10, so it need not hit the line itself.
        QCOMPARE(Marker().Y, Marker().Plot.Axis);
        QVERIFY(Results().PictureBitmap == chart);
    }

    void pictureFollowsTheWindowSize()
    {
        Series(3, "8", "2", "", 200, false);
        Main().barChartAction->trigger();
        QCOMPARE(Results().PictureBitmap.size(), Results().size());
        Main().resize(Main().width() + 120, Main().height() + 60);
        QCOMPARE(Results().size(), Main().ClientSize());
        QCOMPARE(Results().PictureBitmap.size(), Results().size());
        QCOMPARE(Marker().Plot.Right, Results().width() - 50);
        // The plot keeps its margins, 50 to the right and 150 below, whatever the window size.
        QCOMPARE(Marker().Plot.Axis, Results().height() - 150);
        // The redrawn axis reaches the new right end.
        QCOMPARE(qGray(Results().PictureBitmap.pixel(Marker().Plot.Right - 2, Marker().Plot.Axis)), 0);
    }

    void trialPictureJoinsTheBallsWithDashes()
    {
        // All 100 balls are red, so the 7 drawn are red whatever the random numbers are.
        program.AnswerModel("100", "100", "7");
        Main().model1Action->trigger();
        Main().trialRunAction->trigger();
        QVERIFY(Results().View().TrialShown);
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        QCOMPARE(program.Lesson().LastTrial().RedDrawn, 7);
        // Where each ball's " -" stands: behind its five-character number.
        QtCanvas measure(&Results().PictureBitmap);
        // Size and style must be set before measuring and match the font of the picture, or the
        // rectangles below miss the dashes.
        measure.Font.Size = 12;
        measure.Font.Style = fsBold;
        const int h = measure.TextHeight("H");
        const int cw = measure.TextWidth("0");
        const int rowY = 20 + 8 * h + 2 * h + h; // eight description lines, the heading, the row
        for (int i = 0; i < 7; ++i) {
            // Balls stand 60 apart from x 50. With cw 8, the third ball (i = 2) has its dash at 50
            // + 120 + 48 = 218. Only the middle third of the line height is searched.
            const QRect dash(50 + 60 * i + 6 * cw, rowY + h / 3, cw - 1, h / 3);
            if (i < 6)
                QVERIFY2(Ink(dash) > 0, qPrintable(QString("no dash after ball %1").arg(i + 1)));
            else
                QCOMPARE(Ink(dash), 0); // the last ball carries none
        }
    }

    void model3TrialIsText()
    {
        // With all five balls red and none put back, the last red ball comes at draw 5, so the
        // text is known beforehand.
        program.AnswerModel("5", "5", "");
        Main().model3Action->trigger();
        Main().trialRunAction->trigger();
        QCOMPARE(Results().pages->currentWidget(), Results().textSheet);
        QVERIFY(PageLines().contains(QStringLiteral("           5")));
        QVERIFY(PageLines().contains(QStringLiteral("  udtagelser før alle røde kugler var udtaget")));
    }

    void headingButtonOpensTheHeadingDialog()
    {
        // Queued before the click, since the handler has to fill in and close the dialog while it
        // is open.
        program.answers.push_back([this](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(&HeadingInput()));
            QTest::keyClicks(HeadingInput().headingField, "7.b");
            HeadingInput().okButton->click();
        });
        Results().headingButton->click();
        QCOMPARE(program.Lesson().Heading(), std::string("7.b"));
    }

    // A click gives the text page the focus (it stays out of the tab order),
    // so the whole page can be selected, copied and scrolled by keys; on the
    // drawing page the keys go back to the reading line.
    void textPageTakesTheFocusOnAClick()
    {
        // The scrolling check at the end needs a page longer than the view; otherwise the bar
        // would stay at 0.
        Series(2, "10", "1", "", 2000, true);
        ProgramUnderTest::Click(Results().resultsButton);
        Main().activateWindow();
        // A widget reports focus only in the active window, so this must come before the
        // hasFocus() checks.
        QVERIFY(QTest::qWaitForWindowActive(&Main()));
        QVERIFY(!(Results().textPage->focusPolicy() & Qt::TabFocus));
        // Sent to the viewport, which is the part of a scrolling widget that receives the mouse.
        QTest::mouseClick(Results().textPage->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(Results().textPage->hasFocus());

        QTest::keyClick(Results().textPage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Results().textPage, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, Results().textPage->toPlainText());
        QCOMPARE(copied.split('\n').size(), PageLines().size());
        QVERIFY(copied.contains(QStringLiteral("2000 eksperimenter")));

        QScrollBar* bar = Results().textPage->verticalScrollBar();
        // Gives the scrolling a known start, whatever selecting the page did to its position.
        QTest::keyClick(Results().textPage, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(Results().textPage, Qt::Key_PageDown);
        QTest::keyClick(Results().textPage, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);

        ProgramUnderTest::Click(Results().barChartButton);
        QCOMPARE(Results().pages->currentWidget(), Results().drawingSheet);
        QVERIFY(!Results().textPage->hasFocus());
        // Keys typed now, wherever the keyboard sends them, move the line.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Main();
        QTest::keyClick(target, Qt::Key_Up);
        // Without a line the marker rests on the axis, so one Up puts it a single pixel above.
        QCOMPARE(Marker().Y, Marker().Plot.Axis - 1);
    }
};

// Supplies main() with the application object that widgets need. The .moc include must follow the
// class, as Q_OBJECT is used in a source file here.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
