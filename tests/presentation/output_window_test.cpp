// At most / at least x, printing and the clipboard, driven through the real
// windows: the print dialog is answered by pointing the printer at a PDF
// file, which is read back with pdftotext; copies are read back from the
// in-process clipboard.
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/printer.h"
#include "presentation/atmostwindow.h"
#include "program_fixture.h"
#include "simulation/series.h"

// Each test slot gets a fresh start of the program from init() and leaves it to cleanup(), which
// also fails the slot when the fixture collected anything unexpected. A slot chooses a model, runs
// a series, may overwrite the random outcomes with known ones, and then presses the same buttons
// and menu items a user would. Dialogs are answered by functions set up beforehand:
// AnswerPrintDialog() for printing, the fixture's answers queue for the others. What the print
// hook saw stays in the dialogs, proposed and lastWithPageNumbers members, where the slot reads it
// after the click.
class OutputWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // One folder serves all slots and goes away with the test object, so init() has to delete the
    // PDF an earlier slot may have left in it.
    QTemporaryDir dir;
    QString pdf;
    int dialogs = 0;
    Platform::PrintPages proposed;
    bool lastWithPageNumbers = false;

    // The print dialog: print to the PDF file; range 0 means the whole
    // document, -1 cancels.
    void AnswerPrintDialog(int from, int to)
    {
        // The hook runs long after this method has returned, so from and to are captured by value.
        // The members are reached through this, so pdf is read when the dialog is answered.
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages& pages, bool pageNumbers) {
            ++dialogs;
            // Copied before the range is changed below, so that a test sees what the program
            // proposed and not what the answer made of it.
            proposed = pages;
            lastWithPageNumbers = pageNumbers;
            // Leaves before the printer is redirected to the file. The dialog has been counted by
            // then, so a cancelled one shows in dialogs too.
            if (from < 0)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            pages.WholeDocument = from == 0;
            // For the whole document the proposed FromPage and ToPage are left as they came; only
            // WholeDocument tells the program to print everything.
            if (from > 0) {
                pages.FromPage = from;
                pages.ToPage = to;
            }
            return true;
        });
    }

    // Looked up at each call and not kept in a member, since the program is started and stopped
    // around every slot.
    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    AtMostWindow& AtMost() { return program.Main().AtMost(); }
    const BarMarker& Marker() { return program.Results().Marker(); }

    // Blank lines count, and a text ending in a line break gives an empty last entry, so the size
    // is the number of line breaks plus one.
    QStringList PageLines() { return Results().textPage->toPlainText().split('\n'); }
    static QString Clipboard() { return QApplication::clipboard()->text(); }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("out.pdf");
        QFile::remove(pdf);
        dialogs = 0;
        // A text left by an earlier slot could otherwise make a copy test pass.
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // Comes first because QVERIFY2 returns from the function when it fails, and the hook must
        // not stay set for the next slot.
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void atMostAtLeastWindow()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(10);
        // Five 0s, three 1s and two 2s. At most 1 is 8 of 10, or 80 %, and at least 1 is 5 of 10,
        // or 50 %; the 1s count on both sides.
        program.KnownSeries({0, 0, 0, 0, 0, 1, 1, 1, 2, 2});
        // The button becomes usable only once the detailed overview has been shown.
        QVERIFY(!Results().atMostButton->isEnabled());
        Results().detailedOverviewItem->trigger();
        QVERIFY(Results().atMostButton->isEnabled());
        const int pageBefore = PageLines().size();

        // Queued before the click further down that opens the window, since the function has to be
        // there when the dialog appears.
        program.answers.push_back([this](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(&AtMost()));
            QCOMPARE(AtMost().windowTitle(), QStringLiteral("   Mindst x / Højst x"));
            // The field drops the letter as it is typed, so only the digit is left.
            QTest::keyClicks(AtMost().limitField, "1a");
            QCOMPARE(AtMost().limitField->text(), QStringLiteral("1"));
            QTest::keyClick(AtMost().limitField, Qt::Key_Return);
            QCOMPARE(AtMost().atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    1 kugle:   80.000%"));
            QCOMPARE(AtMost().atLeastLabel->text(), QStringLiteral("Resultatet: Chance for mindst   1 kugle:   50.000%"));
            // The same x again after OK, then a number between none.
            AtMost().okButton->click();
            // All ten outcomes are at most 3 and none reaches 3, which gives 100 % and 0 %.
            AtMost().limitField->setText("3");
            AtMost().okButton->click();
            QCOMPARE(AtMost().atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            QCOMPARE(AtMost().atLeastLabel->text(), QStringLiteral("Resultatet: Chance for mindst   3 kugler:   0.000%"));
            // A pasted text that is no number: the box, and nothing changes.
            AtMost().limitField->setText("1x");
            AtMost().okButton->click();
            QCOMPARE(AtMost().atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            // Enter on an empty field does nothing.
            AtMost().limitField->clear();
            QTest::keyClick(AtMost().limitField, Qt::Key_Return);
            AtMost().closeButton->click();
        });
        ProgramUnderTest::Click(Results().atMostButton);
        // Exactly one message: the dropped letter and the empty field must not have raised one of
        // their own.
        QCOMPARE(program.messages, QStringList{"Ups|Fejl i indtastningen."});
        // Three estimates: twelve more lines on the page, each behind a blank.
        const QStringList page = PageLines();
        // Return once and OK twice gave an estimate, so each adds four lines. The refused text and
        // the empty field add none.
        QCOMPARE(page.size(), pageBefore + 12);
        QCOMPARE(page[pageBefore], QStringLiteral("    Chance for højst    1 kugle:   80.000%"));
        QCOMPARE(page[pageBefore + 1], QStringLiteral("    Chance for mindst   1 kugle:   50.000%"));

        // The window keeps its x and selects it when it opens again.
        program.answers.push_back([this](QDialog*) {
            QCOMPARE(AtMost().limitField->selectedText(), AtMost().limitField->text());
            AtMost().close();
        });
        ProgramUnderTest::Click(Results().atMostButton);
    }

    // A grouped overview and a continued series leave the overview's per
    // cents without one entry per value; the estimate still reads the
    // current series per value.
    void atMostAtLeastAfterAGroupedOverviewAndAContinuedSeries()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(10);
        program.KnownSeries({2, 2, 2, 5, 5});
        Results().detailedOverviewItem->trigger();
        Results().overviewItem->trigger();
        // The first five outcomes are the same, but there are now three 2s and seven 5s. At most 3
        // is therefore 3 of 10, or 30 %, and at least 3 is 70 %. Figures still taken from the
        // first five would give 60 % and 40 %.
        program.KnownSeries({2, 2, 2, 5, 5, 5, 5, 5, 5, 5});
        program.answers.push_back([this](QDialog*) {
            AtMost().limitField->setText("3");
            AtMost().okButton->click();
            QCOMPARE(AtMost().atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler:  30.000%"));
            QCOMPARE(AtMost().atLeastLabel->text(), QStringLiteral("Resultatet: Chance for mindst   3 kugler:  70.000%"));
            AtMost().close();
        });
        ProgramUnderTest::Click(Results().atMostButton);
        QVERIFY(PageLines().contains(QStringLiteral("    Chance for højst    3 kugler:  30.000%")));
        QVERIFY(program.messages.isEmpty());
    }

    void textPrintoutOfAWholeResultsList()
    {
        program.Lesson().SetHeading("Hold 7.b");
        program.ChooseModel(1, "100", "10", "20");
        program.RunSeries(2000);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Trigger(Main().printAction);
        QCOMPARE(dialogs, 1);
        QVERIFY(lastWithPageNumbers);
        QCOMPARE(proposed.FromPage, 1);
        QVERIFY(proposed.MaxPage >= 3);
        QVERIFY(proposed.ToPage == proposed.MaxPage || proposed.ToPage == proposed.MaxPage - 1);
        // The whole document is printed up to MaxPage, even where the proposed ToPage stops one
        // page earlier.
        QCOMPARE(PdfPages(pdf), proposed.MaxPage);
        const QString first = PdfText(pdf, 1, 1);
        QVERIFY(first.startsWith("Hold 7.b"));
        QVERIFY(first.contains("Tabel:"));
        QVERIFY(first.contains("Antal røde kugler i de 2000 eksperimenter"));
        // The last outcome is on the last page with text: the list's closing
        // blank lines may take a sheet of their own, as the lone last line
        // the dialog leaves out by default does.
        int lastWithText = proposed.MaxPage;
        // Steps back over pages without text and stops at page 1 at the latest; the check below
        // allows one such page at most.
        while (lastWithText > 1 && PdfText(pdf, lastWithText, lastWithText).trimmed().isEmpty())
            --lastWithText;
        QVERIFY(lastWithText >= proposed.MaxPage - 1);
        // Trimming removes the line breaks and form feed after the text, so that last() is a line
        // with an outcome and not an empty string.
        const QString lastLine = PdfText(pdf, lastWithText, lastWithText).trimmed().split('\n').last();
        QVERIFY(lastLine.endsWith(QString::number(program.Lesson().CurrentSeries().Outcome(2000))));
    }

    void textPrintoutOfPagesTwoToThreeAndACancel()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(2000);
        AnswerPrintDialog(2, 3);
        ProgramUnderTest::Click(Results().printButton);
        QCOMPARE(PdfPages(pdf), 2);
        QVERIFY(!PdfText(pdf).contains("Tabel:")); // page 1 is not printed

        // Without this the file from the first printout would still exist and the check after the
        // cancel would fail.
        QFile::remove(pdf);
        AnswerPrintDialog(-1, 0);
        ProgramUnderTest::Click(Results().printButton);
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void trialPrintoutListsTheBalls()
    {
        program.ChooseModel(1, "200", "50", "120");
        ProgramUnderTest::Trigger(Main().trialRunAction);
        QVERIFY(Results().View().TrialShown);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Click(Results().printButton);
        const QString text = PdfText(pdf);
        const std::vector<int>& balls = program.Lesson().LastTrial().Balls;
        QCOMPARE(balls.size(), size_t(100));
        // Balls numbered up to 50 are the red ones in this model, so the expected count is worked
        // out from the trial itself.
        int red = 0;
        for (int ball : balls)
            red += ball <= 50;
        QVERIFY2(text.contains(QStringLiteral("Antal røde kugler der blev udtaget: %1").arg(red)), qPrintable(text));
        // Ten rows of ten numbers joined by " -".
        const QRegularExpression row("^\\s*(\\d+ -\\s+){9}\\d+\\s*$", QRegularExpression::MultilineOption);
        int rows = 0;
        for (auto it = row.globalMatch(text); it.hasNext(); it.next())
            ++rows;
        QCOMPARE(rows, 10);
    }

    void picturePrintoutOfTheBarChart()
    {
        program.Lesson().SetHeading("Hold 7.b");
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(Results().barChartButton);
        QVERIFY(Results().View().ChartShown);
        const QImage screen = Results().PictureBitmap.copy();
        AnswerPrintDialog(0, 0);
        Main().activateWindow();
        // The key press below goes through a shortcut, which Qt delivers only in the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&Main()));
        QTest::keyClick(&Main(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs, 1);
        QVERIFY(!lastWithPageNumbers);
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Hold 7.b"));
        QVERIFY(text.contains("Antal eksperimenter udført: 300"));
        QVERIFY(text.contains("Zorvel-Model Zorvel2(20,4,ja)"));
        // The printout drew nothing on the screen's picture, and the reading
        // line still lands there.
        QVERIFY(Results().PictureBitmap == screen);
        // Halfway between the top of the plot and its axis, so the click is sure to fall inside
        // the plot.
        const int y = (Marker().Plot.Top + Marker().Plot.Axis) / 2;
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, y));
        QCOMPARE(Marker().Y, y);
        QVERIFY(Results().PictureBitmap != screen);
        const QImage marked = Results().PictureBitmap.copy();

        // Cancelled: nothing printed, the picture stays as it was.
        AnswerPrintDialog(-1, 0);
        QFile::remove(pdf);
        ProgramUnderTest::Click(Results().printButton);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(Results().PictureBitmap == marked);
        // A right click takes the reading line away, and the picture must then equal the one saved
        // before any click, pixel for pixel.
        QTest::mouseClick(Results().pictureView, Qt::RightButton, {}, QPoint(300, y));
        QVERIFY(Results().PictureBitmap == screen);
    }

    void copyButtonGivesTheTextInBothForms()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(30);
        ProgramUnderTest::Click(Results().copyButton);
        // The clipboard owns this object, so it is used only while the contents stay unchanged.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains("Courier New"));
        const QStringList lines = Clipboard().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral(" "));
        // The copied results list has no model line here, unlike the overview copied from the
        // menu, which has it as its second line.
        QVERIFY(lines.value(1) != QStringLiteral(" Zorvel-Model:"));
        // contains() on a list compares whole lines, so the blanks at both ends are part of what
        // is checked.
        QVERIFY(lines.contains(QStringLiteral(" Antal kugler der blev udtaget i de 30 eksperimenter ")));
        QCOMPARE(lines.last(), QStringLiteral(" "));
        QCOMPARE(Main().clipboardBuffer->toPlainText(), Clipboard());
    }

    void copyButtonGivesTheChartWithItsMarker()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(Results().barChartButton);
        const QImage plain = Results().PictureBitmap.copy();
        QTest::mouseClick(Results().pictureView, Qt::LeftButton, {}, QPoint(300, (Marker().Plot.Top + Marker().Plot.Axis) / 2));
        ProgramUnderTest::Click(Results().copyButton);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), Results().PictureBitmap.size());
        // QImage's comparison also depends on the pixel format, and the clipboard may hand back
        // another one, so both sides are converted first.
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) == Results().PictureBitmap.convertToFormat(QImage::Format_RGB32));
        // Differs from the picture saved before the click, which shows that the marker was copied
        // along with the chart.
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) != plain.convertToFormat(QImage::Format_RGB32));
    }

    void menuCopiesRebuildCopyAndRestore()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(40);
        QCOMPARE(Results().pages->currentWidget(), Results().textSheet);
        const QStringList results = PageLines();

        ProgramUnderTest::Trigger(Main().copyOverviewAction);
        QCOMPARE(Clipboard().split('\n').value(1), QStringLiteral(" Zorvel-Model:"));
        QVERIFY(Clipboard().contains("Antal udtagne   Antal           Antal     Kumuleret"));
        QCOMPARE(PageLines(), results); // the results list is back

        ProgramUnderTest::Trigger(Main().copyResultsAction);
        QVERIFY(Clipboard().contains("Antal kugler der blev udtaget i de 40 eksperimenter"));

        ProgramUnderTest::Trigger(Main().copyChartAction);
        const QImage chart = QApplication::clipboard()->image();
        QCOMPARE(chart.size(), Results().PictureBitmap.size());
        // The chart was built only for the copy; the window must be back on its text sheet with
        // the same lines as before.
        QVERIFY(!Results().View().ChartShown);
        QCOMPARE(Results().pages->currentWidget(), Results().textSheet);
        QCOMPARE(PageLines(), results);
    }
};

// Creates the QApplication that the windows and the clipboard need, then runs the private slots.
// The moc output is included after the class because Q_OBJECT stands in a source file here.
QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
