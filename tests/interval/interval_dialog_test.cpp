// The interval dialog driven through the real windows: keys typed into its
// fields, message boxes and help read back through the platform hooks,
// copies read back from the in-process clipboard, and printouts made to a
// PDF file through the print dialog hook and read back with pdftotext.
#include <QClipboard>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>

#include "interval/intervaldialog.h"
#include "interval/interval.h"
#include "platform/printer.h"
#include "program_fixture.h"
#include "shell/helpcontexts.h"
#include "shell/headingdialog.h"

namespace {

const QString TooLargeN = QString::fromUtf8("Fejl i antal eksperimenter| Tallet er for stort. ");
const QString TooLargeX = QString::fromUtf8("Fejl i antal forekomster| Tallet er for stort. ");
const QString OutOfRange = QString::fromUtf8("Fejl i antal eksperimenter| Tallet er ikke indenfor grænserne. ");
const QString MoreOccurrences = QString::fromUtf8("Fejl| Flere forekomster end eksperimenter. ");
const QString NotWhole = QString::fromUtf8("Fejl| Ikke et helt tal. ");

const QStringList Copied20And5 = {
    " ", " Usikkerhedsinterval:",   " ", " Antal eksperimenter : 20",
    " ", " Antal forekomster :  5", " ", " 95 %-interval for ukendt p:  0.0865 .. 0.4911",
    " ",
};

// The printed lines that hold text, with runs of blanks made one.
QStringList PdfLines(const QString& pdf)
{
    QStringList lines;
    for (const QString& line : PdfText(pdf).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// The widget that Tab moves to from w.
QWidget* NextTabStop(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            return next;
    return w;
}

StringList StdLines(const QStringList& lines)
{
    StringList out;
    for (const QString& l : lines)
        out.push_back(l.toStdString());
    return out;
}

} // namespace

class IntervalDialogTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;
    int printDialogs = 0;
    Platform::PrintPages proposed;
    bool withPageNumbers = false;
    QPrinter* askedPrinter = nullptr;
    QString fileBeforeDialog;

    TBtnBottomDlg2* dlg() { return BtnBottomDlg2; }

    // The print dialog prints the whole document to the PDF file, or cancels.
    void AnswerPrintDialog(bool print = true)
    {
        Platform::SetPrintDialogHook([=](QPrinter& printer, Platform::PrintPages& pages, bool pageNumbers) {
            ++printDialogs;
            proposed = pages;
            withPageNumbers = pageNumbers;
            askedPrinter = &printer;
            fileBeforeDialog = printer.outputFileName();
            if (!print)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            pages.WholeDocument = true;
            return true;
        });
    }

    void Compute(const QString& n, const QString& x)
    {
        dlg()->Edit1->clear();
        dlg()->Edit2->clear();
        QTest::keyClicks(dlg()->Edit1, n);
        QTest::keyClicks(dlg()->Edit2, x);
        dlg()->OK->click();
    }

    static QStringList ClipboardLines() { return QApplication::clipboard()->text().split('\n'); }

private slots:
    void init()
    {
        program.Start();
        InitIntervalState();
        pdf = dir.filePath("interval.pdf");
        QFile::remove(pdf);
        printDialogs = 0;
        askedPrinter = nullptr;
        QApplication::clipboard()->clear();
        dlg()->show();
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void layout()
    {
        QCOMPARE(dlg()->objectName(), QStringLiteral("BtnBottomDlg2"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Usikkerhedsinterval"));
        QCOMPARE(dlg()->size(), QSize(335, 207));
        QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
        QCOMPARE(dlg()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg()->font().pixelSize(), 11);
        QVERIFY(dlg()->font().bold());
        QCOMPARE(dlg()->Label1->text(), QStringLiteral("Antal eksperimenter: "));
        QCOMPARE(dlg()->Label2->text(), QStringLiteral("Antal forekomster: "));
        QCOMPARE(dlg()->Label3->text(), QStringLiteral("95 % -interval for ukendt p: "));
        QCOMPARE(dlg()->OK->text(), QStringLiteral("OK"));
        QCOMPARE(dlg()->BitBtn1->text(), QStringLiteral("&Slut"));
        QCOMPARE(dlg()->SpeedButton6->toolTip(), QStringLiteral("Print"));
        QCOMPARE(dlg()->SpeedButton9->toolTip(), QStringLiteral("Navn eller overskrift til udskrifter"));
        QCOMPARE(dlg()->SpeedButton1->toolTip(), QStringLiteral("Kopier til Klippebordet"));
        QVERIFY(dlg()->Edit3->isReadOnly());
        QVERIFY(!(dlg()->Edit3->focusPolicy() & Qt::TabFocus));
        // Each field and label stays inside the dialog, beside its partner.
        for (QWidget* w : std::initializer_list<QWidget*>{dlg()->Edit1, dlg()->Edit2, dlg()->Edit3, dlg()->OK,
                                                          dlg()->BitBtn1, dlg()->SpeedButton1})
            QVERIFY2(dlg()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(dlg()->Label1->geometry().right() < dlg()->Edit1->x());
        QVERIFY(dlg()->Label3->geometry().right() < dlg()->Edit3->x());
        QVERIFY(dlg()->Edit1->geometry().right() < dlg()->OK->x());
        // The tab order runs n, x, OK, the print, heading and copy buttons,
        // "&Slut".
        const QList<QWidget*> order = {dlg()->Edit1,        dlg()->Edit2,        dlg()->OK,     dlg()->SpeedButton6,
                                       dlg()->SpeedButton9, dlg()->SpeedButton1, dlg()->BitBtn1};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order[i]), order[(i + 1) % order.size()]);
    }

    // n is 0 on the first opening; a typed 0 is refused the same way, and
    // the field is emptied.
    void okAtOnceAndWithZero()
    {
        dlg()->OK->setFocus();
        dlg()->OK->click();
        QCOMPARE(program.messages, QStringList{OutOfRange});
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->Edit1));
        QCOMPARE(dlg()->Edit3->text(), QString());

        QTest::keyClicks(dlg()->Edit1, "0");
        QTest::keyClicks(dlg()->Edit2, "0");
        dlg()->OK->setFocus();
        dlg()->OK->click();
        QCOMPARE(program.messages, (QStringList{OutOfRange, OutOfRange}));
        QCOMPARE(dlg()->Edit1->text(), QString());
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->Edit1));
        QCOMPARE(dlg()->Edit3->text(), QString());
        QVERIFY(dlg()->isVisible());
    }

    // 1234 is within the limit; the fifth digit warns, and so does each
    // further keystroke while n stays above 10000.
    void typing12345WarnsOnceAfterTheFifthDigit()
    {
        QTest::keyClicks(dlg()->Edit1, "1234");
        QVERIFY(program.messages.isEmpty());
        QTest::keyClicks(dlg()->Edit1, "5");
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QCOMPARE(IntervalTrials, 12345);
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("12345")); // the field keeps it
        QTest::keyClick(dlg()->Edit1, Qt::Key_Backspace);
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QTest::keyClicks(dlg()->Edit1, "67");
        QCOMPARE(program.messages, (QStringList{TooLargeN, TooLargeN, TooLargeN}));
    }

    void erasing12LeavesNOne()
    {
        QTest::keyClicks(dlg()->Edit1, "12");
        QTest::keyClick(dlg()->Edit1, Qt::Key_Backspace);
        QCOMPARE(IntervalTrials, 1);
        QTest::keyClick(dlg()->Edit1, Qt::Key_Backspace);
        QCOMPARE(dlg()->Edit1->text(), QString());
        QCOMPARE(IntervalTrials, 1);
        dlg()->OK->click();
        // n = 1, x = 0: 1 - 0.025 = 0.975.
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0000 .. 0.9750"));
        QVERIFY(program.messages.isEmpty());
    }

    void keyFilterPassesDigitsAndBackspaceOnly()
    {
        QTest::keyClicks(dlg()->Edit1, "1a2.,-+ 3");
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("123"));
        QTest::keyClicks(dlg()->Edit2, "x4");
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("4"));
        // Enter is dropped: no OK, no closing.
        QTest::keyClick(dlg()->Edit2, Qt::Key_Return);
        QTest::keyClick(dlg()->Edit1, Qt::Key_Enter);
        QCOMPARE(dlg()->Edit3->text(), QString());
        QVERIFY(dlg()->isVisible());
        QVERIFY(program.messages.isEmpty());
    }

    // Paste bypasses the key filter; a text that is no whole number, or one
    // beyond the integer range, keeps the number stored before, and after
    // the message the field shows that number again.
    void pastedTextThatIsNoNumber()
    {
        QTest::keyClicks(dlg()->Edit1, "12");
        QApplication::clipboard()->setText("7x");
        QTest::keyClick(dlg()->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, QStringList{NotWhole});
        QCOMPARE(IntervalTrials, 12);
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("12"));

        dlg()->Edit1->selectAll();
        QApplication::clipboard()->setText("99999999999");
        QTest::keyClick(dlg()->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, (QStringList{NotWhole, NotWhole}));
        QCOMPARE(IntervalTrials, 12);
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("12"));

        QApplication::clipboard()->setText("3 ");
        QTest::keyClick(dlg()->Edit2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, (QStringList{NotWhole, NotWhole, NotWhole}));
        QCOMPARE(IntervalHits, 0);
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("0"));
    }

    // Junk pasted over a valid n, then OK: the interval is that of the
    // numbers on screen, not of a number the user no longer sees.
    void aResultAlwaysBelongsToTheNumbersShown()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));
        dlg()->Edit1->selectAll();
        QApplication::clipboard()->setText("abc");
        QTest::keyClick(dlg()->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, QStringList{NotWhole});
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("20"));
        dlg()->OK->click();
        QCOMPARE(program.messages, QStringList{NotWhole}); // no message about the 20 again
        QCOMPARE(dlg()->Edit1->text().toInt(), IntervalTrials);
        QCOMPARE(dlg()->Edit2->text().toInt(), IntervalHits);
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));
    }

    void xAboveNIsReportedAndBlocked()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));
        dlg()->Edit1->clear();
        dlg()->Edit2->clear();
        QTest::keyClicks(dlg()->Edit1, "5");
        QTest::keyClicks(dlg()->Edit2, "6");
        QCOMPARE(program.messages, QStringList{TooLargeX});
        dlg()->OK->setFocus();
        dlg()->OK->click();
        QCOMPARE(program.messages, (QStringList{TooLargeX, MoreOccurrences}));
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->Edit2));
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("6"));
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));
    }

    // Beyond the table OK refuses to compute and keeps the last result; the
    // closed forms for x = 0 and x = n still work.
    void nAbove10000()
    {
        Compute("20", "5");
        dlg()->Edit1->selectAll();
        QTest::keyClicks(dlg()->Edit1, "20001");
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QCOMPARE(IntervalHits, 5);
        dlg()->OK->setFocus();
        dlg()->OK->click();
        QCOMPARE(program.messages, (QStringList{TooLargeN, TooLargeN}));
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->Edit1));
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("20001"));
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));

        // 1 - 0.025^(1/20001) = 0.000184.
        dlg()->Edit2->selectAll();
        QTest::keyClicks(dlg()->Edit2, "0");
        dlg()->OK->click();
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0000 .. 0.0002"));
        QCOMPARE(program.messages.size(), 2);
    }

    // The nine copied lines, read back from the clipboard, and the printout
    // of the same lines without the first one.
    void copyAndPrint20And5()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral(" 0.0865 .. 0.4911"));

        dlg()->SpeedButton1->click();
        QCOMPARE(ClipboardLines(), Copied20And5);
        QCOMPARE(Zorvel_main->Memo1->toPlainText(), QApplication::clipboard()->text());

        AnswerPrintDialog();
        dlg()->SpeedButton6->click();
        QCOMPARE(printDialogs, 1);
        QVERIFY(withPageNumbers);
        QCOMPARE(proposed.FromPage, 1);
        QCOMPARE(proposed.ToPage, 1);
        QCOMPARE(proposed.MaxPage, 1);
        QCOMPARE(askedPrinter, Form1->PrintDialog1.get());
        QCOMPARE(PrintLines, StdLines(Copied20And5.mid(1)));
        QCOMPARE(PdfLines(pdf), (QStringList{"Usikkerhedsinterval:", "Antal eksperimenter : 20",
                                             "Antal forekomster : 5", "95 %-interval for ukendt p: 0.0865 .. 0.4911"}));
        QVERIFY(program.messages.isEmpty());
    }

    // The print dialog is the results window's: the printer chosen for one
    // printout is offered again for the next, from either window.
    void printerChoiceIsKept()
    {
        Compute("10", "3");
        AnswerPrintDialog();
        dlg()->SpeedButton6->click();
        QCOMPARE(fileBeforeDialog, QString());
        QVERIFY(QFile::exists(pdf));

        QFile::remove(pdf);
        AnswerPrintDialog(false);
        dlg()->SpeedButton6->click();
        QCOMPARE(printDialogs, 2);
        QCOMPARE(fileBeforeDialog, pdf);
        QVERIFY(!QFile::exists(pdf)); // cancelled: nothing printed
        QCOMPARE(askedPrinter, Form1->PrintDialog1.get());
    }

    void copyAndPrintBeforeAnyOk()
    {
        QTest::keyClicks(dlg()->Edit1, "30");
        QTest::keyClicks(dlg()->Edit2, "4");
        dlg()->SpeedButton1->click();
        QCOMPARE(ClipboardLines(),
                 (QStringList{" ", " Usikkerhedsinterval:", " ", " Antal eksperimenter : 30", " ",
                              " Antal forekomster :  4", " ", " 95 %-interval for ukendt p:   .. ", " "}));
        AnswerPrintDialog();
        dlg()->SpeedButton6->click();
        QCOMPARE(PdfLines(pdf).value(3), QStringLiteral("95 %-interval for ukendt p: .."));
    }

    void headingButtonOpensTheHeadingDialog()
    {
        program.answers.push_back([](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(Overskrif));
            QTest::keyClicks(Overskrif->Edit1, "Hold 7.b");
            Overskrif->BitBtn1->click();
        });
        dlg()->SpeedButton9->click();
        QCOMPARE(program.dialogsSeen, QStringList{"Overskrif"});
        QCOMPARE(Overskrif->HeadingText, std::string("Hold 7.b"));

        // The heading follows the first line of a copy and opens a printout.
        Compute("20", "5");
        dlg()->SpeedButton1->click();
        QStringList copied = Copied20And5;
        copied.insert(1, "Hold 7.b");
        copied.insert(2, " ");
        QCOMPARE(ClipboardLines(), copied);
        AnswerPrintDialog();
        dlg()->SpeedButton6->click();
        QCOMPARE(PdfLines(pdf).value(0), QStringLiteral("Hold 7.b"));
        QCOMPARE(PdfLines(pdf).size(), 5);
    }

    // F1 released in a field or on a button asks for help at the dialog's
    // own section, once.
    void f1AsksForHelp()
    {
        QList<int> contexts;
        Platform::SetHelpHook([&](const QString& file, int context) {
            QCOMPARE(file, QStringLiteral("Zorvel123.HLP"));
            contexts << context;
        });
        QTest::keyClick(dlg()->Edit1, Qt::Key_F1);
        QCOMPARE(contexts, QList<int>{HelpInterval});
        QTest::keyClick(dlg()->Edit2, Qt::Key_F1);
        QTest::keyClick(dlg()->OK, Qt::Key_F1);
        QTest::keyClick(dlg()->BitBtn1, Qt::Key_F1);
        QCOMPARE(contexts, (QList<int>{HelpInterval, HelpInterval, HelpInterval, HelpInterval}));
        // Other keys ask for nothing.
        QTest::keyClick(dlg()->Edit1, Qt::Key_F2);
        QTest::keyClick(dlg()->OK, Qt::Key_F2);
        QCOMPARE(contexts.size(), 4);
        QVERIFY(program.messages.isEmpty());
    }

    // "&Usikkerhedsinterval" before the start-up timer: the results window
    // comes first, then the dialog, modally; a second opening finds the
    // fields and the result of the first.
    void mainMenuShowsTheResultsWindowAndTheDialog()
    {
        program.Stop();
        program.Start(false);
        InitIntervalState();
        QVERIFY(!Form1->isVisible());
        bool resultsWindowShown = false;
        program.answers.push_back([&](QDialog* d) {
            resultsWindowShown = Form1->isVisible();
            QCOMPARE(d, static_cast<QDialog*>(BtnBottomDlg2));
            QTest::keyClicks(BtnBottomDlg2->Edit1, "20");
            QTest::keyClicks(BtnBottomDlg2->Edit2, "5");
            BtnBottomDlg2->OK->click();
            BtnBottomDlg2->BitBtn1->click();
        });
        ProgramUnderTest::Trigger(Zorvel_main->Usikkerhedsinterval1);
        QVERIFY(resultsWindowShown);
        QCOMPARE(program.dialogsSeen, QStringList{"BtnBottomDlg2"});
        QVERIFY(!BtnBottomDlg2->isVisible());

        QStringList kept;
        program.answers.push_back([&](QDialog*) {
            kept << BtnBottomDlg2->Edit1->text() << BtnBottomDlg2->Edit2->text() << BtnBottomDlg2->Edit3->text();
            BtnBottomDlg2->BitBtn1->click();
        });
        ProgramUnderTest::Trigger(Zorvel_main->Usikkerhedsinterval1);
        QCOMPARE(kept, (QStringList{"20", "5", " 0.0865 .. 0.4911"}));
        QVERIFY(program.messages.isEmpty());
    }
};

QTEST_MAIN(IntervalDialogTest)
#include "interval_dialog_test.moc"
