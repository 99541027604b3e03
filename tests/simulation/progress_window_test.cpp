/*
 * Checks the progress window first by itself and then under real batches. Each test gets a new
 * window from init, and cleanup destroys it. The batch tests hand the window to RunBatch together
 * with a lesson that already has a model; the batch moves the gauge and stops early once the
 * window has been cancelled. BatchNotices listens to the lesson meanwhile, to show that a batch is
 * announced once whether it was cancelled or completed.
 */
#include <QPushButton>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "lesson/lesson.h"
#include "simulation/batch.h"
#include "simulation/progresswindow.h"

namespace {
Model Box(int number, int N, int R, int n, bool noReplacement)
{
    Model m;
    // The result is dereferenced at once, so number must be one that has a model kind; the tests
    // pass 1 and 3.
    m.Kind = *ModelKindFromNumber(number);
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    return m;
}

// The batches the windows that follow the lesson are told of.
struct BatchNotices {
    explicit BatchNotices(Lesson& lesson)
        : subscription(lesson, [this](LessonChange c) { batches += c == LessonChange::BatchEnded; })
    {
    }
    // Declared before the subscription, so the counter exists before the first notice can arrive
    // and outlives the last one.
    int batches = 0;
    LessonSubscription subscription;
};
} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgressWindow> m_window;

private slots:
    void init() { m_window = std::make_unique<ProgressWindow>(); }
    void cleanup() { m_window.reset(); }

    void layout()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Ventetid:"));
        QCOMPARE(m_window->size(), QSize(317, 161));
        QCOMPARE(m_window->gauge->geometry(), QRect(36, 40, 245, 21));
        QCOMPARE(m_window->gauge->minimum(), 0);
        QCOMPARE(m_window->gauge->maximum(), 100);
        QCOMPARE(m_window->cancelButton->text(), QStringLiteral("&Afbryd"));
        QCOMPARE(m_window->cancelButton->geometry(), QRect(112, 120, 77, 27));
        QVERIFY(!m_window->isModal());
    }

    void gaugeShowsThePercent()
    {
        m_window->ShowProgress();
        m_window->SetGauge(42);
        QCOMPARE(m_window->gauge->text(), QStringLiteral("42%"));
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
        m_window->ShowProgress();
        // The click and the key press need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_window->ProgressVisible());
        if (way == 0)
            QTest::mouseClick(m_window->cancelButton, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
        else
            m_window->close();
        QVERIFY(!m_window->ProgressVisible());
    }

    // The real batch path: a cancel that arrives with the first dispatch
    // stops the batch after one experiment.
    void cancelDuringARealBatch()
    {
        Lesson lesson(Generator(1));
        lesson.ChooseModel(Box(3, 500, 500, 0, false));
        BatchNotices notices(lesson);
        // No event loop runs in the test itself, so the timer fires when the batch first
        // dispatches events. The experiment under way is completed, which makes the result 1 and
        // not 0.
        QTimer::singleShot(0, m_window->cancelButton, &QPushButton::click);
        QCOMPARE(RunBatch(lesson, 2000, *m_window), 1);
        const Series& series = lesson.CurrentSeries();
        QCOMPARE(series.Size(), 1);
        // The cumulative count at the last distinct outcome is the total of the table, so it must
        // equal the series size.
        QCOMPARE(series.CumCount(series.DistinctCount()), 1);
        QCOMPARE(notices.batches, 1);
        QVERIFY(!m_window->isVisible());
    }

    void completedRealBatch()
    {
        Lesson lesson(Generator(20261215u));
        lesson.ChooseModel(Box(1, 10, 4, 6, true));
        BatchNotices notices(lesson);
        QCOMPARE(RunBatch(lesson, 50, *m_window), 50);
        const Series& series = lesson.CurrentSeries();
        QCOMPARE(series.Size(), 50);
        QCOMPARE(notices.batches, 1);
        QCOMPARE(m_window->gauge->value(), 100);
        QCOMPARE(series.CumCount(series.DistinctCount()), 50);
        QVERIFY(!m_window->isVisible());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
