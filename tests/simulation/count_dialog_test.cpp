/*
 * Drives the dialog that asks how many experiments to run with simulated keys, mouse clicks and a
 * paste, and compares its label, field, OK button and count with what is expected. Each test
 * function, and each data row, gets a new dialog, while hooks set once for the whole run collect
 * messages and help requests in lists that are emptied before each row. Most tests show the dialog
 * directly. The two on closing run it through ExecModal, with a modal hook doing what the user
 * would do.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "simulation/countdialog.h"
#include "simulation/runcontrol.h"
#include "simulation/series.h"

// QTest keeps the columns of a data table as QVariant values, so the enum must be known as a
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(CountMode)

namespace {
// The blanks at both ends belong to the expected text, as the whole string is compared.
const QString OutOfRange = QString::fromUtf8(" Tallet er ikke indenfor grænserne. ");
const QString Caption = QStringLiteral("Fejl i antal eksperimenter");

// A count as the tables give it: 0 for none.
QString CountText(int count) { return count > 0 ? QString::number(count) : QStringLiteral("none"); }
} // namespace

class CountDialogTest : public QObject {
    Q_OBJECT

    QStringList m_texts;
    // Grows in step with m_texts, one entry for each message, so comparing with a list of one also
    // proves that only one message came.
    QStringList m_captions;
    QList<int> m_helpContexts;

    // Replaced by init for every data row, so no row sees the state another one left behind.
    std::unique_ptr<CountDialog> m_dialog;

    // The pointer stays owned by m_dialog and is valid only between init and cleanup.
    CountDialog* dlg() { return m_dialog.get(); }

    // Tells the dialog what a run command in this mode tells it over a
    // series of this many experiments.
    void prepare(CountMode mode, int runsDone)
    {
        // The outcomes are all 1, since the rows differ only in how many experiments there are.
        // runsDone must not be negative, as the cast to size_t would turn it into a huge length.
        const Series series = Series::FromOutcomes(std::vector<int>(static_cast<size_t>(runsDone), 1));
        dlg()->Prepare(mode, CountLimit(mode, series));
    }
    // The count the dialog gives now.
    QString given() { return CountText(dlg()->Count().value_or(0)); }

    // Opens the dialog as a run command does.
    void open(CountMode mode, int runsDone)
    {
        // The mode and limit are set before the window appears.
        prepare(mode, runsDone);
        dlg()->show();
    }

private slots:
    void initTestCase()
    {
        // The hooks capture this and stay set for the whole run, so cleanupTestCase must take them
        // away before the test object is destroyed.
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
        // The hooks outlive each row, so without this a message from one row would be counted in
        // the next.
        m_texts.clear();
        m_captions.clear();
        m_helpContexts.clear();
        m_dialog = std::make_unique<CountDialog>();
    }
    void cleanup()
    {
        // The modal hooks capture local variables by reference. Removing them here also covers a
        // test that returned early on a failed check, when those locals are gone.
        Platform::SetModalHook(nullptr);
        m_dialog.reset();
    }

    void layout()
    {
        QCOMPARE(dlg()->objectName(), QStringLiteral("CountDialog"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Antal eksperimenter"));
        QCOMPARE(dlg()->size(), QSize(317, 126));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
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

    // Opening in either mode: the label's limit, no count, and a fresh field.
    void opening_data()
    {
        QTest::addColumn<CountMode>("mode");
        QTest::addColumn<int>("runsDone");
        QTest::addColumn<QString>("label");
        // A new run may use the full 2000 whatever was done before, so the 80 does not count.
        // Continuing gets what is left: 2000 - 1990 = 10.
        QTest::newRow("new run") << CountMode::NewRun << 80 << "Antal eksperimenter (max: 2000):";
        QTest::newRow("continue at 1990") << CountMode::Continue << 1990 << "Antal eksperimenter (max: 10):";
        QTest::newRow("continue at 2000") << CountMode::Continue << 2000 << "Antal eksperimenter (max: 0):";
        QTest::newRow("continue at 0") << CountMode::Continue << 0 << "Antal eksperimenter (max: 2000):";
    }
    void opening()
    {
        QFETCH(CountMode, mode);
        QFETCH(int, runsDone);
        QFETCH(QString, label);
        // Text left in the field beforehand makes the later check for an empty field prove that
        // opening clears it.
        dlg()->countField->setText("17");
        open(mode, runsDone);
        QCOMPARE(dlg()->countLabel->text(), label);
        QCOMPARE(dlg()->Mode(), mode);
        QCOMPARE(given(), CountText(0));
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(dlg()->focusWidget(), dlg()->countField);
        QVERIFY(!dlg()->okButton->isEnabled());
        // Clearing the old text must not be taken for a wrong entry.
        QVERIFY(m_texts.isEmpty());
    }

    void typingUpTo2000_data()
    {
        QTest::addColumn<CountMode>("mode");
        QTest::addColumn<int>("runsDone");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("count"); // 0: refused
        const CountMode newRun = CountMode::NewRun, continued = CountMode::Continue;
        QTest::newRow("new: 2000") << newRun << 0 << "2000" << 2000;
        QTest::newRow("new: 1") << newRun << 0 << "1" << 1;
        // A leading 0 is refused as soon as it is typed, without waiting for more digits.
        QTest::newRow("new: 0 as first digit") << newRun << 0 << "0" << 0;
        QTest::newRow("new after a full series: 2000") << newRun << 2000 << "2000" << 2000;
        QTest::newRow("continue at 1990: 10") << continued << 1990 << "10" << 10;
        QTest::newRow("continue at 1990: 11") << continued << 1990 << "11" << 0;
        // With a limit of 0 no number is accepted, neither 1 nor 0.
        QTest::newRow("continue at 2000: 1") << continued << 2000 << "1" << 0;
        QTest::newRow("continue at 2000: 0") << continued << 2000 << "0" << 0;
    }
    void typingUpTo2000()
    {
        QFETCH(CountMode, mode);
        QFETCH(int, runsDone);
        QFETCH(QString, keys);
        QFETCH(int, count);
        open(mode, runsDone);
        QTest::keyClicks(dlg()->countField, keys);
        QCOMPARE(given(), CountText(count));
        QCOMPARE(dlg()->okButton->isEnabled(), count > 0);
        if (count > 0) {
            QVERIFY(m_texts.isEmpty());
            QCOMPARE(dlg()->countField->text(), keys);
        } else {
            // The keys arrive one at a time, and in the refused rows only the last one breaks the
            // limit. At 1990 the first 1 of "11" is within 10 and only 11 is refused, so there is
            // exactly one message.
            QCOMPARE(m_texts, QStringList{OutOfRange});
            QCOMPARE(m_captions, QStringList{Caption});
            QCOMPARE(dlg()->countField->text(), QString());
            // After a refusal the user can type again at once.
            QCOMPARE(dlg()->focusWidget(), dlg()->countField);
        }
    }

    // 2, 20, 200 each enable OK; the next digit makes 2001, which is refused.
    void eachDigitIsChecked()
    {
        open(CountMode::NewRun, 0);
        for (int expected : {2, 20, 200}) {
            // The expected count chooses the key: 2 for the first step, 0 for the steps to 20 and
            // 200.
            QTest::keyClick(dlg()->countField, expected == 2 ? Qt::Key_2 : Qt::Key_0);
            QCOMPARE(given(), CountText(expected));
            QVERIFY(dlg()->okButton->isEnabled());
        }
        QTest::keyClick(dlg()->countField, Qt::Key_1);
        QCOMPARE(m_texts, QStringList{OutOfRange});
        QCOMPARE(m_captions, QStringList{Caption});
        // A refusal drops the whole number; the valid 200 before the last digit does not come
        // back.
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(given(), CountText(0));
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void onlyDigitsAreTyped()
    {
        open(CountMode::NewRun, 0);
        QTest::keyClicks(dlg()->countField, QString::fromUtf8("1a2.,ø 5"));
        // Typed characters other than digits are dropped silently, leaving 1, 2 and 5, whereas a
        // number out of range brings a message and empties the field.
        QCOMPARE(dlg()->countField->text(), QStringLiteral("125"));
        QCOMPARE(given(), CountText(125));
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
        open(CountMode::NewRun, 0);
        QTest::keyClicks(dlg()->countField, "12");
        QTest::keyClick(dlg()->countField, Qt::Key_Q, Qt::KeyboardModifiers(modifiers));
        // The same letter is sent once as a key code and once as a character, and neither may
        // change the 12.
        QTest::keyClick(dlg()->countField, 'q', Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dlg()->countField->text(), QStringLiteral("12"));
        QCOMPARE(given(), CountText(12));
        QVERIFY(dlg()->okButton->isEnabled());
        QVERIFY(m_texts.isEmpty());
    }

    void pastedNonNumberIsRefused()
    {
        open(CountMode::NewRun, 0);
        QTest::keyClicks(dlg()->countField, "12");
        QApplication::clipboard()->setText(QStringLiteral("x"));
        // A paste does not come in as typed characters, so it is the content of the field that
        // gets checked: the x added to 12 makes it no number, and the 12 is lost with it.
        QTest::keyClick(dlg()->countField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_captions, QStringList{Caption});
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(given(), CountText(0));
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void emptyingWithdrawsTheCount()
    {
        open(CountMode::NewRun, 0);
        QTest::keyClicks(dlg()->countField, "50");
        QCOMPARE(given(), CountText(50));
        QTest::keyClick(dlg()->countField, Qt::Key_Backspace);
        QCOMPARE(given(), CountText(5));
        QTest::keyClick(dlg()->countField, Qt::Key_Backspace);
        QCOMPARE(given(), CountText(0));
        QVERIFY(!dlg()->okButton->isEnabled());
        // Deleting the last digit withdraws the count but is no error, so no message comes.
        QVERIFY(m_texts.isEmpty());
        // Calls the slot directly, past the disabled button: without a count it must leave the
        // dialog open.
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
        prepare(CountMode::Continue, 1990);
        // Does the typing and closing while ExecModal runs, so it has to be set before that call.
        Platform::SetModalHook([&](QDialog*) {
            QTest::keyClicks(dlg()->countField, "7");
            if (byEnter)
                QTest::keyClick(dlg()->countField, Qt::Key_Return);
            else
                QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Accepted));
        QVERIFY(!dlg()->isVisible());
        // The count can still be read after the dialog has closed, and the label keeps the limit
        // of 10 rather than taking off the 7.
        QCOMPARE(given(), CountText(7));
        QCOMPARE(dlg()->countLabel->text(), QStringLiteral("Antal eksperimenter (max: 10):"));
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
        prepare(CountMode::NewRun, 300);
        Platform::SetModalHook([&](QDialog*) {
            QTest::keyClicks(dlg()->countField, "50");
            // Shows that there was a count to lose. A failing QCOMPARE returns from the lambda
            // only, not from the test function.
            QCOMPARE(given(), CountText(50));
            if (way == 0)
                QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(dlg()->countField, Qt::Key_Escape);
            else
                dlg()->close();
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Rejected));
        QVERIFY(!dlg()->isVisible());
        // Closing without OK discards the valid 50 as well.
        QCOMPARE(given(), CountText(0));
        // A new run offers a whole series, whatever the one before held.
        QCOMPARE(dlg()->countLabel->text(), QStringLiteral("Antal eksperimenter (max: 2000):"));
    }

    // Each opening starts afresh, also after a count was given.
    void reopeningStartsAfresh()
    {
        open(CountMode::NewRun, 0);
        QTest::keyClicks(dlg()->countField, "300");
        QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        QCOMPARE(given(), CountText(300));
        // Opens the same dialog object again, now with 2000 - 300 = 1700 left.
        open(CountMode::Continue, 300);
        QCOMPARE(dlg()->countLabel->text(), QStringLiteral("Antal eksperimenter (max: 1700):"));
        QCOMPARE(dlg()->countField->text(), QString());
        QCOMPARE(given(), CountText(0));
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void f1AsksForHelp()
    {
        open(CountMode::NewRun, 0);
        // Help is asked for when the key is released, so only releases are sent. F2 shows that
        // other keys do not ask.
        QTest::keyRelease(dlg()->countField, Qt::Key_F2);
        QVERIFY(m_helpContexts.isEmpty());
        QTest::keyRelease(dlg()->countField, Qt::Key_F1);
        QCOMPARE(m_helpContexts, QList<int>{0});
    }
};

// Supplies main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CountDialogTest)
#include "count_dialog_test.moc"
