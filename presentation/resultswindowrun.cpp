// Run control of the results window: new run, continue, repeat and the trial
// run, with the command changes each of them makes.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <vector>

#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"
#include "simulation/runcontrol.h"
#include "simulation/series.h"
#include "simulation/seriesnotice.h"
#include "simulation/trial.h"

void ResultsWindow::RunBatch()
{
    // While the batch runs only the progress window's cancel is available:
    // every other window is switched off and afterwards back on. Switching a
    // window on also switches on its menus, so every command is then put back
    // to the state the command table last gave it.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != g_progressWindow && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            disabled.push_back(w);
        }
    }
    m_batchRunning = true;
    ::RunBatch(*g_progressWindow, *this);
    m_batchRunning = false;
    for (QWidget* w : disabled)
        if (w)
            w->setEnabled(true);
    Commands.Reapply();
}

void ResultsWindow::BindCommands()
{
    MainWindow* m = g_mainWindow;
    Commands.Bind(Command::NewRun, {newRunButton}, {});
    Commands.Bind(Command::Continue, {continueButton}, {m->continueAction});
    Commands.Bind(Command::Repeat, {repeatButton}, {m->repeatAction});
    Commands.Bind(Command::Print, {printButton}, {m->printAction});
    Commands.Bind(Command::Views, {overviewsButton, resultsButton, barChartButton, theoryButton},
                  {m->overviewAction, m->resultsAction, m->barChartAction, m->theoryAction, m->coverageAction});
    Commands.Bind(Command::Statistics, {statisticsButton}, {m->statisticsAction});
    Commands.Bind(Command::AtMostAtLeast, {atMostButton}, {m->atMostAction});
    Commands.Bind(Command::Copy, {copyButton}, {});
    Commands.Bind(Command::EditMenu, {}, {m->editMenu->menuAction()});
    Commands.Bind(Command::TrialAndRunMenus, {}, {m->trialRunAction, m->runMenu->menuAction()});
    Commands.Bind(Command::SeeModel, {seeModelButton}, {});
    Commands.Bind(Command::ModelInput, {modelInputButton}, {});
    Commands.Bind(Command::FileAndModelMenus, {}, {m->fileMenu->menuAction(), m->modelMenu->menuAction()});
}

// Each command holds the series notice until it has switched its commands,
// so the windows that follow the series see the end state, with every
// window switched on again after the batch.

void ResultsWindow::NewRun()
{
    SeriesNoticeHold hold;
    BeginNewRun(*this);
    Platform::ExecModal(g_countDialog);
    if (!AcceptNewRunCount()) {
        Commands.Apply(CommandRow::NewRunWithoutCount);
        return;
    }
    RunBatch();
    Commands.Apply(CommandRow::NewRunWithCount);
}

void ResultsWindow::ContinueRun()
{
    SeriesNoticeHold hold;
    BeginContinueRun();
    Platform::ExecModal(g_countDialog);
    AcceptContinueCount();
    RunBatch();
    // Checked after the batch: a cancelled batch that stopped short of a full
    // series leaves continue available.
    if (SeriesFull())
        Commands.Apply(CommandRow::ContinueReaching2000);
}

void ResultsWindow::RepeatRun()
{
    SeriesNoticeHold hold;
    BeginRepeatRun(*this);
    RunBatch();
}

void ResultsWindow::TrialRun()
{
    SeriesNoticeHold hold;
    Commands.Set(Command::EditMenu, false);
    switch (ModelNo) {
    case 1:
        TrialRunModel1();
        break;
    case 2:
        TrialRunModel2();
        break;
    case 3:
        TrialRunModel3();
        break;
    default:
        break;
    }
}

void ResultsWindow::TrialRunModel1()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel1(g_modelWindow->Lines());
    RefreshView();
}

void ResultsWindow::TrialRunModel2()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel2(g_modelWindow->Lines());
    RefreshView();
}

void ResultsWindow::TrialRunModel3()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel3(g_modelWindow->Lines());
    RefreshView();
}

void ResultsWindow::NewRunClicked()
{
    ChartShown = false;
    NewRun();
}

void ResultsWindow::ContinueClicked()
{
    ChartShown = false;
    ContinueRun();
}

void ResultsWindow::RepeatClicked()
{
    ChartShown = false;
    RepeatRun();
}
