#include <QPushButton>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include "shell/Zorvel_erkl.h"
#include "simulation/progresswindow.h"
#include "simulation/drawing.h"
#include "simulation/series.h"

namespace {
class NoViews : public SeriesViews {
public:
    int builds = 0;
    void RefreshView() override {}
    void BuildResultsList() override { ++builds; }
    void BuildOverview() override { ++builds; }
    void BuildBarChart() override { ++builds; }
};
} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        InitSharedState();
        g_progressWindow = new ProgressWindow;
    }
    void cleanup()
    {
        delete g_progressWindow;
        g_progressWindow = nullptr;
    }

    void layout()
    {
        QCOMPARE(g_progressWindow->windowTitle(), QStringLiteral("Ventetid:"));
        QCOMPARE(g_progressWindow->size(), QSize(317, 161));
        QCOMPARE(g_progressWindow->gauge->geometry(), QRect(36, 40, 245, 21));
        QCOMPARE(g_progressWindow->gauge->minimum(), 0);
        QCOMPARE(g_progressWindow->gauge->maximum(), 100);
        QCOMPARE(g_progressWindow->cancelButton->text(), QStringLiteral("&Afbryd"));
        QCOMPARE(g_progressWindow->cancelButton->geometry(), QRect(112, 120, 77, 27));
        QVERIFY(!g_progressWindow->isModal());
    }

    void gaugeShowsThePercent()
    {
        g_progressWindow->ShowProgress();
        g_progressWindow->SetGauge(42);
        QCOMPARE(g_progressWindow->gauge->text(), QStringLiteral("42%"));
    }

    void everyWayOfClosingHidesIt_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("escape key") << 1;
        QTest::newRow("close box") << 2;
    }
    void everyWayOfClosingHidesIt()
    {
        QFETCH(int, way);
        g_progressWindow->ShowProgress();
        QVERIFY(QTest::qWaitForWindowExposed(g_progressWindow));
        QVERIFY(g_progressWindow->ProgressVisible());
        if (way == 0)
            QTest::mouseClick(g_progressWindow->cancelButton, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(g_progressWindow, Qt::Key_Escape);
        else
            g_progressWindow->close();
        QVERIFY(!g_progressWindow->ProgressVisible());
    }

    // The real batch path: a cancel that arrives with the first dispatch
    // stops the batch after one experiment.
    void cancelDuringARealBatch()
    {
        ModelNo = 3;
        BallCount = 500;
        RedCount = 500;
        NoReplacement = false;
        CurrentView = 1;
        RandomSeed = 1;
        NoViews views;
        ResetSeries(views);
        RequestedRuns = 2000;
        RunsDone = 2000;
        QTimer::singleShot(0, g_progressWindow->cancelButton, &QPushButton::click);
        RunBatch(*g_progressWindow, views);
        QCOMPARE(RunsDone, 1);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 1);
        QCOMPARE(views.builds, 1);
        QVERIFY(!g_progressWindow->isVisible());
    }

    void completedRealBatch()
    {
        ModelNo = 1;
        BallCount = 10;
        RedCount = 4;
        DrawCount = 6;
        NoReplacement = true;
        CurrentView = 2;
        NoViews views;
        ResetSeries(views);
        RequestedRuns = 50;
        RunsDone = 50;
        RunBatch(*g_progressWindow, views);
        QCOMPARE(RunsDone, 50);
        QCOMPARE(g_progressWindow->gauge->value(), 100);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 50);
        QVERIFY(!g_progressWindow->isVisible());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
