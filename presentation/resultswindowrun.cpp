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

void TForm1::RunBatch()
{
    // While the batch runs only the progress window's cancel is available:
    // every other window is switched off and afterwards back on. Switching a
    // window on also switches on its menus, so every command is then put back
    // to the state the command table last gave it.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != Ventetid && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            disabled.push_back(w);
        }
    }
    m_batchRunning = true;
    ::RunBatch(*Ventetid, *this);
    m_batchRunning = false;
    for (QWidget* w : disabled)
        if (w)
            w->setEnabled(true);
    Commands.Reapply();
}

void TForm1::BindCommands()
{
    TZorvel_main* m = Zorvel_main;
    Commands.Bind(Command::NewRun, {SpeedButton2}, {});
    Commands.Bind(Command::Continue, {SpeedButton4}, {m->Fortst1});
    Commands.Bind(Command::Repeat, {SpeedButton3}, {m->Gentag1});
    Commands.Bind(Command::Print, {SpeedButton6}, {m->Udskriv1});
    Commands.Bind(Command::Views, {SpeedButton7, SpeedButton8, SpeedButton10, SpeedButton14},
                  {m->Oversigt1, m->Resultater1, m->Sjlediagram1, m->Teori1, m->Dkningaf95intervaller1});
    Commands.Bind(Command::Statistics, {SpeedButton1}, {m->Statistik1});
    Commands.Bind(Command::AtMostAtLeast, {SpeedButton12}, {m->MindstHjstx1});
    Commands.Bind(Command::Copy, {SpeedButton13}, {});
    Commands.Bind(Command::EditMenu, {}, {m->Rediger1->menuAction()});
    Commands.Bind(Command::TrialAndRunMenus, {}, {m->Prvekrsel1, m->Krsel1->menuAction()});
    Commands.Bind(Command::SeeModel, {SpeedButton5}, {});
    Commands.Bind(Command::ModelInput, {SpeedButton11}, {});
    Commands.Bind(Command::FileAndModelMenus, {}, {m->Filer1->menuAction(), m->NyModel1->menuAction()});
}

// Each command holds the series notice until it has switched its commands,
// so the windows that follow the series see the end state, with every
// window switched on again after the batch.

void TForm1::NewRun()
{
    SeriesNoticeHold hold;
    BeginNewRun(*this);
    Platform::ExecModal(BtnBottomDlg1);
    if (!AcceptNewRunCount()) {
        Commands.Apply(CommandRow::NewRunWithoutCount);
        return;
    }
    RunBatch();
    Commands.Apply(CommandRow::NewRunWithCount);
}

void TForm1::ContinueRun()
{
    SeriesNoticeHold hold;
    BeginContinueRun();
    Platform::ExecModal(BtnBottomDlg1);
    AcceptContinueCount();
    RunBatch();
    // Checked after the batch: a cancelled batch that stopped short of a full
    // series leaves continue available.
    if (SeriesFull())
        Commands.Apply(CommandRow::ContinueReaching2000);
}

void TForm1::RepeatRun()
{
    SeriesNoticeHold hold;
    BeginRepeatRun(*this);
    RunBatch();
}

void TForm1::TrialRun()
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

void TForm1::TrialRunModel1()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel1(Model->Lines());
    RefreshView();
}

void TForm1::TrialRunModel2()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel2(Model->Lines());
    RefreshView();
}

void TForm1::TrialRunModel3()
{
    Commands.Apply(CommandRow::TrialRun);
    MakeTrialModel3(Model->Lines());
    RefreshView();
}

void TForm1::SpeedButton2Click()
{
    ChartShown = false;
    NewRun();
}

void TForm1::SpeedButton4Click()
{
    ChartShown = false;
    ContinueRun();
}

void TForm1::SpeedButton3Click()
{
    ChartShown = false;
    RepeatRun();
}
