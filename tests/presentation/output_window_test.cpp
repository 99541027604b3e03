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
#include "shell/headingdialog.h"
#include "simulation/series.h"

class OutputWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;
    int dialogs = 0;
    Platform::PrintPages proposed;
    bool lastWithPageNumbers = false;

    // The print dialog: print to the PDF file; range 0 means the whole
    // document, -1 cancels.
    void AnswerPrintDialog(int from, int to)
    {
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages& pages, bool pageNumbers) {
            ++dialogs;
            proposed = pages;
            lastWithPageNumbers = pageNumbers;
            if (from < 0)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            pages.WholeDocument = from == 0;
            if (from > 0) {
                pages.FromPage = from;
                pages.ToPage = to;
            }
            return true;
        });
    }

    QStringList PageLines() const { return g_resultsWindow->textPage->toPlainText().split('\n'); }
    static QString Clipboard() { return QApplication::clipboard()->text(); }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("out.pdf");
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

    void atMostAtLeastWindow()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(10);
        ProgramUnderTest::KnownSeries({0, 0, 0, 0, 0, 1, 1, 1, 2, 2});
        QVERIFY(!g_resultsWindow->atMostButton->isEnabled());
        g_resultsWindow->detailedOverviewItem->trigger();
        QVERIFY(g_resultsWindow->atMostButton->isEnabled());
        const int pageBefore = PageLines().size();

        program.answers.push_back([this](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(g_atMostWindow));
            QCOMPARE(g_atMostWindow->windowTitle(), QStringLiteral("   Mindst x / Højst x"));
            QTest::keyClicks(g_atMostWindow->limitField, "1a");
            QCOMPARE(g_atMostWindow->limitField->text(), QStringLiteral("1"));
            QTest::keyClick(g_atMostWindow->limitField, Qt::Key_Return);
            QCOMPARE(g_atMostWindow->atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    1 kugle:   80.000%"));
            QCOMPARE(g_atMostWindow->atLeastLabel->text(), QStringLiteral("Resultatet: Chance for mindst   1 kugle:   50.000%"));
            // The same x again after OK, then a number between none.
            g_atMostWindow->okButton->click();
            g_atMostWindow->limitField->setText("3");
            g_atMostWindow->okButton->click();
            QCOMPARE(g_atMostWindow->atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            QCOMPARE(g_atMostWindow->atLeastLabel->text(), QStringLiteral("Resultatet: Chance for mindst   3 kugler:   0.000%"));
            // A pasted text that is no number: the box, and nothing changes.
            g_atMostWindow->limitField->setText("1x");
            g_atMostWindow->okButton->click();
            QCOMPARE(g_atMostWindow->atMostLabel->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            // Enter on an empty field does nothing.
            g_atMostWindow->limitField->clear();
            QTest::keyClick(g_atMostWindow->limitField, Qt::Key_Return);
            g_atMostWindow->closeButton->click();
        });
        ProgramUnderTest::Click(g_resultsWindow->atMostButton);
        QCOMPARE(program.messages, QStringList{"Ups|Fejl i indtastningen."});
        // Three estimates: twelve more lines on the page, each behind a blank.
        const QStringList page = PageLines();
        QCOMPARE(page.size(), pageBefore + 12);
        QCOMPARE(page[pageBefore], QStringLiteral("    Chance for højst    1 kugle:   80.000%"));
        QCOMPARE(page[pageBefore + 1], QStringLiteral("    Chance for mindst   1 kugle:   50.000%"));

        // The window keeps its x and selects it when it opens again.
        program.answers.push_back([](QDialog*) {
            QCOMPARE(g_atMostWindow->limitField->selectedText(), g_atMostWindow->limitField->text());
            g_atMostWindow->close();
        });
        ProgramUnderTest::Click(g_resultsWindow->atMostButton);
    }

    // A grouped overview and a continued series leave CumPercent without one
    // entry per value; the estimate still reads the current series per value.
    void atMostAtLeastAfterAGroupedOverviewAndAContinuedSeries()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(10);
        ProgramUnderTest::KnownSeries({2, 2, 2, 5, 5});
        g_resultsWindow->detailedOverviewItem->trigger();
        g_resultsWindow->overviewItem->trigger();
        ProgramUnderTest::KnownSeries({2, 2, 2, 5, 5, 5, 5, 5, 5, 5});
        LimitInputText = "3";
        g_resultsWindow->ComputeAtMostAtLeast();
        QCOMPARE(AtMostText, std::string("Chance for højst    3 kugler:  30.000%"));
        QCOMPARE(AtLeastText, std::string("Chance for mindst   3 kugler:  70.000%"));
        QVERIFY(program.messages.isEmpty());
    }

    void textPrintoutOfAWholeResultsList()
    {
        g_headingDialog->HeadingText = "Hold 7.b";
        program.ChooseModel(1, "100", "10", "20");
        program.RunSeries(2000);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Trigger(g_mainWindow->printAction);
        QCOMPARE(dialogs, 1);
        QVERIFY(lastWithPageNumbers);
        QCOMPARE(proposed.FromPage, 1);
        QVERIFY(proposed.MaxPage >= 3);
        QVERIFY(proposed.ToPage == proposed.MaxPage || proposed.ToPage == proposed.MaxPage - 1);
        QCOMPARE(PdfPages(pdf), proposed.MaxPage);
        const QString first = PdfText(pdf, 1, 1);
        QVERIFY(first.startsWith("Hold 7.b"));
        QVERIFY(first.contains("Tabel:"));
        QVERIFY(first.contains("Antal røde kugler i de 2000 eksperimenter"));
        // The last outcome is on the last page.
        QVERIFY(PdfText(pdf, proposed.MaxPage, proposed.MaxPage).contains(QString::number(Outcomes[2000])));
    }

    void textPrintoutOfPagesTwoToThreeAndACancel()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(2000);
        AnswerPrintDialog(2, 3);
        ProgramUnderTest::Click(g_resultsWindow->printButton);
        QCOMPARE(PdfPages(pdf), 2);
        QVERIFY(!PdfText(pdf).contains("Tabel:")); // page 1 is not printed

        QFile::remove(pdf);
        AnswerPrintDialog(-1, 0);
        ProgramUnderTest::Click(g_resultsWindow->printButton);
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void trialPrintoutListsTheBalls()
    {
        program.ChooseModel(1, "200", "50", "120");
        ProgramUnderTest::Trigger(g_mainWindow->trialRunAction);
        QVERIFY(TrialShown);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Click(g_resultsWindow->printButton);
        const QString text = PdfText(pdf);
        int red = 0;
        for (int i = 1; i <= 100; ++i)
            red += Outcomes[i] <= 50;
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
        g_headingDialog->HeadingText = "Hold 7.b";
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(g_resultsWindow->barChartButton);
        QVERIFY(ChartShown);
        Canvas* const screen = PictureCanvas;
        AnswerPrintDialog(0, 0);
        g_mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g_mainWindow));
        QTest::keyClick(g_mainWindow, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs, 1);
        QVERIFY(!lastWithPageNumbers);
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Hold 7.b"));
        QVERIFY(text.contains("Antal eksperimenter udført: 300"));
        QVERIFY(text.contains("Zorvel-Model Zorvel2(20,4,ja)"));
        QCOMPARE(PictureCanvas, screen);
        QCOMPARE(PictureCanvas, PictureBitmapCanvas);

        // Cancelled: nothing printed, the canvas is back as well.
        AnswerPrintDialog(-1, 0);
        QFile::remove(pdf);
        ProgramUnderTest::Click(g_resultsWindow->printButton);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(PictureCanvas, PictureBitmapCanvas);
    }

    void copyButtonGivesTheTextInBothForms()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(30);
        ProgramUnderTest::Click(g_resultsWindow->copyButton);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains("Courier New"));
        const QStringList lines = Clipboard().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral(" "));
        QVERIFY(lines.value(1) != QStringLiteral(" Zorvel-Model:"));
        QVERIFY(lines.contains(QStringLiteral(" Antal kugler der blev udtaget i de 30 eksperimenter ")));
        QCOMPARE(lines.last(), QStringLiteral(" "));
        QCOMPARE(g_mainWindow->clipboardBuffer->toPlainText(), Clipboard());
    }

    void copyButtonGivesTheChartWithItsMarker()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(g_resultsWindow->barChartButton);
        const QImage plain = g_resultsWindow->PictureBitmap.copy();
        QTest::mouseClick(g_resultsWindow->pictureView, Qt::LeftButton, {}, QPoint(300, (BarPlotTop + BarAxisY) / 2));
        ProgramUnderTest::Click(g_resultsWindow->copyButton);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), g_resultsWindow->PictureBitmap.size());
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) == g_resultsWindow->PictureBitmap.convertToFormat(QImage::Format_RGB32));
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) != plain.convertToFormat(QImage::Format_RGB32));
    }

    void menuCopiesRebuildCopyAndRestore()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(40);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->textSheet);
        const QStringList results = PageLines();

        ProgramUnderTest::Trigger(g_mainWindow->copyOverviewAction);
        QCOMPARE(Clipboard().split('\n').value(1), QStringLiteral(" Zorvel-Model:"));
        QVERIFY(Clipboard().contains("Antal udtagne   Antal           Antal     Kumuleret"));
        QCOMPARE(PageLines(), results); // the results list is back

        ProgramUnderTest::Trigger(g_mainWindow->copyResultsAction);
        QVERIFY(Clipboard().contains("Antal kugler der blev udtaget i de 40 eksperimenter"));

        ProgramUnderTest::Trigger(g_mainWindow->copyChartAction);
        const QImage chart = QApplication::clipboard()->image();
        QCOMPARE(chart.size(), g_resultsWindow->PictureBitmap.size());
        QVERIFY(!ChartShown);
        QCOMPARE(g_resultsWindow->pages->currentWidget(), g_resultsWindow->textSheet);
        QCOMPARE(PageLines(), results);
    }
};

QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
