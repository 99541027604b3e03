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

#include "platform/resources.h"

#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "shell/Zorvel_erkl.h"

namespace {
const QString OutOfRange = QString::fromUtf8(" Tallet er ikke indenfor grænserne. ");
const QString TooFewBalls = QString::fromUtf8(" Der er ikke så mange kugler. ");
const QString Warning = QString::fromUtf8(
    "Der udtages flere kugler end der er i æsken, så hver kugle skal kunne tages flere gange.");
} // namespace

class ModelWindowsTest : public QObject {
    Q_OBJECT

    struct Message {
        QString text;
        QString caption;
    };
    QList<Message> m_messages;
    QList<int> m_helpContexts;

    TBtnBottomDlg* dlg() { return BtnBottomDlg; }

    // Opens the dialog as the model choice does and lets the check that
    // follows the opening run.
    void open(int model)
    {
        ModelNo = model;
        ModelCodePrefix = "Zorvel" + std::to_string(model) + "(";
        dlg()->show();
        settle();
    }
    // Runs what the event loop has pending: the checks after a box closed.
    static void settle() { QCoreApplication::processEvents(); }

    void type(QLineEdit* edit, const QString& keys)
    {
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
        InitSharedState();
        m_messages.clear();
        m_helpContexts.clear();
        BtnBottomDlg = new TBtnBottomDlg;
        Model = new TModel;
    }
    void cleanup()
    {
        Platform::SetModalHook(nullptr);
        delete BtnBottomDlg;
        BtnBottomDlg = nullptr;
        delete Model;
        Model = nullptr;
    }

    // ---- The model dialog ----

    void dialogLayout()
    {
        QCOMPARE(dlg()->objectName(), QStringLiteral("BtnBottomDlg"));
        QCOMPARE(dlg()->windowTitle(), QStringLiteral("   Ny Model"));
        QCOMPARE(dlg()->size(), QSize(381, 220));
        QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
        QCOMPARE(dlg()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dlg()->font().pixelSize(), 11);
        QVERIFY(dlg()->font().bold());
        QCOMPARE(dlg()->Edit1->geometry(), QRect(292, 16, 45, 21));
        QCOMPARE(dlg()->Edit2->geometry(), QRect(292, 48, 45, 21));
        QCOMPARE(dlg()->Edit3->geometry(), QRect(292, 80, 45, 21));
        QCOMPARE(dlg()->Label1->text(), QString::fromUtf8("Hvor mange kugler er der i æsken (1..10000)?"));
        QCOMPARE(dlg()->Label2->text(), QString::fromUtf8("Hvor mange af kuglerne er røde (mindst 1)?"));
        QCOMPARE(dlg()->Label5->text(), QString::fromUtf8("Antal kugler, der udtrækkes (højst 2000) :"));
        QCOMPARE(dlg()->Label4->text(), QStringLiteral("Valg: "));
        for (QLabel* label : {dlg()->Label1, dlg()->Label2, dlg()->Label5, dlg()->Label4})
            QCOMPARE(label->x(), 20);
        QCOMPARE(dlg()->CheckBox1->text(), QStringLiteral("En kugle kan udtages flere gange"));
        QVERIFY(!dlg()->CheckBox1->isChecked());
        QCOMPARE(dlg()->OKBtn->text(), QStringLiteral("&OK"));
        QVERIFY(dlg()->OKBtn->isDefault());
        QVERIFY(!dlg()->OKBtn->isEnabled());
        QCOMPARE(dlg()->CancelBtn->text(), QStringLiteral("&Fortryd"));
        QVERIFY(!dlg()->Timer2->isActive());

        QWidget* expected[] = {dlg()->Edit1, dlg()->Edit2, dlg()->Edit3,
                               dlg()->CheckBox1, dlg()->OKBtn, dlg()->CancelBtn};
        for (int i = 0; i + 1 < 6; ++i) {
            QWidget* next = expected[i]->nextInFocusChain();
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
        dlg()->Edit3->setText("7");
        open(model);
        QCOMPARE(dlg()->Edit3->isVisible(), model == 1);
        QCOMPARE(dlg()->Label5->isVisible(), model == 1);
        QCOMPARE(dlg()->Edit3->isEnabled(), model == 1);
        QCOMPARE(dlg()->Edit3->text(), QStringLiteral("7"));
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit1);
    }

