#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/countdialog.h"

namespace {
const QString OutOfRange = QString::fromUtf8(" Tallet er ikke indenfor grænserne. ");
const QString Caption = QStringLiteral("Fejl i antal eksperimenter");
} // namespace

class CountDialogTest : public QObject {
    Q_OBJECT

    QStringList m_texts;
    QStringList m_captions;
    QList<int> m_helpContexts;

    CountDialog* dlg() { return g_countDialog; }

    // Opens the dialog as a run command does: requested -1 is continue mode.
    void open(int requested, int runsDone)
    {
        RequestedRuns = requested;
        RunsDone = runsDone;
        dlg()->show();
    }

private slots:
    void initTestCase()
    {
        Platform::SetMessageHook([this](const QString& text, const QString& caption) {
            m_texts << text;
            m_captions << caption;
        });
        Platform::SetHelpHook([this](const QString&, int context) { m_helpContexts << context; });
    }
    void cleanupTestCase()
    {
        Platform::SetMessageHook(nullptr);
        Platform::SetHelpHook(nullptr);
        Platform::SetModalHook(nullptr);
    }
    void init()
    {
        InitSharedState();
        m_texts.clear();
        m_captions.clear();
        m_helpContexts.clear();
        g_countDialog = new CountDialog;
    }
    void cleanup()
    {
        Platform::SetModalHook(nullptr);
        delete g_countDialog;
        g_countDialog = nullptr;
    }

    void layout()
    {
        QCOMPARE(dlg()->objectName(), QStringLiteral("CountDialog"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Antal eksperimenter"));
        QCOMPARE(dlg()->size(), QSize(317, 126));
        QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
        QCOMPARE(dlg()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg()->font().pointSize(), 8);
        QVERIFY(dlg()->font().bold());
        QCOMPARE(dlg()->frame->geometry(), QRect(8, 8, 300, 61));
        QCOMPARE(dlg()->countLabel->pos(), QPoint(20, 28));
        QCOMPARE(dlg()->countField->geometry(), QRect(236, 24, 57, 21));
        QCOMPARE(dlg()->okButton->geometry(), QRect(16, 84, 77, 27));
        QCOMPARE(dlg()->okButton->text(), QStringLiteral("&OK"));
        QCOMPARE(dlg()->cancelButton->geometry(), QRect(224, 84, 77, 27));
        QCOMPARE(dlg()->cancelButton->text(), QStringLiteral("&Fortryd"));
    }

    // Opening in either mode: the label's limit, RunsDone, and a fresh field.
    void opening_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("runsDone");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("runsAfter");
        QTest::newRow("new run") << 80 << 80 << "Antal eksperimenter (max: 2000):" << 0;
        QTest::newRow("continue at 1990") << -1 << 1990 << "Antal eksperimenter (max: 10):" << 1990;
        QTest::newRow("continue at 2000") << -1 << 2000 << "Antal eksperimenter (max: 0):" << 2000;
        QTest::newRow("continue at 0") << -1 << 0 << "Antal eksperimenter (max: 2000):" << 0;
    }
    void opening()
    {
        QFETCH(int, requested);
        QFETCH(int, runsDone);
        QFETCH(QString, label);
        QFETCH(int, runsAfter);
        dlg()->countField->setText("17");
        open(requested, runsDone);
        QCOMPARE(dlg()->countLabel->text(), label);
        QCOMPARE(RunsDone, runsAfter);
        QCOMPARE(RequestedRuns, 0);
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(dlg()->focusWidget(), dlg()->countField);
        QVERIFY(!dlg()->okButton->isEnabled());
        QVERIFY(m_texts.isEmpty());
    }

    void typingUpTo2000_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("runsDone");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("count"); // 0: refused
        QTest::newRow("new: 2000") << 0 << 0 << "2000" << 2000;
        QTest::newRow("new: 1") << 0 << 0 << "1" << 1;
        QTest::newRow("new: 0 as first digit") << 0 << 0 << "0" << 0;
        QTest::newRow("new after a full series: 2000") << 0 << 2000 << "2000" << 2000;
        QTest::newRow("continue at 1990: 10") << -1 << 1990 << "10" << 10;
        QTest::newRow("continue at 1990: 11") << -1 << 1990 << "11" << 0;
        QTest::newRow("continue at 2000: 1") << -1 << 2000 << "1" << 0;
        QTest::newRow("continue at 2000: 0") << -1 << 2000 << "0" << 0;
    }
    void typingUpTo2000()
    {
        QFETCH(int, requested);
        QFETCH(int, runsDone);
        QFETCH(QString, keys);
        QFETCH(int, count);
        open(requested, runsDone);
        QTest::keyClicks(dlg()->countField, keys);
        QCOMPARE(RequestedRuns, count);
        QCOMPARE(dlg()->okButton->isEnabled(), count > 0);
        if (count > 0) {
            QVERIFY(m_texts.isEmpty());
            QCOMPARE(dlg()->countField->text(), keys);
        } else {
            QCOMPARE(m_texts, QStringList{OutOfRange});
            QCOMPARE(m_captions, QStringList{Caption});
            QCOMPARE(dlg()->countField->text(), QString());
            QCOMPARE(dlg()->focusWidget(), dlg()->countField);
        }
    }

