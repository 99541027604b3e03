// The run commands end to end through the real windows, with the command
// table checked as one table after each step.
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include "program_fixture.h"
#include "coverage/coveragewindow.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

// Every command of the command table, by the name the table gives it.
QMap<QString, bool> Commands(ProgramUnderTest& program)
{
    // Every entry is read from the live widget or action, so a button and its menu twin are
    // checked apart. A widget also reports itself off while its window is disabled, so the table
    // must be read outside a batch.
    MainWindow* m = &program.Main();
    ResultsWindow* f = &program.Results();
    return {
        {"Ny kørsel (button)", f->newRunButton->isEnabled()},
        {"Fortsæt (button)", f->continueButton->isEnabled()},
        {"Fortsæt (menu)", m->continueAction->isEnabled()},
        {"Gentag (button)", f->repeatButton->isEnabled()},
        {"Gentag (menu)", m->repeatAction->isEnabled()},
        {"Print (button)", f->printButton->isEnabled()},
        {"Udskriv (menu)", m->printAction->isEnabled()},
        {"Oversigter (button)", f->overviewsButton->isEnabled()},
        {"Resultater (button)", f->resultsButton->isEnabled()},
        {"Søjlediagram (button)", f->barChartButton->isEnabled()},
        {"Oversigt (menu)", m->overviewAction->isEnabled()},
        {"Resultater (menu)", m->resultsAction->isEnabled()},
        {"Søjlediagram (menu)", m->barChartAction->isEnabled()},
        {"Teori (button)", f->theoryButton->isEnabled()},
        {"Teori (menu)", m->theoryAction->isEnabled()},
        {"Dækning (menu)", m->coverageAction->isEnabled()},
        {"Statistik (button)", f->statisticsButton->isEnabled()},
        {"Statistik (menu)", m->statisticsAction->isEnabled()},
        {"Mindst/Højst x (button)", f->atMostButton->isEnabled()},
        {"Kopier til Klippebordet (button)", f->copyButton->isEnabled()},
        {"&Rediger (menu)", m->editMenu->menuAction()->isEnabled()},
        {"&Prøvekørsel (menu)", m->trialRunAction->isEnabled()},
        {"&Kørsel (menu)", m->runMenu->menuAction()->isEnabled()},
        {"&Filer (menu)", m->fileMenu->menuAction()->isEnabled()},
        {"&Vælg Model (menu)", m->modelMenu->menuAction()->isEnabled()},
        {"Inddata i modellen (button)", f->modelInputButton->isEnabled()},
    };
}

// A row of the table: the commands it names, each on or off; the rest keep
// their state.
using Row = QMap<QString, bool>;

// Defined before the rows that loop over it, since constants at namespace scope in one file are
// built in order of definition.
const QStringList ViewCommands = {"Oversigter (button)", "Resultater (button)", "Søjlediagram (button)",
                                  "Oversigt (menu)",     "Resultater (menu)",   "Søjlediagram (menu)"};

// Builds a row from groups of names that share a state; a name given twice keeps the later state.
// The names must match the keys in Commands exactly, because ExpectRow compares the keys of the
// two maps too.
Row Set(std::initializer_list<std::pair<QStringList, bool>> cells)
{
    Row row;
    for (const auto& cell : cells)
        for (const QString& name : cell.first)
            row[name] = cell.second;
    return row;
}

// The one row that names every command. The expected table is empty when a test begins, so this
// row must be applied first to fill it; the later rows only overwrite parts of it.
const Row StartRow = Set({{{"Ny kørsel (button)", "Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)",
                            "Gentag (menu)", "Print (button)", "Udskriv (menu)", "Oversigter (button)",
                            "Resultater (button)", "Søjlediagram (button)", "Statistik (button)", "Statistik (menu)",
                            "Mindst/Højst x (button)", "Kopier til Klippebordet (button)", "&Rediger (menu)",
                            "&Prøvekørsel (menu)", "&Kørsel (menu)"},
                           false},
                          // the menu items start on, under the disabled "&Kørsel"
                          {{"Oversigt (menu)", "Resultater (menu)", "Søjlediagram (menu)"}, true},
                          // so do "Teori" and "Dækning"
                          {{"Teori (menu)", "Dækning (menu)"}, true},
                          {{"&Filer (menu)", "&Vælg Model (menu)"}, true},
                          {{"Inddata i modellen (button)", "Teori (button)"}, false}});