    // Each refused number: its message, caption, the emptied field that has
    // the focus again, and nothing accepted.
    void refusedNumbers_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("N: 0 as first digit") << 1 << 1 << "0" << "Fejl";
        QTest::newRow("N: fifth digit of 10001") << 2 << 1 << "10001" << "Fejl";
        QTest::newRow("R: 0") << 2 << 2 << "0" << "Fejl";
        QTest::newRow("R: beyond 32 bits") << 3 << 2 << "2147483648" << "Fejl";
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
        QLineEdit* edit = field == 1 ? dlg()->Edit1 : field == 2 ? dlg()->Edit2 : dlg()->Edit3;
        const Felter& input = field == 1 ? BoxInput : field == 2 ? RedInput : DrawInput;
        type(edit, keys);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, OutOfRange);
        QCOMPARE(m_messages[0].caption, caption);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(dlg()->focusWidget(), edit);
        QVERIFY(!input.Ok);
        QVERIFY(!InputValid);
        QVERIFY(!dlg()->OKBtn->isEnabled());
    }

    void acceptedBounds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("draws");
        QTest::newRow("N 1, R 1") << 2 << "1" << "1" << "";
        QTest::newRow("N 10000") << 3 << "10000" << "9" << "";
        QTest::newRow("R equal to N") << 3 << "57" << "57" << "";
        QTest::newRow("model 1, n 2000 of 10000") << 1 << "10000" << "3" << "2000";
        QTest::newRow("model 1, n equal to N") << 1 << "12" << "3" << "12";
    }
    void acceptedBounds()
    {
        QFETCH(int, model);
        QFETCH(QString, n);
        QFETCH(QString, r);
        QFETCH(QString, draws);
        open(model);
        type(dlg()->Edit1, n);
        type(dlg()->Edit2, r);
        if (model == 1)
            type(dlg()->Edit3, draws);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(InputValid);
        QVERIFY(dlg()->OKBtn->isEnabled());
        QTest::mouseClick(dlg()->OKBtn, Qt::LeftButton);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(dlg()->result(), int(QDialog::Accepted));
        QCOMPARE(BallCount, n.toInt());
        QCOMPARE(RedCount, r.toInt());
    }

    // R above N passes while typing and is refused on OK only.
    void redAboveBoxRefusedOnOk()
    {
        BallCount = 5;
        ModelCode = "Zorvel2(5,1,ja)";
        open(2);
        type(dlg()->Edit1, "10");
        type(dlg()->Edit2, "12");
        QVERIFY(dlg()->OKBtn->isEnabled());
        QVERIFY(m_messages.isEmpty());

        QTest::mouseClick(dlg()->OKBtn, Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, TooFewBalls);
        QCOMPARE(m_messages[0].caption, QString::fromUtf8("Fejl i antal røde kugler"));
        QVERIFY(dlg()->isVisible());
        QVERIFY(!InputValid);
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("12"));
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit2);
        QCOMPARE(BallCount, 5);
        QCOMPARE(ModelCode, std::string("Zorvel2(5,1,ja)"));
        // Once the box is gone the fields are checked again without the
        // comparison, which allows OK again.
        settle();
        QVERIFY(dlg()->OKBtn->isEnabled());
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit2);
    }

    void moreDrawsThanBallsWarnsOnce()
    {
        open(1);
        type(dlg()->Edit1, "10");
        type(dlg()->Edit2, "3");
        type(dlg()->Edit3, "1");
        QVERIFY(!dlg()->Timer2->isActive());
        type(dlg()->Edit3, "5");
        QVERIFY(InputValid);
        QVERIFY(!dlg()->OKBtn->isEnabled());
        QVERIFY(dlg()->Timer2->isActive());
        QCOMPARE(dlg()->Timer2->interval(), 5000);
        QVERIFY(m_messages.isEmpty());
        // More typing that leaves n above N does not restart the countdown.
        QTest::qWait(60);
        type(dlg()->Edit2, "4");
        QVERIFY(dlg()->Timer2->isActive());
        QVERIFY(dlg()->Timer2->remainingTime() < 4970);

        // The countdown runs out.
        dlg()->Timer2Timer();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, Warning);
        QCOMPARE(m_messages[0].caption, QString::fromUtf8("Bemærk"));
        QVERIFY(!dlg()->Timer2->isActive());
        settle();
        QVERIFY(!dlg()->Timer2->isActive());
        QVERIFY(!dlg()->OKBtn->isEnabled());
        QCOMPARE(m_messages.size(), 1);

        QTest::mouseClick(dlg()->CheckBox1, Qt::LeftButton);
        QVERIFY(dlg()->CheckBox1->isChecked());
        QVERIFY(dlg()->OKBtn->isEnabled());
    }

    void checkingTheBoxStopsAPendingWarning()
    {
        open(1);
        type(dlg()->Edit1, "10");
        type(dlg()->Edit2, "3");
        type(dlg()->Edit3, "15");
        QVERIFY(dlg()->Timer2->isActive());
        QTest::mouseClick(dlg()->CheckBox1, Qt::LeftButton);
        QVERIFY(!dlg()->Timer2->isActive());
        QVERIFY(dlg()->OKBtn->isEnabled());
        settle();
        QVERIFY(m_messages.isEmpty());
        // Unchecking arms it again.
        QTest::mouseClick(dlg()->CheckBox1, Qt::LeftButton);
        QVERIFY(dlg()->Timer2->isActive());
        QVERIFY(!dlg()->OKBtn->isEnabled());
    }

    // n belongs to model 1 only: what it held there does not stop model 2.
    void drawsOfModelOneDoNotCountForModelTwo()
    {
        open(1);
        type(dlg()->Edit1, "100");
        type(dlg()->Edit2, "3");
        type(dlg()->Edit3, "50");
        QVERIFY(dlg()->OKBtn->isEnabled());
        QTest::mouseClick(dlg()->CancelBtn, Qt::LeftButton);

        open(2);
        QVERIFY(dlg()->OKBtn->isEnabled());
        dlg()->Edit1->clear();
        type(dlg()->Edit1, "10");
        QVERIFY(dlg()->OKBtn->isEnabled());
        QVERIFY(!dlg()->Timer2->isActive());
        QVERIFY(m_messages.isEmpty());
    }

    void enterMovesBetweenFields()
    {
        open(1);
        QTest::keyClick(dlg()->Edit1, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit1);
        type(dlg()->Edit1, "10");
        QTest::keyClick(dlg()->Edit1, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit2);
        type(dlg()->Edit2, "3");
        QTest::keyClick(dlg()->Edit2, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit3);
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("10"));
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("3"));
        // With OK enabled Enter confirms the dialog.
        type(dlg()->Edit3, "4");
        QTest::keyClick(dlg()->Edit3, Qt::Key_Return);
        QCOMPARE(dlg()->result(), int(QDialog::Accepted));
        QCOMPARE(DrawCount, 4);
    }

    // Enter in R moves on only when N and R are both filled.
    void enterInRedWaitsForBothFields()
    {
        open(2);
        type(dlg()->Edit2, "3");
        QVERIFY(!dlg()->OKBtn->isEnabled());
        dlg()->Edit2->setFocus();
        QTest::keyClick(dlg()->Edit2, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit2);
        QVERIFY(dlg()->isVisible());
        // And for model 1 the same situation waits for N too.
        dlg()->hide();
        open(1);
        dlg()->Edit2->setFocus();
        QTest::keyClick(dlg()->Edit2, Qt::Key_Return);
        QCOMPARE(dlg()->focusWidget(), dlg()->Edit2);
    }

    void onlyDigitsAreTyped()
    {
        open(1);
        type(dlg()->Edit1, QString::fromUtf8("1a2,æ 5-"));
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("125"));
        QTest::keyClick(dlg()->Edit1, Qt::Key_Backspace);
        settle();
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("12"));
        QVERIFY(BoxInput.Ok);
        QCOMPARE(BoxInput.Value, 12);
        QVERIFY(m_messages.isEmpty());
    }

    // Alt+A after "12" used to insert "a": the field was refused and the
    // number lost. A mnemonic with Alt still reaches its button.
    void altWithACharacterIsFilteredButMnemonicsWork()
    {
        open(2);
        dlg()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg()));
        type(dlg()->Edit1, "12");
        QTest::keyClick(dlg()->Edit1, 'a', Qt::AltModifier);
        QTest::keyClick(dlg()->Edit1, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        settle();
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("12"));
        QVERIFY(BoxInput.Ok);
        QVERIFY(m_messages.isEmpty());
        type(dlg()->Edit2, "3");
        QVERIFY(dlg()->OKBtn->isEnabled());
        QTest::keyClick(dlg()->Edit2, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(dlg()->Edit2->text(), QStringLiteral("3"));
        // A mnemonic presses its button as a click that shows.
        QTRY_COMPARE(dlg()->result(), int(QDialog::Accepted));
        QCOMPARE(BallCount, 12);
    }

    void pastedNonNumberIsRefused()
    {
        open(2);
        QApplication::clipboard()->setText(QStringLiteral("12x"));
        dlg()->Edit1->setFocus();
        QTest::keyClick(dlg()->Edit1, Qt::Key_V, Qt::ControlModifier);
        settle();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, OutOfRange);
        QCOMPARE(m_messages[0].caption, QStringLiteral("Fejl"));
        QCOMPARE(dlg()->Edit1->text(), QString());
        QVERIFY(!BoxInput.Ok);
    }

    void cancelKeepsEverything_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Fortryd") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelKeepsEverything()
    {
        QFETCH(int, way);
        BallCount = 100;
        RedCount = 10;
        DrawCount = 20;
        NoReplacement = true;
        ModelCode = "Zorvel1(100,10,20,nej)";
        OutputLines = {"kept"};
        ModelNo = 3;
        ModelCodePrefix = "Zorvel3(";
        Platform::SetModalHook([&](QDialog*) {
            settle();
            type(dlg()->Edit1, "50");
            type(dlg()->Edit2, "5");
            QVERIFY(dlg()->OKBtn->isEnabled());
            QVERIFY(InputValid);
            if (way == 0)
                QTest::mouseClick(dlg()->CancelBtn, Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(dlg()->Edit2, Qt::Key_Escape);
            else
                dlg()->close();
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Rejected));
        QVERIFY(!dlg()->isVisible());
        QVERIFY(!InputValid);
        QCOMPARE(BallCount, 100);
        QCOMPARE(RedCount, 10);
        QCOMPARE(DrawCount, 20);
        QVERIFY(NoReplacement);
        QCOMPARE(ModelCode, std::string("Zorvel1(100,10,20,nej)"));
        QCOMPARE(OutputLines, StringList{"kept"});
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("50"));
    }

    void okStoresTheModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("withReplacement");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("draws");
        QTest::newRow("model 1, 0 put in front of N")
            << 1 << false << "Zorvel1(0100,10,20,nej)" << 20;
        // Models 2 and 3 keep the n field's last number in DrawCount.
        QTest::newRow("model 3 with replacement") << 3 << true << "Zorvel3(0100,10,ja)" << 0;
    }
    void okStoresTheModel()
    {
        QFETCH(int, model);
        QFETCH(bool, withReplacement);
        QFETCH(QString, code);
        QFETCH(int, draws);
        OutputLines = {"old page"};
        ModelNo = model;
        ModelCodePrefix = "Zorvel" + std::to_string(model) + "(";
        Platform::SetModalHook([&](QDialog*) {
            settle();
            type(dlg()->Edit1, "100");
            QTest::keyClick(dlg()->Edit1, Qt::Key_Home);
            type(dlg()->Edit1, "0");
            type(dlg()->Edit2, "10");
            if (model == 1)
                type(dlg()->Edit3, "20");
            if (withReplacement)
                QTest::mouseClick(dlg()->CheckBox1, Qt::LeftButton);
            QTest::mouseClick(dlg()->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(Platform::ExecModal(dlg()), int(QDialog::Accepted));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(InputValid);
        QCOMPARE(dlg()->Edit1->text(), QStringLiteral("0100"));
        QCOMPARE(BallCount, 100);
        QCOMPARE(RedCount, 10);
        QCOMPARE(DrawCount, draws);
        QCOMPARE(NoReplacement, !withReplacement);
        QCOMPARE(QString::fromStdString(ModelCode), code);
        QVERIFY(OutputLines.empty());
    }

    // Reopened, the fields kept from the last use are checked at once.
    void reopeningChecksTheKeptFields()
    {
        open(2);
        type(dlg()->Edit1, "20");
        type(dlg()->Edit2, "4");
        QTest::mouseClick(dlg()->OKBtn, Qt::LeftButton);
        QVERIFY(!dlg()->isVisible());
        InputValid = false;
        open(3);
        QVERIFY(InputValid);
        QVERIFY(dlg()->OKBtn->isEnabled());
    }

    void f1InAFieldAsksForHelp()
    {
        open(1);
        for (QLineEdit* edit : {dlg()->Edit1, dlg()->Edit2, dlg()->Edit3})
            QTest::keyRelease(edit, Qt::Key_F1);
        QTest::keyRelease(dlg()->Edit1, Qt::Key_F2);
        QCOMPARE(m_helpContexts, (QList<int>{0, 0, 0}));
    }

    // ---- The model window ----

    void modelWindowHoldsTheLines()
    {
        QCOMPARE(Model->objectName(), QStringLiteral("Model"));
        QVERIFY(Model->Lines().empty());
        const StringList first = {" Zorvel-Model Zorvel2(10,1,nej)", " ",
                                  " I æsken findes kugler nr. 1..10", "    Den røde kugle har nr. 1"};
        Model->SetLines(first);
        QCOMPARE(Model->Lines(), first);
        // A second description replaces the first, it is not added to it.
        const StringList second = {" Zorvel-Model Zorvel3(5,2,ja)", " ", " Samme kugle kan udtages flere gange."};
        Model->SetLines(second);
        QCOMPARE(Model->Lines(), second);
    }

    void modelWindowViewIsReadOnlyWithoutWrap()
    {
        const std::string longLine(300, 'x');
        Model->SetLines({" ", longLine});
        Model->show();
        QVERIFY(QTest::qWaitForWindowExposed(Model));
        QVERIFY(Model->View->isReadOnly());
        QCOMPARE(Model->View->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Model->View->document()->lineCount(), 2);
        QCOMPARE(Model->View->font().family(), QStringLiteral("Courier"));
        QVERIFY(!(Model->View->focusPolicy() & Qt::TabFocus));
        QCOMPARE(Model->font().family(), QStringLiteral("Courier New"));
        QVERIFY(Model->font().bold());
        QCOMPARE(Model->Panel1->height(), 41);
        QCOMPARE(Model->BitBtn1->text(), QStringLiteral("&OK"));
        QTest::keyClicks(Model->View, "abc");
        QCOMPARE(Model->Lines(), (StringList{" ", longLine}));
    }

    void longestDescriptionLineFitsTheWindow()
    {
        Model->resize(400, 250);
        Model->SetLines({" Zorvel-Model Zorvel1(10000,10000,2000,nej)", " Samme kugle kan ikke udtages flere gange."});
        Model->show();
        QVERIFY(QTest::qWaitForWindowExposed(Model));
        QCOMPARE(Model->width(), 400);
        QCOMPARE(Model->View->horizontalScrollBar()->maximum(), 0);
        Model->hide();
    }

    void modelWindowClosesWithOk()
    {
        Model->SetLines({" Zorvel-Model Zorvel1(1,1,1,ja)"});
        Platform::SetModalHook([](QDialog* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Model->BitBtn1));
            QTest::mouseClick(Model->BitBtn1, Qt::LeftButton);
        });
        Model->resize(400, 250);
        // Whatever had the focus before, OK gets it when the window opens.
        Model->View->setFocus();
        QCOMPARE(Platform::ExecModal(Model), int(QDialog::Accepted));
        QVERIFY(!Model->isVisible());
        QCOMPARE(Model->size(), QSize(400, 250));
        // Closing does not touch the description.
        QCOMPARE(Model->Lines(), StringList{" Zorvel-Model Zorvel1(1,1,1,ja)"});
    }
};

QTEST_MAIN(ModelWindowsTest)
#include "model_windows_test.moc"
