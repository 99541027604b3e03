#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

#include "platform/dialogs.h"
#include "platform/resources.h"
#include "shell/aboutbox.h"
#include "shell/headingdialog.h"

namespace {

// Opens the heading dialog as the program does and lets `user` act on it once
// it is the active window.
int OpenHeadingDialog(const std::function<void(HeadingDialog*)>& user)
{
    Platform::SetModalHook([&](QDialog* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        user(static_cast<HeadingDialog*>(dialog));
    });
    const int result = Platform::ExecModal(g_headingDialog);
    Platform::SetModalHook(nullptr);
    return result;
}

void ReplaceText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitZorvelResources(); }

    // Every case starts with the dialog as the program creates it.
    void init()
    {
        g_headingDialog = new HeadingDialog;
        g_aboutBox = new AboutBox;
    }

    void cleanup()
    {
        Platform::SetModalHook(nullptr);
        delete g_headingDialog;
        g_headingDialog = nullptr;
        delete g_aboutBox;
        g_aboutBox = nullptr;
    }

    void headingDialogLayout()
    {
        QCOMPARE(g_headingDialog->objectName(), QStringLiteral("HeadingDialog"));
        QCOMPARE(g_headingDialog->windowTitle(), QStringLiteral("   Overskrift"));
        QCOMPARE(g_headingDialog->size(), QSize(389, 119));
        QCOMPARE(g_headingDialog->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(g_headingDialog->font().pixelSize(), 13);
        const Qt::WindowFlags flags = g_headingDialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(g_headingDialog->minimumSize() != g_headingDialog->maximumSize()); // a resizable border
        QCOMPARE(g_headingDialog->headingLabel->text(), QStringLiteral(" Navn eller overskrift til udskrifter: "));
        QCOMPARE(g_headingDialog->headingField->width(), 297);
        QCOMPARE(g_headingDialog->okButton->text(), QStringLiteral("OK"));
        QCOMPARE(g_headingDialog->cancelButton->text(), QStringLiteral("&Fortryd"));
        QVERIFY(!g_headingDialog->okButton->isDefault());
        QVERIFY(!g_headingDialog->cancelButton->isDefault());
        QCOMPARE(g_headingDialog->headingField->nextInFocusChain(), g_headingDialog->okButton);
        QCOMPARE(g_headingDialog->okButton->nextInFocusChain(), g_headingDialog->cancelButton);
        QVERIFY(g_headingDialog->HeadingText.empty());
        QVERIFY(g_headingDialog->headingField->text().isEmpty());
    }

    void enterMovesToOkAndEnterAgainAccepts()
    {
        bool focusOnFieldAtStart = false;
        bool focusOnOkAfterEnter = false;
        QString fieldAfterEnter;
        const int result = OpenHeadingDialog([&](HeadingDialog* dialog) {
            focusOnFieldAtStart = dialog->headingField->hasFocus();
            QTest::keyClicks(dialog->headingField, QStringLiteral("Klasse 2.b, æøå & 100 %"));
            QTest::keyClick(dialog->headingField, Qt::Key_Return);
            focusOnOkAfterEnter = dialog->okButton->hasFocus();
            fieldAfterEnter = dialog->headingField->text();
            QVERIFY(dialog->isVisible()); // the first Enter closes nothing
            QTest::keyClick(dialog->okButton, Qt::Key_Return);
        });
        QVERIFY(focusOnFieldAtStart);
        QVERIFY(focusOnOkAfterEnter);
        QCOMPARE(fieldAfterEnter, QStringLiteral("Klasse 2.b, æøå & 100 %")); // Enter was dropped
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!g_headingDialog->isVisible());
        QCOMPARE(g_headingDialog->HeadingText, std::string("Klasse 2.b, æøå & 100 %"));
    }

    void cancelGoesBackToTheTextAtActivation()
    {
        OpenHeadingDialog([](HeadingDialog* dialog) {
            QTest::keyClicks(dialog->headingField, QStringLiteral("A"));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        });
        QCOMPARE(g_headingDialog->HeadingText, std::string("A"));

        // Reopened: the field shows A; typing B and cancelling keeps A.
        QString fieldAtOpen;
        const int cancelled = OpenHeadingDialog([&](HeadingDialog* dialog) {
            fieldAtOpen = dialog->headingField->text();
            ReplaceText(dialog->headingField, QStringLiteral("B"));
            QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        });
        QCOMPARE(fieldAtOpen, QStringLiteral("A"));
        QCOMPARE(cancelled, int(QDialog::Rejected));
        QCOMPARE(g_headingDialog->HeadingText, std::string("A"));
        QCOMPARE(g_headingDialog->headingField->text(), QStringLiteral("B"));

        // Reopened and cancelled at once: the field held B at activation.
        OpenHeadingDialog([](HeadingDialog* dialog) { QTest::mouseClick(dialog->cancelButton, Qt::LeftButton); });
        QCOMPARE(g_headingDialog->HeadingText, std::string("B"));
        QCOMPARE(g_headingDialog->SavedHeading, std::string("B"));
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
            g_headingDialog->SavedHeading = "something else";
            dialog->close();
        });
        QVERIFY(!g_headingDialog->isVisible());
        QCOMPARE(g_headingDialog->HeadingText, std::string("A"));
        QCOMPARE(g_headingDialog->headingField->text(), QStringLiteral("C"));

        // Esc from the field works as "&Fortryd": the text at activation, C.
        const int result = OpenHeadingDialog([](HeadingDialog* dialog) {
            ReplaceText(dialog->headingField, QStringLiteral("D"));
            QTest::keyClick(dialog->headingField, Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!g_headingDialog->isVisible());
        QCOMPARE(g_headingDialog->HeadingText, std::string("C"));
        QCOMPARE(g_headingDialog->headingField->text(), QStringLiteral("D"));
    }

    void aboutBoxTexts()
    {
        QCOMPARE(g_aboutBox->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(g_aboutBox->windowTitle(), QStringLiteral("Om programmet"));
        QCOMPARE(g_aboutBox->size(), QSize(386, 213));
        QCOMPARE(g_aboutBox->programName->text(), QStringLiteral("Zorvel 123"));
        QCOMPARE(g_aboutBox->programName->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(g_aboutBox->programName->font().pixelSize(), 24);
        QVERIFY(g_aboutBox->programName->font().bold());
        QCOMPARE(g_aboutBox->version->text(), QStringLiteral("Version 270708"));
        QCOMPARE(g_aboutBox->version->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(g_aboutBox->version->font().pixelSize(), 11);
        QVERIFY(g_aboutBox->version->font().bold());
        QVERIFY(g_aboutBox->comments->text().size() > 20);
        QCOMPARE(g_aboutBox->okButton->text(), QStringLiteral("&OK"));
        QCOMPARE(g_aboutBox->programIcon->size(), QSize(33, 33));
        QVERIFY(g_aboutBox->programIcon->hasScaledContents());
        QVERIFY(!g_aboutBox->programIcon->pixmap().isNull());
        // The panel holds the icon and the three labels.
        for (QWidget* w : {static_cast<QWidget*>(g_aboutBox->programIcon), static_cast<QWidget*>(g_aboutBox->programName),
                           static_cast<QWidget*>(g_aboutBox->version), static_cast<QWidget*>(g_aboutBox->comments)}) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(g_aboutBox->panel));
            QVERIFY(g_aboutBox->panel->rect().contains(w->geometry()));
        }
        QCOMPARE(g_aboutBox->panel->frameShadow(), QFrame::Sunken);
    }

    void aboutBoxIsCentredWithOkFocusedAndOkCloses_data()
    {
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
            okFocused = g_aboutBox->okButton->hasFocus();
            centre = dialog->frameGeometry().center();
            if (byKey)
                QTest::keyClick(g_aboutBox->okButton, Qt::Key_Return);
            else
                QTest::mouseClick(g_aboutBox->okButton, Qt::LeftButton);
        });
        const int result = Platform::ExecModal(g_aboutBox);
        QVERIFY(okFocused);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!g_aboutBox->isVisible());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
