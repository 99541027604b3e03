// A batch stops where it is by each way of closing its progress window:
// "Afbryd", Esc and the window manager's close; the program goes on with
// every window switched on again. Closing the main window as the window
// manager does ends the program with exit code 0 whatever it is doing: in the
// middle of a batch (also with analysis windows open), after a trial run,
// with the coverage window open after its largest run, or with nothing going
// on. The program's own message loop runs here as in main(), so a close that
// leaves it running is seen.
#include <QComboBox>
#include <QProgressBar>
#include <QWindow>

#include "coverage/coveragewindow.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"

namespace {

enum class Stop { CancelButton, EscapeKey, WindowManagerClose };

enum class Work { Nothing, Batch, BatchBesideAnalysisWindows, TrialRun, CoverageRun, QuitFromTheMenu };

// exec()'s code when the loop had to be ended from here.
constexpr int NeverEnded = 99;

} // namespace

Q_DECLARE_METATYPE(Stop)
Q_DECLARE_METATYPE(Work)

class ClosingTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;

    MainWindow& Main() { return program.Main(); }

    // As the window manager closes a window: through its platform window.
    static void CloseAsTheWindowManager(QWidget* window) { window->windowHandle()->close(); }

    // Runs the program's message loop until it ends, with `start` as the
    // first thing it does, and returns its exit code. A loop that goes on is
    // ended from here with NeverEnded, so the test fails instead of hanging.
    int RunMessageLoop(const std::function<void()>& start)
    {
        QTimer::singleShot(0, this, start);
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(NeverEnded); });
        guard.start(30000);
        return QCoreApplication::exec();
    }

private slots:
    void init()
    {
        program.Start();
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(20);
    }
    void cleanup()
    {
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void everyWayOfClosingTheProgressWindowStopsABatch_data()
    {
        QTest::addColumn<Stop>("stop");
        QTest::newRow("Afbryd") << Stop::CancelButton;
        QTest::newRow("Esc") << Stop::EscapeKey;
        QTest::newRow("window manager") << Stop::WindowManagerClose;
    }
    void everyWayOfClosingTheProgressWindowStopsABatch()
    {
        QFETCH(Stop, stop);
        ProgramUnderTest::Trigger(Main().statisticsAction);
        ProgressWindow& progress = Main().Progress();
        bool stopped = false;
        const QMetaObject::Connection atGauge = connect(progress.gauge, &QProgressBar::valueChanged, [&](int percent) {
            if (percent < 1 || stopped || !progress.isVisible())
                return;
            stopped = true;
            // Pressed or sent while the batch lets pending events through.
            QMetaObject::invokeMethod(
                &progress,
                [&] {
                    if (stop == Stop::CancelButton)
                        QTest::mouseClick(progress.cancelButton, Qt::LeftButton);
                    else if (stop == Stop::EscapeKey)
                        QTest::keyClick(&progress, Qt::Key_Escape);
                    else
                        CloseAsTheWindowManager(&progress);
                },
                Qt::QueuedConnection);
        });
        program.AnswerCount(2000);
        ProgramUnderTest::Click(program.Results().newRunButton);
        disconnect(atGauge);
        QVERIFY(stopped);
        const int drawn = program.CurrentSeries().Size();
        QVERIFY2(drawn >= 20 && drawn < 2000, qPrintable(QString::number(drawn)));
        QVERIFY(!progress.isVisible());
        QVERIFY(Main().isVisible());
        QVERIFY(Main().isEnabled());
        QVERIFY(Main().Statistics().isVisible());
        QVERIFY(Main().Statistics().isEnabled());
        QVERIFY(program.Results().continueButton->isEnabled());
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<Work>("work");
        QTest::newRow("nothing going on") << Work::Nothing;
        QTest::newRow("during a batch") << Work::Batch;
        QTest::newRow("during a batch, analysis windows open") << Work::BatchBesideAnalysisWindows;
        QTest::newRow("after a trial run") << Work::TrialRun;
        QTest::newRow("coverage window after its largest run") << Work::CoverageRun;
        QTest::newRow("Afslut in the menu") << Work::QuitFromTheMenu;
    }
    void closingEndsTheProgram()
    {
        QFETCH(Work, work);
        ProgressWindow& progress = Main().Progress();
        const bool batch = work == Work::Batch || work == Work::BatchBesideAnalysisWindows;
        bool closeSent = false;
        // The close arrives while the batch lets pending events through, as
        // one from the window manager would.
        const QMetaObject::Connection atGauge = connect(progress.gauge, &QProgressBar::valueChanged, [&](int percent) {
            if (!batch || percent < 1 || closeSent)
                return;
            closeSent = true;
            QMetaObject::invokeMethod(
                &Main(), [this] { CloseAsTheWindowManager(&Main()); }, Qt::QueuedConnection);
        });
        const int code = RunMessageLoop([&] {
            switch (work) {
            case Work::Nothing:
                CloseAsTheWindowManager(&Main());
                break;
            case Work::BatchBesideAnalysisWindows:
                ProgramUnderTest::Trigger(Main().coverageAction);
                ProgramUnderTest::Trigger(Main().theoryAction);
                ProgramUnderTest::Trigger(Main().statisticsAction);
                [[fallthrough]];
            case Work::Batch:
                program.AnswerCount(2000);
                ProgramUnderTest::Click(program.Results().newRunButton);
                break;
            case Work::TrialRun:
                ProgramUnderTest::Trigger(Main().trialRunAction);
                CloseAsTheWindowManager(&Main());
                break;
            case Work::CoverageRun: {
                ProgramUnderTest::Trigger(Main().coverageAction);
                CoverageWindow& coverage = Main().Coverage();
                coverage.eventKindBox->setCurrentIndex(0);
                coverage.limitField->setText("6");
                coverage.trialsField->setText(QString::number(MaxCoverageExperiments));
                coverage.seriesField->setText(QString::number(MaxCoverageSeries));
                coverage.againButton->click();
                QCOMPARE(coverage.Run.Series.size(), static_cast<size_t>(MaxCoverageSeries));
                CloseAsTheWindowManager(&Main());
                break;
            }
            case Work::QuitFromTheMenu:
                ProgramUnderTest::Trigger(Main().quitAction);
                break;
            }
        });
        disconnect(atGauge);
        QCOMPARE(code, 0);
        QVERIFY(!Main().isVisible());
        QVERIFY(!progress.isVisible());
        if (batch) {
            QVERIFY(closeSent);
            // Stopped where it was, not run to its end.
            const int drawn = program.CurrentSeries().Size();
            QVERIFY2(drawn >= 20 && drawn < 2000, qPrintable(QString::number(drawn)));
        }
        if (work == Work::TrialRun)
            QVERIFY(program.Results().View().TrialShown);
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
