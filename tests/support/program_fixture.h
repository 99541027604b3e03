// The whole program for a window test: a lesson and the main window with
// every window it owns, as at start; modal dialogs answered from a queue of
// scripted answers, message boxes and help requests recorded instead of shown.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "lesson/lesson.h"
#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/help.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"

// The generator state every window test starts from.
constexpr uint32_t TestSeed = 20261215u;

struct ProgramUnderTest {
    using Answer = std::function<void(QDialog*)>;
    std::deque<Answer> answers;
    QStringList messages;    // "caption|text"
    QStringList dialogsSeen; // object names, in order
    QStringList unexpected;  // dialogs that had no answer
    int helpRequests = 0;
    // File dialogs: each answered by the next path (empty: cancelled); what
    // each was asked is kept.
    std::deque<QString> fileAnswers;
    QList<Platform::FileDialogRequest> fileDialogsSeen;
    // The program's remembered settings live here while a test runs, never
    // in the user's own.
    std::unique_ptr<QTemporaryDir> settingsFolder;

    std::unique_ptr<::Lesson> lesson;
    std::unique_ptr<MainWindow> main;

    // Start begins with no settings, as on a new machine.
    void Start(bool showResultsWindow = true)
    {
        ForgetSettings();
        Launch(showResultsWindow);
    }
    // The program ended and started again: it keeps what it remembered.
    void Restart(bool showResultsWindow = true)
    {
        CloseWindows();
        Launch(showResultsWindow);
    }
    void ForgetSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        settingsFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(settingsFolder->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder->path());
    }

    void Launch(bool showResultsWindow)
    {
        answers.clear();
        messages.clear();
        dialogsSeen.clear();
        unexpected.clear();
        helpRequests = 0;
        fileAnswers.clear();
        fileDialogsSeen.clear();
        Platform::SetFileDialogHook([this](const Platform::FileDialogRequest& request) {
            fileDialogsSeen << request;
            if (fileAnswers.empty()) {
                unexpected << QStringLiteral("file dialog: ") + request.Caption;
                return QString();
            }
            const QString answer = fileAnswers.front();
            fileAnswers.pop_front();
            return answer;
        });
        PrepareProgramResources();
        lesson = std::make_unique<::Lesson>();
        main = std::make_unique<MainWindow>(*lesson);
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
        main->show();
        if (showResultsWindow)
            main->ShowResultsWindow();
        // The main window seeds the generator from the clock when it first
        // shows; a test draws from a known state.
        lesson->RandomSource() = Generator(TestSeed);
    }

    void Stop()
    {
        CloseWindows();
        settingsFolder.reset();
    }

    void CloseWindows()
    {
        Platform::SetFileDialogHook(nullptr);
        Platform::SetModalHook(nullptr);
        Platform::SetMessageHook(nullptr);
        Platform::SetHelpHook(nullptr);
        main.reset();
        lesson.reset();
    }

    MainWindow& Main() { return *main; }
    ResultsWindow& Results() { return main->Results(); }
    ::Lesson& Lesson() { return *lesson; }
    const Series& CurrentSeries() { return lesson->CurrentSeries(); }

    // Scripted answers.
    void AnswerModel(const QString& N, const QString& R, const QString& n, bool withReplacement = false)
    {
        answers.push_back([=](QDialog*) {
            ModelDialog& d = main->ModelInput();
            d.ballCountField->clear();
            d.redCountField->clear();
            d.drawCountField->clear();
            QTest::keyClicks(d.ballCountField, N);
            QTest::keyClicks(d.redCountField, R);
            if (d.drawCountField->isEnabled())
                QTest::keyClicks(d.drawCountField, n);
            d.canDrawAgainBox->setChecked(withReplacement);
            d.okButton->click();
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
            CountDialog& d = main->CountInput();
            QTest::keyClicks(d.countField, QString::number(count));
            d.okButton->click();
        });
    }

    // A model chosen from the menu and confirmed in its dialog.
    void ChooseModel(int model, const QString& N, const QString& R, const QString& n, bool withReplacement = true)
    {
        AnswerModel(N, R, n, withReplacement);
        (model == 1 ? main->model1Action : model == 2 ? main->model2Action : main->model3Action)->trigger();
        QVERIFY(lesson->CurrentModel().Chosen());
        QCOMPARE(ModelNumber(lesson->CurrentModel().Kind), model);
    }
    // A new run of this many experiments from the tool button.
    void RunSeries(int runs)
    {
        AnswerCount(runs);
        Click(Results().newRunButton);
        QCOMPARE(lesson->CurrentSeries().Size(), runs);
    }
    // Replaces the series by the given outcomes, as a batch would leave them,
    // and the results window shows it as after a batch. Nothing is announced.
    void KnownSeries(const QList<int>& outcomes)
    {
        std::vector<int> values(outcomes.begin(), outcomes.end());
        lesson->EditSeries() = Series::FromOutcomes(values);
        lesson->SetHasSeries(!values.empty());
        main->Results().ShowFinishedBatch();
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
