#include <QLabel>
#include <QMenuBar>

#include "presentation/barchart.h"
#include "program_fixture.h"
#include "shell/aboutbox.h"
#include "shell/keycodes.h"
#include "model/modeldialog.h"
#include "simulation/countdialog.h"

class MainWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

private slots:
    void init() { program.Start(false); }
    void cleanup() { program.Stop(); }

    void captionAfterStart()
    {
        QCOMPARE(Zorvel_main->windowTitle(), QStringLiteral("   Zorvel123    Version 270708"));
    }

    void titlePictureIsCentredOnTheOuterSize()
    {
        const QSize frame = Zorvel_main->frameGeometry().size() - Zorvel_main->size();
        Zorvel_main->resize(QSize(1024, 738) - frame);
        QCOMPARE(Zorvel_main->frameGeometry().size(), QSize(1024, 738));
        QCOMPARE(Zorvel_main->Image1->pos(), QPoint(372, 249));
        QCOMPARE(Zorvel_main->Image1->size(), QSize(273, 225));
        QVERIFY(!Zorvel_main->Image1->pixmap().isNull());
        QCOMPARE(Zorvel_main->Image1->pixmap().size(), QSize(270, 220));
    }

    void resizeKeepsTheMinimumAndTheCorner()
    {
        Zorvel_main->move(30, 40);
        Zorvel_main->resize(500, 300);
        QCOMPARE(Zorvel_main->size(), QSize(640, 480));
        QCOMPARE(Zorvel_main->pos(), QPoint(0, 0));
        Zorvel_main->resize(800, 300);
        QCOMPARE(Zorvel_main->size(), QSize(800, 480));
    }

    void menuTreeAtStart()
    {
        struct Item {
            QAction* action;
            const char* caption;
            bool enabled;
        };
        TZorvel_main* m = Zorvel_main;
        const Item items[] = {
            {m->Filer1->menuAction(), "&Filer", true},
            {m->Udskriv1, "Udskriv", false},
            {m->Afslut1, "&Afslut", true},
            {m->Rediger1->menuAction(), "&Rediger", false},
            {m->KopiafOversigt, "&Kopi af oversigt til klippebord", true},
            {m->KopiafResultater, "&Kopi af resultater til klippebord", true},
            {m->KopiafDiagram, "&Kopi af diagram til klippebord", true},
            {m->NyModel1->menuAction(), "&Vælg Model", true},
            {m->Zorvel1, "Zorvel 1: Hvor mange røde kugler udtages?", true},
            {m->Zorvel2, "Zorvel 2: Hvornår udtages den første røde kugle?", true},
            {m->Zorvel3, "Zorvel 3: Hvornår er alle røde kugler udtaget?", true},
            {m->Prvekrsel1, "&Prøvekørsel", false},
            {m->Krsel1->menuAction(), "&Kørsel", false},
            {m->Nykrsel1, "&Ny kørsel", true},
            {m->Fortst1, "&Fortsæt", false},
            {m->Gentag1, "&Gentag", false},
            {m->Resultater1, "&Resultater", true},
            {m->Oversigt1, "&Oversigt", true},
            {m->Sjlediagram1, "&Søjlediagram", true},
            {m->Statistik1, "Statistik", false},
            {m->Usikkerhedsinterval1, "&Usikkerhedsinterval", true},
            {m->Hjlp1->menuAction(), "&Hjælp", true},
            {m->Vejledning1, "&Vejledning", true},
            {m->Omprogrammet1, "&Om programmet", true},
        };
        for (const Item& item : items) {
            QCOMPARE(item.action->text(), QString::fromUtf8(item.caption));
            QVERIFY2(item.action->isEnabled() == item.enabled, item.caption);
        }
        QCOMPARE(m->Udskriv1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(m->N1->isSeparator());
        QCOMPARE(m->Hjlp1->actions().indexOf(m->N1), 1);
        // The top level of the bar, in order; the trial run is a command, not a submenu.
        QList<QString> top;
        for (QAction* a : m->MainMenu1->actions())
            top << a->text();
        QCOMPARE(top, (QList<QString>{"&Filer", "&Rediger", "&Vælg Model", "&Prøvekørsel", "&Kørsel",
                                      "&Usikkerhedsinterval", "&Hjælp"}));
        QVERIFY(m->Prvekrsel1->menu() == nullptr);
    }

    void timerShowsTheResultsWindowOnce()
    {
        QVERIFY(Zorvel_main->Timer1->isActive());
        QCOMPARE(Zorvel_main->Timer1->interval(), 3000);
        QVERIFY(Zorvel_main->Timer1->isSingleShot());
        QVERIFY(!Form1->isVisible());
        // Before the window is shown the print and copy buttons are on.
        QVERIFY(Form1->SpeedButton6->isEnabled());
        // The real timer, once.
        QTRY_VERIFY_WITH_TIMEOUT(Form1->isVisible(), 6000);
        QVERIFY(!Zorvel_main->Timer1->isActive());
        QVERIFY(!Form1->SpeedButton6->isEnabled());
        QVERIFY(!Form1->SpeedButton13->isEnabled());
        QVERIFY(!Zorvel_main->Udskriv1->isEnabled());
        QVERIFY(Form1->SpeedButton9->isEnabled());
        QVERIFY(ResultsShown);
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Vælg en model."));
        QCOMPARE(Form1->size(), Zorvel_main->ClientSize());
        QCOMPARE(Form1->pos(), QPoint(0, 0));
    }

    void intervalWithinTheFirstSecondsShowsTheResultsWindow()
    {
        QVERIFY(!Form1->isVisible());
        Zorvel_main->Usikkerhedsinterval1->trigger();
        QVERIFY(Form1->isVisible());
    }

    void f1OpensHelpAndTouchesNothingElse()
    {
        Zorvel_main->Timer1Timer();
        // A bar chart with a marker placed.
        ModelNo = 2;
        ChartShown = true;
        RunsDone = 3;
        DistinctCount = 2;
        FreqValues[1] = 1;
        FreqValues[2] = 4;
        FreqCounts[1].Count = 2;
        FreqCounts[2].Count = 1;
        Form1->BuildBarChart();
        Form1->MoveBarMarker(VkUp);
        const int markerY = BarMarkerY;
        QCOMPARE(markerY, BarAxisY - 1);
        const QImage before = Form1->PictureBitmap.copy();

        QTest::keyClick(Zorvel_main, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(BarMarkerY, markerY);
        QVERIFY(Form1->PictureBitmap == before);

        // Any other key released in the window moves or hides the marker.
        QTest::keyClick(Zorvel_main, Qt::Key_Up);
        QCOMPARE(BarMarkerY, markerY - 1);
        QTest::keyClick(Zorvel_main, Qt::Key_A);
        QCOMPARE(BarMarkerY, BarAxisY);
        QCOMPARE(program.helpRequests, 1);
    }

    // A key pressed in another window and released after this one became
    // active (Esc closing help, Enter closing a box) was not typed here.
    void keysOfOtherWindowsLeaveTheReadingLine()
    {
        Zorvel_main->Timer1Timer();
        ModelNo = 2;
        ChartShown = true;
        RunsDone = 3;
        DistinctCount = 2;
        FreqValues[1] = 1;
        FreqValues[2] = 4;
        FreqCounts[1].Count = 2;
        FreqCounts[2].Count = 1;
        Form1->BuildBarChart();

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCoreApplication::processEvents(); // a resize of the main window redraws the chart
        Form1->MoveBarMarker(VkPageUp);
        const int markerY = BarAxisY - 10;
        QCOMPARE(BarMarkerY, markerY);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up}) {
            QTest::keyPress(&other, key);
            QTest::keyRelease(Zorvel_main, key);
            QCOMPARE(BarMarkerY, markerY);
        }
        other.close();

        // Keys typed here still move it.
        QTest::keyClick(Zorvel_main, Qt::Key_Down);
        QCOMPARE(BarMarkerY, markerY + 1);
    }

    void f1OnTheDialogButtonsOpensHelp()
    {
        BtnBottomDlg1->show();
        QTest::keyClick(BtnBottomDlg1->OKBtn, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QTest::keyClick(BtnBottomDlg1->Edit1, Qt::Key_F1); // the field's own rule, once
        QCOMPARE(program.helpRequests, 2);
        BtnBottomDlg1->hide();
        ModelNo = 1;
        BtnBottomDlg->show();
        QTest::keyClick(BtnBottomDlg->CancelBtn, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 3);
        BtnBottomDlg->hide();
    }

    void helpFromTheMenuAndTheAboutBox()
    {
        Zorvel_main->Vejledning1->trigger();
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(Platform::HelpFile(), QStringLiteral("Zorvel123.HLP"));
        program.answers.push_back([](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(AboutBox));
            d->accept();
        });
        Zorvel_main->Omprogrammet1->trigger();
        QCOMPARE(program.dialogsSeen, QStringList{"AboutBox"});
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"

