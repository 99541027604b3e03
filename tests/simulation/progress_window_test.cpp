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
        Ventetid = new TVentetid;
    }
    void cleanup()
    {
        delete Ventetid;
        Ventetid = nullptr;
    }

    void layout()
    {
        QCOMPARE(Ventetid->windowTitle(), QStringLiteral("Ventetid:"));
        QCOMPARE(Ventetid->size(), QSize(317, 161));
        QCOMPARE(Ventetid->Gauge1->geometry(), QRect(36, 40, 245, 21));
        QCOMPARE(Ventetid->Gauge1->minimum(), 0);
        QCOMPARE(Ventetid->Gauge1->maximum(), 100);
        QCOMPARE(Ventetid->CancelBtn->text(), QStringLiteral("&Afbryd"));
        QCOMPARE(Ventetid->CancelBtn->geometry(), QRect(112, 120, 77, 27));
        QVERIFY(!Ventetid->isModal());
    }

    void gaugeShowsThePercent()
    {
        Ventetid->ShowProgress();
        Ventetid->SetGauge(42);
        QCOMPARE(Ventetid->Gauge1->text(), QStringLiteral("42%"));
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
        Ventetid->ShowProgress();
        QVERIFY(QTest::qWaitForWindowExposed(Ventetid));
        QVERIFY(Ventetid->ProgressVisible());
        if (way == 0)
            QTest::mouseClick(Ventetid->CancelBtn, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(Ventetid, Qt::Key_Escape);
        else
            Ventetid->close();
        QVERIFY(!Ventetid->ProgressVisible());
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
        QTimer::singleShot(0, Ventetid->CancelBtn, &QPushButton::click);
        RunBatch(*Ventetid, views);
        QCOMPARE(RunsDone, 1);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 1);
        QCOMPARE(views.builds, 1);
        QVERIFY(!Ventetid->isVisible());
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
        RunBatch(*Ventetid, views);
        QCOMPARE(RunsDone, 50);
        QCOMPARE(Ventetid->Gauge1->value(), 100);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 50);
        QVERIFY(!Ventetid->isVisible());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
