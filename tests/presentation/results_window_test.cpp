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

class ResultsWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    void Series(int model, const QString& N, const QString& R, const QString& n, int runs, bool withReplacement = false)
    {
        program.AnswerModel(N, R, n, withReplacement);
        QAction* choice = model == 1 ? g_mainWindow->model1Action : model == 2 ? g_mainWindow->model2Action : g_mainWindow->model3Action;
        choice->trigger();
        QVERIFY(InputValid);
        program.AnswerCount(runs);
        ProgramUnderTest::Click(g_resultsWindow->newRunButton);
        QCOMPARE(RunsDone, runs);
    }

    QStringList PageLines() const { return g_resultsWindow->textPage->toPlainText().split('\n'); }

    // Dark pixels of the picture bitmap inside a rectangle.
    static int Ink(const QRect& r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(g_resultsWindow->PictureBitmap.pixel(x, y)) < 128;
        return n;
    }

private slots:
    void init() { program.Start(); }
    void cleanup()
    {
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void toolButtons()
    {
        const struct {
            QToolButton* button;
            const char* hint;
            int x;
        } buttons[] = {
            {g_resultsWindow->printButton, "Print", 16},
            {g_resultsWindow->headingButton, "Navn eller overskrift til udskrifter", 56},
            {g_resultsWindow->copyButton, "Kopier til Klippebordet", 96},
            {g_resultsWindow->newRunButton, "Ny kørsel", 152},
            {g_resultsWindow->continueButton, "Fortsæt", 192},
            {g_resultsWindow->repeatButton, "Gentag", 232},
            {g_resultsWindow->seeModelButton, "Se modellen", 272},
            {g_resultsWindow->modelInputButton, "Inddata i modellen", 312},
            {g_resultsWindow->overviewsButton, "Oversigter", 368},
            {g_resultsWindow->resultsButton, "Resultater", 408},
            {g_resultsWindow->barChartButton, "Søjlediagram", 448},
            {g_resultsWindow->statisticsButton, "Statistik", 488},
            {g_resultsWindow->atMostButton, "Mindst/Højst x", 528},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.hint));
            QCOMPARE(b.button->geometry(), QRect(b.x, 8, 33, 33));
            QVERIFY(!b.button->icon().isNull());
            // Only the heading button is on before a model is chosen.
            QCOMPARE(b.button->isEnabled(), b.button == g_resultsWindow->headingButton);
        }
        QCOMPARE(g_resultsWindow->toolPanel->height(), 73);
        QCOMPARE(g_resultsWindow->modelLabel->text(), QStringLiteral("Vælg en model."));
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->drawingSheet);
        QVERIFY(g_resultsWindow->textPage->isReadOnly());
        QCOMPARE(g_resultsWindow->textPage->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(g_resultsWindow->textPage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(g_resultsWindow->textPage->font().bold());
        QCOMPARE(g_resultsWindow->textPage->font().pixelSize(), 16);
        QVERIFY(QFontInfo(g_resultsWindow->textPage->font()).fixedPitch());
        QCOMPARE(g_resultsWindow->overviewItem->text(), QStringLiteral("Oversigt"));
        QCOMPARE(g_resultsWindow->detailedOverviewItem->text(), QStringLiteral("Detaljeret oversigt"));
    }

    void textPageShowsEachLineBehindOneBlank()
    {
        Series(2, "10", "2", "", 23, true);
        const QStringList lines = PageLines();
        QCOMPARE(lines.value(0), QStringLiteral(" "));
        QCOMPARE(lines.value(1), QStringLiteral("  Antal kugler der blev udtaget i de 23 eksperimenter "));
        QCOMPARE(lines.value(2), QStringLiteral("  "));
        QCOMPARE(lines.value(3).size(), 71);
        QCOMPARE(lines.size(), 1 + 7);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->textSheet);
    }

    void overviewModes()
    {
        // Model 1 drawing 200 with replacement, half of the box red: far more
        // than 14 distinct values.
        Series(1, "100", "50", "200", 400, true);
        QVERIFY(DistinctCount > 14);
        g_resultsWindow->overviewsButton->click();
        QVERIFY(g_resultsWindow->overviewMenu->isVisible());
        QCOMPARE(g_resultsWindow->overviewMenu->pos(), QPoint(368 + 5, 8 + 33 + 42));
        g_resultsWindow->overviewMenu->hide();

        g_resultsWindow->detailedOverviewItem->trigger();
        QVERIFY(DetailedOverview);
        QVERIFY(g_resultsWindow->atMostButton->isEnabled());
        const int detailedRows = DistinctCount;
        // Heading (3 lines incl. the blank), rows, a blank per 5 rows, tail.
        auto countRows = [this] {
            int rows = 0;
            for (const QString& line : PageLines())
                rows += line.size() == 1 + 66; // a model-1 row of one value
            return rows;
        };
        QCOMPARE(countRows(), detailedRows);

        // The main menu's "&Oversigt" keeps the detailed mode.
        g_mainWindow->overviewAction->trigger();
        QCOMPARE(countRows(), detailedRows);
        // Only the popup's "Oversigt" goes back to grouping.
        g_resultsWindow->overviewItem->trigger();
        QVERIFY(!DetailedOverview);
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
        g_resultsWindow->barChartButton->click();
        QVERIFY(ChartShown);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->drawingSheet);
        QCOMPARE(BarPlotRight, g_resultsWindow->width() - 50);
        const QImage chart = g_resultsWindow->PictureBitmap.copy();

        const int y = (BarPlotTop + BarAxisY) / 2;
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(BarMarkerY, y);
        QVERIFY(g_resultsWindow->PictureBitmap != chart);
        // Clicks on the axis or the top leave it alone.
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::LeftButton, {}, QPoint(300, BarAxisY));
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::LeftButton, {}, QPoint(300, BarPlotTop));
        QCOMPARE(BarMarkerY, y);
        // Keys move it (the main window sees every key).
        QTest::keyClick(g_mainWindow, Qt::Key_PageUp);
        QCOMPARE(BarMarkerY, y - 10);
        // A right click inside removes it and the chart is exactly as before.
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::RightButton, {}, QPoint(300, y + 7));
        QCOMPARE(BarMarkerY, BarAxisY);
        QVERIFY(g_resultsWindow->PictureBitmap == chart);
    }

    void pictureFollowsTheWindowSize()
    {
        Series(3, "8", "2", "", 200, false);
        g_mainWindow->barChartAction->trigger();
        QCOMPARE(g_resultsWindow->PictureBitmap.size(), g_resultsWindow->size());
        g_mainWindow->resize(g_mainWindow->width() + 120, g_mainWindow->height() + 60);
        QCOMPARE(g_resultsWindow->size(), g_mainWindow->ClientSize());
        QCOMPARE(g_resultsWindow->PictureBitmap.size(), g_resultsWindow->size());
        QCOMPARE(BarPlotRight, g_resultsWindow->width() - 50);
        QCOMPARE(BarAxisY, g_resultsWindow->height() - 150);
        // The redrawn axis reaches the new right end.
        QCOMPARE(qGray(g_resultsWindow->PictureBitmap.pixel(BarPlotRight - 2, BarAxisY)), 0);
    }

    void trialPictureJoinsTheBallsWithDashes()
    {
        program.AnswerModel("100", "100", "7");
        g_mainWindow->model1Action->trigger();
        g_mainWindow->trialRunAction->trigger();
        QVERIFY(TrialShown);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->drawingSheet);
        QCOMPARE(TrialRedCount, 7);
        // Where each ball's " -" stands: behind its five-character number.
        QtCanvas measure(&g_resultsWindow->PictureBitmap);
        measure.Font.Size = 12;
        measure.Font.Style = fsBold;
        const int h = measure.TextHeight("H");
        const int cw = measure.TextWidth("0");
        const int rowY = 20 + 8 * h + 2 * h + h; // eight description lines, the heading, the row
        for (int i = 0; i < 7; ++i) {
            const QRect dash(50 + 60 * i + 6 * cw, rowY + h / 3, cw - 1, h / 3);
            if (i < 6)
                QVERIFY2(Ink(dash) > 0, qPrintable(QString("no dash after ball %1").arg(i + 1)));
            else
                QCOMPARE(Ink(dash), 0); // the last ball carries none
        }
    }

    void model3TrialIsText()
    {
        program.AnswerModel("5", "5", "");
        g_mainWindow->model3Action->trigger();
        g_mainWindow->trialRunAction->trigger();
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->textSheet);
        QVERIFY(PageLines().contains(QStringLiteral("           5")));
        QVERIFY(PageLines().contains(QStringLiteral("  udtagelser før alle røde kugler var udtaget")));
    }

    void headingButtonOpensTheHeadingDialog()
    {
        program.answers.push_back([](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(g_headingDialog));
            QTest::keyClicks(g_headingDialog->headingField, "7.b");
            g_headingDialog->okButton->click();
        });
        g_resultsWindow->headingButton->click();
        QCOMPARE(g_headingDialog->HeadingText, std::string("7.b"));
    }

    // A click gives the text page the focus (it stays out of the tab order),
    // so the whole page can be selected, copied and scrolled by keys; on the
    // drawing page the keys go back to the reading line.
    void textPageTakesTheFocusOnAClick()
    {
        Series(2, "10", "1", "", 2000, true);
        ProgramUnderTest::Click(g_resultsWindow->resultsButton);
        g_mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g_mainWindow));
        QVERIFY(!(g_resultsWindow->textPage->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(g_resultsWindow->textPage->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(g_resultsWindow->textPage->hasFocus());

        QTest::keyClick(g_resultsWindow->textPage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(g_resultsWindow->textPage, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, g_resultsWindow->textPage->toPlainText());
        QCOMPARE(copied.split('\n').size(), PageLines().size());
        QVERIFY(copied.contains(QStringLiteral("2000 eksperimenter")));

        QScrollBar* bar = g_resultsWindow->textPage->verticalScrollBar();
        QTest::keyClick(g_resultsWindow->textPage, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(g_resultsWindow->textPage, Qt::Key_PageDown);
        QTest::keyClick(g_resultsWindow->textPage, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);

        ProgramUnderTest::Click(g_resultsWindow->barChartButton);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->drawingSheet);
        QVERIFY(!g_resultsWindow->textPage->hasFocus());
        // Keys typed now, wherever the keyboard sends them, move the line.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g_mainWindow;
        QTest::keyClick(target, Qt::Key_Up);
        QCOMPARE(BarMarkerY, BarAxisY - 1);
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