    // 2, 20, 200 each enable OK; the next digit makes 2001, which is refused.
    void eachDigitIsChecked()
    {
        open(0, 0);
        for (int expected : {2, 20, 200}) {
            QTest::keyClick(dlg()->countField, expected == 2 ? Qt::Key_2 : Qt::Key_0);
            QCOMPARE(RequestedRuns, expected);
            QVERIFY(dlg()->okButton->isEnabled());
        }
        QTest::keyClick(dlg()->countField, Qt::Key_1);
        QCOMPARE(m_texts, QStringList{OutOfRange});
        QCOMPARE(m_captions, QStringList{Caption});
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(RequestedRuns, 0);
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void onlyDigitsAreTyped()
    {
        open(0, 0);
        QTest::keyClicks(dlg()->countField, QString::fromUtf8("1a2.,ø 5"));
        QCOMPARE(dlg()->countField->text(), QStringLiteral("125"));
        QCOMPARE(RequestedRuns, 125);
        QVERIFY(m_texts.isEmpty());
    }

    // A character typed with a modifier held is no more a digit than
    // without; Alt+Q used to reach the field and cost the number.
    void charactersWithModifiersAreFilteredToo_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Alt (AltGr)") << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Shift+Alt") << int(Qt::ShiftModifier | Qt::AltModifier);
    }
    void charactersWithModifiersAreFilteredToo()
    {
        QFETCH(int, modifiers);
        open(0, 0);
        QTest::keyClicks(dlg()->countField, "12");
        QTest::keyClick(dlg()->countField, Qt::Key_Q, Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(dlg()->countField, 'q', Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dlg()->countField->text(), QStringLiteral("12"));
        QCOMPARE(RequestedRuns, 12);
        QVERIFY(dlg()->okButton->isEnabled());
        QVERIFY(m_texts.isEmpty());
    }

    void pastedNonNumberIsRefused()
    {
        open(0, 0);
        QTest::keyClicks(dlg()->countField, "12");
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(dlg()->countField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_captions, QStringList{Caption});
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(RequestedRuns, 0);
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void emptyingWithdrawsTheCount()
    {
        open(0, 0);
        QTest::keyClicks(dlg()->countField, "50");
        QCOMPARE(RequestedRuns, 50);
        QTest::keyClick(dlg()->countField, Qt::Key_Backspace);
        QCOMPARE(RequestedRuns, 5);
        QTest::keyClick(dlg()->countField, Qt::Key_Backspace);
        QCOMPARE(RequestedRuns, 0);
        QVERIFY(!dlg()->okButton->isEnabled());
        QVERIFY(m_texts.isEmpty());
        dlg()->OkClicked();
        QVERIFY(dlg()->isVisible());
    }

    void okGivesTheCount_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("OK button") << false;
        QTest::newRow("Enter") << true;
    }
    void okGivesTheCount()
    {
        QFETCH(bool, byEnter);
        RequestedRuns = -1;
        RunsDone = 1990;
        Platform::SetModalHook([&](QDialog*) {
            QTest::keyClicks(dlg()->countField, "7");
            if (byEnter)
                QTest::keyClick(dlg()->countField, Qt::Key_Return);
            else
                QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Accepted));
        QVERIFY(!dlg()->isVisible());
        QCOMPARE(RequestedRuns, 7);
        QCOMPARE(RunsDone, 1990);
    }

    void everyOtherCloseGivesNoCount_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Fortryd") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void everyOtherCloseGivesNoCount()
    {
        QFETCH(int, way);
        RequestedRuns = 0;
        RunsDone = 300;
        Platform::SetModalHook([&](QDialog*) {
            QTest::keyClicks(dlg()->countField, "50");
            QCOMPARE(RequestedRuns, 50);
            if (way == 0)
                QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(dlg()->countField, Qt::Key_Escape);
            else
                dlg()->close();
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Rejected));
        QVERIFY(!dlg()->isVisible());
        QCOMPARE(RequestedRuns, 0);
        QCOMPARE(RunsDone, 0);
    }

    // Each opening starts afresh, also after a count was given.
    void reopeningStartsAfresh()
    {
        open(0, 0);
        QTest::keyClicks(dlg()->countField, "300");
        QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        QCOMPARE(RequestedRuns, 300);
        RunsDone = 300;
        open(-1, 300);
        QCOMPARE(dlg()->countLabel->text(), QStringLiteral("Antal eksperimenter (max: 1700):"));
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(RequestedRuns, 0);
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void f1AsksForHelp()
    {
        open(0, 0);
        QTest::keyRelease(dlg()->countField, Qt::Key_F2);
        QVERIFY(m_helpContexts.isEmpty());
        QTest::keyRelease(dlg()->countField, Qt::Key_F1);
        QCOMPARE(m_helpContexts, QList<int>{0});
    }
};

QTEST_MAIN(CountDialogTest)
#include "count_dialog_test.moc"
