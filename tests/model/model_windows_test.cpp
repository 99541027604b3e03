/*
 * Drives the model dialog and the model window as a user would, with key and mouse events, and
 * checks fields, focus, messages and the confirmed model. Hooks set in Platform record messages
 * and help requests in lists that the tests read back. The dialog puts some checks off to the
 * event loop, so the helpers process pending events before anything is compared. Modal runs go
 * through Platform::ExecModal, with a modal hook that plays the user while the dialog is open.
 * Each test gets a new dialog and a new window, so field contents carry over between openings
 * within a test but not between tests.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "platform/resources.h"

#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "test_models.h"

namespace {
// Messages are compared whole, so the spaces at both ends belong to the expected text.
const QString OutOfRange = QString::fromUtf8(" Tallet er ikke indenfor grænserne. ");
const QString TooFewBalls = QString::fromUtf8(" Der er ikke så mange kugler. ");
const QString Warning = QString::fromUtf8(
    "Der udtages flere kugler end der er i æsken, så hver kugle skal kunne tages flere gange.");

} // namespace

// QtTest runs the private slots as tests, apart from the four set-up and clean-up slots and those
// ending in _data, which supply rows to the test of the same name. The helpers above stay outside
// the slots section so that they are not run as tests.
class ModelWindowsTest : public QObject {
    Q_OBJECT

    struct Message {
        QString text;
        QString caption;
    };
    // Filled by the message hook in the order the messages come and emptied before each test, so
    // its size is the number of messages in the test so far.
    QList<Message> m_messages;
    QList<int> m_helpContexts;
    std::unique_ptr<ModelDialog> m_dialog;
    std::unique_ptr<ModelWindow> m_window;

    ModelDialog* dlg() { return m_dialog.get(); }
    ModelWindow* window() { return m_window.get(); }

    // Opens the dialog as the model choice does and lets the check that
    // follows the opening run.
    void open(int model)
    {
        // The model is set before showing, because showing prepares the fields for it, such as
        // hiding n for models 2 and 3.
        dlg()->AskFor(KindNumbered(model));
        dlg()->show();
        settle();
    }
    // Confirms a model in the dialog as a user would, from emptied fields;
    // the dialog is closed afterwards.
    void confirm(int model, const QString& n, const QString& r, const QString& draws, bool withReplacement)
    {
        // A QVERIFY that fails in this helper records the failure and leaves the helper, while the
        // calling test runs on.
        open(model);
        // The dialog keeps its texts from one opening to the next, and typing adds to them: "5"
        // typed after a kept "10" would make 105.
        for (QLineEdit* field : {dlg()->ballCountField, dlg()->redCountField, dlg()->drawCountField})
            field->clear();
        type(dlg()->ballCountField, n);
        type(dlg()->redCountField, r);
        // The n field is hidden for models 2 and 3, so their draws argument is ignored.
        if (model == 1)
            type(dlg()->drawCountField, draws);
        dlg()->canDrawAgainBox->setChecked(withReplacement);
        settle();
        QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        QVERIFY(!dlg()->isVisible());
        QVERIFY(dlg()->Confirmed());
    }
    // Runs what the event loop has pending: the checks after a box closed.
    static void settle() { QCoreApplication::processEvents(); }

    void type(QLineEdit* edit, const QString& keys)
    {
        // The keys go in at the cursor without clearing the field, and pending events run once
        // after the last key. Typing "1" and later "5" therefore gives 15.
        QTest::keyClicks(edit, keys);
        settle();
    }
    QStringList captions() const
    {
        QStringList list;
        for (const Message& m : m_messages)
            list << m.caption;
        return list;
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutes(); // the fonts the program itself uses
        // The hooks hold a pointer to this object and are set once for the whole run;
        // cleanupTestCase takes them out again.
        Platform::SetMessageHook(
            [this](const QString& text, const QString& caption) { m_messages.append({text, caption}); });
        Platform::SetHelpHook([this](const QString&, int context) { m_helpContexts.append(context); });
    }
    void cleanupTestCase()
    {
        Platform::SetMessageHook(nullptr);
        Platform::SetHelpHook(nullptr);
        Platform::SetModalHook(nullptr);
    }
    void init()
    {
        m_messages.clear();
        m_helpContexts.clear();
        // A new dialog starts with empty fields and nothing confirmed, whatever the test before it
        // left.
        m_dialog = std::make_unique<ModelDialog>();
        m_window = std::make_unique<ModelWindow>();
    }
    void cleanup()
    {
        // Some hooks capture a test's local variables by reference, so a hook must not outlive the
        // test that set it.
        Platform::SetModalHook(nullptr);
        m_dialog.reset();
        m_window.reset();
    }

    // ---- The model dialog ----

    void dialogLayout()
    {
        QCOMPARE(dlg()->objectName(), QStringLiteral("ModelDialog"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Ny Model"));
        QCOMPARE(dlg()->size(), QSize(381, 220));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
        QCOMPARE(dlg()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg()->font().pixelSize(), 11);
        QVERIFY(dlg()->font().bold());
        QCOMPARE(dlg()->ballCountField->geometry(), QRect(292, 16, 45, 21));
        QCOMPARE(dlg()->redCountField->geometry(), QRect(292, 48, 45, 21));
        QCOMPARE(dlg()->drawCountField->geometry(), QRect(292, 80, 45, 21));
        QCOMPARE(dlg()->ballCountLabel->text(), QString::fromUtf8("Hvor mange kugler er der i æsken (1..10000)?"));
        QCOMPARE(dlg()->redCountLabel->text(), QString::fromUtf8("Hvor mange af kuglerne er røde (mindst 1)?"));
        QCOMPARE(dlg()->drawCountLabel->text(), QString::fromUtf8("Antal kugler, der udtrækkes (højst 2000) :"));
        QCOMPARE(dlg()->choiceLabel->text(), QStringLiteral("Valg: "));
        for (QLabel* label : {dlg()->ballCountLabel, dlg()->redCountLabel, dlg()->drawCountLabel, dlg()->choiceLabel})
            QCOMPARE(label->x(), 20);
        QCOMPARE(dlg()->canDrawAgainBox->text(), QStringLiteral("En kugle kan udtages flere gange"));
        QVERIFY(!dlg()->canDrawAgainBox->isChecked());
        QCOMPARE(dlg()->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(dlg()->okButton->isDefault());
        // With the fields still empty there is no model to confirm, so OK starts disabled.
        QVERIFY(!dlg()->okButton->isEnabled());
        QCOMPARE(dlg()->cancelButton->text(), QStringLiteral("&Fortryd"));
        QVERIFY(!dlg()->warningTimer->isActive());

        QWidget* expected[] = {dlg()->ballCountField, dlg()->redCountField, dlg()->drawCountField,
                               dlg()->canDrawAgainBox, dlg()->okButton, dlg()->cancelButton};
        // Checks the Tab order as five neighbouring pairs of the six controls; the step from the
        // last back to the first is not checked.
        for (int i = 0; i + 1 < 6; ++i) {
            QWidget* next = expected[i]->nextInFocusChain();
            // The focus chain also holds widgets that take no focus, such as labels, and they are
            // passed over to reach the next real stop.
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            QCOMPARE(next, expected[i + 1]);
        }
    }

    void showingPreparesFieldN_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 1") << 1;
        QTest::newRow("model 2") << 2;
        QTest::newRow("model 3") << 3;
    }
    void showingPreparesFieldN()
    {
        QFETCH(int, model);
        // Set before the dialog opens, to show that hiding and disabling the field for models 2
        // and 3 does not clear its text.
        dlg()->drawCountField->setText("7");
        open(model);
        QCOMPARE(dlg()->drawCountField->isVisible(), model == 1);
        QCOMPARE(dlg()->drawCountLabel->isVisible(), model == 1);
        QCOMPARE(dlg()->drawCountField->isEnabled(), model == 1);
        QCOMPARE(dlg()->drawCountField->text(), QStringLiteral("7"));
        // Asks the dialog, not the application, for its focus widget, so the result does not
        // depend on the dialog being the active window.
        QCOMPARE(dlg()->focusWidget(), dlg()->ballCountField);
    }

    // Each refused number: its message, caption, the emptied field that has
    // the focus again, and nothing accepted.
    void refusedNumbers_data()
    {
        QTest::addColumn<int>("model");
        // Field 1 is N, 2 is R and 3 is n, as the test picks them below.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("N: 0 as first digit") << 1 << 1 << "0" << "Fejl";
        // 1000 is still within 1..10000; the fifth digit makes it 10001, one above the limit.
        QTest::newRow("N: fifth digit of 10001") << 2 << 1 << "10001" << "Fejl";
        QTest::newRow("R: 0") << 2 << 2 << "0" << "Fejl";
        // 2147483648 is 2^31, one more than a signed 32-bit int can hold, so the check must cope
        // with digits that do not fit.
        QTest::newRow("R: beyond 32 bits") << 3 << 2 << "2147483648" << "Fejl";
        // Errors in n carry a caption of their own, unlike those in N and R.
        QTest::newRow("n: 0") << 1 << 3 << "0" << QString::fromUtf8("Fejl i antallet");
        QTest::newRow("n: 2001") << 1 << 3 << "2001" << QString::fromUtf8("Fejl i antallet");
    }
    void refusedNumbers()
    {
        QFETCH(int, model);
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        open(model);
        QLineEdit* edit = field == 1 ? dlg()->ballCountField : field == 2 ? dlg()->redCountField : dlg()->drawCountField;
        const NumberField& input = field == 1 ? dlg()->Fields().Box : field == 2 ? dlg()->Fields().Red : dlg()->Fields().Draw;
        type(edit, keys);
        // Exactly one message: emptying the refused field must not bring up a second one.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, OutOfRange);
        QCOMPARE(m_messages[0].caption, caption);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(dlg()->focusWidget(), edit);
        QVERIFY(!input.Ok);
        QVERIFY(!dlg()->Fields().Valid);
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    void acceptedBounds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("draws");
        // The rows sit on the limits themselves: the smallest and largest N, R as large as N, and
        // n at 2000 and at N.
        QTest::newRow("N 1, R 1") << 2 << "1" << "1" << "";
        QTest::newRow("N 10000") << 3 << "10000" << "9" << "";
        QTest::newRow("R equal to N") << 3 << "57" << "57" << "";
        QTest::newRow("model 1, n 2000 of 10000") << 1 << "10000" << "3" << "2000";
        // Drawing all 12 balls without putting any back is still possible, so n equal to N needs
        // neither a tick nor a warning.
        QTest::newRow("model 1, n equal to N") << 1 << "12" << "3" << "12";
    }
    void acceptedBounds()
    {
        QFETCH(int, model);
        QFETCH(QString, n);
        QFETCH(QString, r);
        QFETCH(QString, draws);
        open(model);
        type(dlg()->ballCountField, n);
        type(dlg()->redCountField, r);
        if (model == 1)
            type(dlg()->drawCountField, draws);
        // Checked before OK is clicked and again after, since R is compared with N at the click
        // and not while typing.
        QVERIFY(m_messages.isEmpty());
        QVERIFY(dlg()->Fields().Valid);
        QVERIFY(dlg()->okButton->isEnabled());
        QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(dlg()->result(), int(QDialog::Accepted));
        QVERIFY(dlg()->Confirmed());
        QCOMPARE(ModelNumber(dlg()->ConfirmedModel().Kind), model);
        QCOMPARE(dlg()->ConfirmedModel().BallCount, n.toInt());
        QCOMPARE(dlg()->ConfirmedModel().RedCount, r.toInt());
    }

    // R above N passes while typing and is refused on OK only.
    void redAboveBoxRefusedOnOk()
    {
        // A first confirmed model gives the refusal below something it could overwrite.
        confirm(2, "5", "1", "", true);
        const Model before = Box(2, 5, 1, 0, false, "Zorvel2(5,1,ja)");
        QVERIFY(dlg()->ConfirmedModel() == before);
        open(2);
        // The reopened dialog still holds 5 and 1; without clearing, the new digits would be added
        // to them.
        dlg()->ballCountField->clear();
        dlg()->redCountField->clear();
        type(dlg()->ballCountField, "10");
        type(dlg()->redCountField, "12");
        // 12 red balls among 10 leaves OK enabled, because while typing R is checked by itself and
        // not against N.
        QVERIFY(dlg()->okButton->isEnabled());
        QVERIFY(m_messages.isEmpty());

        QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, TooFewBalls);
        QCOMPARE(m_messages[0].caption, QString::fromUtf8("Fejl i antal røde kugler"));
        QVERIFY(dlg()->isVisible());
        // Confirmed speaks of the current opening, so the earlier OK no longer counts, while
        // ConfirmedModel keeps the model from that OK.
        QVERIFY(!dlg()->Confirmed());
        // Unlike a number out of range, the refused R stays in its field for the user to correct.
        QCOMPARE(dlg()->redCountField->text(), QStringLiteral("12"));
        QCOMPARE(dlg()->focusWidget(), dlg()->redCountField);
        QVERIFY(dlg()->ConfirmedModel() == before);
        // Once the box is gone the fields are checked again without the
        // comparison, which allows OK again.
        settle();
        QVERIFY(dlg()->okButton->isEnabled());
        QCOMPARE(dlg()->focusWidget(), dlg()->redCountField);
    }

    void moreDrawsThanBallsWarnsOnce()
    {
        open(1);
        type(dlg()->ballCountField, "10");
        type(dlg()->redCountField, "3");
        // One draw from 10 balls is possible without replacement, so the countdown must not start
        // yet.
        type(dlg()->drawCountField, "1");
        QVERIFY(!dlg()->warningTimer->isActive());
        // Typed after the 1, this makes n 15, which is more than the 10 balls.
        type(dlg()->drawCountField, "5");
        // Valid covers the numbers themselves; OK also needs n to be at most N, or the box ticked.
        // Here the first holds and the second does not.
        QVERIFY(dlg()->Fields().Valid);
        QVERIFY(!dlg()->okButton->isEnabled());
        QVERIFY(dlg()->warningTimer->isActive());
        QCOMPARE(dlg()->warningTimer->interval(), 5000);
        QVERIFY(m_messages.isEmpty());
        // More typing that leaves n above N does not restart the countdown.
        QTest::qWait(60);
        type(dlg()->redCountField, "4");
        QVERIFY(dlg()->warningTimer->isActive());
        // After 60 ms at most about 4940 of the 5000 ms are left, while a restarted timer would
        // still be near 5000. The limit of 4970 lies between the two.
        QVERIFY(dlg()->warningTimer->remainingTime() < 4970);

        // The countdown runs out.
        dlg()->ShowTooManyWarning();
        // The warning is called directly, so the test need not wait five seconds.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, Warning);
        QCOMPARE(m_messages[0].caption, QString::fromUtf8("Bemærk"));
        QVERIFY(!dlg()->warningTimer->isActive());
        // The check that follows the closed box still finds n above N. It must not start the
        // countdown again, or the warning would keep coming back.
        settle();
        QVERIFY(!dlg()->warningTimer->isActive());
        QVERIFY(!dlg()->okButton->isEnabled());
        QCOMPARE(m_messages.size(), 1);

        // Ticking the box allows 15 draws from 10 balls, so OK becomes available with the numbers
        // unchanged.
        QTest::mouseClick(dlg()->canDrawAgainBox, Qt::LeftButton);
        QVERIFY(dlg()->canDrawAgainBox->isChecked());
        QVERIFY(dlg()->okButton->isEnabled());
    }

    void checkingTheBoxStopsAPendingWarning()
    {
        open(1);
        type(dlg()->ballCountField, "10");
        type(dlg()->redCountField, "3");
        type(dlg()->drawCountField, "15");
        QVERIFY(dlg()->warningTimer->isActive());
        // With replacement n may exceed N, so the tick has to stop the countdown as well as enable
        // OK.
        QTest::mouseClick(dlg()->canDrawAgainBox, Qt::LeftButton);
        QVERIFY(!dlg()->warningTimer->isActive());
        QVERIFY(dlg()->okButton->isEnabled());
        settle();
        QVERIFY(m_messages.isEmpty());
        // Unchecking arms it again.
        QTest::mouseClick(dlg()->canDrawAgainBox, Qt::LeftButton);
        // This countdown was stopped before its warning appeared, so the same fields may start it
        // anew.
        QVERIFY(dlg()->warningTimer->isActive());
        QVERIFY(!dlg()->okButton->isEnabled());
    }

    // The countdown runs out on what the fields say then, not on what
    // started it: N = 10, R = 3, n = 15 without the box starts it; then
    // `change` happens and the timer fires, maybe after the dialog closed.
    void warningChecksTheFieldsWhenItsTimeComes_data()
    {
        // The text of change is read as a small command by the test. Case matters: N is the ball
        // count and n the draw count.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("warned");
        QTest::newRow("nothing changed") << "" << true;
        QTest::newRow("R changed, n still above N") << "R 4" << true;
        // With N at 15 and n at 15, n is no longer above N, so equality must silence the warning.
        QTest::newRow("N raised to n") << "N 15" << false;
        QTest::newRow("n lowered below N") << "n 5" << false;
        QTest::newRow("box ticked") << "tick" << false;
        // The final N makes the test empty the ball count too; the next row empties n alone.
        QTest::newRow("n and N emptied") << "empty n N" << false;
        QTest::newRow("n emptied") << "empty n" << false;
        QTest::newRow("N raised, then OK") << "N 20, OK" << false;
        QTest::newRow("Fortryd with n above N") << "Fortryd" << false;
        QTest::newRow("Esc with n above N") << "Esc" << false;
    }
    void warningChecksTheFieldsWhenItsTimeComes()
    {
        QFETCH(QString, change);
        QFETCH(bool, warned);
        open(1);
        type(dlg()->ballCountField, "10");
        type(dlg()->redCountField, "3");
        type(dlg()->drawCountField, "15");
        QVERIFY(dlg()->warningTimer->isActive());

        // Clears first, since typing would otherwise add to the old number: 15 after 10 would read
        // 1015.
        auto retype = [this](QLineEdit* field, const QString& text) {
            field->clear();
            type(field, text);
        };
        // Takes what stands before a comma and drops the first two characters: "N 20, OK" gives "N
        // 20" and then 20. Without a comma the whole text is used, so "N 15" gives 15.
        if (change.startsWith("N "))
            retype(dlg()->ballCountField, change.section(',', 0, 0).mid(2));
        else if (change.startsWith("n "))
            retype(dlg()->drawCountField, change.mid(2));
        else if (change.startsWith("R "))
            retype(dlg()->redCountField, change.mid(2));
        else if (change == "tick")
            dlg()->canDrawAgainBox->setChecked(true);
        else if (change.startsWith("empty")) {
            dlg()->drawCountField->clear();
            if (change.endsWith("N"))
                dlg()->ballCountField->clear();
        }
        // The closing step comes after the change of a field, so "N 20, OK" confirms with the new
        // N.
        if (change.endsWith("OK"))
            QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        else if (change == "Fortryd")
            QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);
        else if (change == "Esc")
            QTest::keyClick(dlg()->drawCountField, Qt::Key_Escape);
        settle();
        const bool closed = change.endsWith("OK") || change == "Fortryd" || change == "Esc";
        QCOMPARE(dlg()->isVisible(), !closed);
        // Neither the change nor the closing may warn by itself; a warning has to wait for the
        // timer.
        QVERIFY(m_messages.isEmpty());

        // The timer's own signal, as when its five seconds are up.
        QVERIFY(QMetaObject::invokeMethod(dlg()->warningTimer, "timeout"));
        settle();
        QCOMPARE(m_messages.size(), warned ? 1 : 0);
        if (warned)
            QCOMPARE(m_messages[0].text, Warning);
        // Once the time is up the countdown stays off, also where n is still above N and the
        // warning was shown.
        QVERIFY(!dlg()->warningTimer->isActive());
        // Reading the fields again leaves what OK confirmed.
        if (closed)
            QCOMPARE(dlg()->Confirmed(), change.endsWith("OK"));
        // N is the retyped 20, while R 3 and n 15 are from the start; nej says that the box was
        // not ticked.
        if (change.endsWith("OK"))
            QCOMPARE(dlg()->ConfirmedModel().Code, std::string("Zorvel1(20,3,15,nej)"));
    }

    // n belongs to model 1 only: what it held there does not stop model 2.
    void drawsOfModelOneDoNotCountForModelTwo()
    {
        open(1);
        type(dlg()->ballCountField, "100");
        type(dlg()->redCountField, "3");
        // 50 draws from 100 balls is allowed, but 50 would be too many for the 10 balls typed
        // under model 2 below.
        type(dlg()->drawCountField, "50");
        QVERIFY(dlg()->okButton->isEnabled());
        QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);

        open(2);
        // N 100 and R 3 are kept from the cancelled opening and are enough for model 2, so OK is
        // enabled before any key is pressed.
        QVERIFY(dlg()->okButton->isEnabled());
        dlg()->ballCountField->clear();
        type(dlg()->ballCountField, "10");
        QVERIFY(dlg()->okButton->isEnabled());
        // If the hidden n of 50 still counted, N at 10 would have started the countdown here.
        QVERIFY(!dlg()->warningTimer->isActive());
        QVERIFY(m_messages.isEmpty());
    }

    void enterMovesBetweenFields()
    {
        open(1);
        // Enter in an empty N leaves the focus where it is; it moves on once the field holds a
        // number.
        QTest::keyClick(dlg()->ballCountField, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->ballCountField);
        type(dlg()->ballCountField, "10");
        QTest::keyClick(dlg()->ballCountField, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->redCountField);
        type(dlg()->redCountField, "3");
        // n is still empty, so OK is disabled and Enter moves to the next field and does not
        // confirm.
        QTest::keyClick(dlg()->redCountField, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->drawCountField);
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("10"));
        QCOMPARE(dlg()->redCountField->text(), QStringLiteral("3"));
        // With OK enabled Enter confirms the dialog.
        type(dlg()->drawCountField, "4");
        QTest::keyClick(dlg()->drawCountField, Qt::Key_Return);
        QCOMPARE(dlg()->result(), int(QDialog::Accepted));
        QCOMPARE(dlg()->ConfirmedModel().DrawCount, 4);
    }

    // Enter in R moves on only when N and R are both filled.
    void enterInRedWaitsForBothFields()
    {
        open(2);
        // R is filled while N is empty, so Enter has no complete pair to move on from.
        type(dlg()->redCountField, "3");
        QVERIFY(!dlg()->okButton->isEnabled());
        dlg()->redCountField->setFocus();
        QTest::keyClick(dlg()->redCountField, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->redCountField);
        QVERIFY(dlg()->isVisible());
        // And for model 1 the same situation waits for N too.
        dlg()->hide();
        // The kept texts give the same state for model 1: R still holds 3 and N is empty.
        open(1);
        dlg()->redCountField->setFocus();
        QTest::keyClick(dlg()->redCountField, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->redCountField);
    }

    void onlyDigitsAreTyped()
    {
        open(1);
        // Letters, comma, space and minus are dropped without a message, which leaves 1, 2 and 5.
        type(dlg()->ballCountField, QString::fromUtf8("1a2,æ 5-"));
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("125"));
        // Backspace is not a digit but must pass the filter; the check that follows reads 12 from
        // the shortened text.
        QTest::keyClick(dlg()->ballCountField, Qt::Key_Backspace);
        settle();
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("12"));
        QVERIFY(dlg()->Fields().Box.Ok);
        QCOMPARE(dlg()->Fields().Box.Value, 12);
        QVERIFY(m_messages.isEmpty());
    }

    // Alt+A after "12" used to insert "a": the field was refused and the
    // number lost. A mnemonic with Alt still reaches its button.
    void altWithACharacterIsFilteredButMnemonicsWork()
    {
        open(2);
        // Mnemonics reach their button through the active window, so the test waits for activation
        // before it sends Alt+O.
        dlg()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg()));
        type(dlg()->ballCountField, "12");
        QTest::keyClick(dlg()->ballCountField, 'a', Qt::AltModifier);
        // Ctrl+Alt is how AltGr arrives on Windows, so this combination must not insert a letter
        // either.
        QTest::keyClick(dlg()->ballCountField, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        settle();
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("12"));
        QVERIFY(dlg()->Fields().Box.Ok);
        QVERIFY(m_messages.isEmpty());
        type(dlg()->redCountField, "3");
        QVERIFY(dlg()->okButton->isEnabled());
        // Alt+O is the mnemonic in "&OK"; it must press the button and leave no letter in R.
        QTest::keyClick(dlg()->redCountField, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(dlg()->redCountField->text(), QStringLiteral("3"));
        // A mnemonic presses its button as a click that shows.
        QTRY_COMPARE(dlg()->result(), int(QDialog::Accepted));
        QCOMPARE(dlg()->ConfirmedModel().BallCount, 12);
    }

    void pastedNonNumberIsRefused()
    {
        open(2);
        // Pasting does not type the characters one by one, so the x gets past the key filter and
        // the check of the whole text has to refuse it.
        QApplication::clipboard()->setText(QStringLiteral("12x"));
        dlg()->ballCountField->setFocus();
        QTest::keyClick(dlg()->ballCountField, Qt::Key_V, Qt::ControlModifier);
        settle();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, OutOfRange);
        QCOMPARE(m_messages[0].caption, QStringLiteral("Fejl"));
        QCOMPARE(dlg()->ballCountField->text(), QString());
        QVERIFY(!dlg()->Fields().Box.Ok);
    }

    void cancelKeepsEverything_data()
    {
        // 0 clicks Fortryd, 1 presses Esc and 2 closes the window; all three must end as Rejected.
        QTest::addColumn<int>("way");
        QTest::newRow("Fortryd") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelKeepsEverything()
    {
        QFETCH(int, way);
        // Confirms a model first, so that the cancelled opening has something to leave untouched.
        confirm(1, "100", "10", "20", false);
        const Model before = Box(1, 100, 10, 20, true, "Zorvel1(100,10,20,nej)");
        QVERIFY(dlg()->ConfirmedModel() == before);
        // AskFor is used without open, because ExecModal shows the dialog itself.
        dlg()->AskFor(ModelKind::UntilAllRed);
        // Plays the user while the dialog is open. It captures locals by reference, which holds
        // because ExecModal returns before the test function does.
        Platform::SetModalHook([&](QDialog*) {
            // Lets the check that follows the opening run first, so that it does not fall in the
            // middle of the typing.
            settle();
            dlg()->ballCountField->clear();
            dlg()->redCountField->clear();
            type(dlg()->ballCountField, "50");
            type(dlg()->redCountField, "5");
            // The new numbers could have been confirmed, so the old model survives because of the
            // cancel and not because of bad input.
            QVERIFY(dlg()->okButton->isEnabled());
            QVERIFY(dlg()->Fields().Valid);
            if (way == 0)
                QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(dlg()->redCountField, Qt::Key_Escape);
            else
                dlg()->close();
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Rejected));
        QVERIFY(!dlg()->isVisible());
        QVERIFY(!dlg()->Confirmed());
        QVERIFY(dlg()->ConfirmedModel() == before);
        // Cancel keeps the confirmed model but does not restore the fields, which still show what
        // was typed.
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("50"));
    }

    void okStoresTheModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("withReplacement");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("draws");
        // The code repeats the field's text, so it reads 0100, while BallCount is the number 100.
        QTest::newRow("model 1, 0 put in front of N")
            << 1 << false << "Zorvel1(0100,10,20,nej)" << 20;
        // Models 2 and 3 keep the n field's last number as their n.
        QTest::newRow("model 3 with replacement") << 3 << true << "Zorvel3(0100,10,ja)" << 0;
    }
    void okStoresTheModel()
    {
        QFETCH(int, model);
        QFETCH(bool, withReplacement);
        QFETCH(QString, code);
        QFETCH(int, draws);
        dlg()->AskFor(KindNumbered(model));
        Platform::SetModalHook([&](QDialog*) {
            settle();
            // 100 is typed before the zero because a 0 as first digit is refused at once. Home
            // then moves the cursor to the front, and the added 0 gives 0100, still 100 in value.
            type(dlg()->ballCountField, "100");
            QTest::keyClick(dlg()->ballCountField, Qt::Key_Home);
            type(dlg()->ballCountField, "0");
            type(dlg()->redCountField, "10");
            if (model == 1)
                type(dlg()->drawCountField, "20");
            if (withReplacement)
                QTest::mouseClick(dlg()->canDrawAgainBox, Qt::LeftButton);
            QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Accepted));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(dlg()->Confirmed());
        QCOMPARE(dlg()->ballCountField->text(), QStringLiteral("0100"));
        const Model confirmed = dlg()->ConfirmedModel();
        QCOMPARE(ModelNumber(confirmed.Kind), model);
        QCOMPARE(confirmed.BallCount, 100);
        QCOMPARE(confirmed.RedCount, 10);
        // For model 3 nothing was typed in n in this new dialog, so DrawCount is 0.
        QCOMPARE(confirmed.DrawCount, draws);
        // The box asks whether a ball may be drawn again, and the model stores the opposite: a
        // tick gives NoReplacement false.
        QCOMPARE(confirmed.NoReplacement, !withReplacement);
        QCOMPARE(QString::fromStdString(confirmed.Code), code);
    }

    // Reopened, the fields kept from the last use are checked at once, for
    // the model asked for now.
    void reopeningChecksTheKeptFields_data()
    {
        QTest::addColumn<int>("first");
        // Serves twice: it says whether the first opening should allow OK, and whether it is
        // closed with OK or with Fortryd.
        QTest::addColumn<bool>("confirmFirst");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("valid");
        QTest::newRow("model 2 confirmed, then model 3") << 2 << true << 3 << true;
        // N 20 and R 4 are complete for model 2, but model 1 also needs n, which is still empty.
        QTest::newRow("model 2 confirmed, then model 1 without n") << 2 << true << 1 << false;
        QTest::newRow("model 1 without n cancelled, then model 2") << 1 << false << 2 << true;
    }
    void reopeningChecksTheKeptFields()
    {
        QFETCH(int, first);
        QFETCH(bool, confirmFirst);
        QFETCH(int, second);
        QFETCH(bool, valid);
        open(first);
        type(dlg()->ballCountField, "20");
        type(dlg()->redCountField, "4");
        QCOMPARE(dlg()->okButton->isEnabled(), confirmFirst);
        if (confirmFirst)
            QTest::mouseClick(dlg()->okButton, Qt::LeftButton);
        else
            QTest::mouseClick(dlg()->cancelButton, Qt::LeftButton);
        QVERIFY(!dlg()->isVisible());
        QCOMPARE(dlg()->Confirmed(), confirmFirst);
        // No key is pressed after this, so the results below come from the check that the opening
        // itself starts.
        open(second);
        QCOMPARE(dlg()->Fields().Valid, valid);
        QCOMPARE(dlg()->okButton->isEnabled(), valid);
        // A missing n keeps OK disabled without a message; the user has done nothing wrong yet.
        QVERIFY(m_messages.isEmpty());
    }

    void f1InAFieldAsksForHelp()
    {
        open(1);
        // Releases are sent without a press before them, so it is the release of F1 that must ask
        // for help.
        for (QLineEdit* edit : {dlg()->ballCountField, dlg()->redCountField, dlg()->drawCountField})
            QTest::keyRelease(edit, Qt::Key_F1);
        QTest::keyRelease(dlg()->ballCountField, Qt::Key_F2);
        // One request with context 0 from each of the three fields, and none from F2.
        QCOMPARE(m_helpContexts, (QList<int>{0, 0, 0}));
    }

    // ---- The model window ----

    void modelWindowHoldsTheLines()
    {
        QCOMPARE(window()->objectName(), QStringLiteral("ModelWindow"));
        QVERIFY(window()->Lines().empty());
        const StringList first = {" Zorvel-Model Zorvel2(10,1,nej)", " ",
                                  " I æsken findes kugler nr. 1..10", "    Den røde kugle har nr. 1"};
        window()->SetLines(first);
        QCOMPARE(window()->Lines(), first);
        // A second description replaces the first, it is not added to it.
        const StringList second = {" Zorvel-Model Zorvel3(5,2,ja)", " ", " Samme kugle kan udtages flere gange."};
        window()->SetLines(second);
        QCOMPARE(window()->Lines(), second);
    }

    void modelWindowViewIsReadOnlyWithoutWrap()
    {
        // 300 characters are far wider than the window, so wrapping would split this line and the
        // line count would be above 2.
        const std::string longLine(300, 'x');
        window()->SetLines({" ", longLine});
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(window()->descriptionView->isReadOnly());
        QCOMPARE(window()->descriptionView->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(window()->descriptionView->document()->lineCount(), 2);
        QCOMPARE(window()->descriptionView->font().family(), QStringLiteral("Courier"));
        // Tab must pass the view by, though it can still be given the focus in code, as
        // modelWindowClosesWithOk does.
        QVERIFY(!(window()->descriptionView->focusPolicy() & Qt::TabFocus));
        QCOMPARE(window()->font().family(), QStringLiteral("Courier New"));
        QVERIFY(window()->font().bold());
        QCOMPARE(window()->buttonPanel->height(), 41);
        QCOMPARE(window()->okButton->text(), QStringLiteral("&OK"));
        // Keys sent straight to the view must leave the description as it was set.
        QTest::keyClicks(window()->descriptionView, "abc");
        QCOMPARE(window()->Lines(), (StringList{" ", longLine}));
    }

    void longestDescriptionLineFitsTheWindow()
    {
        window()->resize(400, 250);
        // The code is at its longest with every number at its limit and with nej, which is longer
        // than ja.
        window()->SetLines({" Zorvel-Model Zorvel1(10000,10000,2000,nej)", " Samme kugle kan ikke udtages flere gange."});
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The width is checked as well, so that the line fits at 400 pixels and not because the
        // window grew when shown.
        QCOMPARE(window()->width(), 400);
        // A maximum of 0 means that there is nothing to scroll sideways, so the whole line is
        // visible.
        QCOMPARE(window()->descriptionView->horizontalScrollBar()->maximum(), 0);
        window()->hide();
    }

    void modelWindowClosesWithOk()
    {
        window()->SetLines({" Zorvel-Model Zorvel1(1,1,1,ja)"});
        Platform::SetModalHook([this](QDialog* d) {
            // The application has no focus widget until one of its windows is active, so the
            // comparison below has to wait for that.
            QVERIFY(QTest::qWaitForWindowActive(d));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window()->okButton));
            QTest::mouseClick(window()->okButton, Qt::LeftButton);
        });
        // Set before the modal run, so that the size check afterwards shows that opening and
        // closing keep the user's size.
        window()->resize(400, 250);
        // Whatever had the focus before, OK gets it when the window opens.
        window()->descriptionView->setFocus();
        QCOMPARE(Platform::ExecModal(window()), int(QDialog::Accepted));
        QVERIFY(!window()->isVisible());
        QCOMPARE(window()->size(), QSize(400, 250));
        // Closing does not touch the description.
        QCOMPARE(window()->Lines(), StringList{" Zorvel-Model Zorvel1(1,1,1,ja)"});
    }
};

// Supplies main with a QApplication and runs the slots. The moc file is included below because the
// Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(ModelWindowsTest)
#include "model_windows_test.moc"
