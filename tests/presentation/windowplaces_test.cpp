// Where a remembered window place lands on the screen the program runs on
// now, and how the analysis windows stand side by side: rectangles in,
// rectangles out, for a 1024 x 768 projector below a tool bar.
#include <QtTest>

#include "presentation/analysiswindow.h"

namespace {

// A 1024 x 768 screen whose work area leaves a panel of 30 at the bottom,
// the main window's tool bar ending at y 111, and a window manager's frame.
const QRect Projector(0, 0, 1024, 738);
constexpr int ToolBarBottom = 111;
const QMargins Frame(4, 24, 4, 4);
// The frames' room: 4 from the tool bar and from the work area's edges.
const QRect Room(QPoint(4, ToolBarBottom + 4), QPoint(1019, 733));

QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void rememberedPlaceFitsTheRoom_data()
    {
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("expected"); // client geometry
        // Where the user left it on this screen, even over the tool bar.
        QTest::newRow("whole on the screen") << QRect(30, 200, 393, 500) << QRect(30, 200, 393, 500);
        QTest::newRow("over the tool bar, whole on the screen") << QRect(30, 40, 393, 300) << QRect(30, 40, 393, 300);
        // "Teori" as it opens on 1280 x 1024: too high and too far right
        // here; below the tool bar, at the right, as high as the room.
        QTest::newRow("left on 1280 x 1024")
            << QRect(396, 110, 880, 890) << QRect(1019 - 4 - 880 + 1, Room.top() + 24, 880, Room.height() - 28);
        QTest::newRow("on the tool bar, its bottom off the screen")
            << QRect(100, 60, 400, 700) << QRect(100, Room.top() + 24, 400, Room.height() - 28);
        QTest::newRow("right of the screen") << QRect(1300, 300, 400, 300) << QRect(1015 - 400 + 1, 300, 400, 300);
        QTest::newRow("below the screen") << QRect(200, 900, 400, 300) << QRect(200, 729 - 300 + 1, 400, 300);
        QTest::newRow("far off the screen")
            << QRect(30000, -30000, 400, 300) << QRect(1015 - 400 + 1, Room.top() + 24, 400, 300);
        QTest::newRow("far off to the upper left") << QRect(-30000, -30000, 400, 300)
                                                   << QRect(8, Room.top() + 24, 400, 300);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 3000, 2000) << QRect(8, Room.top() + 24, Room.width() - 8, Room.height() - 28);
    }
    void rememberedPlaceFitsTheRoom()
    {
        QFETCH(QRect, left);
        QFETCH(QRect, expected);
        const QRect placed = FitRememberedPlace(left, Projector, ToolBarBottom, Frame);
        QVERIFY2(placed == expected, qPrintable(Describe(placed) + " instead of " + Describe(expected)));
        QVERIFY(Projector.contains(placed.marginsAdded(Frame)));
    }

    // A screen too low to keep the tool bar free: the room starts at the
    // work area's top, and the window is still whole on the screen.
    void aLowScreenGivesTheWholeHeight()
    {
        const QRect low(0, 0, 800, 300);
        const QRect placed = FitRememberedPlace(QRect(0, 0, 400, 600), low, 200, Frame);
        QVERIFY2(low.contains(placed.marginsAdded(Frame)), qPrintable(Describe(placed)));
        QCOMPARE(placed.top(), 24);
    }

    void sideBySide_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("one on 1024 x 768") << Projector << 1 << 1;
        QTest::newRow("two on 1024 x 768") << Projector << 2 << 1;
        QTest::newRow("three on 1024 x 768, too narrow in one row") << Projector << 3 << 2;
        QTest::newRow("three on 1366 x 768") << QRect(0, 0, 1366, 738) << 3 << 1;
        QTest::newRow("three on 1280 x 1024") << QRect(0, 0, 1280, 994) << 3 << 1;
    }
    void sideBySide()
    {
        QFETCH(QRect, available);
        QFETCH(int, count);
        QFETCH(int, rows);
        const int least = 400;
        const QList<QRect> places = SideBySidePlaces(count, available, ToolBarBottom, Frame, least);
        QCOMPARE(places.size(), count);
        const QRect room(QPoint(available.left() + 4, ToolBarBottom + 4),
                         QPoint(available.right() - 4, available.bottom() - 4));
        QList<QRect> frames;
        QSet<int> tops;
        int covered = 0;
        for (const QRect& client : places) {
            const QRect frame = client.marginsAdded(Frame);
            QVERIFY2(room.contains(frame), qPrintable(Describe(frame)));
            QVERIFY2(client.width() >= least, qPrintable(Describe(client)));
            for (const QRect& other : frames)
                QVERIFY2(!frame.intersects(other), qPrintable(Describe(frame) + " over " + Describe(other)));
            frames << frame;
            tops << frame.top();
            covered += frame.width() * frame.height();
        }
        QCOMPARE(tops.size(), rows);
        // Left to right in a row, first row first.
        for (int i = 1; i < count; ++i)
            QVERIFY(frames[i].top() > frames[i - 1].top() || frames[i].left() > frames[i - 1].left());
        // The room is used to its edges, but for the gaps between the windows.
        QVERIFY2(covered >= room.width() * room.height() * 95 / 100, qPrintable(QString::number(covered)));
        QCOMPARE(frames.last().right(), room.right());
        QCOMPARE(frames.last().bottom(), room.bottom());
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "windowplaces_test.moc"