// "Teori" and "Dækning" need a model only.
const QStringList TheoryCommands = {"Teori (button)", "Teori (menu)", "Dækning (menu)"};

// With a model but no series, the run commands come on while everything that needs outcomes goes
// off, including the view menu items that StartRow had on. The lambda runs at once, so the loops
// can fill the row before it becomes const.
const Row ValidModelRow = [] {
    Row row = Set({{{"Fortsæt (button)", "Fortsæt (menu)", "Gentag (button)", "Gentag (menu)", "Print (button)",
                     "Udskriv (menu)", "Statistik (button)", "Statistik (menu)", "Mindst/Højst x (button)",
                     "Kopier til Klippebordet (button)", "&Rediger (menu)"},
                    false},
                   {{"Ny kørsel (button)", "&Prøvekørsel (menu)", "&Kørsel (menu)", "Inddata i modellen (button)"},
                    true}});
    for (const QString& v : ViewCommands)
        row[v] = false;
    for (const QString& t : TheoryCommands)
        row[t] = true;
    return row;
}();

// Applied after a batch from "Ny kørsel". The commands not named, such as "Ny kørsel" and "Teori",
// keep the state the model row gave them.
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

// A series holds at most 2000 experiments, so only the two ways to continue go off; repeating,
// printing and statistics stay as they were.
const Row ContinueReaching2000Row = Set({{{"Fortsæt (button)", "Fortsæt (menu)"}, false}});

// A trial leaves a drawing that can be printed and copied with the tool button, but no series to
// continue, repeat, view or do statistics on. "Ny kørsel" is not named and so stays on.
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
                                       "Inddata i modellen (button)", "Teori (button)"},
                                      false}});

// Turns on again what the opening row turned off, except "Mindst/Højst x", which is absent here
// and therefore stays off.
const Row StatisticsClosedRow = Set({{{"Ny kørsel (button)", "Print (button)", "Oversigter (button)",
                                       "Resultater (button)", "Søjlediagram (button)", "Kopier til Klippebordet (button)",
                                       "&Rediger (menu)", "&Prøvekørsel (menu)", "&Kørsel (menu)", "&Filer (menu)",
                                       "&Vælg Model (menu)", "Inddata i modellen (button)", "Teori (button)"},
                                      true}});

// Lists the expected commands whose state differs, for the failure message. A key missing from
// actual reads as off through QMap::value, and keys found only in actual are not listed.
QString Diff(const QMap<QString, bool>& expected, const QMap<QString, bool>& actual)
{
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            out << QString("%1: expected %2").arg(it.key(), it.value() ? "on" : "off");
    return out.join("; ");
}

} // namespace

// Each test gets a freshly started program from init and queues its dialog answers before it
// triggers a command, because the dialog is answered while the command is still running. The
// expected table builds up row by row within a test, so the order of the ExpectRow calls matters.
class RunControlTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QMap<QString, bool> expected;

    // Applies a row to the expected states and compares the whole table.
    void ExpectRow(const Row& row, const char* step)
    {
        // Only the named commands change in the expected table, so an empty row asserts that the
        // last step changed nothing.
        for (auto it = row.begin(); it != row.end(); ++it)
            expected[it.key()] = it.value();
        const QMap<QString, bool> actual = Commands(program);
        // By default a failed check returns from this helper only, so the calling test goes on to
        // its next step with the failure recorded. The step name tells which one it was.
        QVERIFY2(actual == expected, qPrintable(QString(step) + ": " + Diff(expected, actual)));
    }

    // Chooses model 1 through its dialogs and checks the code the lesson ends up with: 100, 10 and
    // 20 without replacement give Zorvel1(100,10,20,nej).
    void ChooseModel1(const QString& N, const QString& R, const QString& n, bool withReplacement = false)
    {
        program.AnswerModel(N, R, n, withReplacement);
        ProgramUnderTest::Trigger(program.Main().model1Action);
        QCOMPARE(program.Lesson().CurrentModel().Code,
                 "Zorvel1(" + (QStringList{N, R, n}.join(',') + (withReplacement ? ",ja)" : ",nej)")).toStdString());
    }

    QStringList PageLines() { return program.Results().textPage->toPlainText().split('\n'); }
    const Series& series() { return program.CurrentSeries(); }
    int RunsDone() { return series().Size(); }
    // The table holds exactly the experiments done.
    void ExpectTableOfAll()
    {
        // The cumulative count at the last distinct outcome is the total of the table, so it must
        // equal the number of experiments.
        QCOMPARE(series().CumCount(series().DistinctCount()), series().Size());
    }
    ResultsView& View() { return program.Results().View(); }

