// Run control of the results window: new run, continue, repeat and the trial
// run, with the command changes each of them makes.
#include <QApplication>
#include <QPointer>
#include <vector>

#include "lesson/lesson.h"
#include "lesson/ownresultsdialog.h"
#include "lesson/typedresults.h"
#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "presentation/resultswindow.h"
#include "simulation/batch.h"
#include "simulation/commandswitches.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"
#include "simulation/runcontrol.h"
#include "simulation/trial.h"

void ResultsWindow::RunBatchWithProgress(int count)
{
    // While the batch runs only the progress window's cancel is available:
    // every other window is switched off and afterwards back on. Switching a
    // window on also switches on its menus, so every command is then put back
    // to the state the command table last gave it.
    QWidget* const progressWindow = &m_parts.progress;
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != progressWindow && w->isEnabled() && w->isWindow()) {
            w->setEnabled(false);
            disabled.push_back(w);
        }
    }
    m_batchRunning = true;
    Lesson& lesson = m_parts.lesson;
    // A model under which an experiment could never end runs nothing and
    // leaves the page as it was.
    if (lesson.CurrentModel().Runnable())
        m_view.TrialShown = false;
    if (::RunBatch(lesson, count, m_parts.progress) > 0)
        ShowFinishedBatch();
    m_batchRunning = false;
    for (QWidget* w : disabled)
        if (w)
            w->setEnabled(true);
    m_parts.commands.Reapply();
}

// Each command holds the lesson's notice until it has switched its commands,
// so the windows that follow the lesson see the end state, with every
// window switched on again after the batch.

void ResultsWindow::NewRun() { Run(RunCommand::NewRun); }

void ResultsWindow::ContinueRun() { Run(RunCommand::Continue); }

void ResultsWindow::RepeatRun() { Run(RunCommand::Repeat); }

void ResultsWindow::Run(RunCommand command)
{
    Lesson& lesson = m_parts.lesson;
    const RunStart start = StartOf(command, lesson.CurrentSeries());
    if (start.Refused || (start.AsksToKeepTypedWork && !KeepTypedWork()))
        return;
    LessonNoticeHold hold(lesson);
    if (start.ClearsTrialAtOnce)
        m_view.TrialShown = false;
    std::optional<int> count;
    if (start.Ask) {
        CountDialog& dialog = m_links.countDialog;
        dialog.Prepare(*start.Ask, start.Limit);
        Platform::ExecModal(&dialog);
        count = dialog.Count();
    }
    const RunBatchPlan plan = PlanOf(command, count, lesson.CurrentSeries());
    if (!plan.Runs)
        return;
    if (plan.StartsOnResultsList)
        StartSeriesView(m_view);
    if (plan.EmptiesSeries) {
        lesson.EmptySeries();
        m_pageLines.clear();
        // A typed series replaced takes its mark off the label.
        ShowModelLabel();
        RefreshView();
    }
    RunBatchWithProgress(plan.Count);
    for (CommandRow row : RowsAfterBatch(command, lesson.CurrentSeries()))
        m_parts.commands.Apply(row);
}

void ResultsWindow::TrialRun()
{
    Lesson& lesson = m_parts.lesson;
    // A trial takes the typed series off the page for good.
    if (lesson.CurrentModel().Chosen() && !KeepTypedWork())
        return;
    LessonNoticeHold hold(lesson);
    m_parts.commands.Set(Command::EditMenu, false);
    const Model model = lesson.CurrentModel();
    if (!model.Chosen())
        return;
    m_parts.commands.Apply(CommandRow::TrialRun);
    StartTrialView(m_view);
    const TrialResult trial = RunTrial(model, lesson.RandomSource());
    m_pageLines = TrialLines(trial, ModelDescriptionLines(model));
    lesson.ShowTrial(trial);
    ShowModelLabel();
    RefreshView();
}

void ResultsWindow::EnterOwnResults()
{
    Lesson& lesson = m_parts.lesson;
    const Model model = lesson.CurrentModel();
    if (!model.Runnable() || m_batchRunning)
        return;
    OwnResultsDialog& dialog = m_links.ownResultsDialog;
    const bool typedOnShow = lesson.HasSeries() && lesson.CurrentSeries().Typed();
    dialog.Prepare(model, typedOnShow ? QString::fromStdString(TypedOutcomesText(lesson.CurrentSeries())) : QString());
    // Other outcomes than the unsaved ones on show would replace them.
    dialog.SetConfirmation([this, &lesson](const std::vector<int>& outcomes) {
        return !lesson.TypedSeriesUnsaved() || outcomes == lesson.CurrentSeries().Outcomes() || KeepTypedWork();
    });
    if (Platform::ExecModal(&dialog) != QDialog::Accepted)
        return;

    LessonNoticeHold hold(lesson);
    StartSeriesView(m_view);
    lesson.TypeSeries(dialog.Outcomes());
    ShowFinishedBatch();
    for (CommandRow row : RowsForSeriesOnShow(lesson.CurrentSeries()))
        m_parts.commands.Apply(row);
    ShowModelLabel();
}

void ResultsWindow::NewRunClicked() { NewRun(); }

void ResultsWindow::ContinueClicked()
{
    m_view.ChartShown = false;
    ContinueRun();
}

void ResultsWindow::RepeatClicked()
{
    m_view.ChartShown = false;
    RepeatRun();
}
