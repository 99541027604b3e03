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

    QStringList PageLines() const { return Form1->Memo2->toPlainText().split('\n'); }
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
        QVERIFY(!Form1->SpeedButton12->isEnabled());
        Form1->Detaljeretoversigt1->trigger();
        QVERIFY(Form1->SpeedButton12->isEnabled());
        const int pageBefore = PageLines().size();

        program.answers.push_back([this](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(Form6));
            QCOMPARE(Form6->windowTitle(), QStringLiteral("   Mindst x / Højst x"));
            QTest::keyClicks(Form6->Edit1, "1a");
            QCOMPARE(Form6->Edit1->text(), QStringLiteral("1"));
            QTest::keyClick(Form6->Edit1, Qt::Key_Return);
            QCOMPARE(Form6->Label3->text(), QStringLiteral("Resultatet: Chance for højst    1 kugle:   80.000%"));
            QCOMPARE(Form6->Label4->text(), QStringLiteral("Resultatet: Chance for mindst   1 kugle:   50.000%"));
            // The same x again after OK, then a number between none.
            Form6->SpeedButton2->click();
            Form6->Edit1->setText("3");
            Form6->SpeedButton2->click();
            QCOMPARE(Form6->Label3->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            QCOMPARE(Form6->Label4->text(), QStringLiteral("Resultatet: Chance for mindst   3 kugler:   0.000%"));
            // A pasted text that is no number: the box, and nothing changes.
            Form6->Edit1->setText("1x");
            Form6->SpeedButton2->click();
            QCOMPARE(Form6->Label3->text(), QStringLiteral("Resultatet: Chance for højst    3 kugler: 100.000%"));
            // Enter on an empty field does nothing.
            Form6->Edit1->clear();
            QTest::keyClick(Form6->Edit1, Qt::Key_Return);
            Form6->SpeedButton1->click();
        });
        ProgramUnderTest::Click(Form1->SpeedButton12);
        QCOMPARE(program.messages, QStringList{"Ups|Fejl i indtastningen."});
        // Three estimates: twelve more lines on the page, each behind a blank.
        const QStringList page = PageLines();
        QCOMPARE(page.size(), pageBefore + 12);
        QCOMPARE(page[pageBefore], QStringLiteral("    Chance for højst    1 kugle:   80.000%"));
        QCOMPARE(page[pageBefore + 1], QStringLiteral("    Chance for mindst   1 kugle:   50.000%"));

        // The window keeps its x and selects it when it opens again.
        program.answers.push_back([](QDialog*) {
            QCOMPARE(Form6->Edit1->selectedText(), Form6->Edit1->text());
            Form6->close();
        });
        ProgramUnderTest::Click(Form1->SpeedButton12);
    }

    // A grouped overview and a continued series leave CumPercent without one
    // entry per value; the estimate still reads the current series per value.
    void atMostAtLeastAfterAGroupedOverviewAndAContinuedSeries()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(10);
        ProgramUnderTest::KnownSeries({2, 2, 2, 5, 5});
        Form1->Detaljeretoversigt1->trigger();
        Form1->Oversigt1->trigger();
        ProgramUnderTest::KnownSeries({2, 2, 2, 5, 5, 5, 5, 5, 5, 5});
        LimitInputText = "3";
        Form1->ComputeAtMostAtLeast();
        QCOMPARE(AtMostText, std::string("Chance for højst    3 kugler:  30.000%"));
        QCOMPARE(AtLeastText, std::string("Chance for mindst   3 kugler:  70.000%"));
        QVERIFY(program.messages.isEmpty());
    }

    void textPrintoutOfAWholeResultsList()
    {
        Overskrif->HeadingText = "Hold 7.b";
        program.ChooseModel(1, "100", "10", "20");
        program.RunSeries(2000);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Trigger(Zorvel_main->Udskriv1);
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
        ProgramUnderTest::Click(Form1->SpeedButton6);
        QCOMPARE(PdfPages(pdf), 2);
        QVERIFY(!PdfText(pdf).contains("Tabel:")); // page 1 is not printed

        QFile::remove(pdf);
        AnswerPrintDialog(-1, 0);
        ProgramUnderTest::Click(Form1->SpeedButton6);
        QCOMPARE(dialogs, 2);
        QVERIFY(!QFile::exists(pdf));
    }

    void trialPrintoutListsTheBalls()
    {
        program.ChooseModel(1, "200", "50", "120");
        ProgramUnderTest::Trigger(Zorvel_main->Prvekrsel1);
        QVERIFY(TrialShown);
        AnswerPrintDialog(0, 0);
        ProgramUnderTest::Click(Form1->SpeedButton6);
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
        Overskrif->HeadingText = "Hold 7.b";
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(Form1->SpeedButton10);
        QVERIFY(ChartShown);
        Canvas* const screen = PictureCanvas;
        AnswerPrintDialog(0, 0);
        Zorvel_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Zorvel_main));
        QTest::keyClick(Zorvel_main, Qt::Key_P, Qt::ControlModifier);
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
        ProgramUnderTest::Click(Form1->SpeedButton6);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(PictureCanvas, PictureBitmapCanvas);
    }

    void copyButtonGivesTheTextInBothForms()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(30);
        ProgramUnderTest::Click(Form1->SpeedButton13);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains("Courier New"));
        const QStringList lines = Clipboard().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral(" "));
        QVERIFY(lines.value(1) != QStringLiteral(" Zorvel-Model:"));
        QVERIFY(lines.contains(QStringLiteral(" Antal kugler der blev udtaget i de 30 eksperimenter ")));
        QCOMPARE(lines.last(), QStringLiteral(" "));
        QCOMPARE(Zorvel_main->Memo1->toPlainText(), Clipboard());
    }

    void copyButtonGivesTheChartWithItsMarker()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(300);
        ProgramUnderTest::Click(Form1->SpeedButton10);
        const QImage plain = Form1->PictureBitmap.copy();
        QTest::mouseClick(Form1->PaintBox1, Qt::LeftButton, {}, QPoint(300, (BarPlotTop + BarAxisY) / 2));
        ProgramUnderTest::Click(Form1->SpeedButton13);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), Form1->PictureBitmap.size());
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) == Form1->PictureBitmap.convertToFormat(QImage::Format_RGB32));
        QVERIFY(copied.convertToFormat(QImage::Format_RGB32) != plain.convertToFormat(QImage::Format_RGB32));
    }

    void menuCopiesRebuildCopyAndRestore()
    {
        program.ChooseModel(2, "10", "1", "");
        program.RunSeries(40);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tekstside);
        const QStringList results = PageLines();

        ProgramUnderTest::Trigger(Zorvel_main->KopiafOversigt);
        QCOMPARE(Clipboard().split('\n').value(1), QStringLiteral(" Zorvel-Model:"));
        QVERIFY(Clipboard().contains("Antal udtagne   Antal           Antal     Kumuleret"));
        QCOMPARE(PageLines(), results); // the results list is back

        ProgramUnderTest::Trigger(Zorvel_main->KopiafResultater);
        QVERIFY(Clipboard().contains("Antal kugler der blev udtaget i de 40 eksperimenter"));

        ProgramUnderTest::Trigger(Zorvel_main->KopiafDiagram);
        const QImage chart = QApplication::clipboard()->image();
        QCOMPARE(chart.size(), Form1->PictureBitmap.size());
        QVERIFY(!ChartShown);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tekstside);
        QCOMPARE(PageLines(), results);
    }
};

QTEST_MAIN(OutputWindowTest)
#include "output_window_test.moc"
