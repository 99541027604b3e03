// Lessons saved, opened and exported through the "Filer" menu, the command
// line and a dropped file, with the file dialogs answered by hook.
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "lesson/exportdialog.h"
#include "zipentries.h"
#include "lesson/lessonfile.h"
#include "lesson/ownresultsdialog.h"
#include "platform/settings.h"
#include "program_fixture.h"
#include "shell/commandline.h"
#include "shell/headingdialog.h"
#include "shell/lessonfiles.h"
#include "statistics/statisticswindow.h"
#include "coverage/coveragewindow.h"
#include "theory/distribution.h"
#include "theory/theorywindow.h"

namespace {

// The main window's whole title while the lesson has no file. Once there is one, the tests expect
// this text followed by " - " and the file's name without its folder.
const QString Caption = QStringLiteral("   Zorvel123    Version 270708");

// A file that can't be opened gives the text "<missing>" and not an empty array, so a comparison
// with expected bytes can't pass by mistake when the file isn't there.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// QVERIFY and QCOMPARE leave the function they stand in with a bare return, so this helper has to
// return void. After a failure here the test is marked as failed, but its caller goes on with the
// next line.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The outcomes of the lesson's series, in order.
std::vector<int> Outcomes(const Lesson& lesson) { return lesson.CurrentSeries().Outcomes(); }

// No byte written by the process reaches a file while it lives, as on a
// full disk.
class TinyDisk {
public:
    // With the soft limit for file size at 0, a write that would make a file longer fails for as
    // long as the object lives. The limit is the whole process's, so keep the object's scope down
    // to the one action under test.
    TinyDisk()
    {
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, write() returns an error instead, and that error is what the program has to
        // handle. The destructor leaves the signal ignored.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // The hard limit is copied along unchanged. A process without privileges may raise its
        // soft limit again up to the hard one, and the destructor depends on that.
        rlimit tiny = m_old;
        tiny.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyDisk() { setrlimit(RLIMIT_FSIZE, &m_old); }
    // A copy would put the limit back when it is destroyed, while the first object still counts on
    // it being 0.
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

private:
    rlimit m_old{};
};

} // namespace

// Qt Test uses one object of this class for all the slots, so the members outlive each test.
// init() and cleanup() give every test and every data row a program and a folder of its own.
class LessonFilesTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // Held by pointer so that init() can make a new folder each time and cleanup() can drop it.
    // Destroying the QTemporaryDir removes the folder with the files the test left in it.
    std::unique_ptr<QTemporaryDir> folder;

    QString PathOf(const QString& name) const { return folder->filePath(name); }
    MainWindow& Main() { return program.Main(); }

