// Lessons saved, opened and exported through the "Filer" menu, the command
// line and a dropped file, with the file dialogs answered by hook.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>
#include <csignal>
#include <sys/resource.h>

#include "lesson/exportdialog.h"
#include "lesson/lessonfile.h"
#include "platform/settings.h"
#include "program_fixture.h"
#include "shell/commandline.h"
#include "shell/headingdialog.h"
#include "shell/lessonfiles.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

const QString Caption = QStringLiteral("   Zorvel123    Version 270708");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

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
    TinyDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tiny = m_old;
        tiny.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyDisk() { setrlimit(RLIMIT_FSIZE, &m_old); }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

private:
    rlimit m_old{};
};

} // namespace

class LessonFilesTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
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
    void SaveAs(const QString& path)
    {
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().saveAsAction);
    }
    void OpenFromMenu(const QString& path)
    {
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().openAction);
    }
    void ContinueBy(int count)
    {
        program.AnswerCount(count);
        ProgramUnderTest::Click(program.Results().continueButton);
    }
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
        const int print = items.indexOf(Main().printAction);
        QVERIFY(items.indexOf(Main().openAction) == 0);
        QVERIFY(items.indexOf(Main().saveAction) == 1);
        QVERIFY(items.indexOf(Main().saveAsAction) == 2);
        QVERIFY(items.indexOf(Main().exportAction) == 3);
        QVERIFY(items.indexOf(Main().recentMenu->menuAction()) == 4);
        QVERIFY(print > 4);

        struct Step {
            const char* name;
            std::function<void()> act;
            bool save, saveAs, exportOn;
        };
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

    void saveAndOpenContinueTheSeriesExactly()
    {
        RunClassLesson();
        const QString path = PathOf("tirsdag.zorvel");
        SaveAs(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(program.fileDialogsSeen.size(), 1);
        QCOMPARE(program.fileDialogsSeen.first().SuggestedName, QStringLiteral("zorvel1-20-6-8-nej.zorvel"));
        QVERIFY(program.fileDialogsSeen.first().Mode == Platform::FileDialogMode::Save);
        const QString modelLabel = program.Results().modelLabel->text();
        const std::vector<int> saved = Outcomes(program.Lesson());

        // Without saving: what "Fortsæt" 100 gives.
        ContinueBy(100);
        const std::vector<int> unsavedContinuation = Outcomes(program.Lesson());
        QCOMPARE(int(unsavedContinuation.size()), 150);

        // A program started afresh, its generator elsewhere, opens the file.
        program.Restart();
        program.Lesson().RandomSource() = Generator(12345u);
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QVERIFY(program.fileDialogsSeen.last().Mode == Platform::FileDialogMode::Open);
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

        ContinueBy(100);
        QVERIFY(Outcomes(program.Lesson()) == unsavedContinuation);

        // "Gem" now writes to the same file without asking, and the bytes
        // are those of the lesson with its view.
        const int dialogs = program.fileDialogsSeen.size();
        ProgramUnderTest::Trigger(Main().saveAction);
        QCOMPARE(program.fileDialogsSeen.size(), dialogs);
        QCOMPARE(FileBytes(path),
                 QByteArray::fromStdString(WriteLessonFile(program.Results().ContentToSave())));
        QVERIFY(FileBytes(path).contains("\"barChart\""));
    }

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
        const ResultsView before = r.View();
        const QString path = PathOf("visning.zorvel");
        SaveAs(path);

        program.Restart();
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        ResultsWindow& opened = program.Results();
        QVERIFY(opened.View().Page == before.Page);
        QCOMPARE(opened.View().DetailedOverview, before.DetailedOverview);
        QCOMPARE(opened.View().ChartShown, before.ChartShown);
        if (!before.ChartShown)
            QCOMPARE(opened.textPage->toPlainText(), text);
        QCOMPARE(opened.atMostButton->isEnabled(), view == 2);
    }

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
        program.answers.push_back([](QDialog* d) { static_cast<ModelDialog*>(d)->okButton->click(); });
        program.answers.push_back([](QDialog* d) { d->close(); }); // the model window
        ProgramUnderTest::Click(program.Results().modelInputButton);
        QCOMPARE(program.Lesson().CurrentModel().BallCount, 12);
        QCOMPARE(program.Lesson().CurrentModel().RedCount, 4);
        QVERIFY(program.Lesson().CurrentModel().NoReplacement);
    }

    void headingComesWithTheLesson()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        program.Lesson().SetHeading("Klasse 3b");
        const QString path = PathOf("overskrift.zorvel");
        SaveAs(path);
        QCOMPARE(program.fileDialogsSeen.last().SuggestedName, QStringLiteral("Klasse-3b-zorvel2-10-3-ja.zorvel"));
        program.Restart();
        OpenFromMenu(path);
        QCOMPARE(QString::fromStdString(program.Lesson().Heading()), QStringLiteral("Klasse 3b"));
        QCOMPARE(Main().HeadingInput().headingField->text(), QStringLiteral("Klasse 3b"));
    }

    void damagedFilesAreRefusedAndChangeNothing()
    {
        program.ChooseModel(1, "20", "6", "8", false);
        program.RunSeries(10);
        const QString good = PathOf("god.zorvel");
        SaveAs(good);
        const std::string goodText = FileBytes(good).toStdString();
        auto edited = [&](const std::string& from, const std::string& to) {
            std::string text = goodText;
            const std::size_t at = text.find(from);
            if (at != std::string::npos)
                text.replace(at, from.size(), to);
            return QByteArray::fromStdString(text);
        };
        ContinueBy(5);
        const LessonContent before = program.Results().ContentToSave();
        const QString pageBefore = program.Results().textPage->toPlainText();
        const QString titleBefore = Main().windowTitle();

        struct Damaged {
            const char* name;
            QString file;
            std::function<void(const QString&)> make;
            QString problem;
        };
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
            QCOMPARE(program.messages,
                     QStringList{QStringLiteral("Zorvel|Lektionen %1 kan ikke åbnes.\n%2")
                                     .arg(QDir::toNativeSeparators(path), c.problem)});
            QVERIFY2(program.Results().ContentToSave() == before, c.name);
            QVERIFY2(program.Results().textPage->toPlainText() == pageBefore, c.name);
            QVERIFY2(Main().windowTitle() == titleBefore, c.name);
        }
    }

    void failedSaveSaysWhyAndKeepsTheOldFile()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        const QString old = PathOf("gammel.zorvel");
        SaveAs(old);
        const QByteArray oldBytes = FileBytes(old);
        QVERIFY(oldBytes.size() > 100);
        ContinueBy(20);

        program.messages.clear();
        {
            const TinyDisk full;
            ProgramUnderTest::Trigger(Main().saveAction);
        }
        QCOMPARE(program.messages.size(), 1);
        QVERIFY2(program.messages.first().startsWith(
                     QStringLiteral("Zorvel|Lektionen kunne ikke gemmes i %1.\n").arg(QDir::toNativeSeparators(old))),
                 qPrintable(program.messages.first()));
        QCOMPARE(FileBytes(old), oldBytes);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"gammel.zorvel"});

        struct Refused {
            const char* name;
            QString path;
            QString problem;
        };
        QDir().mkpath(PathOf("mappe"));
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

    void recentFilesNewestFirstAndAGoneOneDropped()
    {
        QCOMPARE(Main().recentMenu->actions().size(), 0);
        QVERIFY(!Main().recentMenu->menuAction()->isEnabled());
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        QStringList saved;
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
        Main().recentMenu->actions().at(2)->trigger();
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(RecentPaths().first(), saved.at(2));
        QCOMPARE(Main().windowTitle(), Caption + " - fil7.zorvel");

        // A file that is gone says so and leaves the list.
        const QString gone = RecentPaths().at(1);
        QVERIFY(QFile::remove(gone));
        const LessonContent before = program.Results().ContentToSave();
        Main().recentMenu->actions().at(1)->trigger();
        QCOMPARE(program.messages.size(), 1);
        QVERIFY(program.messages.first().contains(QDir::toNativeSeparators(gone)));
        QVERIFY(program.messages.first().contains(QStringLiteral("findes ikke længere")));
        QVERIFY(!RecentPaths().contains(gone));
        QCOMPARE(RecentPaths().size(), Platform::MaxRecentFiles - 1);
        QVERIFY(program.Results().ContentToSave() == before);
    }

    void dialogsStartInTheFolderUsedLast()
    {
        // Before any: the documents folder.
        program.fileAnswers.push_back(QString());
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
        QCOMPARE(program.fileDialogsSeen.last().Folder, PathOf("klasse"));
        // A cancelled dialog changes nothing.
        QVERIFY(program.messages.isEmpty());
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

        struct Line {
            const char* name;
            QStringList arguments;
            bool start;
            QString file;
        };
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
        QVERIFY(Main().OpenLessonFile(ReadCommandLine({"zorvel", path}).LessonFile));
        QVERIFY(Outcomes(program.Lesson()) == saved);
        QCOMPARE(Main().windowTitle(), Caption + " - elev.zorvel");

        // Dropped on the main window.
        program.Restart();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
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
        QTest::newRow("series") << false << "zorvel2-10-3-ja-serie.csv"
                                << QByteArray("\xEF\xBB\xBF"
                                              "Eksperiment;Antal udtagne kugler\r\n1;3\r\n2;1\r\n3;3\r\n");
        QTest::newRow("frequency table")
            << true << "zorvel2-10-3-ja-tabel.csv"
            << QByteArray("\xEF\xBB\xBF"
                          "V\xC3\xA6rdi;Antal;Procent;Kumuleret procent\r\n1;1;33,33;33,33\r\n3;2;66,67;100,00\r\n");
    }
    void exportWritesTheSpreadsheetFile()
    {
        QFETCH(bool, table);
        QFETCH(QString, suggested);
        QFETCH(QByteArray, bytes);
        program.ChooseModel(2, "10", "3", "", true);
        program.KnownSeries({3, 1, 3});
        program.Main().Commands().Apply(CommandRow::NewRunWithCount);
        program.answers.push_back([table](QDialog* d) {
            auto* dialog = qobject_cast<ExportDialog*>(d);
            QVERIFY(dialog != nullptr);
            (table ? dialog->tableChoice : dialog->seriesChoice)->setChecked(true);
            dialog->okButton->click();
        });
        const QString path = PathOf(suggested);
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().exportAction);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QCOMPARE(program.fileDialogsSeen.last().SuggestedName, suggested);
        QCOMPARE(FileBytes(path), bytes);
        // An export is no lesson file: the title stays.
        QCOMPARE(Main().windowTitle(), Caption);
    }

    void cancelledExportWritesNothing()
    {
        program.ChooseModel(2, "10", "3", "", true);
        program.RunSeries(10);
        program.AnswerCancel();
        ProgramUnderTest::Trigger(Main().exportAction);
        QVERIFY(program.fileDialogsSeen.isEmpty());
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    }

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
        const QString theoryBefore = Main().Theory().textPane->toPlainText();
        ProgramUnderTest::Trigger(Main().statisticsAction);
        QVERIFY(Main().Statistics().isVisible());
        OpenFromMenu(path);
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));
        QVERIFY(Main().Theory().textPane->toPlainText() != theoryBefore);
        QVERIFY(Main().Statistics().isVisible());
    }
};

QTEST_MAIN(LessonFilesTest)
#include "lessonfiles_test.moc"
