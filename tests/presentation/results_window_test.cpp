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
        QAction* choice = model == 1 ? Zorvel_main->Zorvel1 : model == 2 ? Zorvel_main->Zorvel2 : Zorvel_main->Zorvel3;
        choice->trigger();
        QVERIFY(InputValid);
        program.AnswerCount(runs);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        QCOMPARE(RunsDone, runs);
    }

    QStringList PageLines() const { return Form1->Memo2->toPlainText().split('\n'); }

    // Dark pixels of the picture bitmap inside a rectangle.
    static int Ink(const QRect& r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(Form1->PictureBitmap.pixel(x, y)) < 128;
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
            {Form1->SpeedButton6, "Print", 16},
            {Form1->SpeedButton9, "Navn eller overskrift til udskrifter", 56},
            {Form1->SpeedButton13, "Kopier til Klippebordet", 96},
            {Form1->SpeedButton2, "Ny kørsel", 152},
            {Form1->SpeedButton4, "Fortsæt", 192},
            {Form1->SpeedButton3, "Gentag", 232},
            {Form1->SpeedButton5, "Se modellen", 272},
            {Form1->SpeedButton11, "Inddata i modellen", 312},
            {Form1->SpeedButton7, "Oversigter", 368},
            {Form1->SpeedButton8, "Resultater", 408},
            {Form1->SpeedButton10, "Søjlediagram", 448},
            {Form1->SpeedButton1, "Statistik", 488},
            {Form1->SpeedButton12, "Mindst/Højst x", 528},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.hint));
            QCOMPARE(b.button->geometry(), QRect(b.x, 8, 33, 33));
            QVERIFY(!b.button->icon().isNull());
            // Only the heading button is on before a model is chosen.
            QCOMPARE(b.button->isEnabled(), b.button == Form1->SpeedButton9);
        }
        QCOMPARE(Form1->Panel1->height(), 73);
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Vælg en model."));
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        QVERIFY(Form1->Memo2->isReadOnly());
        QCOMPARE(Form1->Memo2->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Form1->Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(Form1->Memo2->font().bold());
        QCOMPARE(Form1->Memo2->font().pixelSize(), 16);
        QVERIFY(QFontInfo(Form1->Memo2->font()).fixedPitch());
        QCOMPARE(Form1->Oversigt1->text(), QStringLiteral("Oversigt"));
        QCOMPARE(Form1->Detaljeretoversigt1->text(), QStringLiteral("Detaljeret oversigt"));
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
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tekstside);
    }

    void overviewModes()
    {
        // Model 1 drawing 200 with replacement, half of the box red: far more
        // than 14 distinct values.
        Series(1, "100", "50", "200", 400, true);
        QVERIFY(DistinctCount > 14);
        Form1->SpeedButton7->click();
        QVERIFY(Form1->PopupMenu1->isVisible());
        QCOMPARE(Form1->PopupMenu1->pos(), QPoint(368 + 5, 8 + 33 + 42));
        Form1->PopupMenu1->hide();

        Form1->Detaljeretoversigt1->trigger();
        QVERIFY(DetailedOverview);
        QVERIFY(Form1->SpeedButton12->isEnabled());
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
        Zorvel_main->Oversigt1->trigger();
        QCOMPARE(countRows(), detailedRows);
        // Only the popup's "Oversigt" goes back to grouping.
        Form1->Oversigt1->trigger();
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
        Form1->SpeedButton10->click();
        QVERIFY(ChartShown);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        QCOMPARE(BarPlotRight, Form1->width() - 50);
        const QImage chart = Form1->PictureBitmap.copy();

        const int y = (BarPlotTop + BarAxisY) / 2;
        QTest::mouseClick(Form1->PaintBox1, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(BarMarkerY, y);
        QVERIFY(Form1->PictureBitmap != chart);
        // Clicks on the axis or the top leave it alone.
        QTest::mouseClick(Form1->PaintBox1, Qt::LeftButton, {}, QPoint(300, BarAxisY));
        QTest::mouseClick(Form1->PaintBox1, Qt::LeftButton, {}, QPoint(300, BarPlotTop));
        QCOMPARE(BarMarkerY, y);
        // Keys move it (the main window sees every key).
        QTest::keyClick(Zorvel_main, Qt::Key_PageUp);
        QCOMPARE(BarMarkerY, y - 10);
        // A right click inside removes it and the chart is exactly as before.
        QTest::mouseClick(Form1->PaintBox1, Qt::RightButton, {}, QPoint(300, y + 7));
        QCOMPARE(BarMarkerY, BarAxisY);
        QVERIFY(Form1->PictureBitmap == chart);
    }

    void pictureFollowsTheWindowSize()
    {
        Series(3, "8", "2", "", 200, false);
        Zorvel_main->Sjlediagram1->trigger();
        QCOMPARE(Form1->PictureBitmap.size(), Form1->size());
        Zorvel_main->resize(Zorvel_main->width() + 120, Zorvel_main->height() + 60);
        QCOMPARE(Form1->size(), Zorvel_main->ClientSize());
        QCOMPARE(Form1->PictureBitmap.size(), Form1->size());
        QCOMPARE(BarPlotRight, Form1->width() - 50);
        QCOMPARE(BarAxisY, Form1->height() - 150);
        // The redrawn axis reaches the new right end.
        QCOMPARE(qGray(Form1->PictureBitmap.pixel(BarPlotRight - 2, BarAxisY)), 0);
    }

    void trialPictureJoinsTheBallsWithDashes()
    {
        program.AnswerModel("100", "100", "7");
        Zorvel_main->Zorvel1->trigger();
        Zorvel_main->Prvekrsel1->trigger();
        QVERIFY(TrialShown);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        QCOMPARE(TrialRedCount, 7);
        // Where each ball's " -" stands: behind its five-character number.
        QtCanvas measure(&Form1->PictureBitmap);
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
        Zorvel_main->Zorvel3->trigger();
        Zorvel_main->Prvekrsel1->trigger();
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tekstside);
        QVERIFY(PageLines().contains(QStringLiteral("           5")));
        QVERIFY(PageLines().contains(QStringLiteral("  udtagelser før alle røde kugler var udtaget")));
    }

    void headingButtonOpensTheHeadingDialog()
    {
        program.answers.push_back([](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(Overskrif));
            QTest::keyClicks(Overskrif->Edit1, "7.b");
            Overskrif->BitBtn1->click();
        });
        Form1->SpeedButton9->click();
        QCOMPARE(Overskrif->HeadingText, std::string("7.b"));
    }

    // A click gives the text page the focus (it stays out of the tab order),
    // so the whole page can be selected, copied and scrolled by keys; on the
    // drawing page the keys go back to the reading line.
    void textPageTakesTheFocusOnAClick()
    {
        Series(2, "10", "1", "", 2000, true);
        ProgramUnderTest::Click(Form1->SpeedButton8);
        Zorvel_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Zorvel_main));
        QVERIFY(!(Form1->Memo2->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(Form1->Memo2->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(Form1->Memo2->hasFocus());

        QTest::keyClick(Form1->Memo2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->Memo2, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, Form1->Memo2->toPlainText());
        QCOMPARE(copied.split('\n').size(), PageLines().size());
        QVERIFY(copied.contains(QStringLiteral("2000 eksperimenter")));

        QScrollBar* bar = Form1->Memo2->verticalScrollBar();
        QTest::keyClick(Form1->Memo2, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(Form1->Memo2, Qt::Key_PageDown);
        QTest::keyClick(Form1->Memo2, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);

        ProgramUnderTest::Click(Form1->SpeedButton10);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        QVERIFY(!Form1->Memo2->hasFocus());
        // Keys typed now, wherever the keyboard sends them, move the line.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Zorvel_main;
        QTest::keyClick(target, Qt::Key_Up);
        QCOMPARE(BarMarkerY, BarAxisY - 1);
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
