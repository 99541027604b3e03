// Where the analysis windows open on the screen this test runs on (1280 x
// 1024, 1024 x 768 and 1366 x 768, one CTest test each): inside the available area,
// clear of the main window's menu bar and the results window's tool bar so
// that "Fortsæt" and "Gentag" stay clickable, as large as the room allows up
// to their own size, and where the user left them when opened again, also
// in a new run of the program, but never off the screen.
#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "coverage/coveragewindow.h"
#include "platform/qtcanvas.h"
#include "platform/windowplaces.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"
#include "theory/theorychart.h"

namespace {

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    StatisticsWindow& Statistics() { return program.Main().Statistics(); }
    TheoryWindow& Theory() { return program.Main().Theory(); }
    CoverageWindow& Coverage() { return program.Main().Coverage(); }

    AnalysisWindow* Window(const QString& name)
    {
        if (name == "Dækning")
            return &Coverage();
        return name == "Teori" ? static_cast<AnalysisWindow*>(&Theory()) : static_cast<AnalysisWindow*>(&Statistics());
    }

    // A new run of the program with a series, so every analysis window can open.
    void RestartWithASeries()
    {
        program.Restart();
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
    }

    void OpenBy(const QString& window, const QString& opener)
    {
        if (window == "Dækning")
            ProgramUnderTest::Trigger(Main().coverageAction);
        else if (window == "Teori")
            opener == "menu" ? ProgramUnderTest::Trigger(Main().theoryAction)
                             : ProgramUnderTest::Click(Results().theoryButton);
        else
            opener == "menu" ? ProgramUnderTest::Trigger(Main().statisticsAction)
                             : ProgramUnderTest::Click(Results().statisticsButton);
    }

    // The height the window draws each of its charts but the boxplots at.
    int ChartHeightShown()
    {
        QImage scrap(1, 1, QImage::Format_RGB32);
        scrap.setDotsPerMeterX(3780);
        scrap.setDotsPerMeterY(3780);
        QtCanvas measure(&scrap);
        measure.Font.Name = "Courier New";
        measure.Font.Size = 12;
        measure.Font.Style = fsBold;
        return (Theory().TheoryBitmap.height() - TheoryChartHeightOf(measure, TheoryChart::BoxPlot)) / 3;
    }

private slots:
    void init()
    {
        program.Start();
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
    }
    void cleanup() { program.Stop(); }

    void clearOfTheToolBarInsideTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QSize>("ownSize");
        QTest::newRow("Statistik by its button") << "Statistik" << "button" << QSize(860, 638);
        QTest::newRow("Statistik from the menu") << "Statistik" << "menu" << QSize(860, 638);
        QTest::newRow("Teori by its button") << "Teori" << "button" << QSize(880, 1400);
        QTest::newRow("Teori from the menu") << "Teori" << "menu" << QSize(880, 1400);
        QTest::newRow("Dækning from the menu") << "Dækning" << "menu" << QSize(880, 1000);
    }
    void clearOfTheToolBarInsideTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(QSize, ownSize);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        OpenBy(window, opener);
        AnalysisWindow* w = Window(window);
        QVERIFY(w->isVisible());
        const QRect frame = w->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QString("frame %1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        QVERIFY(!frame.intersects(GlobalRect(Results().toolPanel)));
        QVERIFY(!frame.intersects(GlobalRect(Main().menuBar())));
        // The buttons under the mouse are the results window's own.
        for (QToolButton* b : {Results().continueButton, Results().repeatButton, Results().newRunButton}) {
            const QPoint centre = b->mapToGlobal(b->rect().center());
            QCOMPARE(QApplication::widgetAt(centre), static_cast<QWidget*>(b));
        }
        // Its own size where the screen has room; else all the room there is
        // below the tool bar, down to the screen's bottom, at its right.
        const int frameHeight = frame.height() - w->height();
        const int room = available.bottom() - GlobalRect(Results().toolPanel).bottom() - 2 * 4 - frameHeight;
        QCOMPARE(w->width(), ownSize.width());
        if (ownSize.height() <= room) {
            QCOMPARE(w->height(), ownSize.height());
        } else {
            QCOMPARE(frame.bottom(), available.bottom() - 4);
            QVERIFY(frame.top() - GlobalRect(Results().toolPanel).bottom() <= 5);
        }
        QCOMPARE(frame.right(), available.right() - 4);
        // The close button in sight, at the panel's right end.
        QVERIFY(w->rect().contains(w->closeButton->geometry().translated(w->panel->pos())));
        QVERIFY(w->width() - w->closeButton->geometry().right() < 40);
    }

    // "Teori" on this screen: the test's conclusion is reached by scrolling
    // the text, every chart by scrolling the charts, and nothing is cut.
    // With the room of 1280 x 1024 a whole chart is in view at once.
    void theoryWindowShowsEveryPart()
    {
        program.RunSeries(2000);
        ProgramUnderTest::Trigger(Main().theoryAction);
        QPlainTextEdit* text = Theory().textPane;
        QVERIFY(text->height() >= 200);
        QVERIFY(text->toPlainText().contains("Konklusion"));
        // Scrolled to its end, the text shows the conclusion's line.
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QTextBlock conclusion = text->document()->find("Konklusion").block();
        QVERIFY(conclusion.isValid());
        const QRect cursorAt = text->cursorRect(QTextCursor(conclusion));
        QVERIFY2(text->viewport()->rect().contains(cursorAt), qPrintable(conclusion.text()));
        QScrollArea* charts = Theory().pictureScroller;
        QCOMPARE(Theory().pictureView->size(), Theory().TheoryBitmap.deviceIndependentSize().toSize());
        QCOMPARE(charts->verticalScrollBar()->maximum(),
                 std::max(0, Theory().pictureView->height() - charts->viewport()->height()));
        QVERIFY(charts->viewport()->width() >= Theory().pictureView->width() ||
                charts->horizontalScrollBar()->maximum() > 0);
        if (QGuiApplication::primaryScreen()->availableGeometry().height() >= 1024)
            QVERIFY(charts->viewport()->height() >= TheoryChartHeight);
    }

    // On every screen "Teori" shows its table and a whole chart at once:
    // the text from the model line down through the table's first eight rows,
    // and the first chart, from its legend to its axis labels.
    void theoryShowsItsTableAndAChart()
    {
        QList<int> outcomes;
        for (int k = 1; k <= 25; ++k)
            for (int i = 0; i < 20; ++i)
                outcomes << k;
        program.ChooseModel(2, "10", "2", "");
        program.RunSeries(500);
        program.KnownSeries(outcomes);
        ProgramUnderTest::Trigger(Main().theoryAction);
        QPlainTextEdit* text = Theory().textPane;
        QApplication::processEvents();
        auto inView = [&](const QString& line) {
            const QTextBlock block = text->document()->find(line).block();
            return block.isValid() && text->viewport()->rect().contains(text->cursorRect(QTextCursor(block)));
        };
        QVERIFY(inView("Zorvel-Model Zorvel2(10,2,ja)"));
        QVERIFY(inView("Antal udtagne"));
        for (const char* row : {"          1-2", "        15-16"})
            QVERIFY2(inView(row), row);
        QScrollArea* charts = Theory().pictureScroller;
        QVERIFY2(charts->viewport()->height() >= ChartHeightShown(),
                 qPrintable(QString("%1 < %2").arg(charts->viewport()->height()).arg(ChartHeightShown())));
        QVERIFY(ChartHeightShown() >= 240);
        QVERIFY(charts->viewport()->width() >= Theory().pictureView->width());
    }

    // Opened one after the other, the analysis windows do not lie exactly on
    // top of each other: each later one starts below the title bars of the
    // ones open before it, inside the work area and clear of the tool bar.
    void theWindowsDoNotPileUp()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QList<QRect> frames;
        for (const char* window : {"Teori", "Dækning", "Statistik"}) {
            OpenBy(window, "menu");
            const QRect frame = Window(window)->frameGeometry();
            QVERIFY2(available.contains(frame), qPrintable(QString(window) + " " + Describe(frame)));
            QVERIFY(!frame.intersects(GlobalRect(Results().toolPanel)));
            for (const QRect& before : frames)
                QVERIFY2(frame.top() >= before.top() + 20,
                         qPrintable(QString(window) + " " + Describe(frame) + " over " + Describe(before)));
            frames << frame;
        }
    }

    // "Vinduer" -> "Side om side", by keyboard from the analysis window
    // opened last, stands the open windows side by side below the tool bar:
    // none covers another or the run buttons, each whole inside the work
    // area; reopened, each is where it stood. The menu's letter is none of
    // the windows' own ("Igen" is Alt+I).
    void sideBySideByKeyboard_data()
    {
        QTest::addColumn<QStringList>("open");
        QTest::newRow("Teori and Dækning") << QStringList{"Teori", "Dækning"};
        QTest::newRow("all three") << QStringList{"Statistik", "Teori", "Dækning"};
        QTest::newRow("Statistik alone") << QStringList{"Statistik"};
    }
    void sideBySideByKeyboard()
    {
        QFETCH(QStringList, open);
        for (const QString& window : open)
            OpenBy(window, "menu");
        AnalysisWindow* last = Window(open.last());
        last->activateWindow();
        QTRY_VERIFY(last->isActiveWindow());
        QTest::keyClick(last, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(Main().windowsMenu->isVisible());
        QVERIFY(Main().sideBySideAction->isEnabled());
        QTest::keyClick(Main().windowsMenu, Qt::Key_S);
        QTRY_VERIFY(!Main().windowsMenu->isVisible());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QList<QRect> frames;
        for (const QString& window : open) {
            const QRect frame = Window(window)->frameGeometry();
            QVERIFY2(available.contains(frame), qPrintable(window + " " + Describe(frame)));
            QVERIFY(!frame.intersects(GlobalRect(Results().toolPanel)));
            for (const QRect& other : frames)
                QVERIFY2(!frame.intersects(other),
                         qPrintable(window + " " + Describe(frame) + " over " + Describe(other)));
            frames << frame;
            // Every control on its panel in sight, none under the close button.
            AnalysisWindow* w = Window(window);
            const QRect close(w->closeButton->mapTo(w, QPoint(0, 0)), w->closeButton->size());
            for (QWidget* control : w->findChildren<QWidget*>()) {
                if (control == w->closeButton || control->isHidden() || control->parentWidget() == nullptr ||
                    !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                      qobject_cast<QComboBox*>(control)))
                    continue;
                const QRect r(control->mapTo(w, QPoint(0, 0)), control->size());
                if (r.top() >= w->closeButton->parentWidget()->height())
                    continue;
                QVERIFY2(w->rect().contains(r), qPrintable(window + " " + control->objectName() + " cut"));
                QVERIFY2(!r.intersects(close),
                         qPrintable(window + " " + control->objectName() + " under the close button"));
            }
        }
        for (QToolButton* b : {Results().continueButton, Results().repeatButton, Results().newRunButton}) {
            const QPoint centre = b->mapToGlobal(b->rect().center());
            QCOMPARE(QApplication::widgetAt(centre), static_cast<QWidget*>(b));
        }
        // Together they take the width of the work area but for its gaps.
        int right = 0;
        for (const QRect& frame : frames)
            right = std::max(right, frame.right());
        QCOMPARE(right, available.right() - 4);
        const QRect stood = Window(open.first())->geometry();
        Window(open.first())->close();
        OpenBy(open.first(), "menu");
        QCOMPARE(Window(open.first())->geometry(), stood);
    }

    // With no analysis window open there is nothing to stand side by side.
    void sideBySideNeedsAnOpenWindow()
    {
        Main().activateWindow();
        QTRY_VERIFY(Main().isActiveWindow());
        QTest::keyClick(&Main(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(Main().windowsMenu->isVisible());
        QVERIFY(!Main().sideBySideAction->isEnabled());
        QTest::keyClick(Main().windowsMenu, Qt::Key_Escape);
    }

    // A box opened from the main window while an analysis window is shown
    // stays on top too, or it would open behind it and the program would
    // seem to hang; with no such window it is an ordinary window again.
    void aModalBoxOpensAboveTheAnalysisWindows()
    {
        ProgramUnderTest::Trigger(Main().theoryAction);
        bool onTop = false;
        program.answers.push_back([&](QDialog* d) {
            onTop = d->windowFlags() & Qt::WindowStaysOnTopHint;
            d->reject();
        });
        ProgramUnderTest::Trigger(Main().model2Action);
        QVERIFY(onTop);
        Theory().close();
        program.answers.push_back([&](QDialog* d) {
            onTop = d->windowFlags() & Qt::WindowStaysOnTopHint;
            d->reject();
        });
        ProgramUnderTest::Trigger(Main().model2Action);
        QVERIFY(!onTop);
    }

    // Moved by the user, a window opens where it was left; narrowed, its
    // close button stays in sight.
    void whereTheUserLeftIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Statistik") << "Statistik";
        QTest::newRow("Teori") << "Teori";
        QTest::newRow("Dækning") << "Dækning";
    }
    void whereTheUserLeftIt()
    {
        QFETCH(QString, window);
        OpenBy(window, "menu");
        AnalysisWindow* w = Window(window);
        const QRect moved(30, 200, 393, 500);
        w->setGeometry(moved);
        QVERIFY(w->rect().contains(w->closeButton->geometry().translated(w->panel->pos())));
        w->close();
        OpenBy(window, "menu");
        QCOMPARE(w->geometry(), moved);
    }

    // Left somewhere, a window opens there in the next run of the program,
    // whether it was closed or still open when the program ended.
    void whereTheUserLeftItAfterARestart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closedFirst");
        for (const char* window : {"Statistik", "Teori", "Dækning"}) {
            QTest::addRow("%s closed, then the program", window) << window << true;
            QTest::addRow("%s open when the program ends", window) << window << false;
        }
    }
    void whereTheUserLeftItAfterARestart()
    {
        QFETCH(QString, window);
        QFETCH(bool, closedFirst);
        OpenBy(window, "menu");
        const QRect moved(60, 240, 401, 450);
        Window(window)->setGeometry(moved);
        if (closedFirst)
            Window(window)->close();
        RestartWithASeries();
        QVERIFY(!Window(window)->isVisible());
        OpenBy(window, "menu");
        QCOMPARE(Window(window)->geometry(), moved);
        // The other windows were never left anywhere: below the tool bar,
        // at the screen's right edge.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (const char* other : {"Statistik", "Teori", "Dækning"}) {
            if (window == other)
                continue;
            OpenBy(other, "menu");
            QCOMPARE(Window(other)->frameGeometry().right(), available.right() - 4);
            QVERIFY(!Window(other)->frameGeometry().intersects(GlobalRect(Results().toolPanel)));
        }
    }

    // A place left on a larger screen, or on one that is gone, is pulled
    // into the room a first opening has: below the tool bar, inside the work
    // area with its frame, moved no further than needed, and shrunk only
    // where the room is too small for it. A place that lies whole on this
    // screen stays where it was left.
    void aPlaceOffTheScreenIsPulledIn_data()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<int>("touches"); // Qt::Edges of the room the window ends up against
        for (const char* window : {"Statistik", "Teori", "Dækning"}) {
            QTest::addRow("%s right of the screen", window)
                << window << QRect(available.right() + 300, 200, 400, 300) << int(Qt::RightEdge);
            QTest::addRow("%s above and left of the screen", window)
                << window << QRect(-2000, -900, 400, 300) << int(Qt::LeftEdge | Qt::TopEdge);
            QTest::addRow("%s half below the screen", window)
                << window << QRect(100, available.bottom() - 100, 400, 300) << int(Qt::BottomEdge);
            QTest::addRow("%s far off the screen", window)
                << window << QRect(30000, 30000, 400, 300) << int(Qt::RightEdge | Qt::BottomEdge);
            QTest::addRow("%s larger than the screen", window)
                << window << QRect(-50, -50, available.width() + 600, available.height() + 400)
                << int(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
            // Left on 1280 x 1024 below the tool bar: whole on that screen,
            // too high for 1024 x 768 and 1366 x 768, and too wide for the first.
            const QRect large(396, 110, 860, 850);
            const bool fits = available.contains(large.adjusted(-20, -40, 20, 20));
            const int across = available.right() - 40 < large.right() ? int(Qt::RightEdge) : 0;
            QTest::addRow("%s left on 1280 x 1024", window)
                << window << large << (fits ? 0 : int(Qt::TopEdge | Qt::BottomEdge) | across);
        }
    }
    void aPlaceOffTheScreenIsPulledIn()
    {
        QFETCH(QString, window);
        QFETCH(QRect, left);
        QFETCH(int, touches);
        const QString key = Window(window)->objectName();
        program.Stop();
        Platform::RememberWindowPlace(key, left);
        RestartWithASeries();
        OpenBy(window, "menu");
        AnalysisWindow* w = Window(window);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        const QString where = "frame " + Describe(frame);
        QVERIFY2(available.contains(frame), qPrintable(where));
        if (touches == 0) {
            QCOMPARE(w->geometry(), left);
            return;
        }
        QVERIFY2(!frame.intersects(GlobalRect(Results().toolPanel)), qPrintable(where));
        QVERIFY2(!frame.intersects(GlobalRect(Main().menuBar())), qPrintable(where));
        for (QToolButton* b : {Results().continueButton, Results().repeatButton, Results().newRunButton}) {
            const QPoint centre = b->mapToGlobal(b->rect().center());
            QCOMPARE(QApplication::widgetAt(centre), static_cast<QWidget*>(b));
        }
        // The room, as a first opening keeps it: a gap of 4 from the tool
        // bar and from the work area's edges.
        const QRect room(QPoint(available.left() + 4, GlobalRect(Results().toolPanel).bottom() + 4),
                         QPoint(available.right() - 4, available.bottom() - 4));
        const QSize frameSize = frame.size() - w->size();
        QCOMPARE(w->size(), left.size().boundedTo(room.size() - frameSize));
        QCOMPARE(frame.left() == room.left(), bool(touches & Qt::LeftEdge));
        QCOMPARE(frame.top() == room.top(), bool(touches & Qt::TopEdge));
        QCOMPARE(frame.right() == room.right(), bool(touches & Qt::RightEdge));
        QCOMPARE(frame.bottom() == room.bottom(), bool(touches & Qt::BottomEdge));
        // Where it did not cross an edge it stays where it was left.
        if (!(touches & (Qt::LeftEdge | Qt::RightEdge)))
            QCOMPARE(w->geometry().left(), left.left());
        if (!(touches & (Qt::TopEdge | Qt::BottomEdge)))
            QCOMPARE(w->geometry().top(), left.top());
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
