// The run commands end to end through the real windows, with the command
// table checked as one table after each step.
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "program_fixture.h"
#include "statistics/statisticswindow.h"

namespace {

// Every command of the command table, by the name the table gives it.
QMap<QString, bool> Commands()
{
    TZorvel_main* m = Zorvel_main;
    TForm1* f = Form1;
    return {
        {"Ny kørsel (button)", f->SpeedButton2->isEnabled()},
        {"Fortsæt (button)", f->SpeedButton4->isEnabled()},
        {"Fortsæt (menu)", m->Fortst1->isEnabled()},
        {"Gentag (button)", f->SpeedButton3->isEnabled()},
        {"Gentag (menu)", m->Gentag1->isEnabled()},
        {"Print (button)", f->SpeedButton6->isEnabled()},
        {"Udskriv (menu)", m->Udskriv1->isEnabled()},
        {"Oversigter (button)", f->SpeedButton7->isEnabled()},
        {"Resultater (button)", f->SpeedButton8->isEnabled()},
        {"Søjlediagram (button)", f->SpeedButton10->isEnabled()},
        {"Oversigt (menu)", m->Oversigt1->isEnabled()},
        {"Resultater (menu)", m->Resultater1->isEnabled()},
        {"Søjlediagram (menu)", m->Sjlediagram1->isEnabled()},
        {"Statistik (button)", f->SpeedButton1->isEnabled()},
        {"Statistik (menu)", m->Statistik1->isEnabled()},
        {"Mindst/Højst x (button)", f->SpeedButton12->isEnabled()},
        {"Kopier til Klippebordet (button)", f->SpeedButton13->isEnabled()},
        {"&Rediger (menu)", m->Rediger1->menuAction()->isEnabled()},
        {"&Prøvekørsel (menu)", m->Prvekrsel1->isEnabled()},
        {"&Kørsel (menu)", m->Krsel1->menuAction()->isEnabled()},
        {"&Filer (menu)", m->Filer1->menuAction()->isEnabled()},
        {"&Vælg Model (menu)", m->NyModel1->menuAction()->isEnabled()},
        {"Inddata i modellen (button)", f->SpeedButton11->isEnabled()},
    };
}

// A row of the table: the commands it names, each on or off; the rest keep
// their state.
using Row = QMap<QString, bool>;

const QStringList ViewCommands = {"Oversigter (button)", "Resultater (button)", "Søjlediagram (button)",
                                  "Oversigt (menu)",     "Resultater (menu)",   "Søjlediagram (menu)"};

Row Set(std::initializer_list<std::pair<QStringList, bool>> cells)
{
    Row row;
    for (const auto& cell : cells)
        for (const QString& name : cell.first)
            row[name] = cell.second;
    return row;
}

const Row StartRow = Set({{{"Ny kørsel (button)", "Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)",
                            "Gentag (menu)", "Print (button)", "Udskriv (menu)", "Oversigter (button)",
                            "Resultater (button)", "Søjlediagram (button)", "Statistik (button)", "Statistik (menu)",
                            "Mindst/Højst x (button)", "Kopier til Klippebordet (button)", "&Rediger (menu)",
                            "&Prøvekørsel (menu)", "&Kørsel (menu)"},
                           false},
                          // the menu items start on, under the disabled "&Kørsel"
                          {{"Oversigt (menu)", "Resultater (menu)", "Søjlediagram (menu)"}, true},
                          {{"&Filer (menu)", "&Vælg Model (menu)"}, true},
                          {{"Inddata i modellen (button)"}, false}});

const Row ValidModelRow = [] {
    Row row = Set({{{"Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)", "Gentag (menu)", "Print (button)",
                     "Udskriv (menu)", "Statistik (button)", "Statistik (menu)", "Mindst/Højst x (button)",
                     "Kopier til Klippebordet (button)", "&Rediger (menu)"},
                    false},
                   {{"Ny kørsel (button)", "&Prøvekørsel (menu)", "&Kørsel (menu)", "Inddata i modellen (button)"},
                    true}});
    for (const QString& v : ViewCommands)
        row[v] = false;
    return row;
}();

const Row NewRunWithoutCountRow = [] {
    Row row = Set({{{"Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)", "Gentag (menu)", "Print (button)",
                     "Udskriv (menu)", "Statistik (button)", "Statistik (menu)", "Mindst/Højst x (button)",
                     "Kopier til Klippebordet (button)"},
                    false}});
    for (const QString& v : ViewCommands)
        row[v] = false;
    return row;
}();

const Row NewRunWithCountRow = [] {
    Row row = Set({{{"Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)", "Gentag (menu)", "Print (button)",
                     "Udskriv (menu)", "Statistik (button)", "Statistik (menu)", "Kopier til Klippebordet (button)",
                     "&Rediger (menu)"},
                    true},
                   {{"Mindst/Højst x (button)"}, false}});
    for (const QString& v : ViewCommands)
        row[v] = true;
    return row;
}();

const Row ContinueReaching2000Row = Set({{{"Fortsæt (button)", "Fortsæt (menu)"}, false}});

const Row TrialRow = [] {
    Row row = Set({{{"Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)", "Gentag (menu)",
                     "Statistik (button)", "Statistik (menu)", "&Rediger (menu)"},
                    false},
                   {{"Print (button)", "Udskriv (menu)", "Kopier til Klippebordet (button)"}, true}});
    for (const QString& v : ViewCommands)
        row[v] = false;
    return row;
}();

// The statistics window's opening step: "Fortsæt" and "Gentag" stay usable
// as tool buttons, everything that leaves the statistics is off.
const Row StatisticsOpenedRow = Set({{{"Ny kørsel (button)", "Print (button)", "Oversigter (button)",
                                       "Resultater (button)", "Søjlediagram (button)", "Mindst/Højst x (button)",
                                       "Kopier til Klippebordet (button)", "&Rediger (menu)", "&Prøvekørsel (menu)",
                                       "&Kørsel (menu)", "&Filer (menu)", "&Vælg Model (menu)",
                                       "Inddata i modellen (button)"},
                                      false}});

const Row StatisticsClosedRow = Set({{{"Ny kørsel (button)", "Print (button)", "Oversigter (button)",
                                       "Resultater (button)", "Søjlediagram (button)", "Kopier til Klippebordet (button)",
                                       "&Rediger (menu)", "&Prøvekørsel (menu)", "&Kørsel (menu)", "&Filer (menu)",
                                       "&Vælg Model (menu)", "Inddata i modellen (button)"},
                                      true}});

QString Diff(const QMap<QString, bool>& expected, const QMap<QString, bool>& actual)
{
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            out << QString("%1: expected %2").arg(it.key(), it.value() ? "on" : "off");
    return out.join("; ");
}

} // namespace

class RunControlTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QMap<QString, bool> expected;

    // Applies a row to the expected states and compares the whole table.
    void ExpectRow(const Row& row, const char* step)
    {
        for (auto it = row.begin(); it != row.end(); ++it)
            expected[it.key()] = it.value();
        const QMap<QString, bool> actual = Commands();
        QVERIFY2(actual == expected, qPrintable(QString(step) + ": " + Diff(expected, actual)));
    }

    void ChooseModel1(const QString& N, const QString& R, const QString& n, bool withReplacement = false)
    {
        program.AnswerModel(N, R, n, withReplacement);
        ProgramUnderTest::Trigger(Zorvel_main->Zorvel1);
        QVERIFY(InputValid);
    }

    QStringList PageLines() const { return Form1->Memo2->toPlainText().split('\n'); }

private slots:
    void init()
    {
        program.Start();
        expected.clear();
    }
    void cleanup()
    {
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void commandTableThroughAWholeSession()
    {
        ExpectRow(StartRow, "start");

        ChooseModel1("100", "10", "20");
        ExpectRow(ValidModelRow, "valid model");
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(100,10,20,nej)"));
        QCOMPARE(program.dialogsSeen, (QStringList{"BtnBottomDlg", "Model"}));

        // New run cancelled: the series is empty, nothing to show.
        program.AnswerCancel();
        ProgramUnderTest::Click(Form1->SpeedButton2);
        ExpectRow(NewRunWithoutCountRow, "new run without a count");
        QCOMPARE(RunsDone, 0);

        program.AnswerCount(500);
        ProgramUnderTest::Trigger(Zorvel_main->Nykrsel1);
        ExpectRow(NewRunWithCountRow, "new run with a count");
        QCOMPARE(RunsDone, 500);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 500);
        QCOMPARE(CurrentView, 1);
        QCOMPARE(PageLines().value(1), QStringLiteral("  Antal røde kugler i de 500 eksperimenter "));

        // Continue up to 2000 in two steps.
        program.AnswerCount(1490);
        ProgramUnderTest::Click(Form1->SpeedButton4);
        QCOMPARE(RunsDone, 1990);
        ExpectRow({}, "continue to 1990");
        program.answers.push_back([](QDialog*) {
            QCOMPARE(BtnBottomDlg1->Label1->text(), QStringLiteral("Antal eksperimenter (max: 10):"));
            QTest::keyClicks(BtnBottomDlg1->Edit1, "10");
            BtnBottomDlg1->OKBtn->click();
        });
        ProgramUnderTest::Trigger(Zorvel_main->Fortst1);
        QCOMPARE(RunsDone, 2000);
        ExpectRow(ContinueReaching2000Row, "continue reaching 2000");
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 2000);

        // The views.
        ProgramUnderTest::Trigger(Zorvel_main->Sjlediagram1);
        QVERIFY(ChartShown);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        ProgramUnderTest::Click(Form1->SpeedButton8);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tekstside);

        // A trial run overwrites the first outcomes: the series is off.
        ProgramUnderTest::Trigger(Zorvel_main->Prvekrsel1);
        ExpectRow(TrialRow, "trial run");
        QVERIFY(TrialShown);
        QCOMPARE(Form1->Notebook1->currentWidget(), Form1->Tegneside);
        QVERIFY(Form1->SpeedButton2->isEnabled());

        program.AnswerCount(30);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        ExpectRow(NewRunWithCountRow, "new run after the trial");
        QCOMPARE(RunsDone, 30);
        QVERIFY(!TrialShown);

        // Choosing a model again goes back to the valid-model row.
        program.AnswerModel("10", "3", "");
        ProgramUnderTest::Trigger(Zorvel_main->Zorvel2);
        ExpectRow(ValidModelRow, "model 2 chosen");
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Zorvel 2: Hvornår udtages den første røde kugle? Zorvel2(10,3,nej)"));
    }

    // A batch switches every window off and on again; switching the main
    // window on used to switch its menus back on. The statistics window's
    // tool button leaves "Fortsæt" and "Gentag" usable as buttons, and the two
    // batches they start leave the table as the open window set it.
    void batchLeavesEveryCommandAsItFoundIt()
    {
        ExpectRow(StartRow, "start");
        ChooseModel1("100", "10", "20");
        ExpectRow(ValidModelRow, "valid model");
        program.AnswerCount(50);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        ExpectRow(NewRunWithCountRow, "new run with a count");

        ProgramUnderTest::Click(Form1->SpeedButton1);
        QVERIFY(StatForm->isVisible());
        ExpectRow(StatisticsOpenedRow, "statistics opened");

        ProgramUnderTest::Click(Form1->SpeedButton3);
        QCOMPARE(RunsDone, 50);
        ExpectRow({}, "statistics, then Gentag");

        program.AnswerCount(30);
        ProgramUnderTest::Click(Form1->SpeedButton4);
        QCOMPARE(RunsDone, 80);
        ExpectRow({}, "statistics, then Fortsæt");

        StatForm->close();
        ExpectRow(StatisticsClosedRow, "statistics closed");

        // A trial run's row survives a batch just the same.
        ProgramUnderTest::Trigger(Zorvel_main->Prvekrsel1);
        ExpectRow(TrialRow, "trial run");
        program.AnswerCount(10);
        ProgramUnderTest::Trigger(Zorvel_main->Nykrsel1);
        ExpectRow(NewRunWithCountRow, "new run after the trial");
    }

    void cancelledModelChoiceKeepsTheConfirmedModel()
    {
        // Nothing confirmed yet: back to no model at all.
        program.AnswerCancel();
        ProgramUnderTest::Trigger(Zorvel_main->Zorvel1);
        QCOMPARE(ModelNo, 0);
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Vælg en model."));
        ExpectRow(StartRow, "cancelled first choice");

        ChooseModel1("30", "3", "12");
        const Row afterModel1 = ValidModelRow;
        ExpectRow(afterModel1, "model 1");
        // Model 3 chosen, then cancelled: model 1 with its checked n stays.
        program.AnswerCancel();
        ProgramUnderTest::Trigger(Zorvel_main->Zorvel3);
        QCOMPARE(ModelNo, 1);
        QCOMPARE(ModelCodePrefix, std::string("Zorvel1("));
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(30,3,12,nej)"));
        ExpectRow({}, "cancelled model 3");
        program.AnswerCount(100);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        QCOMPARE(RunsDone, 100);
        for (int i = 1; i <= 100; ++i)
            QVERIFY(Outcomes[i] >= 0 && Outcomes[i] <= 3); // red among 12 drawn of 30, 3 red
    }

    void fullNewRunLeavesContinueUntilItsDialogCloses()
    {
        ChooseModel1("50", "5", "10", true);
        program.AnswerCount(2000);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        QCOMPARE(RunsDone, 2000);
        QVERIFY(Form1->SpeedButton4->isEnabled());
        program.answers.push_back([this](QDialog*) {
            QCOMPARE(BtnBottomDlg1->Label1->text(), QStringLiteral("Antal eksperimenter (max: 0):"));
            QTest::keyClicks(BtnBottomDlg1->Edit1, "1");
            QVERIFY(!BtnBottomDlg1->OKBtn->isEnabled());
            BtnBottomDlg1->reject();
        });
        ProgramUnderTest::Click(Form1->SpeedButton4);
        QCOMPARE(RunsDone, 2000);
        QVERIFY(!Form1->SpeedButton4->isEnabled());
        QVERIFY(!Zorvel_main->Fortst1->isEnabled());
        QCOMPARE(program.messages.size(), 1);
    }

    void repeatRunsOneBatchOfTheWholeSeries()
    {
        ChooseModel1("100", "30", "20");
        program.AnswerCount(50);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        program.AnswerCount(30);
        ProgramUnderTest::Click(Form1->SpeedButton4);
        QCOMPARE(RunsDone, 80);

        QList<int> batches; // RequestedRuns and BatchStart each time the progress window appears
        struct ShowSpy : QObject {
            QList<int>* batches;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show)
                    *batches << RequestedRuns << BatchStart;
                return false;
            }
        } spy;
        spy.batches = &batches;
        Ventetid->installEventFilter(&spy);
        const uint32_t seed = RandomSeed;
        ProgramUnderTest::Click(Form1->SpeedButton3);
        Ventetid->removeEventFilter(&spy);
        QCOMPARE(batches, (QList<int>{80, 0}));
        QCOMPARE(RunsDone, 80);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, 80);
        QVERIFY(RandomSeed != seed);
        QVERIFY(program.dialogsSeen.count("BtnBottomDlg1") == 2); // no dialog for the repeat
    }

    void cancelMidBatchLeavesAConsistentSeries()
    {
        program.AnswerModel("10000", "10000", "");
        ProgramUnderTest::Trigger(Zorvel_main->Zorvel3);
        QVERIFY(InputValid);
        // Cancel as soon as a tenth of the batch is done.
        QMetaObject::Connection c = connect(Ventetid->Gauge1, &QProgressBar::valueChanged, [](int v) {
            if (v >= 10 && Ventetid->isVisible())
                Ventetid->CancelBtn->click();
        });
        bool sawDisabledWindow = false;
        QMetaObject::Connection c2 = connect(Ventetid->Gauge1, &QProgressBar::valueChanged, [&](int) {
            sawDisabledWindow = !Zorvel_main->isEnabled();
        });
        program.AnswerCount(2000);
        ProgramUnderTest::Click(Form1->SpeedButton2);
        disconnect(c);
        disconnect(c2);
        QVERIFY(sawDisabledWindow);
        QVERIFY(Zorvel_main->isEnabled());
        // The cancel hides the window while the gauge is set for experiment
        // 200; that experiment still runs, then the batch stops.
        QCOMPARE(RunsDone, 200);
        QCOMPARE(FreqCounts[DistinctCount].CumCount, RunsDone);
        double sum = 0;
        for (int i = 1; i <= RunsDone; ++i)
            sum += Outcomes[i];
        QCOMPARE(OutcomeSum, sum);
        QCOMPARE(OutcomeMean, sum / RunsDone);
        // The results list shows exactly what was done, and the series can go on.
        QCOMPARE(PageLines().value(1), QStringLiteral("  Antal kugler der blev udtaget i de 200 eksperimenter "));
        QVERIFY(Form1->SpeedButton4->isEnabled());
        QVERIFY(Form1->SpeedButton3->isEnabled());
    }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
