// Run control of the results window: new run, continue, repeat and the trial
// run, with the command changes each of them makes.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <vector>

#include "model/Unit5.h"
#include "platform/Dialogs.h"
#include "presentation/Unit1.h"
#include "shell/Mainunit.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/Unit3.h"
#include "simulation/Vent.h"
#include "simulation/series.h"
#include "simulation/trial.h"

void TForm1::RunBatch()
{
    // While the batch runs only the progress window's cancel is available:
    // every other window is switched off and afterwards back on, so each
    // command returns to the state it had.
    std::vector<QWidget*> disabled;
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
        w->setEnabled(true);
}

void TForm1::DisableSeriesCommandsAfterEmptyRun()
{
    for (QToolButton* b : {SpeedButton4, SpeedButton3, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton10,
                           SpeedButton1, SpeedButton12, SpeedButton13})
        b->setEnabled(false);
    for (QAction* a : {Zorvel_main->Fortst1, Zorvel_main->Gentag1, Zorvel_main->Udskriv1, Zorvel_main->Oversigt1,
                       Zorvel_main->Resultater1, Zorvel_main->Sjlediagram1, Zorvel_main->Statistik1})
        a->setEnabled(false);
}

void TForm1::EnableSeriesCommands()
{
    for (QToolButton* b : {SpeedButton4, SpeedButton3, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton10,
                           SpeedButton1, SpeedButton13})
        b->setEnabled(true);
    SpeedButton12->setEnabled(false);
    for (QAction* a : {Zorvel_main->Fortst1, Zorvel_main->Gentag1, Zorvel_main->Udskriv1, Zorvel_main->Oversigt1,
                       Zorvel_main->Resultater1, Zorvel_main->Sjlediagram1, Zorvel_main->Statistik1})
        a->setEnabled(true);
    Zorvel_main->Rediger1->menuAction()->setEnabled(true);
}

void TForm1::DisableCommandsForTrial()
{
    for (QAction* a : {Zorvel_main->Statistik1, Zorvel_main->Fortst1, Zorvel_main->Gentag1, Zorvel_main->Oversigt1,
                       Zorvel_main->Resultater1, Zorvel_main->Sjlediagram1})
        a->setEnabled(false);
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton7, SpeedButton8, SpeedButton10})
        b->setEnabled(false);
    Zorvel_main->Udskriv1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    SpeedButton13->setEnabled(true);
}

void TForm1::NewRun()
{
    TrialShown = false;
    CurrentView = 1;
    TrialOverwroteSeries = false;
    ResetSeries(*this);
    Platform::ExecModal(BtnBottomDlg1);
    if (RequestedRuns <= 0) {
        DisableSeriesCommandsAfterEmptyRun();
        return;
    }
    RunsDone = RequestedRuns;
    RunBatch();
    EnableSeriesCommands();
}

void TForm1::ContinueRun()
{
    TrialShown = false;
    RequestedRuns = -1;
    Platform::ExecModal(BtnBottomDlg1);
    BatchStart = RunsDone;
    RunsDone = RunsDone + RequestedRuns;
    RunBatch();
    // Checked after the batch: a cancelled batch that stopped short of a full
    // series leaves continue available.
    if (RunsDone == MaxRuns) {
        SpeedButton4->setEnabled(false);
        Zorvel_main->Fortst1->setEnabled(false);
    }
}

void TForm1::RepeatRun()
{
    TrialShown = false;
    ResetSeries(*this);
    RunBatch();
}

void TForm1::TrialRun()
{
    Zorvel_main->Rediger1->menuAction()->setEnabled(false);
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
    DisableCommandsForTrial();
    TrialOverwroteSeries = true;
    MakeTrialModel1(Model->Lines());
    RefreshView();
}

void TForm1::TrialRunModel2()
{
    DisableCommandsForTrial();
    TrialOverwroteSeries = true;
    MakeTrialModel2(Model->Lines());
    RefreshView();
}

void TForm1::TrialRunModel3()
{
    DisableCommandsForTrial();
    TrialOverwroteSeries = true;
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
    // With the statistics window open its table is rebuilt here once that
    // window exists.
}

void TForm1::SpeedButton3Click()
{
    ChartShown = false;
    RepeatRun();
}
