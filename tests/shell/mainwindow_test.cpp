/*
 * Drives a running program through its main window and checks window geometry, menu captions and
 * states, the title timer, the routing of keys and the help requests. Qt Test calls init before
 * and cleanup after every test function, so a test begins with a freshly started program and must
 * set up its own state. Tests act on real widgets by key clicks, triggered actions and direct
 * calls, then read the outcome from the windows or from what the fixture recorded, such as
 * helpRequests and dialogsSeen.
 */
#include <QLabel>
#include <QMenuBar>

#include "presentation/barchart.h"
#include "program_fixture.h"
#include "shell/aboutbox.h"
#include "shell/keycodes.h"
#include "model/modeldialog.h"
#include "simulation/countdialog.h"

// Qt Test runs private slots that return void and take no parameters. The helpers below share that
// section but are not run as tests, because ShowBarChartOf takes an argument and MarkerY and AxisY
// return int. A void helper without parameters placed there would become a test.
class MainWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

private slots:
    void init() { program.Start(false); }
    void cleanup() { program.Stop(); }

    // A series of model 2 shown as a bar chart, as the menu item shows it.
    void ShowBarChartOf(const QList<int>& outcomes)
    {
        // DrawCount and NoReplacement keep the defaults of Model.
        Model model;
        model.Kind = ModelKind::UntilFirstRed;
        model.BallCount = 10;
        model.RedCount = 2;
        model.Code = "Zorvel2(10,2,ja)";
        program.Lesson().ChooseModel(model);
        program.KnownSeries(outcomes);
        program.Results().BarChartFromMenu();
    }
    // Y grows downwards, so a marker above the axis has the smaller value: one step up from the
    // axis gives AxisY() - 1. A hidden marker reads as AxisY() itself.
    int MarkerY() { return program.Results().Marker().Y; }
    int AxisY() { return program.Results().Marker().Plot.Axis; }

    void captionAfterStart()
    {
        QCOMPARE(program.Main().windowTitle(), QStringLiteral("   Zorvel123    Version 270708"));
    }

    void titlePictureIsCentredOnTheOuterSize()
    {
        // resize() sets the size without the window frame, so the frame's share is taken off
        // first. With a frame of 16 x 39, for instance, the inner size becomes 1008 x 699 and the
        // outer size is still 1024 x 738.
        const QSize frame = program.Main().frameGeometry().size() - program.Main().size();
        program.Main().resize(QSize(1024, 738) - frame);
        QCOMPARE(program.Main().frameGeometry().size(), QSize(1024, 738));
        QCOMPARE(program.Main().titlePicture->pos(), QPoint(372, 249));
        QCOMPARE(program.Main().titlePicture->size(), QSize(273, 225));
        QVERIFY(!program.Main().titlePicture->pixmap().isNull());
        QCOMPARE(program.Main().titlePicture->pixmap().size(), QSize(270, 220));
    }

    void resizeKeepsTheMinimumAndTheCorner()
    {
        // Moving away from the corner first gives the later position check something to prove.
        program.Main().move(30, 40);
        program.Main().resize(500, 300);
        QCOMPARE(program.Main().size(), QSize(640, 480));
        QCOMPARE(program.Main().pos(), QPoint(0, 0));
        // Width and height are limited separately: 800 is kept while 300 is raised to 480.
        program.Main().resize(800, 300);
        QCOMPARE(program.Main().size(), QSize(800, 480));
    }

    void menuTreeAtStart()
    {
        // The enabled flag is the action's own, not that of the menu holding it. The copy items
        // are therefore expected to be on although the &Rediger menu is off.
        struct Item {
            QAction* action;
            const char* caption;
            bool enabled;
        };
        MainWindow* m = &program.Main();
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
            // The caption is passed as the message so that a failure names the menu item, not just
            // two differing booleans.
            QVERIFY2(item.action->isEnabled() == item.enabled, item.caption);
        }
        QCOMPARE(m->printAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(m->helpSeparator->isSeparator());
        // Indexes count from 0, so the separator must be the second entry of the help menu.
        QCOMPARE(m->helpMenu->actions().indexOf(m->helpSeparator), 1);
        // The top level of the bar, in order; the trial run is a command, not a submenu.
        QList<QString> top;
        for (QAction* a : m->mainMenu->actions())
            top << a->text();
        QCOMPARE(top, (QList<QString>{"&Filer", "&Rediger", "&Vælg Model", "&Prøvekørsel", "&Kørsel",
                                      "&Usikkerhedsinterval", "Vi&nduer", "&Hjælp"}));
        QVERIFY(m->trialRunAction->menu() == nullptr);
    }

    void timerShowsTheResultsWindowOnce()
    {
        // These checks must come before the wait below, whose event loop lets the timer fire. Its
        // limit of 6000 ms is twice the interval, which leaves room for a slow machine.
        QVERIFY(program.Main().titleTimer->isActive());
        QCOMPARE(program.Main().titleTimer->interval(), 3000);
        QVERIFY(program.Main().titleTimer->isSingleShot());
        QCOMPARE(program.Main().titleTimer->timerType(), Qt::PreciseTimer);
        QVERIFY(!program.Results().isVisible());
        // Before the window is shown the print and copy buttons are on.
        QVERIFY(program.Results().printButton->isEnabled());
        // The real timer, once.
        QTRY_VERIFY_WITH_TIMEOUT(program.Results().isVisible(), 6000);
        QVERIFY(!program.Main().titleTimer->isActive());
        QVERIFY(!program.Results().printButton->isEnabled());
        QVERIFY(!program.Results().copyButton->isEnabled());
        QVERIFY(!program.Main().printAction->isEnabled());
        QVERIFY(program.Results().headingButton->isEnabled());
        QVERIFY(program.Results().View().ResultsShown);
        QCOMPARE(program.Results().modelLabel->text(), QStringLiteral("Vælg en model."));
        // Size and position together show that the results window fills the client area from its
        // top left corner.
        QCOMPARE(program.Results().size(), program.Main().ClientSize());
        QCOMPARE(program.Results().pos(), QPoint(0, 0));
    }

    void intervalWithinTheFirstSecondsShowsTheResultsWindow()
    {
        // Proves that the timer has not shown the window already; otherwise the check after the
        // trigger would say nothing about the action.
        QVERIFY(!program.Results().isVisible());
        program.Main().intervalAction->trigger();
        QVERIFY(program.Results().isVisible());
    }

    void f1OpensHelpAndTouchesNothingElse()
    {
        program.Main().ShowResultsWindow();
        // A bar chart with a marker placed.
        ShowBarChartOf({1, 1, 4});
        program.Results().MoveBarMarker(VkUp);
        const int markerY = MarkerY();
        QCOMPARE(markerY, AxisY() - 1);
        // A deep copy, so later drawing into the bitmap cannot alter the reference; the comparison
        // further down is by image content.
        const QImage before = program.Results().PictureBitmap.copy();

        QTest::keyClick(&program.Main(), Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(MarkerY(), markerY);
        QVERIFY(program.Results().PictureBitmap == before);

        // Any other key released in the window moves or hides the marker.
        QTest::keyClick(&program.Main(), Qt::Key_Up);
        QCOMPARE(MarkerY(), markerY - 1);
        QTest::keyClick(&program.Main(), Qt::Key_A);
        QCOMPARE(MarkerY(), AxisY());
        QCOMPARE(program.helpRequests, 1);
    }

    // A key pressed in another window and released after this one became
    // active (Esc closing help, Enter closing a box) was not typed here.
    void keysOfOtherWindowsLeaveTheReadingLine()
    {
        program.Main().ShowResultsWindow();
        ShowBarChartOf({1, 1, 4});

        QWidget other;
        other.show();
        other.activateWindow();
        // Activation is asynchronous, so the test waits for it before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCoreApplication::processEvents(); // a resize of the main window redraws the chart
        // Page Up lifts the marker ten steps, and the expected value is worked out from the axis
        // rather than read back from the marker.
        program.Results().MoveBarMarker(VkPageUp);
        const int markerY = AxisY() - 10;
        QCOMPARE(MarkerY(), markerY);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up}) {
            QTest::keyPress(&other, key);
            // The main window gets a release without its press. Key_Up is the telling case, since
            // typed here it would move the marker to markerY - 1.
            QTest::keyRelease(&program.Main(), key);
            QCOMPARE(MarkerY(), markerY);
        }
        other.close();

        // Keys typed here still move it.
        QTest::keyClick(&program.Main(), Qt::Key_Down);
        QCOMPARE(MarkerY(), markerY + 1);
    }

    void f1OnTheDialogButtonsOpensHelp()
    {
        // The dialogs are opened with show(), which returns at once, so the test can send keys to
        // them. The request count runs on from 1 to 3 across both dialogs.
        program.Main().CountInput().show();
        QTest::keyClick(program.Main().CountInput().okButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 1);
        QTest::keyClick(program.Main().CountInput().countField, Qt::Key_F1); // the field's own rule, once
        QCOMPARE(program.helpRequests, 2);
        program.Main().CountInput().hide();
        program.Main().ModelInput().AskFor(ModelKind::RedAmongDrawn);
        program.Main().ModelInput().show();
        QTest::keyClick(program.Main().ModelInput().cancelButton, Qt::Key_F1);
        QCOMPARE(program.helpRequests, 3);
        program.Main().ModelInput().hide();
    }

    void helpFromTheMenuAndTheAboutBox()
    {
        program.Main().guideAction->trigger();
        QCOMPARE(program.helpRequests, 1);
        QCOMPARE(Platform::HelpFile(), QStringLiteral("Zorvel123.HLP"));
        QDialog* about = &program.Main().About();
        // The answer is queued before the action is triggered, so it is ready when the box opens.
        program.answers.push_back([about](QDialog* d) {
            QCOMPARE(d, about);
            d->accept();
        });
        program.Main().aboutAction->trigger();
        // Comparing the whole list also proves that no second dialog appeared.
        QCOMPARE(program.dialogsSeen, QStringList{"AboutBox"});
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"