    // Model 1 with N = 20, R = 6, n = 8 without replacement, 50 experiments,
    // the bar chart on show.
    void RunClassLesson()
    {
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(50);
        program.Click(program.Results().barChartButton);
    }
    // The answer has to be in the queue before the action is triggered, because the file dialog is
    // opened and answered inside Trigger(). Errors end up in program.messages, which the caller
    // checks.
    void SaveAs(const QString& path)
    {
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().saveAsAction);
    }
    // Queues its answer first for the same reason as SaveAs(). Tests that want a cancelled dialog
    // push an empty QString themselves.
    void OpenFromMenu(const QString& path)
    {
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().openAction);
    }
    // Adds count experiments to the series on show. The count is asked for during the click, so
    // its answer is queued first.
    void ContinueBy(int count)
    {
        program.AnswerCount(count);
        ProgramUnderTest::Click(program.Results().continueButton);
    }
    // Reads the full path from each item's data. The item's text won't do, as it holds a number
    // and the bare file name, such as "&1 fil9.zorvel".
    QStringList RecentPaths()
    {
        QStringList paths;
        for (QAction* item : Main().recentMenu->actions())
            paths << item->data().toString();
        return paths;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        program.Start();
    }
    // The program is stopped while the folder still exists, and the folder is removed after that.
    void cleanup()
    {
        program.Stop();
        folder.reset();
    }

    void fileMenuCommandsFollowTheLesson()
    {
        QCOMPARE(Main().openAction->text(), QStringLiteral("&Åbn ..."));
        QCOMPARE(Main().saveAction->text(), QStringLiteral("&Gem"));
        QCOMPARE(Main().saveAsAction->text(), QStringLiteral("Gem &som ..."));
        QCOMPARE(Main().exportAction->text(), QStringLiteral("&Eksporter til regneark ..."));
        QCOMPARE(Main().recentMenu->menuAction()->text(), QStringLiteral("Seneste &filer"));
        QCOMPARE(Main().openAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Main().saveAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(Main().saveAsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // Above "Udskriv", in this order.
        const QList<QAction*> items = Main().fileMenu->actions();
        // indexOf() gives -1 for an action that isn't in the menu, so the check that print is
        // above 4 also fails if "Udskriv" is missing altogether.
        const int print = items.indexOf(Main().printAction);
        QVERIFY(items.indexOf(Main().openAction) == 0);
        QVERIFY(items.indexOf(Main().saveAction) == 1);
        QVERIFY(items.indexOf(Main().saveAsAction) == 2);
        QVERIFY(items.indexOf(Main().exportAction) == 3);
        QVERIFY(items.indexOf(Main().recentMenu->menuAction()) == 4);
        QVERIFY(print > 4);

        // One thing done to the program and the state of the menu expected after it. The steps
        // build on each other: each starts from what the one before left, so their order matters.
        struct Step {
            const char* name;
            std::function<void()> act;
            bool save, saveAs, exportOn;
        };
        // "Gem som" needs no more than a chosen model, while "Gem" and the export need a series.
        // The trial run comes after a series of 20 and switches those two off again, but leaves
        // "Gem som" on.
        const Step steps[] = {
            {"start", [] {}, false, false, false},
            {"model chosen", [this] { program.ChooseModel(2, "10", "3", "", true); }, false, true, false},
            {"series run", [this] { program.RunSeries(20); }, true, true, true},
            {"trial run", [this] { ProgramUnderTest::Trigger(Main().trialRunAction); }, false, true, false},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(Main().openAction->isEnabled(), step.name);
            QVERIFY2(Main().saveAction->isEnabled() == step.save, step.name);
            QVERIFY2(Main().saveAsAction->isEnabled() == step.saveAs, step.name);
            QVERIFY2(Main().exportAction->isEnabled() == step.exportOn, step.name);
        }
    }

    // Shows that the file carries the state of the random generator as well as the outcomes. The
    // series is continued by 100 once without the file and once from the opened file, and both
    // must give the same 150 outcomes.
    void saveAndOpenContinueTheSeriesExactly()
    {
        RunClassLesson();
        const QString path = PathOf("tirsdag.zorvel");
        SaveAs(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(program.fileDialogsSeen.size(), 1);
        // The name is put together from the model's number and its input: model 1 with 20, 6, 8
        // and false gives "1-20-6-8-nej". Other tests show true giving "ja", and a field left
        // blank being skipped.
        QCOMPARE(program.fileDialogsSeen.first().SuggestedName, QStringLiteral("zorvel1-20-6-8-nej.zorvel"));
        QVERIFY(program.fileDialogsSeen.first().Mode == Platform::FileDialogMode::Save);
        const QString modelLabel = program.Results().modelLabel->text();
        // Taken before the series is continued, so these are the 50 outcomes that are in the file.
        const std::vector<int> saved = Outcomes(program.Lesson());

        // Without saving: what "Fortsæt" 100 gives.
        ContinueBy(100);
        const std::vector<int> unsavedContinuation = Outcomes(program.Lesson());
        QCOMPARE(int(unsavedContinuation.size()), 150);

        // A program started afresh, its generator elsewhere, opens the file.
        program.Restart();
        // Puts the generator in some other state before the file is opened. If opening failed to
        // restore the saved state, the continuation further down would differ from
        // unsavedContinuation.
        program.Lesson().RandomSource() = Generator(12345u);
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QVERIFY(program.fileDialogsSeen.last().Mode == Platform::FileDialogMode::Open);
        // The dialog for opening starts in the folder that was saved to, even though the program
        // has been restarted in between.
        QCOMPARE(program.fileDialogsSeen.last().Folder, folder->path());
        QVERIFY(Outcomes(program.Lesson()) == saved);
        QVERIFY(program.Lesson().HasSeries());
        QCOMPARE(program.Results().modelLabel->text(), modelLabel);
        QVERIFY(program.Results().View().ChartShown);
        QVERIFY(program.Results().View().Page == ResultsPage::BarChart);
        QVERIFY(program.Results().pages->currentWidget() == program.Results().drawingSheet);
        QVERIFY(program.Results().continueButton->isEnabled());
        QVERIFY(Main().saveAction->isEnabled());
        QCOMPARE(Main().windowTitle(), Caption + " - tirsdag.zorvel");

        // The saved 50 outcomes and 100 new ones are compared as a whole with the series that was
        // never interrupted, so one number drawn too many or too few while opening would show.
        ContinueBy(100);
        QVERIFY(Outcomes(program.Lesson()) == unsavedContinuation);

        // "Gem" now writes to the same file without asking, and the bytes
        // are those of the lesson with its view and the windows' settings.
        const int dialogs = program.fileDialogsSeen.size();
        ProgramUnderTest::Trigger(Main().saveAction);
        QCOMPARE(program.fileDialogsSeen.size(), dialogs);
        // The expected bytes are made from the lesson as it stands after the second continuation,
        // with 150 outcomes. An untouched file would still hold 50 and fail here.
        QCOMPARE(FileBytes(path), QByteArray::fromStdString(WriteLessonFile(Main().Files().ContentToSave())));
        QVERIFY(FileBytes(path).contains("\"barChart\""));
    }

    // The numbers are the cases of the switch in the test itself. The bar chart, 3, is handled by
    // its default branch.
    void openedLessonShowsItsSavedView_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("results list") << 0;
        QTest::newRow("overview") << 1;
        QTest::newRow("detailed overview") << 2;
        QTest::newRow("bar chart") << 3;
    }
    void openedLessonShowsItsSavedView()
    {
        QFETCH(int, view);
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(30);
        ResultsWindow& r = program.Results();
        switch (view) {
        case 0:
            ProgramUnderTest::Click(r.resultsButton);
            break;
        case 1:
            r.OverviewClicked();
            break;
        case 2:
            r.DetailedOverviewClicked();
            break;
        default:
            ProgramUnderTest::Click(r.barChartButton);
        }
        const QString text = r.textPage->toPlainText();
        // Both the text and the view are taken by value before the restart, since they are
        // compared with what the opened lesson shows afterwards.
        const ResultsView before = r.View();
        const QString path = PathOf("visning.zorvel");
        SaveAs(path);

        program.Restart();
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        // The window is asked for again here, because r was taken before the restart.
        ResultsWindow& opened = program.Results();
        QVERIFY(opened.View().Page == before.Page);
        QCOMPARE(opened.View().DetailedOverview, before.DetailedOverview);
        QCOMPARE(opened.View().ChartShown, before.ChartShown);
        // With the chart on show there is no text to compare. The page and ChartShown have already
        // been checked for that row.
        if (!before.ChartShown)
            QCOMPARE(opened.textPage->toPlainText(), text);
        // The button belongs to the detailed overview, so it must be on for row 2 and off for the
        // other three. This shows that opening sets the controls as well as the page.
        QCOMPARE(opened.atMostButton->isEnabled(), view == 2);
    }

    // Whatever the lesson went through, the file saved then opens again to
    // the same lesson, with the same label and the same page.
    void everySavedLessonOpensAgain()
    {
        // Used by the last path, which saves and opens a file of its own before the common part of
        // the test saves again under another name.
        const QString first = PathOf("første.zorvel");
        // A way of bringing the program into some state. The name is used in failure messages and
        // also as the name of the saved file, so it must be unique and usable in a file name.
        struct Path {
            const char* name;
            std::function<void()> steps;
        };
        const Path paths[] = {
            {"a model", [this] { program.ChooseModel(1, "20", "6", "8", false); }},
            {"a run",
             [this] {
                 RunClassLesson();
             }},
            {"typed",
             [this] {
                 program.ChooseModel(2, "100", "10", "", true);
                 // Runs when the dialog opens, which happens inside the Trigger() below, so it
                 // must be queued before that call.
                 program.answers.push_back([this](QDialog*) {
                     Main().OwnResults().outcomesField->setPlainText("1 14 5");
                     Main().OwnResults().okButton->click();
                 });
                 ProgramUnderTest::Trigger(Main().ownResultsAction);
                 QVERIFY(program.Lesson().CurrentSeries().Typed());
             }},
            {"a trial run after a run",
             [this] {
                 RunClassLesson();
                 ProgramUnderTest::Trigger(Main().trialRunAction);
             }},
            {"another model after a run",
             [this] {
                 // Choosing another model after a run leaves a state where model, series and page
                 // come from different moments. The file must reproduce it whatever
                 // ContentToSave() makes of it.
                 RunClassLesson();
                 program.ChooseModel(2, "10", "9", "", false);
             }},
            {"another model after a trial run",
             [this] {
                 program.ChooseModel(3, "40", "7", "", false);
                 program.RunSeries(20);
                 ProgramUnderTest::Trigger(Main().trialRunAction);
                 program.ChooseModel(1, "20", "2", "3", false);
             }},
            {"a cancelled model choice after a run",
             [this] {
                 RunClassLesson();
                 program.AnswerCancel();
                 ProgramUnderTest::Trigger(Main().model2Action);
             }},
            {"an opened file",
             [this, &first] {
                 // The lesson saved in the end is one that came from a file itself: 50 outcomes
                 // are saved and opened again, then 10 more are drawn, so 60 must survive the
                 // second round.
                 RunClassLesson();
                 SaveAs(first);
                 program.Restart();
                 OpenFromMenu(first);
                 ContinueBy(10);
             }},
        };
        // Each path starts from a restarted program and an empty list of messages, so a complaint
        // can be tied to the path named in the failure text.
        for (const Path& path : paths) {
            program.Restart();
            program.messages.clear();
            path.steps();
            // Taken before saving, as the measure for the opened lesson. The model, outcomes and
            // series flag are compared one by one first, so that a failure tells which part was
            // lost.
            const LessonContent before = Main().Files().ContentToSave();
            const QString label = program.Results().modelLabel->text();
            const QString file = PathOf(QStringLiteral("%1.zorvel").arg(path.name));
            SaveAs(file);
            QVERIFY2(program.messages.isEmpty(), path.name);

            program.Restart();
            OpenFromMenu(file);
            QVERIFY2(program.messages.isEmpty(), qPrintable(QString(path.name) + ": " + program.messages.join('\n')));
            LessonContent after = Main().Files().ContentToSave();
            QVERIFY2(after.CurrentModel == before.CurrentModel, path.name);
            QVERIFY2(after.Outcomes == before.Outcomes, path.name);
            QVERIFY2(after.HasSeries == before.HasSeries, path.name);
            // The page opens as saved (a page a cancelled model choice left
            // empty shows its series again); a lesson saved without one opens
            // on the results list.
            if (before.View.Page != ResultsPage::None)
                QVERIFY2(after.View.Page == before.View.Page, path.name);
            // The view may rightly differ when no page was saved, and the page has been checked
            // above. With the views made equal, the comparison of the whole content covers the
            // remaining fields.
            after.View = before.View;
            QVERIFY2(after == before, path.name);
            QVERIFY2(program.Results().modelLabel->text() == label, path.name);
        }
    }

    // A lesson may be saved before any series is run. After opening, a new run is possible but
    // continuing isn't, and "Gem" stays off while "Gem som" is on, as after choosing a model by
    // hand.
    void openedLessonWithOnlyAModel()
    {
        program.ChooseModel(3, "12", "4", "", false);
        const QString path = PathOf("model.zorvel");
        SaveAs(path);
        program.Restart();
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(ModelNumber(program.Lesson().CurrentModel().Kind), 3);
        QVERIFY(!program.Lesson().HasSeries());
        QVERIFY(program.Results().newRunButton->isEnabled());
        QVERIFY(!program.Results().continueButton->isEnabled());
        QVERIFY(!Main().saveAction->isEnabled());
        QVERIFY(Main().saveAsAction->isEnabled());
        QVERIFY(program.Results().modelLabel->text().endsWith(
            QString::fromStdString(program.Lesson().CurrentModel().Code)));
        // The model window describes the opened model.
        const StringList lines = Main().ModelDescription().Lines();
        QVERIFY(!lines.empty());
        bool namesBox = false;
        // Looks for the ball count 12 in any line of the description, so the test doesn't depend
        // on the wording or on which line holds the number.
        for (const std::string& line : lines)
            namesBox = namesBox || QString::fromStdString(line).contains("12");
        QVERIFY(namesBox);
        // "Inddata i modellen" starts from the opened model, not from what
        // was typed before the program started again.
        ModelDialog& dialog = Main().ModelInput();
        QCOMPARE(dialog.ballCountField->text(), QStringLiteral("12"));
        QCOMPARE(dialog.redCountField->text(), QStringLiteral("4"));
        QVERIFY(!dialog.canDrawAgainBox->isChecked());
        QVERIFY(program.messages.isEmpty());
        // The answers are used in the order they are queued: the first accepts the input dialog
        // unchanged, the second closes the model window that follows. The checks afterwards show
        // that accepting the untouched fields gives the same model.
        program.answers.push_back([](QDialog* d) { static_cast<ModelDialog*>(d)->okButton->click(); });
        program.answers.push_back([](QDialog* d) { d->close(); }); // the model window
        ProgramUnderTest::Click(program.Results().modelInputButton);
        QCOMPARE(program.Lesson().CurrentModel().BallCount, 12);
        QCOMPARE(program.Lesson().CurrentModel().RedCount, 4);
        QVERIFY(program.Lesson().CurrentModel().NoReplacement);
    }

    // "Teori"'s event and level and the coverage window's fields come with
    // the lesson, also to a machine that remembers none of them; a file
    // without them opens with the defaults of a new model.
    void analysisSettingsComeWithTheLesson()
    {
        RunClassLesson();
        ProgramUnderTest::Trigger(Main().theoryAction);
        TheoryWindow& theory = Main().Theory();
        // The indexes are places in the lists: 2 is the level "10 %" and 1 is the event "mindst",
        // as the checks after opening spell out. Neither is the default, so a setting that is lost
        // will show.
        theory.levelBox->setCurrentIndex(2);
        theory.eventKindBox->setCurrentIndex(1);
        theory.limitField->setText("3");
        const QString theoryText = theory.textPane->toPlainText();
        QVERIFY(theoryText.contains(QStringLiteral("10 %")));
        ProgramUnderTest::Trigger(Main().coverageAction);
        CoverageWindow& coverage = Main().Coverage();
        coverage.eventKindBox->setCurrentIndex(1);
        coverage.limitField->setText("2");
        coverage.trialsField->setText("150");
        coverage.seriesField->setText("40");
        // Runs the coverage with the fields just typed. The test needs coverage.Run to hold the
        // new settings, and the line after this checks that it does before the file is saved.
        coverage.againButton->click();
        QCOMPARE(coverage.Run.Experiments, 150);
        const QString path = PathOf("indstillinger.zorvel");
        SaveAs(path);

        // Starts the program again, opens the file and then opens both windows, so they have to
        // fill themselves from a lesson that is already there. A failed check inside the lambda
        // leaves the lambda and not the test.
        const auto openAfresh = [this](const QString& file) {
            program.CloseWindows();
            program.Start();
            OpenFromMenu(file);
            QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
            ProgramUnderTest::Trigger(Main().theoryAction);
            ProgramUnderTest::Trigger(Main().coverageAction);
        };
        openAfresh(path);
        QCOMPARE(Main().Theory().levelBox->currentText(), QStringLiteral("10 %"));
        QCOMPARE(Main().Theory().eventKindBox->currentText(), QStringLiteral("mindst"));
        QCOMPARE(Main().Theory().limitField->text(), QStringLiteral("3"));
        QCOMPARE(Main().Theory().textPane->toPlainText(), theoryText);
        // The level of a lesson is not the one this machine remembers.
        QVERIFY(Platform::TestLevelPercent() != 10);
        const CoverageWindow& opened = Main().Coverage();
        QCOMPARE(opened.eventKindBox->currentText(), QStringLiteral("mindst"));
        QCOMPARE(opened.limitField->text(), QStringLiteral("2"));
        QCOMPARE(opened.trialsField->text(), QStringLiteral("150"));
        QCOMPARE(opened.seriesField->text(), QStringLiteral("40"));
        // The run itself is compared as well as the fields, which shows that the window worked
        // with the saved settings and didn't just display them.
        QCOMPARE(opened.Run.Experiments, 150);
        QCOMPARE(opened.Run.SeriesRequested, 40);
        QVERIFY(opened.Run.Event.Kind == CoverageEventKind::AtLeast);
        QCOMPARE(opened.Run.Event.X, 2);

        // A file of the version before, with none of them, over windows set otherwise.
        LessonContent older = Main().Files().ContentToSave();
        // Without these two parts the written file has no settings for the windows, while model,
        // series and the rest stay as they were.
        older.Theory.reset();
        older.Coverage.reset();
        const QString olderPath = PathOf("ældre.zorvel");
        WriteBytes(olderPath, QByteArray::fromStdString(WriteLessonFile(older)));
        const QString median = QString::number(MedianOutcome(ExactDistributionOf(older.CurrentModel)));
        // The saved limit for "Teori" was 3. If the median were 3 too, a saved value that hung on
        // could not be told from the default.
        QVERIFY(median != QStringLiteral("3"));
        openAfresh(olderPath);
        QCOMPARE(Main().Theory().levelBox->currentText(), QStringLiteral("5 %"));
        QCOMPARE(Main().Theory().eventKindBox->currentText(), QStringLiteral("højst"));
        QCOMPARE(Main().Theory().limitField->text(), median);
        QCOMPARE(Main().Coverage().eventKindBox->currentText(), QStringLiteral("højst"));
        QCOMPARE(Main().Coverage().limitField->text(), median);
        QCOMPARE(Main().Coverage().trialsField->text(), QStringLiteral("100"));
        QCOMPARE(Main().Coverage().seriesField->text(), QStringLiteral("100"));
        // Opened over windows that show other settings, it leaves none of them.
        Main().Theory().eventKindBox->setCurrentIndex(1);
        Main().Coverage().trialsField->setText("7");
        // This time the program isn't started afresh: both windows are open with changed settings
        // when the file arrives, so opening has to reset them in place.
        OpenFromMenu(olderPath);
        QCOMPARE(Main().Theory().eventKindBox->currentText(), QStringLiteral("højst"));
        QCOMPARE(Main().Coverage().trialsField->text(), QStringLiteral("100"));
    }

    void headingComesWithTheLesson()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        program.Lesson().SetHeading("Klasse 3b");
        const QString path = PathOf("overskrift.zorvel");
        SaveAs(path);
        // The heading goes in front of the usual name, with its space turned into a hyphen.
        QCOMPARE(program.fileDialogsSeen.last().SuggestedName, QStringLiteral("Klasse-3b-zorvel2-10-3-ja.zorvel"));
        program.Restart();
        OpenFromMenu(path);
        QCOMPARE(QString::fromStdString(program.Lesson().Heading()), QStringLiteral("Klasse 3b"));
        // The heading dialog's field must follow the opened lesson as well, not just the lesson
        // object.
        QCOMPARE(Main().HeadingInput().headingField->text(), QStringLiteral("Klasse 3b"));
    }

    // Each kind of damage must give its own message and leave the lesson, the page and the title
    // untouched. Most files are made from one good file by a single change, so the message can be
    // tied to that change.
    void damagedFilesAreRefusedAndChangeNothing()
    {
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(10);
        const QString good = PathOf("god.zorvel");
        SaveAs(good);
        const std::string goodText = FileBytes(good).toStdString();
        // Replaces the first place where the text occurs. If it isn't found, the good file comes
        // back unchanged and opens without a message, so the row fails instead of testing nothing.
        auto edited = [&](const std::string& from, const std::string& to) {
            std::string text = goodText;
            const std::size_t at = text.find(from);
            if (at != std::string::npos)
                text.replace(at, from.size(), to);
            return QByteArray::fromStdString(text);
        };
        // The lesson on show now has 15 outcomes and the good file 10. A damaged file that was
        // taken over in part would therefore change what is compared below.
        ContinueBy(5);
        const LessonContent before = program.Results().ContentToSave();
        const QString pageBefore = program.Results().textPage->toPlainText();
        const QString titleBefore = Main().windowTitle();

        // make writes the damaged file at the path it is given, and problem is the second line of
        // the message expected. The row for a missing file has a make that does nothing.
        struct Damaged {
            const char* name;
            QString file;
            std::function<void(const QString&)> make;
            QString problem;
        };
        // The details in the messages follow from the change. The outcome 7 is put in front of the
        // others, so it is reported as experiment 1, and model 1 with 6 as its second input gives
        // 0 to 6.
        const Damaged cases[] = {
            {"missing", "mangler.zorvel", [](const QString&) {}, "Filen findes ikke."},
            {"a folder", "mappe.zorvel", [](const QString& p) { QDir().mkpath(p); }, "Det er en mappe, ikke en fil."},
            {"not a lesson", "brev.zorvel", [](const QString& p) { WriteBytes(p, "Kære elever"); },
             "Filen er ikke en lektion fra Zorvel."},
            {"cut off", "halv.zorvel",
             [&](const QString& p) { WriteBytes(p, QByteArray::fromStdString(goodText.substr(0, goodText.size() / 2))); },
             "Filen er afbrudt: den slutter, før lektionen er skrevet færdig."},
            {"newer version", "ny.zorvel",
             [&](const QString& p) { WriteBytes(p, edited("\"version\": 1", "\"version\": 2")); },
             "Lektionen er gemt af en nyere udgave af Zorvel (filformat 2); denne udgave læser filformat 1."},
            {"unknown model", "model9.zorvel",
             [&](const QString& p) { WriteBytes(p, edited("\"number\": 1", "\"number\": 9")); },
             "Lektionen har en ukendt model (nummer 9); Zorvel kender model 1, 2 og 3."},
            {"impossible outcome", "udfald.zorvel",
             [&](const QString& p) { WriteBytes(p, edited("\"outcomes\": [\n      ", "\"outcomes\": [\n      7,\n      ")); },
             "Forsøg nr. 1 har udfaldet 7, som modellen ikke kan give (mulige udfald: 0 til 6)."},
            {"generator out of range", "generator.zorvel",
             [&](const QString& p) {
                 // Everything from the field's name up to the next comma is replaced, because the
                 // saved number differs from run to run. The new value, 4294967296, is one more
                 // than the largest that fits in 32 bits.
                 const std::size_t at = goodText.find("\"generator\": ");
                 std::string text = goodText;
                 const std::size_t end = text.find(',', at);
                 text.replace(at, end - at, "\"generator\": 4294967296");
                 WriteBytes(p, QByteArray::fromStdString(text));
             },
             "Tilfældighedsgeneratorens tilstand (feltet \"generator\") skal være et helt tal fra 0 til 4294967295."},
        };
        for (const Damaged& c : cases) {
            const QString path = PathOf(c.file);
            c.make(path);
            program.messages.clear();
            OpenFromMenu(path);
            // Comparing the whole list checks the wording and also that there was exactly one
            // message.
            QCOMPARE(program.messages,
                     QStringList{QStringLiteral("Zorvel|Lektionen %1 kan ikke åbnes.\n%2")
                                     .arg(QDir::toNativeSeparators(path), c.problem)});
            QVERIFY2(program.Results().ContentToSave() == before, c.name);
            QVERIFY2(program.Results().textPage->toPlainText() == pageBefore, c.name);
            QVERIFY2(Main().windowTitle() == titleBefore, c.name);
        }
    }

    // Paths that are no lesson file, or files that would cost the program
    // its stack, its memory or its patience, are refused at once from the
    // command line and through "Åbn", and the lesson on show stays.
    void filesThatBreakNoReaderAreRefusedAtOnce()
    {
        RunClassLesson();
        const QString good = PathOf("god.zorvel");
        SaveAs(good);
        const std::string goodText = FileBytes(good).toStdString();
        ContinueBy(5);
        const LessonContent before = Main().Files().ContentToSave();
        const QString pageBefore = program.Results().textPage->toPlainText();

        const QString fifo = PathOf("lektion.zorvel");
        // Opening a FIFO for reading waits until someone opens it for writing, and nobody does
        // here. The program must find out what kind of file it is without such a wait, or the test
        // hangs.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString socketPath = PathOf("sokkel.zorvel");
        const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(sock >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(socketPath);
        // The path must be shorter than sun_path so that a zero byte is left to end it; address
        // was zeroed above. A very long temporary folder makes the test stop here instead of
        // copying past the array.
        QVERIFY(socketName.size() < static_cast<int>(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
        // bind() is what creates the socket's name in the folder. Nothing listens on it, and the
        // descriptor is closed after the loop.
        QCOMPARE(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        const QString loop = PathOf("ring.zorvel");
        // The first link points to ring2.zorvel, which doesn't exist yet; a symbolic link may do
        // that. The second then points back to the first, which closes the ring.
        QVERIFY(QFile::link(PathOf("ring2.zorvel"), loop));
        QVERIFY(QFile::link(loop, PathOf("ring2.zorvel")));
        const QString deep = PathOf("dyb.zorvel");
        std::string nested = goodText;
        // The brackets match, so the file is well-formed JSON with an extra field before the
        // version. What must stop the reader is the depth: a parser that calls itself for every
        // level could run out of stack at 100 000.
        nested.insert(nested.find("\"version\""),
                      "\"x\": " + std::string(100000, '[') + std::string(100000, ']') + ", ");
        WriteBytes(deep, QByteArray::fromStdString(nested));
        const QString large = PathOf("stor.zorvel");
        std::string padded = goodText;
        // The blanks alone fill the largest size allowed, so together with the rest of the lesson
        // the file is over the limit. It is otherwise well formed, which leaves the size as the
        // reason to refuse it.
        padded.insert(padded.find("\"version\""), "\"x\": \"" + std::string(MaxLessonFileBytes, ' ') + "\", ");
        WriteBytes(large, QByteArray::fromStdString(padded));

        struct Refused {
            const char* name;
            QString path;
            QString problem;
        };
        // /dev/zero delivers bytes without end, so a reader that looked for the end of the file
        // before judging it would not come back.
        const Refused cases[] = {
            {"a FIFO", fifo, "Det er en navngivet pipe (FIFO), ikke en almindelig fil."},
            {"a device without end", "/dev/zero", "Det er en enhed, ikke en almindelig fil."},
            {"a socket", socketPath, "Det er en socket, ikke en almindelig fil."},
            {"a symbolic link loop", loop,
             "Stien fører gennem symbolske links, der peger i ring, så den når aldrig frem til en fil."},
            {"nested 100 000 levels deep", deep,
             "Filen er beskadiget: på linje 3 ligger { } og [ ] i mere end 10 lag inden i hinanden."},
            {"larger than a lesson", large, "Filen er for stor til at være en lektion fra Zorvel."},
        };
        // The two ways in are expected to give the same message. OpenLessonFile() also reports the
        // failure by returning false, which the menu has no use for.
        const struct {
            const char* name;
            std::function<void(const QString&)> open;
        } routes[] = {
            {"command line", [this](const QString& path) { QVERIFY(!Main().OpenLessonFile(path)); }},
            {"Åbn", [this](const QString& path) { OpenFromMenu(path); }},
        };
        // Every file is tried by both routes with the same lesson on show throughout, so a change
        // left behind by one try would also be caught in the next.
        for (const Refused& c : cases) {
            for (const auto& route : routes) {
                const QString name = QStringLiteral("%1, %2").arg(c.name, route.name);
                program.messages.clear();
                route.open(c.path);
                QCOMPARE(program.messages,
                         QStringList{QStringLiteral("Zorvel|Lektionen %1 kan ikke åbnes.\n%2")
                                         .arg(QDir::toNativeSeparators(c.path), c.problem)});
                QVERIFY2(Main().Files().ContentToSave() == before, qPrintable(name));
                QVERIFY2(program.Results().textPage->toPlainText() == pageBefore, qPrintable(name));
            }
        }
        ::close(sock);
    }

    void anUnreadableFileSaysSo()
    {
        const QString path = PathOf("lukket.zorvel");
        // The content isn't a lesson either. The message must still be about access, since the
        // program can't have got as far as reading it.
        WriteBytes(path, "{}");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Root may read the file in spite of its permissions, and then the message can't be
        // provoked. Trying it is more certain than asking who the user is.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("This user reads a file without read permission (root).");
        OpenFromMenu(path);
        QCOMPARE(program.messages, QStringList{QStringLiteral("Zorvel|Lektionen %1 kan ikke åbnes.\n"
                                                              "Der er ikke adgang til at læse filen.")
                                                   .arg(QDir::toNativeSeparators(path))});
    }

    void failedSaveSaysWhyAndKeepsTheOldFile()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        const QString old = PathOf("gammel.zorvel");
        SaveAs(old);
        const QByteArray oldBytes = FileBytes(old);
        // FileBytes() gives the 9 bytes of "<missing>" for a file that isn't there. Asking for
        // more than 100 makes sure a real lesson was saved, so the comparisons below mean
        // something.
        QVERIFY(oldBytes.size() > 100);
        // The lesson must differ from the saved one, otherwise a save that went through would
        // leave the same bytes and pass unnoticed.
        ContinueBy(20);

        program.messages.clear();
        {
            // The inner block ends the limit before the checks, so that the test's own output
            // isn't stopped by it.
            const TinyDisk full;
            ProgramUnderTest::Trigger(Main().saveAction);
        }
        QCOMPARE(program.messages.size(), 1);
        // Just the opening of the message is fixed here. The reason after it isn't compared.
        QVERIFY2(program.messages.first().startsWith(
                     QStringLiteral("Zorvel|Lektionen kunne ikke gemmes i %1.\n").arg(QDir::toNativeSeparators(old))),
                 qPrintable(program.messages.first()));
        QCOMPARE(FileBytes(old), oldBytes);
        // The old file must be the only one in the folder, so a failed save may not leave a
        // half-written copy beside it.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"gammel.zorvel"});

        struct Refused {
            const char* name;
            QString path;
            QString problem;
        };
        QDir().mkpath(PathOf("mappe"));
        // Both are refused because of the name given: one belongs to a folder, the other lies in a
        // folder that doesn't exist and must not be created. Each message names the part of the
        // path that is wrong.
        const Refused refused[] = {
            {"a folder's name", PathOf("mappe"), "Der er en mappe med navnet mappe."},
            {"no such folder", PathOf("ingen/fil.zorvel"),
             QStringLiteral("Mappen %1 findes ikke.").arg(QDir::toNativeSeparators(PathOf("ingen")))},
        };
        for (const Refused& r : refused) {
            program.messages.clear();
            SaveAs(r.path);
            QCOMPARE(program.messages,
                     QStringList{QStringLiteral("Zorvel|Lektionen kunne ikke gemmes i %1.\n%2")
                                     .arg(QDir::toNativeSeparators(r.path), r.problem)});
            // The lesson still belongs to the file it was saved to.
            QVERIFY2(Main().windowTitle() == Caption + " - gammel.zorvel", r.name);
        }
        QVERIFY(QFileInfo(PathOf("mappe")).isDir());
        QCOMPARE(FileBytes(old), oldBytes);
    }

    // The list holds MaxRecentFiles paths with the newest first. The test follows it through
    // saving one file too many, a restart, opening from the list and a file that has been removed.
    void recentFilesNewestFirstAndAGoneOneDropped()
    {
        QCOMPARE(Main().recentMenu->actions().size(), 0);
        QVERIFY(!Main().recentMenu->menuAction()->isEnabled());
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        QStringList saved;
        // Saves one file more than the list has room for. The last is expected to be fil9, so the
        // limit is 8 and fil1 is the one pushed out.
        for (int i = 1; i <= Platform::MaxRecentFiles + 1; ++i) {
            saved.prepend(PathOf(QStringLiteral("fil%1.zorvel").arg(i)));
            SaveAs(saved.first());
        }
        saved.removeLast(); // the oldest is forgotten
        QCOMPARE(RecentPaths(), saved);
        QCOMPARE(Main().recentMenu->actions().first()->text(), QStringLiteral("&1 fil9.zorvel"));

        // Kept for the next start; opening one puts it first.
        program.Restart();
        QCOMPARE(RecentPaths(), saved);
        // The list runs fil9, fil8, fil7 and so on, so the item at index 2 is fil7. Opening it
        // moves it to the front, ahead of fil9 and fil8.
        Main().recentMenu->actions().at(2)->trigger();
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(RecentPaths().first(), saved.at(2));
        QCOMPARE(Main().windowTitle(), Caption + " - fil7.zorvel");

        // A file that is gone says so and leaves the list.
        const QString gone = RecentPaths().at(1);
        // After fil7 was moved to the front, the path at index 1 is fil9. It is removed from the
        // disk while the menu still lists it.
        QVERIFY(QFile::remove(gone));
        const LessonContent before = program.Results().ContentToSave();
        Main().recentMenu->actions().at(1)->trigger();
        QCOMPARE(program.messages.size(), 1);
        QVERIFY(program.messages.first().contains(QDir::toNativeSeparators(gone)));
        QVERIFY(program.messages.first().contains(QStringLiteral("findes ikke længere")));
        QVERIFY(!RecentPaths().contains(gone));
        // One entry fewer than the limit: the gone file is dropped, and the one pushed out earlier
        // doesn't come back.
        QCOMPARE(RecentPaths().size(), Platform::MaxRecentFiles - 1);
        QVERIFY(program.Results().ContentToSave() == before);
    }

    void dialogsStartInTheFolderUsedLast()
    {
        // Before any: the documents folder.
        program.fileAnswers.push_back(QString());
        // The empty answer cancels the dialog. It still records the folder it would have started
        // in, which is all that is needed here.
        ProgramUnderTest::Trigger(Main().openAction);
        QCOMPARE(program.fileDialogsSeen.last().Folder,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        QDir().mkpath(PathOf("klasse"));
        SaveAs(PathOf("klasse/a.zorvel"));
        program.Restart();
        program.fileAnswers.push_back(QString());
        ProgramUnderTest::Trigger(Main().openAction);
        // The folder comes from the save made before the restart, so it has to be remembered
        // between runs of the program.
        QCOMPARE(program.fileDialogsSeen.last().Folder, PathOf("klasse"));
        // A cancelled dialog changes nothing.
        QVERIFY(program.messages.isEmpty());
        // After the restart no model has been chosen, and the cancelled dialog must not have
        // brought one in.
        QVERIFY(!program.Lesson().CurrentModel().Chosen());
    }

    void titleShowsTheFileOnlyOnceThereIsOne()
    {
        QCOMPARE(Main().windowTitle(), Caption);
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        QCOMPARE(Main().windowTitle(), Caption);
        // "Gem" the first time asks for a name like "Gem som".
        program.fileAnswers.push_back(PathOf("torsdag.zorvel"));
        // With no file yet, "Gem" has to open the dialog, so an answer is queued. Once a file is
        // known it writes without asking, as saveAndOpenContinueTheSeriesExactly() checks.
        ProgramUnderTest::Trigger(Main().saveAction);
        QCOMPARE(program.fileDialogsSeen.size(), 1);
        QCOMPARE(Main().windowTitle(), Caption + " - torsdag.zorvel");
        // A cancelled "Gem som" keeps the file.
        program.fileAnswers.push_back(QString());
        ProgramUnderTest::Trigger(Main().saveAsAction);
        QCOMPARE(Main().windowTitle(), Caption + " - torsdag.zorvel");
    }

    void commandLineAndDropOpenTheFile()
    {
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(25);
        const QString path = PathOf("elev.zorvel");
        SaveAs(path);
        const std::vector<int> saved = Outcomes(program.Lesson());

        // What a command line should lead to: whether the program starts, and which lesson file it
        // is told to open. The first argument is the program's own name.
        struct Line {
            const char* name;
            QStringList arguments;
            bool start;
            QString file;
        };
        // A lesson path that doesn't exist is accepted at this stage, and the program starts. A
        // lone word or a second file keeps it from starting, and then no file is handed on.
        const Line lines[] = {
            {"a lesson file", {"zorvel", path}, true, path},
            {"a missing lesson file still starts", {"zorvel", PathOf("væk.zorvel")}, true, PathOf("væk.zorvel")},
            {"no file", {"zorvel"}, true, QString()},
            {"a word", {"zorvel", "extra-word"}, false, QString()},
            {"two files", {"zorvel", path, path}, false, QString()},
        };
        for (const Line& line : lines) {
            const CommandLineResult result = ReadCommandLine(line.arguments);
            QVERIFY2(result.StartProgram == line.start, line.name);
            QVERIFY2(result.LessonFile == line.file, line.name);
        }
        QVERIFY(ReadCommandLine({"zorvel", "--help"}).Output.contains("FIL"));

        // As the program start opens it.
        program.Restart();
        // Takes the path through ReadCommandLine() and on to the window, so the two halves are
        // tested together.
        QVERIFY(Main().OpenLessonFile(ReadCommandLine({"zorvel", path}).LessonFile));
        QVERIFY(Outcomes(program.Lesson()) == saved);
        QCOMPARE(Main().windowTitle(), Caption + " - elev.zorvel");

        // Dropped on the main window.
        program.Restart();
        QMimeData data;
        // The events keep a pointer to data, so it has to live until both have been sent.
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared beforehand, so that the acceptance checked after sending is the window's own
        // answer and not the event's initial state.
        enter.setAccepted(false);
        QApplication::sendEvent(&Main(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Main(), &drop);
        QVERIFY(Outcomes(program.Lesson()) == saved);
        QCOMPARE(Main().windowTitle(), Caption + " - elev.zorvel");

        // Something else is not taken.
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(PathOf("billede.png"))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(&Main(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void exportWritesTheSpreadsheetFile_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QByteArray>("bytes");
        // The three bytes EF BB BF mark the file as UTF-8. The literal is split after them because
        // the E of "Eksperiment" is a hexadecimal digit and would be read as part of the last
        // escape.
        QTest::newRow("series") << false << "zorvel2-10-3-ja-serie.csv"
                                << QByteArray("\xEF\xBB\xBF"
                                              "Eksperiment;Antal udtagne kugler\r\n1;3\r\n2;1\r\n3;3\r\n");
        // Of the outcomes 3, 1, 3 the value 1 occurs once and 3 twice, which gives 33,33 and 66,67
        // per cent and a running total ending at 100,00. The value 2 doesn't occur and gets no
        // line. Numbers with a decimal comma are quoted.
        QTest::newRow("frequency table")
            << true << "zorvel2-10-3-ja-tabel.csv"
            << QByteArray("\xEF\xBB\xBF"
                          "V\xC3\xA6rdi;Antal;Procent;Kumuleret procent\r\n1;1;\"33,33\";\"33,33\"\r\n"
                          "3;2;\"66,67\";\"100,00\"\r\n");
    }
    void exportWritesTheSpreadsheetFile()
    {
        QFETCH(bool, table);
        QFETCH(QString, suggested);
        QFETCH(QByteArray, bytes);
        program.ChooseModel(2, "10", "3", "", true);
        // Three known outcomes in place of drawn ones, so that the file can be compared byte for
        // byte with the text in the data rows.
        program.KnownSeries({3, 1, 3});
        program.Main().Commands().Apply(CommandRow::NewRunWithCount);
        // The export asks twice: first this dialog for what to write, then the file dialog for
        // where. Each has a queue of its own, and both must be filled before the action is
        // triggered.
        program.answers.push_back([table](QDialog* d) {
            auto* dialog = qobject_cast<ExportDialog*>(d);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->cancelButton->text(), QStringLiteral("&Fortryd"));
            (table ? dialog->tableChoice : dialog->seriesChoice)->setChecked(true);
            dialog->okButton->click();
        });
        const QString path = PathOf(suggested);
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().exportAction);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        // The suggested name follows the choice made in the dialog, ending in "serie" or "tabel".
        QCOMPARE(program.fileDialogsSeen.last().SuggestedName, suggested);
        QCOMPARE(FileBytes(path), bytes);
        // An export is no lesson file: the title stays.
        QCOMPARE(Main().windowTitle(), Caption);
    }

    // The workbook is chosen by its name; the numbers in it are numbers.
    void exportToAWorkbookName()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.KnownSeries({3, 1, 3});
        program.Main().Commands().Apply(CommandRow::NewRunWithCount);
        program.answers.push_back([](QDialog* d) {
            qobject_cast<ExportDialog*>(d)->tableChoice->setChecked(true);
            qobject_cast<ExportDialog*>(d)->okButton->click();
        });
        // The ending in capitals must be recognised as a workbook just like small letters.
        const QString path = PathOf("klassen.XLSX");
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().exportAction);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        const QString filter = program.fileDialogsSeen.last().Filter;
        QVERIFY2(filter.contains("(*.csv)") && filter.contains("(*.xlsx)"), qPrintable(filter));
        // An .xlsx file is a ZIP archive of XML parts, so the sheet is unpacked and looked at as
        // text.
        const std::map<std::string, std::string> entries = ZipEntries(FileBytes(path).toStdString());
        QVERIFY2(entries.count("xl/worksheets/sheet1.xml") == 1, "no workbook");
        const QString sheet = QString::fromStdString(entries.at("xl/worksheets/sheet1.xml"));
        // Row 1 is the heading, row 2 the value 1 and row 3 the value 3, so C3 is the percentage
        // of 3: two of three, 66.67. It is stored with a decimal point and without quotes, unlike
        // in the CSV file.
        QVERIFY2(sheet.contains(QStringLiteral("<c r=\"C3\" s=\"2\"><v>66.67</v></c>")), qPrintable(sheet));
        QVERIFY(QDir(folder->path()).entryList(QDir::Files) == QStringList{"klassen.XLSX"});
    }

    // A workbook that cannot be made leaves the old file as it was.
    void failedWorkbookKeepsTheOldFile()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        const QString path = PathOf("gammel.xlsx");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("den gamle");
        old.close();
        // Scratch files go in the temporary folder; a file in its place
        // makes the scratch copy fail.
        QFile notAFolder(PathOf("ingen-mappe"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        // Kept so that the variable can be put back. A null array means it wasn't set at all,
        // which differs from being set to nothing, and the two are restored differently.
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", notAFolder.fileName().toUtf8());
        program.answers.push_back([](QDialog* d) { qobject_cast<ExportDialog*>(d)->okButton->click(); });
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().exportAction);
        // Restored before the first check. A failing check leaves the test at once, and the later
        // tests would then run with a temporary folder that isn't one.
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
        QCOMPARE(program.messages.size(), 1);
        QVERIFY2(program.messages[0].contains("Regnearket kunne ikke gemmes i ") &&
                     program.messages[0].contains("midlertidig"),
                 qPrintable(program.messages[0]));
        QCOMPARE(FileBytes(path), QByteArray("den gamle"));
    }

    void cancelledExportWritesNothing()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        // The cancel answers the export's own dialog, so the program must stop before asking for a
        // file name.
        program.AnswerCancel();
        ProgramUnderTest::Trigger(Main().exportAction);
        QVERIFY(program.fileDialogsSeen.isEmpty());
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    }

    // Opening a lesson while the analysis windows are on show must bring them along to the new
    // model without closing them.
    void openWindowsFollowTheOpenedLesson()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(40);
        const QString path = PathOf("teori.zorvel");
        SaveAs(path);
        program.Restart();
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(15);
        // "Teori" and "Statistik" open from the menu while the file opens.
        ProgramUnderTest::Trigger(Main().theoryAction);
        // Belongs to the model with 20, 6 and 8. The file holds another model, so the text has to
        // change if the window follows the lesson.
        const QString theoryBefore = Main().Theory().textPane->toPlainText();
        ProgramUnderTest::Trigger(Main().statisticsAction);
        QVERIFY(Main().Statistics().isVisible());
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QVERIFY(Main().Theory().textPane->toPlainText() != theoryBefore);
        QVERIFY(Main().Statistics().isVisible());
    }
};

// Supplies main(), which runs the private slots above as tests. As the class with Q_OBJECT is
// declared in a .cpp file, the code moc generates for it has to be included below it.
QTEST_MAIN(LessonFilesTest)
#include "lessonfiles_test.moc"