private slots:
    void init()
    {
        program.Start();
        expected.clear();
    }
    void cleanup()
    {
        // Runs after every test, so no test needs its own check that nothing unexpected came up.
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    // One long session, because each row is meaningful only on top of the ones before it. Commands
    // are started now by button and now by menu so that both routes are used.
    void commandTableThroughAWholeSession()
    {
        ExpectRow(StartRow, "start");

        ChooseModel1("100", "10", "20");
        ExpectRow(ValidModelRow, "valid model");
        QCOMPARE(program.Results().modelLabel->text(), QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(100,10,20,nej)"));
        // One choice of a model passes through two dialogs; the comparison fixes their order as
        // well.
        QCOMPARE(program.dialogsSeen, (QStringList{"ModelDialog", "ModelWindow"}));

        // New run cancelled: nothing changes.
        program.AnswerCancel();
        ProgramUnderTest::Click(program.Results().newRunButton);
        ExpectRow({}, "new run without a count");
        QCOMPARE(RunsDone(), 0);

        program.AnswerCount(500);
        ProgramUnderTest::Trigger(program.Main().newRunAction);
        ExpectRow(NewRunWithCountRow, "new run with a count");
        QCOMPARE(RunsDone(), 500);
        QCOMPARE(series().CumCount(series().DistinctCount()), 500);
        QCOMPARE(View().Page, ResultsPage::ResultsList);
        QCOMPARE(PageLines().value(1), QStringLiteral("  Antal røde kugler i de 500 eksperimenter "));

        // Continue up to 2000 in two steps.
        program.AnswerCount(1490);
        ProgramUnderTest::Click(program.Results().continueButton);
        QCOMPARE(RunsDone(), 1990);
        ExpectRow({}, "continue to 1990");
        // The answer is written out here because the label must be read while the dialog is open.
        // With 1990 experiments done, 2000 - 1990 = 10 are left to offer.
        program.answers.push_back([this](QDialog*) {
            CountDialog& d = program.Main().CountInput();
            QCOMPARE(d.countLabel->text(), QStringLiteral("Antal eksperimenter (max: 10):"));
            QTest::keyClicks(d.countField, "10");
            d.okButton->click();
        });
        ProgramUnderTest::Trigger(program.Main().continueAction);
        QCOMPARE(RunsDone(), 2000);
        ExpectRow(ContinueReaching2000Row, "continue reaching 2000");
        QCOMPARE(series().CumCount(series().DistinctCount()), 2000);

        // The views.
        ProgramUnderTest::Trigger(program.Main().barChartAction);
        QVERIFY(View().ChartShown);
        QCOMPARE(program.Results().pages->currentWidget(), program.Results().drawingSheet);
        ProgramUnderTest::Click(program.Results().resultsButton);
        QCOMPARE(program.Results().pages->currentWidget(), program.Results().textSheet);

        // A trial run overwrites the first outcomes: the series is off.
        ProgramUnderTest::Trigger(program.Main().trialRunAction);
        ExpectRow(TrialRow, "trial run");
        QVERIFY(View().TrialShown);
        QCOMPARE(program.Results().pages->currentWidget(), program.Results().drawingSheet);
        QVERIFY(program.Results().newRunButton->isEnabled());

        program.AnswerCount(30);
        ProgramUnderTest::Click(program.Results().newRunButton);
        ExpectRow(NewRunWithCountRow, "new run after the trial");
        // The count is 30 and not 2030: a new run starts an empty series instead of adding to the
        // old one.
        QCOMPARE(RunsDone(), 30);
        QVERIFY(!View().TrialShown);

        // Choosing a model again goes back to the valid-model row.
        program.AnswerModel("10", "3", "");
        ProgramUnderTest::Trigger(program.Main().model2Action);
        ExpectRow(ValidModelRow, "model 2 chosen");
        QCOMPARE(program.Results().modelLabel->text(), QStringLiteral("Zorvel 2: Hvornår udtages den første røde kugle? Zorvel2(10,3,nej)"));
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
        ProgramUnderTest::Click(program.Results().newRunButton);
        ExpectRow(NewRunWithCountRow, "new run with a count");

        ProgramUnderTest::Click(program.Results().statisticsButton);
        QVERIFY(program.Main().Statistics().isVisible());
        // Opening the statistics leaves "Fortsæt" and "Gentag" on from the row before, which the
        // next two steps rely on.
        ExpectRow(StatisticsOpenedRow, "statistics opened");

        ProgramUnderTest::Click(program.Results().repeatButton);
        // A repeat replaces the series, so the count stays 50; the continue below adds 30 to it
        // and gives 80.
        QCOMPARE(RunsDone(), 50);
        ExpectRow({}, "statistics, then Gentag");

        program.AnswerCount(30);
        ProgramUnderTest::Click(program.Results().continueButton);
        QCOMPARE(RunsDone(), 80);
        ExpectRow({}, "statistics, then Fortsæt");

        program.Main().Statistics().close();
        ExpectRow(StatisticsClosedRow, "statistics closed");

        // A trial run's row survives a batch just the same.
        ProgramUnderTest::Trigger(program.Main().trialRunAction);
        ExpectRow(TrialRow, "trial run");
        program.AnswerCount(10);
        ProgramUnderTest::Trigger(program.Main().newRunAction);
        ExpectRow(NewRunWithCountRow, "new run after the trial");
    }

    // "Ny kørsel" answered by "&Fortryd", Esc or the close box, also with a
    // number typed, leaves the lesson, the page and every command as they
    // were, and announces nothing.
    void cancelledNewRunChangesNothing_data()
    {
        // Each row names the state the program is in, whether the command comes from the menu or
        // the button, what is typed first and how the dialog is left.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("model chosen, Fortryd") << "model" << false << "" << "Fortryd";
        QTest::newRow("results list, Esc") << "list" << true << "" << "Esc";
        QTest::newRow("bar chart, 50 typed, Fortryd") << "chart" << false << "50" << "Fortryd";
        QTest::newRow("detailed overview, close box") << "overview" << true << "" << "close";
        QTest::newRow("trial run, 7 typed, Esc") << "trial" << false << "7" << "Esc";
        QTest::newRow("full series, Fortryd") << "full" << true << "" << "Fortryd";
    }
    void cancelledNewRunChangesNothing()
    {
        QFETCH(QString, before);
        QFETCH(bool, fromMenu);
        QFETCH(QString, typed);
        QFETCH(QString, cancel);
        ResultsWindow& results = program.Results();
        ChooseModel1("100", "10", "20");
        if (before != "model")
            program.RunSeries(before == "full" ? 2000 : 40);
        if (before == "chart")
            ProgramUnderTest::Click(results.barChartButton);
        else if (before == "overview")
            results.detailedOverviewItem->trigger();
        else if (before == "trial")
            ProgramUnderTest::Trigger(program.Main().trialRunAction);

        // The snapshot is taken after the setup and before the cancelled command. Outcomes,
        // generator and view are held as copies, since references would follow any change and
        // compare equal to themselves.
        const QMap<QString, bool> commands = Commands(program);
        const std::vector<int> outcomes = series().Outcomes();
        const bool hasSeries = program.Lesson().HasSeries();
        const Generator generator = program.Lesson().RandomSource();
        const ResultsView view = View();
        const QString text = results.textPage->toPlainText();
        QWidget* const page = results.pages->currentWidget();
        const QImage picture = results.pictureView->grab().toImage();
        int notices = 0;
        // Subscribed only now, so the notices from choosing the model and running the series are
        // not counted.
        LessonSubscription subscription(program.Lesson(), [&notices](LessonChange) { ++notices; });

        // The lambda holds typed and cancel by reference; this works because the dialog is
        // answered during the trigger below, before the function returns.
        program.answers.push_back([&](QDialog*) {
            CountDialog& d = program.Main().CountInput();
            QTest::keyClicks(d.countField, typed);
            if (cancel == "Fortryd")
                QTest::mouseClick(d.cancelButton, Qt::LeftButton);
            else if (cancel == "Esc")
                QTest::keyClick(d.countField, Qt::Key_Escape);
            else
                d.close();
        });
        if (fromMenu)
            ProgramUnderTest::Trigger(program.Main().newRunAction);
        else
            ProgramUnderTest::Click(results.newRunButton);
        // The dialog of the cancelled run is one; preparing a series has already shown another in
        // every case but the bare model.
        QCOMPARE(program.dialogsSeen.count("CountDialog"), before == "model" ? 1 : 2);
        QVERIFY(!program.Main().CountInput().isVisible());

        QCOMPARE(series().Outcomes(), outcomes);
        QCOMPARE(program.Lesson().HasSeries(), hasSeries);
        // Equal generators mean the cancel drew nothing, so the next run gives the outcomes it
        // would have given anyway.
        QVERIFY(program.Lesson().RandomSource() == generator);
        QCOMPARE(notices, 0);
        QCOMPARE(View().Page, view.Page);
        QCOMPARE(View().DetailedOverview, view.DetailedOverview);
        QCOMPARE(View().ChartShown, view.ChartShown);
        QCOMPARE(View().TrialShown, view.TrialShown);
        QCOMPARE(View().ResultsShown, view.ResultsShown);
        QCOMPARE(results.pages->currentWidget(), page);
        QCOMPARE(results.textPage->toPlainText(), text);
        // The drawing is compared pixel by pixel, as the flags above would not reveal a repaint
        // with other content.
        QVERIFY(results.pictureView->grab().toImage() == picture);
        const QMap<QString, bool> after = Commands(program);
        QVERIFY2(after == commands, qPrintable(Diff(commands, after)));
    }

    // "Teori" and "Dækning af 95 %-intervaller" with a model and no series:
    // the theory alone, and a coverage set of the model.
    void theoryAndCoverageWithAModelAlone()
    {
        ChooseModel1("100", "10", "20");
        QVERIFY(!program.Lesson().HasSeries());
        ProgramUnderTest::Trigger(program.Main().theoryAction);
        TheoryWindow& theory = program.Main().Theory();
        QVERIFY(theory.isVisible());
        const QString theoryText = theory.textPane->toPlainText();
        QVERIFY2(theoryText.contains(QStringLiteral("Zorvel1(100,10,20,nej)")), qPrintable(theoryText));
        QVERIFY2(theoryText.contains(QStringLiteral("Her er teorien alene")), qPrintable(theoryText));
        QVERIFY2(theoryText.contains(QStringLiteral("I alt       100.00")), qPrintable(theoryText));
        theory.close();

        ProgramUnderTest::Trigger(program.Main().coverageAction);
        CoverageWindow& coverage = program.Main().Coverage();
        QVERIFY(coverage.isVisible());
        QCOMPARE(coverage.trialsField->text(), QStringLiteral("100"));
        QVERIFY(!coverage.Run.Series.empty());
        QVERIFY(!coverage.textPane->toPlainText().isEmpty());
        // The coverage set has series of its own, and none of them may become the lesson's.
        QCOMPARE(RunsDone(), 0);
        QVERIFY(!program.Lesson().HasSeries());
        coverage.close();
    }

    void cancelledModelChoiceKeepsTheConfirmedModel()
    {
        // Nothing confirmed yet: back to no model at all.
        program.AnswerCancel();
        ProgramUnderTest::Trigger(program.Main().model1Action);
        // Number 0 is what the lesson reports while no model is chosen, and the label then asks
        // for one.
        QCOMPARE(ModelNumber(program.Lesson().CurrentModel().Kind), 0);
        QCOMPARE(program.Results().modelLabel->text(), QStringLiteral("Vælg en model."));
        ExpectRow(StartRow, "cancelled first choice");

        ChooseModel1("30", "3", "12");
        const Row afterModel1 = ValidModelRow;
        ExpectRow(afterModel1, "model 1");
        // Model 3 chosen, then cancelled: model 1 with its checked n stays.
        program.AnswerCancel();
        ProgramUnderTest::Trigger(program.Main().model3Action);
        // Kind, prefix, code and label are all checked, because a cancelled choice that had put
        // only some of them back would leave a mixed model.
        QCOMPARE(ModelNumber(program.Lesson().CurrentModel().Kind), 1);
        QCOMPARE(ModelCodePrefix(program.Lesson().CurrentModel().Kind), std::string("Zorvel1("));
        QCOMPARE(program.Lesson().CurrentModel().Code, std::string("Zorvel1(30,3,12,nej)"));
        QCOMPARE(program.Results().modelLabel->text(), QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(30,3,12,nej)"));
        ExpectRow({}, "cancelled model 3");
        program.AnswerCount(100);
        // The run shows that the kept model still works. Model 3 with 3 red balls needs at least 3
        // draws and usually many more, so outcomes confined to 0..3 belong to model 1.
        ProgramUnderTest::Click(program.Results().newRunButton);
        QCOMPARE(RunsDone(), 100);
        for (int i = 1; i <= 100; ++i)
            QVERIFY(series().Outcome(i) >= 0 && series().Outcome(i) <= 3); // red among 12 drawn of 30, 3 red
    }

    // A full series leaves nothing to continue, whichever path filled it:
    // "Fortsæt" is off as a tool button and as a menu item, so its dialog
    // never offers "(max: 0)"; "Gentag" stays.
    void fullSeriesTurnsContinueOff_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("new run of 2000") << "new";
        QTest::newRow("continued to 2000") << "continue";
        QTest::newRow("repeat of 2000") << "repeat";
        QTest::newRow("saved and opened") << "open";
    }
    void fullSeriesTurnsContinueOff()
    {
        QFETCH(QString, path);
        ChooseModel1("50", "5", "10", true);
        // The continue path stops at 1990 so that its second step of 10 lands exactly on 2000; the
        // other paths fill the series at once.
        program.AnswerCount(path == "continue" ? 1990 : 2000);
        ProgramUnderTest::Click(program.Results().newRunButton);
        if (path == "continue") {
            program.AnswerCount(10);
            ProgramUnderTest::Click(program.Results().continueButton);
        } else if (path == "repeat") {
            ProgramUnderTest::Click(program.Results().repeatButton);
        } else if (path == "open") {
            // The folder is deleted at the end of this branch, after the file has been written and
            // read back. Each file name is queued just before the command that asks for it.
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("fuld.zorvel"));
            program.fileAnswers.push_back(file);
            ProgramUnderTest::Trigger(program.Main().saveAsAction);
            program.fileAnswers.push_back(file);
            ProgramUnderTest::Trigger(program.Main().openAction);
        }
        QCOMPARE(RunsDone(), 2000);
        QVERIFY(!program.Results().continueButton->isEnabled());
        QVERIFY(!program.Main().continueAction->isEnabled());
        QVERIFY(program.Results().repeatButton->isEnabled());
        QVERIFY(program.Main().repeatAction->isEnabled());
        QCOMPARE(program.unexpected, QStringList());
        QCOMPARE(program.messages, QStringList());
    }

    void repeatRunsOneBatchOfTheWholeSeries()
    {
        ChooseModel1("100", "30", "20");
        program.AnswerCount(50);
        ProgramUnderTest::Click(program.Results().newRunButton);
        program.AnswerCount(30);
        ProgramUnderTest::Click(program.Results().continueButton);
        QCOMPARE(RunsDone(), 80);

        // The experiments in the series each time the progress window appears.
        QList<int> batches;
        // Notes the series size at every Show event of the progress window. It needs no Q_OBJECT,
        // as it adds no signals or slots, and it returns false so that the window still handles
        // the event.
        struct ShowSpy : QObject {
            QList<int>* batches;
            const Series* series;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show)
                    *batches << series->Size();
                return false;
            }
        } spy;
        spy.batches = &batches;
        // The address is taken before the repeat and read during it, so the test relies on the
        // lesson refilling this same Series object.
        spy.series = &series();
        ProgressWindow& progress = program.Main().Progress();
        progress.installEventFilter(&spy);
        const Generator before = program.Lesson().RandomSource();
        // The series was built from batches of 50 and 30. Replaying them one by one would show the
        // window twice and record 0 and 50; a single batch of 80 records only 0.
        ProgramUnderTest::Click(program.Results().repeatButton);
        progress.removeEventFilter(&spy);
        // One batch, from an empty series, of as many as the series held.
        QCOMPARE(batches, (QList<int>{0}));
        QCOMPARE(RunsDone(), 80);
        QCOMPARE(series().CumCount(series().DistinctCount()), 80);
        // The generator has moved on, so the repeat drew new outcomes instead of restarting from
        // the earlier state.
        QVERIFY(program.Lesson().RandomSource() != before);
        QVERIFY(program.dialogsSeen.count("CountDialog") == 2); // no dialog for the repeat
    }

    void cancelMidBatchLeavesAConsistentSeries()
    {
        // With all 10000 balls red and none put back, each experiment takes exactly 10000 draws,
        // which gives the batch real work to be interrupted in.
        program.AnswerModel("10000", "10000", "");
        ProgramUnderTest::Trigger(program.Main().model3Action);
        QCOMPARE(program.Lesson().CurrentModel().Code, std::string("Zorvel3(10000,10000,nej)"));
        // Cancel as soon as a tenth of the batch is done.
        ProgressWindow& progress = program.Main().Progress();
        // The slot runs inside the batch whenever the gauge value changes. At 200 of 2000 it
        // reaches 10 and the button is clicked; the visibility test keeps a later change from
        // clicking again.
        QMetaObject::Connection c = connect(progress.gauge, &QProgressBar::valueChanged, [&progress](int v) {
            if (v >= 10 && progress.isVisible())
                progress.cancelButton->click();
        });
        bool sawDisabledWindow = false;
        QMetaObject::Connection c2 = connect(progress.gauge, &QProgressBar::valueChanged, [&](int) {
            // Assigned rather than accumulated, so the flag holds the state at the last gauge
            // change, when the main window must still be disabled.
            sawDisabledWindow = !program.Main().isEnabled();
        });
        program.AnswerCount(2000);
        ProgramUnderTest::Click(program.Results().newRunButton);
        // Both connections must go before the locals they refer to leave scope, since the gauge
        // lives on after this function.
        disconnect(c);
        disconnect(c2);
        QVERIFY(sawDisabledWindow);
        QVERIFY(program.Main().isEnabled());
        // The cancel hides the window while the gauge is set for experiment
        // 200; that experiment still runs, then the batch stops.
        QCOMPARE(RunsDone(), 200);
        ExpectTableOfAll();
        double sum = 0;
        for (int i = 1; i <= RunsDone(); ++i)
            sum += series().Outcome(i);
        // The sum is rebuilt from the outcomes. Whole numbers of this size, 200 * 10000 = 2000000,
        // are exact in a double, so rounding cannot explain a difference.
        QCOMPARE(series().Sum(), sum);
        QCOMPARE(series().Mean(), sum / RunsDone());
        // The results list shows exactly what was done, and the series can go on.
        QCOMPARE(PageLines().value(1), QStringLiteral("  Antal kugler der blev udtaget i de 200 eksperimenter "));
        // The 200 experiments done are below the limit of 2000, so a cancelled batch can be
        // continued.
        QVERIFY(program.Results().continueButton->isEnabled());
        QVERIFY(program.Results().repeatButton->isEnabled());
    }
};

// A class with Q_OBJECT in a source file needs its generated moc code included here, after the
// class.
QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
