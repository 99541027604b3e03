// The whole program for a window test: every window created as at start,
// modal dialogs answered from a queue of scripted answers, message boxes and
// help requests recorded instead of shown.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <deque>
#include <functional>

#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"
#include "simulation/drawing.h"
#include "simulation/series.h"

struct ProgramUnderTest {
    using Answer = std::function<void(QDialog*)>;
    std::deque<Answer> answers;
    QStringList messages;    // "caption|text"
    QStringList dialogsSeen; // object names, in order
    QStringList unexpected;  // dialogs that had no answer
    int helpRequests = 0;

    void Start(bool showResultsWindow = true)
    {
        answers.clear();
        messages.clear();
        dialogsSeen.clear();
        unexpected.clear();
        helpRequests = 0;
        InitSharedState();
        CreateProgramWindows();
        Platform::SetMessageHook([this](const QString& text, const QString& caption) {
            messages << caption + "|" + text;
        });
        Platform::SetHelpHook([this](const QString&, int) { ++helpRequests; });
        Platform::SetModalHook([this](QDialog* dialog) {
            dialogsSeen << dialog->objectName();
            if (answers.empty()) {
                unexpected << dialog->objectName();
                dialog->reject();
                return;
            }
            Answer answer = answers.front();
            answers.pop_front();
            answer(dialog);
        });
        g_mainWindow->show();
        if (showResultsWindow)
            g_mainWindow->ShowResultsWindow();
        RandomSeed = 20261215u;
    }

    void Stop()
    {
        Platform::SetModalHook(nullptr);
        Platform::SetMessageHook(nullptr);
        Platform::SetHelpHook(nullptr);
        DestroyProgramWindows();
    }

    // Scripted answers.
    void AnswerModel(const QString& N, const QString& R, const QString& n, bool withReplacement = false)
    {
        answers.push_back([=](QDialog*) {
            g_modelDialog->ballCountField->clear();
            g_modelDialog->redCountField->clear();
            g_modelDialog->drawCountField->clear();
            QTest::keyClicks(g_modelDialog->ballCountField, N);
            QTest::keyClicks(g_modelDialog->redCountField, R);
            if (g_modelDialog->drawCountField->isEnabled())
                QTest::keyClicks(g_modelDialog->drawCountField, n);
            g_modelDialog->canDrawAgainBox->setChecked(withReplacement);
            g_modelDialog->okButton->click();
        });
        answers.push_back([](QDialog* d) { d->close(); }); // the model window
    }
    void AnswerCancel()
    {
        answers.push_back([](QDialog* d) { d->reject(); });
    }
    void AnswerCount(int count)
    {
        answers.push_back([=](QDialog*) {
            QTest::keyClicks(g_countDialog->countField, QString::number(count));
            g_countDialog->okButton->click();
        });
    }

    // A model chosen from the menu and confirmed in its dialog.
    void ChooseModel(int model, const QString& N, const QString& R, const QString& n, bool withReplacement = true)
    {
        AnswerModel(N, R, n, withReplacement);
        (model == 1 ? g_mainWindow->model1Action : model == 2 ? g_mainWindow->model2Action : g_mainWindow->model3Action)->trigger();
        QVERIFY(InputValid);
    }
    // A new run of this many experiments from the tool button.
    void RunSeries(int runs)
    {
        AnswerCount(runs);
        Click(g_resultsWindow->newRunButton);
        QCOMPARE(RunsDone, runs);
    }
    // Replaces the series by the given outcomes, as a batch would leave them.
    static void KnownSeries(const QList<int>& outcomes)
    {
        ResetSeries(*g_resultsWindow);
        for (int i = 0; i < outcomes.size(); ++i)
            RecordOutcome(i + 1, outcomes[i]);
        FinishBatch(outcomes.size(), *g_resultsWindow);
    }

    // Commands from the menu, as a user reaches them.
    static void Trigger(QAction* action)
    {
        QVERIFY2(action->isEnabled(), qPrintable(action->text() + " is disabled"));
        action->trigger();
    }
    static void Click(QToolButton* button)
    {
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip() + " is disabled"));
        button->click();
    }
};

// A printout read back from its PDF file: the text (of pages first..last,
// all when 0), laid out as on the page, and the number of pages.
inline QString PdfText(const QString& pdf, int first = 0, int last = 0)
{
    QStringList args;
    if (first > 0)
        args << "-f" << QString::number(first) << "-l" << QString::number(last);
    args << "-layout" << pdf << "-";
    QProcess p;
    p.start("pdftotext", args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}
