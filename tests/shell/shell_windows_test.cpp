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
int OpenHeadingDialog(const std::function<void(TOverskrif*)>& user)
{
    Platform::SetModalHook([&](QDialog* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        user(static_cast<TOverskrif*>(dialog));
    });
    const int result = Platform::ExecModal(Overskrif);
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
        Overskrif = new TOverskrif;
        AboutBox = new TAboutBox;
    }

    void cleanup()
    {
        Platform::SetModalHook(nullptr);
        delete Overskrif;
        Overskrif = nullptr;
        delete AboutBox;
        AboutBox = nullptr;
    }

    void headingDialogLayout()
    {
        QCOMPARE(Overskrif->objectName(), QStringLiteral("Overskrif"));
        QCOMPARE(Overskrif->windowTitle(), QStringLiteral("   Overskrift"));
        QCOMPARE(Overskrif->size(), QSize(389, 119));
        QCOMPARE(Overskrif->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(Overskrif->font().pixelSize(), 13);
        const Qt::WindowFlags flags = Overskrif->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(Overskrif->minimumSize() != Overskrif->maximumSize()); // a resizable border
        QCOMPARE(Overskrif->Label1->text(), QStringLiteral(" Navn eller overskrift til udskrifter: "));
        QCOMPARE(Overskrif->Edit1->width(), 297);
        QCOMPARE(Overskrif->BitBtn1->text(), QStringLiteral("OK"));
        QCOMPARE(Overskrif->BitBtn2->text(), QStringLiteral("&Fortryd"));
        QVERIFY(!Overskrif->BitBtn1->isDefault());
        QVERIFY(!Overskrif->BitBtn2->isDefault());
        QCOMPARE(Overskrif->Edit1->nextInFocusChain(), Overskrif->BitBtn1);
        QCOMPARE(Overskrif->BitBtn1->nextInFocusChain(), Overskrif->BitBtn2);
        QVERIFY(Overskrif->HeadingText.empty());
        QVERIFY(Overskrif->Edit1->text().isEmpty());
    }

    void enterMovesToOkAndEnterAgainAccepts()
    {
        bool focusOnFieldAtStart = false;
        bool focusOnOkAfterEnter = false;
        QString fieldAfterEnter;
        const int result = OpenHeadingDialog([&](TOverskrif* dialog) {
            focusOnFieldAtStart = dialog->Edit1->hasFocus();
            QTest::keyClicks(dialog->Edit1, QStringLiteral("Klasse 2.b, æøå & 100 %"));
            QTest::keyClick(dialog->Edit1, Qt::Key_Return);
            focusOnOkAfterEnter = dialog->BitBtn1->hasFocus();
            fieldAfterEnter = dialog->Edit1->text();
            QVERIFY(dialog->isVisible()); // the first Enter closes nothing
            QTest::keyClick(dialog->BitBtn1, Qt::Key_Return);
        });
        QVERIFY(focusOnFieldAtStart);
        QVERIFY(focusOnOkAfterEnter);
        QCOMPARE(fieldAfterEnter, QStringLiteral("Klasse 2.b, æøå & 100 %")); // Enter was dropped
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!Overskrif->isVisible());
        QCOMPARE(Overskrif->HeadingText, std::string("Klasse 2.b, æøå & 100 %"));
    }

    void cancelGoesBackToTheTextAtActivation()
    {
        OpenHeadingDialog([](TOverskrif* dialog) {
            QTest::keyClicks(dialog->Edit1, QStringLiteral("A"));
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(Overskrif->HeadingText, std::string("A"));

        // Reopened: the field shows A; typing B and cancelling keeps A.
        QString fieldAtOpen;
        const int cancelled = OpenHeadingDialog([&](TOverskrif* dialog) {
            fieldAtOpen = dialog->Edit1->text();
            ReplaceText(dialog->Edit1, QStringLiteral("B"));
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
        });
        QCOMPARE(fieldAtOpen, QStringLiteral("A"));
        QCOMPARE(cancelled, int(QDialog::Rejected));
        QCOMPARE(Overskrif->HeadingText, std::string("A"));
        QCOMPARE(Overskrif->Edit1->text(), QStringLiteral("B"));

        // Reopened and cancelled at once: the field held B at activation.
        OpenHeadingDialog([](TOverskrif* dialog) { QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton); });
        QCOMPARE(Overskrif->HeadingText, std::string("B"));
        QCOMPARE(Overskrif->SavedHeading, std::string("B"));
    }

    void escapeIsCancelTheCloseBoxIsNot()
    {
        OpenHeadingDialog([](TOverskrif* dialog) {
            QTest::keyClicks(dialog->Edit1, QStringLiteral("A"));
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });

        // The close box leaves the heading, even one that differs from the
        // text at activation.
        OpenHeadingDialog([](TOverskrif* dialog) {
            ReplaceText(dialog->Edit1, QStringLiteral("C"));
            Overskrif->SavedHeading = "something else";
            dialog->close();
        });
        QVERIFY(!Overskrif->isVisible());
        QCOMPARE(Overskrif->HeadingText, std::string("A"));
        QCOMPARE(Overskrif->Edit1->text(), QStringLiteral("C"));

        // Esc from the field works as "&Fortryd": the text at activation, C.
        const int result = OpenHeadingDialog([](TOverskrif* dialog) {
            ReplaceText(dialog->Edit1, QStringLiteral("D"));
            QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!Overskrif->isVisible());
        QCOMPARE(Overskrif->HeadingText, std::string("C"));
        QCOMPARE(Overskrif->Edit1->text(), QStringLiteral("D"));
    }

    void aboutBoxTexts()
    {
        QCOMPARE(AboutBox->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Om programmet"));
        QCOMPARE(AboutBox->size(), QSize(386, 213));
        QCOMPARE(AboutBox->LOD->text(), QStringLiteral("Zorvel 123"));
        QCOMPARE(AboutBox->LOD->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(AboutBox->LOD->font().pixelSize(), 24);
        QVERIFY(AboutBox->LOD->font().bold());
        QCOMPARE(AboutBox->Version->text(), QStringLiteral("Version 270708"));
        QCOMPARE(AboutBox->Version->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(AboutBox->Version->font().pixelSize(), 11);
        QVERIFY(AboutBox->Version->font().bold());
        QVERIFY(AboutBox->Comments->text().size() > 20);
        QCOMPARE(AboutBox->OKButton->text(), QStringLiteral("&OK"));
        QCOMPARE(AboutBox->ProgramIcon->size(), QSize(33, 33));
        QVERIFY(AboutBox->ProgramIcon->hasScaledContents());
        QVERIFY(!AboutBox->ProgramIcon->pixmap().isNull());
        // The panel holds the icon and the three labels.
        for (QWidget* w : {static_cast<QWidget*>(AboutBox->ProgramIcon), static_cast<QWidget*>(AboutBox->LOD),
                           static_cast<QWidget*>(AboutBox->Version), static_cast<QWidget*>(AboutBox->Comments)}) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(AboutBox->Panel1));
            QVERIFY(AboutBox->Panel1->rect().contains(w->geometry()));
        }
        QCOMPARE(AboutBox->Panel1->frameShadow(), QFrame::Sunken);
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
            okFocused = AboutBox->OKButton->hasFocus();
            centre = dialog->frameGeometry().center();
            if (byKey)
                QTest::keyClick(AboutBox->OKButton, Qt::Key_Return);
            else
                QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        });
        const int result = Platform::ExecModal(AboutBox);
        QVERIFY(okFocused);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!AboutBox->isVisible());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
