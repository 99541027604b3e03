// The program by keyboard alone: each key in each analysis window, read back
// as a user would see it (the window closed, a printout written, the help
// opened at a section, a copy on the clipboard), the Tab order through every
// button, and a key for every command of the main window.
#include <QAbstractButton>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "platform/printer.h"
#include "presentation/atmostwindow.h"
#include "program_fixture.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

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

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }
    TheoryWindow& Theory() { return program.Main().Theory(); }
    CoverageWindow& Coverage() { return program.Main().Coverage(); }
    IntervalDialog& Interval() { return program.Main().Interval(); }
    AtMostWindow& AtMost() { return program.Main().AtMost(); }

    QWidget* WindowNamed(const QString& name)
    {
        if (name == "Statistik")
            return &Statistics();
        if (name == "Teori")
            return &Theory();
        if (name == "Mindst x / Højst x")
            return &AtMost();
        if (name == "Dækning")
            return &Coverage();
        return &Interval();
    }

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
        Results().detailedOverviewItem->trigger();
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
        row("Statistik", "rangeField",    Qt::Key_Escape, none, "closed");
        row("Statistik", "printButton",   Qt::Key_Escape, none, "closed");
        row("Statistik", "percentField",  Qt::Key_P,      ctrl, "printed Statistik over");
        row("Statistik", "rangeField",    Qt::Key_F1,     none, help.arg(HelpStatistics));
        row("Statistik", "copyTextButton", Qt::Key_F1,     none, help.arg(HelpStatistics));
        row("Statistik", "copyTextButton", Qt::Key_Return, none, "copied");
        row("Statistik", "copyTextButton", Qt::Key_Space,  none, "copied");
        row("Statistik", "printButton",   Qt::Key_Enter,  none, "printed Statistik over");
        row("Statistik", "closeButton",   Qt::Key_Return, none, "closed");
        row("Teori",     "textPane",      Qt::Key_Escape, none, "closed");
        row("Teori",     "textPane",      Qt::Key_P,      ctrl, "printed Teori og eksperiment");
        row("Teori",     "textPane",      Qt::Key_F1,     none, help.arg(HelpTheory));
        row("Teori",     "copyTextButton", Qt::Key_Return, none, "copied");
        row("Teori",     "closeButton",   Qt::Key_Return, none, "closed");
        row("Mindst x / Højst x", "limitField",    Qt::Key_Escape, none, "closed");
        row("Mindst x / Højst x", "limitField",    Qt::Key_F1,     none, help.arg(HelpAtMostAtLeast));
        row("Mindst x / Højst x", "closeButton",   Qt::Key_Return, none, "closed");
        // Nothing of its own to print: its results go to the text page.
        row("Mindst x / Højst x", "limitField",    Qt::Key_P,      ctrl, "nothing");
        row("Dækning",   "trialsField",   Qt::Key_Escape, none, "closed");
        row("Dækning",   "seriesField",   Qt::Key_P,      ctrl, "printed intervaller indeholder");
        row("Dækning",   "eventKindBox",  Qt::Key_F1,     none, help.arg(HelpCoverage));
        row("Dækning",   "copyTextButton", Qt::Key_Return, none, "copied");
        row("Dækning",   "closeButton",   Qt::Key_Return, none, "closed");
        row("Usikkerhedsinterval", "trialsField",   Qt::Key_Escape, none, "closed");
        row("Usikkerhedsinterval", "hitsField",     Qt::Key_P,      ctrl, "printed Usikkerhedsinterval:");
        row("Usikkerhedsinterval", "okButton",      Qt::Key_F1,     none, help.arg(HelpInterval));
        row("Usikkerhedsinterval", "copyButton",    Qt::Key_Return, none, "copied");
        row("Usikkerhedsinterval", "closeButton",   Qt::Key_Return, none, "closed");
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
            ProgramUnderTest::Click(Results().statisticsButton);
            press();
            // Closed by key as by its close button: the commands it switched
            // off are on again.
            if (outcome == "closed")
                QVERIFY(Results().newRunButton->isEnabled());
        } else if (window == "Teori") {
            ProgramUnderTest::Click(Results().theoryButton);
            press();
        } else if (window == "Dækning") {
            ProgramUnderTest::Trigger(Main().coverageAction);
            press();
        } else {
            program.answers.push_back([&](QDialog*) { press(); });
            if (window == "Usikkerhedsinterval") {
                // The numbers the dialog keeps from an earlier opening.
                Interval().trialsField->setText("20");
                Interval().hitsField->setText("5");
                ProgramUnderTest::Trigger(Main().intervalAction);
            } else {
                ProgramUnderTest::Click(Results().atMostButton);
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
                                   << QStringList{"rangeQueryButton", "percentQueryButton", "printButton", "headingButton", "copyTextButton",
                                                  "copyPictureButton", "closeButton"};
        QTest::newRow("Teori") << "Teori"
                               << QStringList{"printButton", "headingButton", "copyTextButton", "copyPictureButton",
                                              "closeButton"};
        QTest::newRow("Mindst x / Højst x") << "Mindst x / Højst x" << QStringList{"okButton", "closeButton"};
        QTest::newRow("Dækning") << "Dækning"
                                 << QStringList{"againButton", "printButton", "headingButton", "copyTextButton",
                                                "copyPictureButton", "closeButton"};
        QTest::newRow("Usikkerhedsinterval")
            << "Usikkerhedsinterval"
            << QStringList{"okButton", "printButton", "headingButton", "copyButton", "closeButton"};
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
        const QList<QToolButton*> buttons = Results().toolPanel->findChildren<QToolButton*>();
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
        ProgramUnderTest::Click(Results().theoryButton);
        QVERIFY(QTest::qWaitForWindowActive(&Theory()));
        QPlainTextEdit* text = Theory().textPane;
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
        Main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Main()));
        for (QKeySequence key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
            Results().overviewMenu->hide();
            QTest::keySequence(&Main(), key);
            QVERIFY2(Results().overviewMenu->isVisible(), qPrintable(key.toString()));
        }
        Results().overviewMenu->hide();
        QCOMPARE(Main().atMostAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Main().headingAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        program.answers.push_back([](QDialog* d) { d->reject(); });
        program.answers.push_back([](QDialog* d) { d->reject(); });
        QTest::keySequence(&Main(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QTest::keySequence(&Main(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(program.dialogsSeen.mid(program.dialogsSeen.size() - 2), (QStringList{"AtMostWindow", "HeadingDialog"}));
        // The item follows its tool button: off again with a new series.
        program.RunSeries(20);
        QVERIFY(!Results().atMostButton->isEnabled());
        QVERIFY(!Main().atMostAction->isEnabled());
    }

    // "Mindst/Højst x" needs the detailed overview; the "Kørsel" menu offers
    // it by its own letter, so the keyboard reaches both.
    void detailedOverviewAndAtMostByKeyboard()
    {
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        QVERIFY(!Main().atMostAction->isEnabled());
        Main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Main()));

        QStringList letters;
        for (QAction* item : Main().runMenu->actions()) {
            const int amp = item->text().indexOf('&');
            if (amp >= 0)
                letters << item->text().mid(amp + 1, 1).toLower();
        }
        QCOMPARE(letters.removeDuplicates(), 0);

        QTest::keySequence(&Main(), QKeySequence(Qt::ALT | Qt::Key_K));
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no menu opened");
        QTest::keyClick(menu, 'v');
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(Results().View().DetailedOverview);
        QCOMPARE(Results().View().Page, ResultsPage::Overview);
        QVERIFY(Main().atMostAction->isEnabled());
        QVERIFY(Results().atMostButton->isEnabled());

        program.answers.push_back([](QDialog* d) { d->reject(); });
        QTest::keySequence(&Main(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(program.dialogsSeen.last(), QStringLiteral("AtMostWindow"));
    }

    // The main window's menu and its keys from every analysis window, with
    // no detour through the window manager: Ctrl+H and Ctrl+M as their menu
    // items, Alt and a menu's letter opens that menu under the window's
    // panel, and a run command is chosen in it by its letter. Ctrl+P stays
    // the window's own printout.
    void theMainMenuFromEveryAnalysisWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("menuLetter"); // chosen in the menu the key opened
        QTest::addColumn<QString>("seen");       // the dialog it opens
        for (const char* window : {"Statistik", "Teori", "Dækning"}) {
            const char* target = QString(window) == "Dækning" ? "seriesField"
                : QString(window) == "Statistik"             ? "rangeField"
                                                              : "textPane";
            QTest::addRow("%s: Ctrl+H", window) << window << target << QKeySequence(Qt::CTRL | Qt::Key_H) << ""
                                                << "HeadingDialog";
            QTest::addRow("%s: Ctrl+M", window) << window << target << QKeySequence(Qt::CTRL | Qt::Key_M) << ""
                                                << "AtMostWindow";
            QTest::addRow("%s: Alt+K, N", window) << window << target << QKeySequence(Qt::ALT | Qt::Key_K) << "N"
                                                  << "CountDialog";
            QTest::addRow("%s: Alt+K, F", window) << window << target << QKeySequence(Qt::ALT | Qt::Key_K) << "F"
                                                  << "CountDialog";
            QTest::addRow("%s: Alt+F, N", window) << window << target << QKeySequence(Qt::ALT | Qt::Key_F) << "N"
                                                  << "HeadingDialog";
            QTest::addRow("%s: Alt+U", window) << window << target << QKeySequence(Qt::ALT | Qt::Key_U) << ""
                                               << "IntervalDialog";
        }
    }
    void theMainMenuFromEveryAnalysisWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(QKeySequence, key);
        QFETCH(QString, menuLetter);
        QFETCH(QString, seen);
        Prepare();
        // From the menu, so that no command is switched off.
        if (window == "Statistik")
            ProgramUnderTest::Trigger(Main().statisticsAction);
        else if (window == "Teori")
            ProgramUnderTest::Trigger(Main().theoryAction);
        else
            ProgramUnderTest::Trigger(Main().coverageAction);
        QWidget* w = WindowNamed(window);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* focus = w->findChild<QWidget*>(target);
        QVERIFY2(focus, qPrintable(target));
        focus->setFocus();
        const int dialogsBefore = program.dialogsSeen.size();
        program.answers.push_back([](QDialog* d) { d->reject(); });
        QTest::keySequence(focus, key);
        if (!menuLetter.isEmpty()) {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(menu, "no menu opened");
            // Under the window's own panel, not under the main window's menu bar.
            QVERIFY(w->frameGeometry().contains(menu->pos()));
            QTest::keyClick(menu, menuLetter.at(0).toLatin1());
        }
        QCOMPARE(program.dialogsSeen.mid(dialogsBefore), QStringList{seen});
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The text and picture panes mark the focus on their frame: the focused
    // pane's frame takes the highlight colour, and loses it with the focus.
    void theFocusedPaneIsMarked_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pane");
        QTest::newRow("Statistik text") << "Statistik" << "textPane";
        QTest::newRow("Teori text") << "Teori" << "textPane";
        QTest::newRow("Teori charts") << "Teori" << "pictureScroller";
        QTest::newRow("Dækning text") << "Dækning" << "textPane";
        QTest::newRow("Dækning chart") << "Dækning" << "pictureScroller";
    }
    void theFocusedPaneIsMarked()
    {
        QFETCH(QString, window);
        QFETCH(QString, pane);
        Prepare();
        QWidget* w = WindowNamed(window);
        if (window == "Statistik")
            ProgramUnderTest::Trigger(Main().statisticsAction);
        else if (window == "Teori")
            ProgramUnderTest::Trigger(Main().theoryAction);
        else
            ProgramUnderTest::Trigger(Main().coverageAction);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* p = w->findChild<QFrame*>(pane);
        QVERIFY(p);
        QWidget* other = w->findChild<QWidget*>("closeButton");
        const QColor mark = p->palette().color(QPalette::Active, QPalette::Highlight);
        // The frame's pixels half way down its left edge, inside the line.
        auto frameColour = [&] {
            const QImage image = p->grab().toImage();
            return image.pixelColor(0, image.height() / 2);
        };
        other->setFocus();
        QVERIFY(!p->hasFocus());
        const QColor unfocused = frameColour();
        const QRect viewport = p->contentsRect();
        p->setFocus();
        QVERIFY(p->hasFocus());
        QCOMPARE(frameColour(), mark);
        QVERIFY(unfocused != mark);
        // The mark takes no room from the pane's contents.
        QCOMPARE(p->contentsRect(), viewport);
        other->setFocus();
        QCOMPARE(frameColour(), unfocused);
    }

    // After an estimate on a long detailed overview the appended lines are
    // in view, at the end of the text page.
    void theEstimateIsInView()
    {
        program.ChooseModel(3, "1000", "3", "", true);
        program.RunSeries(500);
        Results().detailedOverviewItem->trigger();
        QScrollBar* bar = Results().textPage->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        program.answers.push_back([this](QDialog*) {
            QTest::keyClicks(AtMost().limitField, "500");
            QTest::keyClick(AtMost().limitField, Qt::Key_Return);
            AtMost().close();
        });
        ProgramUnderTest::Click(Results().atMostButton);
        QVERIFY(Results().textPage->toPlainText().contains("Chance for højst"));
        QCOMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
