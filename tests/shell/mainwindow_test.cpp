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
        QCOMPARE(g_mainWindow->windowTitle(), QStringLiteral("   Zorvel123    Version 270708"));
    }

    void titlePictureIsCentredOnTheOuterSize()
    {
        const QSize frame = g_mainWindow->frameGeometry().size() - g_mainWindow->size();
        g_mainWindow->resize(QSize(1024, 738) - frame);
        QCOMPARE(g_mainWindow->frameGeometry().size(), QSize(1024, 738));
        QCOMPARE(g_mainWindow->titlePicture->pos(), QPoint(372, 249));
        QCOMPARE(g_mainWindow->titlePicture->size(), QSize(273, 225));
        QVERIFY(!g_mainWindow->titlePicture->pixmap().isNull());
        QCOMPARE(g_mainWindow->titlePicture->pixmap().size(), QSize(270, 220));
    }

    void resizeKeepsTheMinimumAndTheCorner()
    {
        g_mainWindow->move(30, 40);
        g_mainWindow->resize(500, 300);
        QCOMPARE(g_mainWindow->size(), QSize(640, 480));
        QCOMPARE(g_mainWindow->pos(), QPoint(0, 0));
        g_mainWindow->resize(800, 300);
        QCOMPARE(g_mainWindow->size(), QSize(800, 480));
    }

    void menuTreeAtStart()
    {
        struct Item {
            QAction* action;
            const char* caption;
            bool enabled;
        };
        MainWindow* m = g_mainWindow;
        const Item items[] = {
            {m->fileMenu->menuAction(), "&Filer", true},
            {m->printAction, "Udskriv", false},
            {m->quitAction, "&Afslut", true},
            {m->editMenu->menuAction(), "&Rediger", false},
            {m->copyOverviewAction, "&Kopi af oversigt til klippebord", true},
            {m->copyResultsAction, "&Kopi af resultater til klippebord", true},
            {m->copyChartAction, "&Kopi af diagram til klippebord", true},
            {m->modelMenu->menuAction(), "&Vælg Model", true},
            {m->model1Action, "Zorvel 1: Hvor mange røde kugler udtages?", true},
            {m->model2Action, "Zorvel 2: Hvornår udtages den første røde kugle?", true},
            {m->model3Action, "Zorvel 3: Hvornår er alle røde kugler udtaget?", true},
            {m->trialRunAction, "&Prøvekørsel", false},
            {m->runMenu->menuAction(), "&Kørsel", false},
            {m->newRunAction, "&Ny kørsel", true},
            {m->continueAction, "&Fortsæt", false},
            {m->repeatAction, "&Gentag", false},
            {m->resultsAction, "&Resultater", true},
            {m->overviewAction, "&Oversigt", true},
            {m->barChartAction, "&Søjlediagram", true},
            {m->statisticsAction, "Statistik", false},
            {m->intervalAction, "&Usikkerhedsinterval", true},
            {m->helpMenu->menuAction(), "&Hjælp", true},
            {m->guideAction, "&Vejledning", true},
            {m->aboutAction, "&Om programmet", true},
        };
        for (const Item& item : items) {
            QCOMPARE(item.action->text(), QString::fromUtf8(item.caption));
            QVERIFY2(item.action->isEnabled() == item.enabled, item.caption);
        }
        QCOMPARE(m->printAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(m->helpSeparator->isSeparator());
        QCOMPARE(m->helpMenu->actions().indexOf(m->helpSeparator), 1);
        // The top level of the bar, in order; the trial run is a command, not a submenu.
        QList<QString> top;
        for (QAction* a : m->mainMenu->actions())
            top << a->text();
        QCOMPARE(top, (QList<QString>{"&Filer", "&Rediger", "&Vælg Model", "&Prøvekørsel", "&Kørsel",
                                      "&Usikkerhedsinterval", "&Hjælp"}));
        QVERIFY(m->trialRunAction->menu() == nullptr);
    }

    void timerShowsTheResultsWindowOnce()
    {
        QVERIFY(g_mainWindow->titleTimer->isActive());
        QCOMPARE(g_mainWindow->titleTimer->interval(), 3000);
        QVERIFY(g_mainWindow->titleTimer->isSingleShot());
        QVERIFY(!g_resultsWindow->isVisible());
        // Before the window is shown the print and copy buttons are on.
        QVERIFY(g_resultsWindow->printButton->isEnabled());
        // The real timer, once.
        QTRY_VERIFY_WITH_TIMEOUT(g_resultsWindow->isVisible(), 6000);
        QVERIFY(!g_mainWindow->titleTimer->isActive());
        QVERIFY(!g_resultsWindow->printButton->isEnabled());
        QVERIFY(!g_resultsWindow->copyButton->isEnabled());
        QVERIFY(!g_mainWindow->printAction->isEnabled());
        QVERIFY(g_resultsWindow->headingButton->isEnabled());
        QVERIFY(ResultsShown);
        QCOMPARE(g_resultsWindow->modelLabel->text(), QStringLiteral("Vælg en model."));
        QCOMPARE(g_resultsWindow->size(), g_mainWindow->ClientSize());
        QCOMPARE(g_resultsWindow->pos(), QPoint(0, 0));
    }

    void intervalWithinTheFirstSecondsShowsTheResultsWindow()
    {
        QVERIFY(!g_resultsWindow->isVisible());
        g_mainWindow->intervalAction->trigger();
        QVERIFY(g_resultsWindow->isVisible());
    }

    void f1OpensHelpAndTouchesNothingElse()
    {
        g_mainWindow->ShowResultsWindow();
        // A bar chart with a marker placed.
        ModelNo = 2;
        ChartShown = true;
        RunsDone = 3;
        DistinctCount = 2;
        FreqValues[1] = 1;
        FreqValues[2] = 4;
        FreqCounts[1].Count = 2;
        FreqCounts[2].Count = 1;
        g_resultsWindow->BuildBarChart();
        g_resultsWindow->MoveBarMarker(VkUp);
        const int markerY = BarMarkerY;
        QCOMPARE(markerY, BarAxisY - 1);
        const QImage before = g_resultsWindow->PictureBitmap.copy();

        QTest::keyClick(g_mainWindow, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(BarMarkerY, markerY);
        QVERIFY(g_resultsWindow->PictureBitmap == before);

        // Any other key released in the window moves or hides the marker.
        QTest::keyClick(g_mainWindow, Qt::Key_Up);
        QCOMPARE(BarMarkerY, markerY - 1);
        QTest::keyClick(g_mainWindow, Qt::Key_A);
        QCOMPARE(BarMarkerY, BarAxisY);
        QCOMPARE(program.helpRequests, 1);
    }

    // A key pressed in another window and released after this one became
    // active (Esc closing help, Enter closing a box) was not typed here.
    void keysOfOtherWindowsLeaveTheReadingLine()
    {
        g_mainWindow->ShowResultsWindow();
        ModelNo = 2;
        ChartShown = true;
        RunsDone = 3;
        DistinctCount = 2;
        FreqValues[1] = 1;
        FreqValues[2] = 4;
        FreqCounts[1].Count = 2;
        FreqCounts[2].Count = 1;
        g_resultsWindow->BuildBarChart();

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCoreApplication::processEvents(); // a resize of the main window redraws the chart
        g_resultsWindow->MoveBarMarker(VkPageUp);
        const int markerY = BarAxisY - 10;
        QCOMPARE(BarMarkerY, markerY);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up}) {
            QTest::keyPress(&other, key);
            QTest::keyRelease(g_mainWindow, key);
            QCOMPARE(BarMarkerY, markerY);
        }
        other.close();

        // Keys typed here still move it.
        QTest::keyClick(g_mainWindow, Qt::Key_Down);
        QCOMPARE(BarMarkerY, markerY + 1);
    }

    void f1OnTheDialogButtonsOpensHelp()
    {
        g_countDialog->show();
        QTest::keyClick(g_countDialog->okButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QTest::keyClick(g_countDialog->countField, Qt::Key_F1); // the field's own rule, once
        QCOMPARE(program.helpRequests, 2);
        g_countDialog->hide();
        ModelNo = 1;
        g_modelDialog->show();
        QTest::keyClick(g_modelDialog->cancelButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 3);
        g_modelDialog->hide();
    }

    void helpFromTheMenuAndTheAboutBox()
    {
        g_mainWindow->guideAction->trigger();
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(Platform::HelpFile(), QStringLiteral("Zorvel123.HLP"));
        program.answers.push_back([](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(g_aboutBox));
            d->accept();
        });
        g_mainWindow->aboutAction->trigger();
        QCOMPARE(program.dialogsSeen, QStringList{"AboutBox"});
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"

