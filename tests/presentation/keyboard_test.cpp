// The program by keyboard alone: each key in each analysis window, read back
// as a user would see it (the window closed, a printout written, the help
// opened at a section, a copy on the clipboard), the Tab order through every
// button, and a key for every command of the main window.
#include <QAbstractButton>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "interval/interval.h"
#include "platform/printer.h"
#include "presentation/atmostwindow.h"
#include "program_fixture.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

QWidget* WindowNamed(const QString& name)
{
    if (name == "Statistik")
        return StatForm;
    if (name == "Teori")
        return TeoriForm;
    if (name == "Mindst x / Højst x")
        return Form6;
    if (name == "Dækning")
        return DaekningForm;
    return BtnBottomDlg2;
}

QWidget* NextTabStop(QWidget* w)
{
    QWidget* next = w->nextInFocusChain();
    while (next != w && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;
    QList<int> helpContexts;

    void PrintToPdf()
    {
        Platform::SetPrintDialogHook([this](QPrinter& printer, Platform::PrintPages& pages, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            pages.WholeDocument = true;
            return true;
        });
    }

    // Model 2 with a series and its detailed overview shown, so that
    // "Mindst/Højst x" is on.
    void Prepare()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        Form1->Detaljeretoversigt1->trigger();
    }

    // What the key did, as the user sees it.
    QString Outcome(QWidget* window, const QString& clipboardBefore)
    {
        QStringList seen;
        if (!window->isVisible())
            seen << "closed";
        if (QFile::exists(pdf)) {
            const QString text = PdfText(pdf);
            for (const char* mark :
                 {"Statistik over", "Teori og eksperiment", "Usikkerhedsinterval:", "intervaller indeholder"})
                if (text.contains(QString::fromUtf8(mark)))
                    seen << QString("printed %1").arg(mark);
        }
        for (int context : helpContexts)
            seen << QString("help %1").arg(context);
        if (QApplication::clipboard()->text() != clipboardBefore)
            seen << "copied";
        return seen.isEmpty() ? QStringLiteral("nothing") : seen.join(", ");
    }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("keys.pdf");
        QFile::remove(pdf);
        helpContexts.clear();
        Platform::SetHelpHook([this](const QString&, int context) { helpContexts << context; });
        PrintToPdf();
        QApplication::clipboard()->setText("før");
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void eachKeyInEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("target"); // the widget with the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        auto row = [&](const char* window, const char* target, int key, int modifiers, const QString& outcome) {
            QTest::addRow("%s: %s on %s", window, qPrintable(QKeySequence(key | modifiers).toString()), target)
                << QString::fromUtf8(window) << QString(target) << key << modifiers << outcome;
        };
        const QString help = QStringLiteral("help %1");
        // clang-format off
        row("Statistik", "Edit1",        Qt::Key_Escape, none, "closed");
        row("Statistik", "SpeedButton5", Qt::Key_Escape, none, "closed");
        row("Statistik", "Edit2",        Qt::Key_P,      ctrl, "printed Statistik over");
        row("Statistik", "Edit1",        Qt::Key_F1,     none, help.arg(HelpStatistics));
        row("Statistik", "SpeedButton3", Qt::Key_F1,     none, help.arg(HelpStatistics));
        row("Statistik", "SpeedButton3", Qt::Key_Return, none, "copied");
        row("Statistik", "SpeedButton3", Qt::Key_Space,  none, "copied");
        row("Statistik", "SpeedButton5", Qt::Key_Enter,  none, "printed Statistik over");
        row("Statistik", "BitBtn1",      Qt::Key_Return, none, "closed");
        row("Teori",     "Memo1",        Qt::Key_Escape, none, "closed");
        row("Teori",     "Memo1",        Qt::Key_P,      ctrl, "printed Teori og eksperiment");
        row("Teori",     "Memo1",        Qt::Key_F1,     none, help.arg(HelpTheory));
        row("Teori",     "SpeedButton3", Qt::Key_Return, none, "copied");
        row("Teori",     "BitBtn1",      Qt::Key_Return, none, "closed");
        row("Mindst x / Højst x", "Edit1",        Qt::Key_Escape, none, "closed");
        row("Mindst x / Højst x", "Edit1",        Qt::Key_F1,     none, help.arg(HelpAtMostAtLeast));
        row("Mindst x / Højst x", "SpeedButton1", Qt::Key_Return, none, "closed");
        // Nothing of its own to print: its results go to the text page.
        row("Mindst x / Højst x", "Edit1",        Qt::Key_P,      ctrl, "nothing");
        row("Dækning",   "Edit2",        Qt::Key_Escape, none, "closed");
        row("Dækning",   "Edit3",        Qt::Key_P,      ctrl, "printed intervaller indeholder");
        row("Dækning",   "ComboBox1",    Qt::Key_F1,     none, help.arg(HelpCoverage));
        row("Dækning",   "SpeedButton3", Qt::Key_Return, none, "copied");
        row("Dækning",   "BitBtn1",      Qt::Key_Return, none, "closed");
        row("Usikkerhedsinterval", "Edit1",        Qt::Key_Escape, none, "closed");
        row("Usikkerhedsinterval", "Edit2",        Qt::Key_P,      ctrl, "printed Usikkerhedsinterval:");
        row("Usikkerhedsinterval", "OK",           Qt::Key_F1,     none, help.arg(HelpInterval));
        row("Usikkerhedsinterval", "SpeedButton1", Qt::Key_Return, none, "copied");
        row("Usikkerhedsinterval", "BitBtn1",      Qt::Key_Return, none, "closed");
        // clang-format on
    }
    void eachKeyInEachWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        Prepare();
        QWidget* w = WindowNamed(window);
        const QString clipboardBefore = QApplication::clipboard()->text();
        QString seen;
        auto press = [&] {
            auto* focus = w->findChild<QWidget*>(target);
            QVERIFY2(focus, qPrintable(target));
            focus->setFocus();
            QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
            seen = Outcome(w, clipboardBefore);
        };
        if (window == "Statistik") {
            ProgramUnderTest::Click(Form1->SpeedButton1);
            press();
            // Closed by key as by its close button: the commands it switched
            // off are on again.
            if (outcome == "closed")
                QVERIFY(Form1->SpeedButton2->isEnabled());
        } else if (window == "Teori") {
            ProgramUnderTest::Click(Form1->SpeedButton14);
            press();
        } else if (window == "Dækning") {
            ProgramUnderTest::Trigger(Zorvel_main->Dkningaf95intervaller1);
            press();
        } else {
            program.answers.push_back([&](QDialog*) { press(); });
            if (window == "Usikkerhedsinterval") {
                IntervalTrials = 20;
                IntervalHits = 5;
                ProgramUnderTest::Trigger(Zorvel_main->Usikkerhedsinterval1);
            } else {
                ProgramUnderTest::Click(Form1->SpeedButton12);
            }
        }
        QCOMPARE(seen, outcome);
    }

    // Tab reaches every button of the window, glyph buttons included, and
    // every glyph-only button is named for a screen reader and has a tip.
    void everyButtonByTabAndByName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Statistik") << "Statistik"
                                   << QStringList{"Button1", "Button2", "SpeedButton5", "SpeedButton2", "SpeedButton3",
                                                  "SpeedButton4", "BitBtn1"};
        QTest::newRow("Teori") << "Teori"
                               << QStringList{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                              "BitBtn1"};
        QTest::newRow("Mindst x / Højst x") << "Mindst x / Højst x" << QStringList{"SpeedButton2", "SpeedButton1"};
        QTest::newRow("Dækning") << "Dækning"
                                 << QStringList{"Button1", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                                "SpeedButton4", "BitBtn1"};
        QTest::newRow("Usikkerhedsinterval")
            << "Usikkerhedsinterval"
            << QStringList{"OK", "SpeedButton6", "SpeedButton9", "SpeedButton1", "BitBtn1"};
    }
    void everyButtonByTabAndByName()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, buttons);
        QWidget* w = WindowNamed(window);
        w->show();
        QSet<QString> reached;
        QWidget* first = NextTabStop(w);
        for (QWidget* s = first;;) {
            reached << s->objectName();
            s = NextTabStop(s);
            if (s == first)
                break;
        }
        for (const QString& b : buttons)
            QVERIFY2(reached.contains(b), qPrintable(b + " is not reached by Tab"));
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->text().isEmpty())
                continue;
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName() + " has no tip"));
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName() + " has no name"));
        }
        w->hide();
    }

    // The results window's tool buttons are glyphs only: each has its hint
    // as tip and as name for a screen reader.
    void toolButtonsAreNamed()
    {
        const QList<QToolButton*> buttons = Form1->Panel1->findChildren<QToolButton*>();
        QVERIFY(buttons.size() >= 14);
        for (QToolButton* b : buttons) {
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            QCOMPARE(b->accessibleName(), b->toolTip());
        }
    }

    // The text of "Teori" takes the focus on a click and scrolls by keys.
    void theTheoryTextByKeyboard()
    {
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(200);
        ProgramUnderTest::Click(Form1->SpeedButton14);
        QVERIFY(QTest::qWaitForWindowActive(TeoriForm));
        QPlainTextEdit* text = TeoriForm->Memo1;
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(text->hasFocus());
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const int before = bar->value();
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > before);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().contains("Teori og eksperiment"));
    }

    // Every command of the main window has a key: the popup of overviews
    // by the Menu key and Shift+F10, "Mindst/Højst x" and the heading by
    // their menu items' keys.
    void everyMainWindowCommandByKey()
    {
        Prepare();
        Zorvel_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Zorvel_main));
        for (QKeySequence key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
            Form1->PopupMenu1->hide();
            QTest::keySequence(Zorvel_main, key);
            QVERIFY2(Form1->PopupMenu1->isVisible(), qPrintable(key.toString()));
        }
        Form1->PopupMenu1->hide();
        QCOMPARE(Zorvel_main->MindstHjstx1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Zorvel_main->Overskrift1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        program.answers.push_back([](QDialog* d) { d->reject(); });
        program.answers.push_back([](QDialog* d) { d->reject(); });
        QTest::keySequence(Zorvel_main, QKeySequence(Qt::CTRL | Qt::Key_M));
        QTest::keySequence(Zorvel_main, QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(program.dialogsSeen.mid(program.dialogsSeen.size() - 2), (QStringList{"Form6", "Overskrif"}));
        // The item follows its tool button: off again with a new series.
        program.RunSeries(20);
        QVERIFY(!Form1->SpeedButton12->isEnabled());
        QVERIFY(!Zorvel_main->MindstHjstx1->isEnabled());
    }

    // After an estimate on a long detailed overview the appended lines are
    // in view, at the end of the text page.
    void theEstimateIsInView()
    {
        program.ChooseModel(3, "1000", "3", "", true);
        program.RunSeries(500);
        Form1->Detaljeretoversigt1->trigger();
        QScrollBar* bar = Form1->Memo2->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        program.answers.push_back([](QDialog*) {
            QTest::keyClicks(Form6->Edit1, "500");
            QTest::keyClick(Form6->Edit1, Qt::Key_Return);
            Form6->close();
        });
        ProgramUnderTest::Click(Form1->SpeedButton12);
        QVERIFY(Form1->Memo2->toPlainText().contains("Chance for højst"));
        QCOMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
