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
#include "lesson/lesson.h"
#include "platform/printer.h"
#include "presentation/resultswindow.h"
#include "program_fixture.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "shell/mainwindow.h"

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

    IntervalDialog* dlg() { return &program.Main().Interval(); }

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
        dlg()->trialsField->clear();
        dlg()->hitsField->clear();
        QTest::keyClicks(dlg()->trialsField, n);
        QTest::keyClicks(dlg()->hitsField, x);
        dlg()->okButton->click();
    }

    static QStringList ClipboardLines() { return QApplication::clipboard()->text().split('\n'); }

private slots:
    void init()
    {
        program.Start();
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
        QCOMPARE(dlg()->objectName(), QStringLiteral("IntervalDialog"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Usikkerhedsinterval"));
        QCOMPARE(dlg()->size(), QSize(335, 207));
        QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
        QCOMPARE(dlg()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg()->font().pixelSize(), 11);
        QVERIFY(dlg()->font().bold());
        QCOMPARE(dlg()->trialsLabel->text(), QStringLiteral("Antal eksperimenter: "));
        QCOMPARE(dlg()->hitsLabel->text(), QStringLiteral("Antal forekomster: "));
        QCOMPARE(dlg()->intervalLabel->text(), QStringLiteral("95 % -interval for ukendt p: "));
        QCOMPARE(dlg()->okButton->text(), QStringLiteral("OK"));
        QCOMPARE(dlg()->closeButton->text(), QStringLiteral("&Slut"));
        QCOMPARE(dlg()->printButton->toolTip(), QStringLiteral("Print"));
        QCOMPARE(dlg()->headingButton->toolTip(), QStringLiteral("Navn eller overskrift til udskrifter"));
        QCOMPARE(dlg()->copyButton->toolTip(), QStringLiteral("Kopier til Klippebordet"));
        QVERIFY(dlg()->intervalField->isReadOnly());
        QVERIFY(!(dlg()->intervalField->focusPolicy() & Qt::TabFocus));
        // Each field and label stays inside the dialog, beside its partner.
        for (QWidget* w : std::initializer_list<QWidget*>{dlg()->trialsField, dlg()->hitsField, dlg()->intervalField, dlg()->okButton,
                                                          dlg()->closeButton, dlg()->copyButton})
            QVERIFY2(dlg()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(dlg()->trialsLabel->geometry().right() < dlg()->trialsField->x());
        QVERIFY(dlg()->intervalLabel->geometry().right() < dlg()->intervalField->x());
        QVERIFY(dlg()->trialsField->geometry().right() < dlg()->okButton->x());
        // The tab order runs n, x, OK, the print, heading and copy buttons,
        // "&Slut".
        const QList<QWidget*> order = {dlg()->trialsField,        dlg()->hitsField,        dlg()->okButton,     dlg()->printButton,
                                       dlg()->headingButton, dlg()->copyButton, dlg()->closeButton};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order[i]), order[(i + 1) % order.size()]);
    }

    // n is 0 on the first opening; a typed 0 is refused the same way, and
    // the field is emptied.
    void okAtOnceAndWithZero()
    {
        dlg()->okButton->setFocus();
        dlg()->okButton->click();
        QCOMPARE(program.messages, QStringList{OutOfRange});
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->trialsField));
        QCOMPARE(dlg()->intervalField->text(), QString());

        QTest::keyClicks(dlg()->trialsField, "0");
        QTest::keyClicks(dlg()->hitsField, "0");
        dlg()->okButton->setFocus();
        dlg()->okButton->click();
        QCOMPARE(program.messages, (QStringList{OutOfRange, OutOfRange}));
        QCOMPARE(dlg()->trialsField->text(), QString());
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->trialsField));
        QCOMPARE(dlg()->intervalField->text(), QString());
        QVERIFY(dlg()->isVisible());
    }

    // 1234 is within the limit; the fifth digit warns, and so does each
    // further keystroke while n stays above 10000.
    void typing12345WarnsOnceAfterTheFifthDigit()
    {
        QTest::keyClicks(dlg()->trialsField, "1234");
        QVERIFY(program.messages.isEmpty());
        QTest::keyClicks(dlg()->trialsField, "5");
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QCOMPARE(dlg()->Entry().Trials, 12345);
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("12345")); // the field keeps it
        QTest::keyClick(dlg()->trialsField, Qt::Key_Backspace);
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QTest::keyClicks(dlg()->trialsField, "67");
        QCOMPARE(program.messages, (QStringList{TooLargeN, TooLargeN, TooLargeN}));
    }

    void erasing12LeavesNOne()
    {
        QTest::keyClicks(dlg()->trialsField, "12");
        QTest::keyClick(dlg()->trialsField, Qt::Key_Backspace);
        QCOMPARE(dlg()->Entry().Trials, 1);
        QTest::keyClick(dlg()->trialsField, Qt::Key_Backspace);
        QCOMPARE(dlg()->trialsField->text(), QString());
        QCOMPARE(dlg()->Entry().Trials, 1);
        dlg()->okButton->click();
        // n = 1, x = 0: 1 - 0.025 = 0.975.
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0000 .. 0.9750"));
        QVERIFY(program.messages.isEmpty());
    }

    void keyFilterPassesDigitsAndBackspaceOnly()
    {
        QTest::keyClicks(dlg()->trialsField, "1a2.,-+ 3");
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("123"));
        QTest::keyClicks(dlg()->hitsField, "x4");
        QCOMPARE(dlg()->hitsField->text(), QStringLiteral("4"));
        // Enter is dropped: no OK, no closing.
        QTest::keyClick(dlg()->hitsField, Qt::Key_Return);
        QTest::keyClick(dlg()->trialsField, Qt::Key_Enter);
        QCOMPARE(dlg()->intervalField->text(), QString());
        QVERIFY(dlg()->isVisible());
        QVERIFY(program.messages.isEmpty());
    }

    // Paste bypasses the key filter; a text that is no whole number, or one
    // beyond the integer range, keeps the number stored before, and after
    // the message the field shows that number again.
    void pastedTextThatIsNoNumber()
    {
        QTest::keyClicks(dlg()->trialsField, "12");
        QApplication::clipboard()->setText("7x");
        QTest::keyClick(dlg()->trialsField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, QStringList{NotWhole});
        QCOMPARE(dlg()->Entry().Trials, 12);
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("12"));

        dlg()->trialsField->selectAll();
        QApplication::clipboard()->setText("99999999999");
        QTest::keyClick(dlg()->trialsField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, (QStringList{NotWhole, NotWhole}));
        QCOMPARE(dlg()->Entry().Trials, 12);
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("12"));

        QApplication::clipboard()->setText("3 ");
        QTest::keyClick(dlg()->hitsField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, (QStringList{NotWhole, NotWhole, NotWhole}));
        QCOMPARE(dlg()->Entry().Hits, 0);
        QCOMPARE(dlg()->hitsField->text(), QStringLiteral("0"));
    }

    // Junk pasted over a valid n, then OK: the interval is that of the
    // numbers on screen, not of a number the user no longer sees.
    void aResultAlwaysBelongsToTheNumbersShown()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));
        dlg()->trialsField->selectAll();
        QApplication::clipboard()->setText("abc");
        QTest::keyClick(dlg()->trialsField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(program.messages, QStringList{NotWhole});
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("20"));
        dlg()->okButton->click();
        QCOMPARE(program.messages, QStringList{NotWhole}); // no message about the 20 again
        QCOMPARE(dlg()->trialsField->text().toInt(), dlg()->Entry().Trials);
        QCOMPARE(dlg()->hitsField->text().toInt(), dlg()->Entry().Hits);
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));
    }

    void xAboveNIsReportedAndBlocked()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));
        dlg()->trialsField->clear();
        dlg()->hitsField->clear();
        QTest::keyClicks(dlg()->trialsField, "5");
        QTest::keyClicks(dlg()->hitsField, "6");
        QCOMPARE(program.messages, QStringList{TooLargeX});
        dlg()->okButton->setFocus();
        dlg()->okButton->click();
        QCOMPARE(program.messages, (QStringList{TooLargeX, MoreOccurrences}));
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->hitsField));
        QCOMPARE(dlg()->hitsField->text(), QStringLiteral("6"));
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));
    }

    // Beyond the table OK refuses to compute and keeps the last result; the
    // closed forms for x = 0 and x = n still work.
    void nAbove10000()
    {
        Compute("20", "5");
        dlg()->trialsField->selectAll();
        QTest::keyClicks(dlg()->trialsField, "20001");
        QCOMPARE(program.messages, QStringList{TooLargeN});
        QCOMPARE(dlg()->Entry().Hits, 5);
        dlg()->okButton->setFocus();
        dlg()->okButton->click();
        QCOMPARE(program.messages, (QStringList{TooLargeN, TooLargeN}));
        QCOMPARE(dlg()->focusWidget(), static_cast<QWidget*>(dlg()->trialsField));
        QCOMPARE(dlg()->trialsField->text(), QStringLiteral("20001"));
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));

        // 1 - 0.025^(1/20001) = 0.000184.
        dlg()->hitsField->selectAll();
        QTest::keyClicks(dlg()->hitsField, "0");
        dlg()->okButton->click();
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0000 .. 0.0002"));
        QCOMPARE(program.messages.size(), 2);
    }

    // The nine copied lines, read back from the clipboard, and the printout
    // of the same lines without the first one.
    void copyAndPrint20And5()
    {
        Compute("20", "5");
        QCOMPARE(dlg()->intervalField->text(), QStringLiteral(" 0.0865 .. 0.4911"));

        dlg()->copyButton->click();
        QCOMPARE(ClipboardLines(), Copied20And5);
        QCOMPARE(program.Main().ClipboardCarrier().toPlainText(), QApplication::clipboard()->text());

        AnswerPrintDialog();
        dlg()->printButton->click();
        QCOMPARE(printDialogs, 1);
        QVERIFY(withPageNumbers);
        QCOMPARE(proposed.FromPage, 1);
        QCOMPARE(proposed.ToPage, 1);
        QCOMPARE(proposed.MaxPage, 1);
        QCOMPARE(askedPrinter, &program.Main().Printer());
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
        dlg()->printButton->click();
        QCOMPARE(fileBeforeDialog, QString());
        QVERIFY(QFile::exists(pdf));

        QFile::remove(pdf);
        AnswerPrintDialog(false);
        dlg()->printButton->click();
        QCOMPARE(printDialogs, 2);
        QCOMPARE(fileBeforeDialog, pdf);
        QVERIFY(!QFile::exists(pdf)); // cancelled: nothing printed
        QCOMPARE(askedPrinter, &program.Main().Printer());
    }

    void copyAndPrintBeforeAnyOk()
    {
        QTest::keyClicks(dlg()->trialsField, "30");
        QTest::keyClicks(dlg()->hitsField, "4");
        dlg()->copyButton->click();
        QCOMPARE(ClipboardLines(),
                 (QStringList{" ", " Usikkerhedsinterval:", " ", " Antal eksperimenter : 30", " ",
                              " Antal forekomster :  4", " ", " 95 %-interval for ukendt p:   .. ", " "}));
        AnswerPrintDialog();
        dlg()->printButton->click();
        QCOMPARE(PdfLines(pdf).value(3), QStringLiteral("95 %-interval for ukendt p: .."));
    }

    void headingButtonOpensTheHeadingDialog()
    {
        program.answers.push_back([this](QDialog* d) {
            HeadingDialog& heading = program.Main().HeadingInput();
            QCOMPARE(d, static_cast<QDialog*>(&heading));
            QTest::keyClicks(heading.headingField, "Hold 7.b");
            heading.okButton->click();
        });
        dlg()->headingButton->click();
        QCOMPARE(program.dialogsSeen, QStringList{"HeadingDialog"});
        QCOMPARE(program.Lesson().Heading(), std::string("Hold 7.b"));

        // The heading follows the first line of a copy and opens a printout.
        Compute("20", "5");
        dlg()->copyButton->click();
        QStringList copied = Copied20And5;
        copied.insert(1, "Hold 7.b");
        copied.insert(2, " ");
        QCOMPARE(ClipboardLines(), copied);
        AnswerPrintDialog();
        dlg()->printButton->click();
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
        QTest::keyClick(dlg()->trialsField, Qt::Key_F1);
        QCOMPARE(contexts, QList<int>{HelpInterval});
        QTest::keyClick(dlg()->hitsField, Qt::Key_F1);
        QTest::keyClick(dlg()->okButton, Qt::Key_F1);
        QTest::keyClick(dlg()->closeButton, Qt::Key_F1);
        QCOMPARE(contexts, (QList<int>{HelpInterval, HelpInterval, HelpInterval, HelpInterval}));
        // Other keys ask for nothing.
        QTest::keyClick(dlg()->trialsField, Qt::Key_F2);
        QTest::keyClick(dlg()->okButton, Qt::Key_F2);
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
        QVERIFY(!program.Results().isVisible());
        bool resultsWindowShown = false;
        program.answers.push_back([&](QDialog* d) {
            resultsWindowShown = program.Results().isVisible();
            QCOMPARE(d, static_cast<QDialog*>(dlg()));
            QTest::keyClicks(dlg()->trialsField, "20");
            QTest::keyClicks(dlg()->hitsField, "5");
            dlg()->okButton->click();
            dlg()->closeButton->click();
        });
        ProgramUnderTest::Trigger(program.Main().intervalAction);
        QVERIFY(resultsWindowShown);
        QCOMPARE(program.dialogsSeen, QStringList{"IntervalDialog"});
        QVERIFY(!dlg()->isVisible());

        QStringList kept;
        program.answers.push_back([&](QDialog*) {
            kept << dlg()->trialsField->text() << dlg()->hitsField->text() << dlg()->intervalField->text();
            dlg()->closeButton->click();
        });
        ProgramUnderTest::Trigger(program.Main().intervalAction);
        QCOMPARE(kept, (QStringList{"20", "5", " 0.0865 .. 0.4911"}));
        QVERIFY(program.messages.isEmpty());
    }
};

QTEST_MAIN(IntervalDialogTest)
#include "interval_dialog_test.moc"
