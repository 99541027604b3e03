/*
 * Exercises the heading dialog, the About box and the check for an available screen without
 * starting the whole program. Modal dialogs are operated from a hook that runs while
 * Platform::ExecModal has them open; the result is examined once that call returns. The heading
 * dialog writes to a lesson, and a subscription records the changes the lesson announces. Objects
 * are rebuilt for every case, but within a case the same dialog is reopened, so its field text
 * carries over from one opening to the next.
 */
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

#include "lesson/lesson.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "shell/aboutbox.h"
#include "shell/commandline.h"
#include "shell/headingdialog.h"
#include "shell/program.h"

namespace {

// Opens the heading dialog as the program does and lets `user` act on it once
// it is the active window.
int OpenHeadingDialog(HeadingDialog& headingDialog, const std::function<void(HeadingDialog*)>& user)
{
    // Set before ExecModal, which returns only when the dialog has closed, so nothing after that
    // call could act as the user.
    Platform::SetModalHook([&](QDialog* dialog) {
        // Focus checks and typed keys depend on the window being active, so the user's part waits
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The cast holds because the dialog run below is the heading dialog.
        user(static_cast<HeadingDialog*>(dialog));
    });
    const int result = Platform::ExecModal(&headingDialog);
    // The hook refers to this function's parameters and must not outlive the call.
    Platform::SetModalHook(nullptr);
    return result;
}

void ReplaceText(QLineEdit* edit, const QString& text)
{
    // Real key events, so the field sees the same edits as from a user. Delete empties it even
    // when no new text follows.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

// Holds one set of objects per case. The lesson comes first because the subscription and the
// heading dialog are built on it and must be gone before it is.
class ShellWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Lesson> lesson;
    std::unique_ptr<HeadingDialog> headingDialog;
    std::unique_ptr<AboutBox> aboutBox;
    // The changes the lesson announced while the case ran.
    std::vector<LessonChange> announced;
    // Its callback writes to the announced list through this object, so it is dropped in cleanup
    // and made anew in init.
    std::unique_ptr<LessonSubscription> subscription;

    int OpenHeadingDialog(const std::function<void(HeadingDialog*)>& user)
    {
        // Without the leading colons the name would find this member, which hides the free
        // function.
        return ::OpenHeadingDialog(*headingDialog, user);
    }
    std::string Heading() const { return lesson->Heading(); }

private slots:
    // Qt Test calls this once, before the first init.
    void initTestCase() { InitZorvelResources(); }

    // Every case starts with the dialogs as the program creates them.
    void init()
    {
        lesson = std::make_unique<Lesson>();
        announced.clear();
        // Subscribed before the dialogs are created, so a change caused by creating them would be
        // recorded too. The layout case relies on this when it expects an empty list.
        subscription = std::make_unique<LessonSubscription>(*lesson, [this](LessonChange c) { announced.push_back(c); });
        headingDialog = std::make_unique<HeadingDialog>(*lesson);
        aboutBox = std::make_unique<AboutBox>();
    }

    void cleanup()
    {
        Platform::SetModalHook(nullptr);
        // Reverse order of creation, ending with the lesson that the others refer to.
        aboutBox.reset();
        headingDialog.reset();
        subscription.reset();
        lesson.reset();
    }

    void headingDialogLayout()
    {
        QCOMPARE(headingDialog->objectName(), QStringLiteral("HeadingDialog"));
        QCOMPARE(headingDialog->windowTitle(), QStringLiteral("   Overskrift"));
        QCOMPARE(headingDialog->size(), QSize(389, 119));
        QCOMPARE(headingDialog->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(headingDialog->font().pixelSize(), 13);
        const Qt::WindowFlags flags = headingDialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // A fixed size would make the two equal.
        QVERIFY(headingDialog->minimumSize() != headingDialog->maximumSize()); // a resizable border
        QCOMPARE(headingDialog->headingLabel->text(), QStringLiteral(" Navn eller overskrift til udskrifter: "));
        QCOMPARE(headingDialog->headingField->width(), 297);
        QCOMPARE(headingDialog->okButton->text(), QStringLiteral("OK"));
        QCOMPARE(headingDialog->cancelButton->text(), QStringLiteral("&Fortryd"));
        // With a default button, Enter in the field could close the dialog at once; here it must
        // first move to OK.
        QVERIFY(!headingDialog->okButton->isDefault());
        QVERIFY(!headingDialog->cancelButton->isDefault());
        // The Tab order runs from the field to OK and then to Cancel.
        QCOMPARE(headingDialog->headingField->nextInFocusChain(), headingDialog->okButton);
        QCOMPARE(headingDialog->okButton->nextInFocusChain(), headingDialog->cancelButton);
        QVERIFY(Heading().empty());
        QVERIFY(announced.empty());
        QVERIFY(headingDialog->headingField->text().isEmpty());
    }

    void enterMovesToOkAndEnterAgainAccepts()
    {
        // Recorded while the dialog is open, because the focus can no longer be asked for once it
        // has closed.
        bool focusOnFieldAtStart = false;
        bool focusOnOkAfterEnter = false;
        QString fieldAfterEnter;
        const int result = OpenHeadingDialog([&](HeadingDialog* dialog) {
            focusOnFieldAtStart = dialog->headingField->hasFocus();
            // The ampersand must stay a plain character here, unlike in a button caption, and the
            // Danish letters must reach the lesson as UTF-8.
            QTest::keyClicks(dialog->headingField, QStringLiteral("Klasse 2.b, æøå & 100 %"));
            QTest::keyClick(dialog->headingField, Qt::Key_Return);
            focusOnOkAfterEnter = dialog->okButton->hasFocus();
            fieldAfterEnter = dialog->headingField->text();
            QVERIFY(dialog->isVisible()); // the first Enter closes nothing
            // This second Enter goes to the focused OK button and ends the modal run with
            // Accepted.
            QTest::keyClick(dialog->okButton, Qt::Key_Return);
        });
        QVERIFY(focusOnFieldAtStart);
        QVERIFY(focusOnOkAfterEnter);
        QCOMPARE(fieldAfterEnter, QStringLiteral("Klasse 2.b, æøå & 100 %")); // Enter was dropped
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!headingDialog->isVisible());
        QCOMPARE(Heading(), std::string("Klasse 2.b, æøå & 100 %"));
    }

    void cancelGoesBackToTheTextAtActivation()
    {
        // The first opening stores A and causes the first announcement.
        OpenHeadingDialog([](HeadingDialog* dialog) {
            QTest::keyClicks(dialog->headingField, QStringLiteral("A"));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        QCOMPARE(Heading(), std::string("A"));

        // Reopened: the field shows A; typing B and cancelling keeps A.
        QString fieldAtOpen;
        const int cancelled = OpenHeadingDialog([&](HeadingDialog* dialog) {
            fieldAtOpen = dialog->headingField->text();
            ReplaceText(dialog->headingField, QStringLiteral("B"));
            QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        });
        QCOMPARE(fieldAtOpen, QStringLiteral("A"));
        QCOMPARE(cancelled, int(QDialog::Rejected));
        QCOMPARE(Heading(), std::string("A"));
        // Cancel puts back the lesson's heading but not the field. From here the heading is A
        // while the field still says B, and the next step builds on that difference.
        QCOMPARE(headingDialog->headingField->text(), QStringLiteral("B"));
        // Only a heading that changed is announced to the windows that print it.
        QCOMPARE(announced, std::vector<LessonChange>{LessonChange::Heading});

        // Reopened and cancelled at once: the field held B at activation.
        OpenHeadingDialog([](HeadingDialog* dialog) { QTest::mouseClick(dialog->cancelButton, Qt::LeftButton); });
        // Activation saves the field's text, not the lesson's heading. The field held B, so
        // cancelling writes B over A, which is a change and brings the second announcement.
        QCOMPARE(Heading(), std::string("B"));
        QCOMPARE(headingDialog->SavedHeading, std::string("B"));
        QCOMPARE(announced, std::vector<LessonChange>(2, LessonChange::Heading));

        // OK on the unchanged text tells nobody.
        OpenHeadingDialog([](HeadingDialog* dialog) { QTest::mouseClick(dialog->okButton, Qt::LeftButton); });
        QCOMPARE(announced.size(), size_t(2));
    }

    void escapeIsCancelTheCloseBoxIsNot()
    {
        OpenHeadingDialog([](HeadingDialog* dialog) {
            QTest::keyClicks(dialog->headingField, QStringLiteral("A"));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });

        // The close box leaves the heading, even one that differs from the
        // text at activation.
        OpenHeadingDialog([](HeadingDialog* dialog) {
            ReplaceText(dialog->headingField, QStringLiteral("C"));
            // A value that would show up in the heading if the close box restored the saved text
            // as Cancel does.
            dialog->SavedHeading = "something else";
            dialog->close();
        });
        QVERIFY(!headingDialog->isVisible());
        // Neither the typed C nor the planted text arrived: closing this way writes nothing,
        // though the field keeps C.
        QCOMPARE(Heading(), std::string("A"));
        QCOMPARE(headingDialog->headingField->text(), QStringLiteral("C"));

        // Esc from the field works as "&Fortryd": the text at activation, C.
        const int result = OpenHeadingDialog([](HeadingDialog* dialog) {
            // Activation has replaced the planted text with the field's C, so Esc after typing D
            // gives the heading C and leaves D in the field.
            ReplaceText(dialog->headingField, QStringLiteral("D"));
            QTest::keyClick(dialog->headingField, Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!headingDialog->isVisible());
        QCOMPARE(Heading(), std::string("C"));
        QCOMPARE(headingDialog->headingField->text(), QStringLiteral("D"));
    }

    void aboutBoxTexts()
    {
        QCOMPARE(aboutBox->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(aboutBox->windowTitle(), QStringLiteral("Om programmet"));
        QCOMPARE(aboutBox->size(), QSize(386, 213));
        QCOMPARE(aboutBox->programName->text(), QStringLiteral("Zorvel 123"));
        QCOMPARE(aboutBox->programName->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(aboutBox->programName->font().pixelSize(), 24);
        QVERIFY(aboutBox->programName->font().bold());
        QCOMPARE(aboutBox->version->text(), QStringLiteral("Version 270708"));
        QCOMPARE(aboutBox->version->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(aboutBox->version->font().pixelSize(), 11);
        QVERIFY(aboutBox->version->font().bold());
        // Just a minimum length is checked, so the wording can change without breaking the test.
        QVERIFY(aboutBox->comments->text().size() > 20);
        QCOMPARE(aboutBox->okButton->text(), QStringLiteral("&OK"));
        QCOMPARE(aboutBox->programIcon->size(), QSize(33, 33));
        // With scaled contents the label's 33 by 33 pixels decide the size shown, whatever size
        // the picture has.
        QVERIFY(aboutBox->programIcon->hasScaledContents());
        QVERIFY(!aboutBox->programIcon->pixmap().isNull());
        // The panel holds the icon and the three labels.
        for (QWidget* w : {static_cast<QWidget*>(aboutBox->programIcon), static_cast<QWidget*>(aboutBox->programName),
                           static_cast<QWidget*>(aboutBox->version), static_cast<QWidget*>(aboutBox->comments)}) {
            // A widget's geometry is relative to its parent, so the containment check after this
            // makes sense only once the parent is known to be the panel.
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(aboutBox->panel));
            QVERIFY(aboutBox->panel->rect().contains(w->geometry()));
        }
        QCOMPARE(aboutBox->panel->frameShadow(), QFrame::Sunken);
    }

    void aboutBoxIsCentredWithOkFocusedAndOkCloses_data()
    {
        // Qt Test runs the case of the same name once per row, with init and cleanup around each,
        // so both ways of closing get a new box.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }

    void aboutBoxIsCentredWithOkFocusedAndOkCloses()
    {
        QFETCH(bool, byKey);
        bool okFocused = false;
        QPoint centre;
        Platform::SetModalHook([&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            okFocused = aboutBox->okButton->hasFocus();
            // Taken while the box is open and with its frame included, since the whole window is
            // what must be centred.
            centre = dialog->frameGeometry().center();
            if (byKey)
                QTest::keyClick(aboutBox->okButton, Qt::Key_Return);
            else
                QTest::mouseClick(aboutBox->okButton, Qt::LeftButton);
        });
        const int result = Platform::ExecModal(aboutBox.get());
        QVERIFY(okFocused);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!aboutBox->isVisible());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // The distance is the sum of both axes, which leaves room for a pixel of rounding on each:
        // 1 and 1 pass, 2 and 1 fail.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }

    // Where the windows can go, from the environment and the command line:
    // a display, a platform chosen either way, or nothing (an empty
    // variable names nothing).
    void screenAvailable_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("available");
        QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
        QTest::newRow("Wayland display") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{} << true;
        QTest::newRow("platform by variable") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true;
        QTest::newRow("platform by option") << QStringList{} << QStringList{"-platform", "offscreen"} << true;
        QTest::newRow("platform by long option") << QStringList{} << QStringList{"--platform=xcb"} << true;
        QTest::newRow("display by option") << QStringList{} << QStringList{"-display", ":1"} << true;
        QTest::newRow("nothing") << QStringList{"HOME=/home/elev"} << QStringList{} << false;
        // A file name is no choice of screen, so the answer stays false.
        QTest::newRow("nothing, a lesson named") << QStringList{} << QStringList{"lektion.zorvel"} << false;
        QTest::newRow("empty variables")
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << QStringList{} << false;
        // The value after an unrelated option must not be mistaken for a platform or display.
        QTest::newRow("another option's value") << QStringList{} << QStringList{"-style", "fusion"} << false;
    }
    void screenAvailable()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, available);
        // Starts empty instead of copying the process environment, so a display on the machine
        // running the test cannot affect the rows.
        QProcessEnvironment variables;
        // Splits at the first equals sign and keeps later ones in the value. "DISPLAY=" gives the
        // name DISPLAY with an empty value, so the variable exists but names no display.
        for (const QString& v : environment)
            variables.insert(v.section('=', 0, 0), v.section('=', 1));
        // The program name takes the first place, as in argv.
        const CommandLineResult command = ReadCommandLine(QStringList{"zorvel"} + arguments);
        // None of the rows may stop the start by itself; a missing screen is reported by the
        // separate check that follows.
        QVERIFY(command.StartProgram);
        QCOMPARE(ScreenAvailable(variables, command.ScreenChosen), available);
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
