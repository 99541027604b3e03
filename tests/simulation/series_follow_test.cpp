// The windows that show the series follow every change of it: the
// statistics and "Teori" windows, opened from the menu or by their tool
// button, through a model choice, a new run, continue, repeat, a cancelled
// batch and a trial run. Each row says what the window then shows, which
// commands are on, and what the results window's printout holds, read back
// from its PDF file.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/printer.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"
#include "statistics/stattable.h"
#include "theory/theoryreport.h"
#include "theory/theorytext.h"
#include "theory/theorywindow.h"

namespace {

QStringList MemoOf(const QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }

// The commands a user reaches, one letter each, "-" when off: Ny kørsel,
// Fortsæt, Gentag, Print, Statistik, the views (Resultater), the menus
// "&Kørsel" and "&Vælg Model".
QString CommandLetters(ProgramUnderTest& program)
{
    ResultsWindow& r = program.Results();
    MainWindow& m = program.Main();
    const struct {
        char letter;
        bool on;
    } commands[] = {
        {'N', r.newRunButton->isEnabled()},
        {'F', r.continueButton->isEnabled() && m.continueAction->isEnabled()},
        {'G', r.repeatButton->isEnabled() && m.repeatAction->isEnabled()},
        {'P', r.printButton->isEnabled()},
        {'S', r.statisticsButton->isEnabled() && m.statisticsAction->isEnabled()},
        {'V', r.resultsButton->isEnabled()},
        {'K', m.runMenu->menuAction()->isEnabled()},
        {'M', m.modelMenu->menuAction()->isEnabled()},
    };
    QString s;
    for (const auto& c : commands)
        s += c.on ? QChar(c.letter) : QChar('-');
    return s;
}

QString ModelCodeOf(const QString& line)
{
    static const QRegularExpression code(QStringLiteral("Zorvel-Model (\\S+)"));
    return code.match(line).captured(1);
}

// "code count" for a window showing a series, "code teori" for the theory
// alone, "closed".
QString Shown(ProgramUnderTest& program, const QString& window)
{
    if (window == "Statistik") {
        const StatisticsWindow& statistics = program.Main().Statistics();
        if (!statistics.isVisible())
            return "closed";
        const QStringList memo = MemoOf(statistics.textPane);
        static const QRegularExpression count(QStringLiteral("^   Statistik over (\\d+) eksperimenter $"));
        return ModelCodeOf(memo.value(1)) + " " + count.match(memo.value(3)).captured(1);
    }
    const TheoryWindow& theory = program.Main().Theory();
    if (!theory.isVisible())
        return "closed";
    const QStringList memo = MemoOf(theory.textPane);
    static const QRegularExpression count(QStringLiteral("^   Teori og eksperiment: (\\d+) eksperimenter$"));
    const QRegularExpressionMatch m = count.match(memo.value(3));
    return ModelCodeOf(memo.value(1)) + " " + (m.hasMatch() ? m.captured(1) : QStringLiteral("teori"));
}

// The results printout in short: the one model code it names, then "stat n"
// (the statistics of n experiments), "list n" (the results list of n) or
// "trial"; "none" when printing is off; "mixed" when it names two models.
QString PrintoutSummary(const QString& text)
{
    QStringList codes;
    static const QRegularExpression code(QStringLiteral("Zorvel-Model (\\S+)"));
    for (auto it = code.globalMatch(text); it.hasNext();)
        codes << it.next().captured(1);
    codes.removeDuplicates();
    if (codes.size() != 1)
        return "mixed: " + codes.join(",");
    static const QRegularExpression stat(QStringLiteral("Statistik over (\\d+) eksperimenter"));
    static const QRegularExpression list(QStringLiteral("i de (\\d+) eksperimenter"));
    QStringList parts{codes.first()};
    for (auto it = stat.globalMatch(text); it.hasNext();)
        parts << "stat " + it.next().captured(1);
    for (auto it = list.globalMatch(text); it.hasNext();)
        parts << "list " + it.next().captured(1);
    if (text.contains(QStringLiteral("Prøvekørsel")))
        parts << "trial";
    return parts.join(' ');
}

const QString Model1 = QStringLiteral("Zorvel1(10,3,4,ja)");
const QString Model3 = QStringLiteral("Zorvel3(20,2,nej)");

} // namespace

class SeriesFollowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;

    void PrintToPdf()
    {
        Platform::SetPrintDialogHook([this](QPrinter& printer, Platform::PrintPages& pages, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            pages.WholeDocument = true;
            return true;
        });
    }

    // The results window's printout, from its tool button or else the menu.
    QString ResultsPrintout()
    {
        QFile::remove(pdf);
        if (program.Results().printButton->isEnabled())
            program.Results().printButton->click();
        else if (program.Main().fileMenu->menuAction()->isEnabled() && program.Main().printAction->isEnabled())
            program.Main().printAction->trigger();
        else
            return "none";
        return QFile::exists(pdf) ? PrintoutSummary(PdfText(pdf)) : QStringLiteral("no file");
    }

    // One command from its tool button, or else its menu item; false when
    // neither is on.
    bool Give(QToolButton* button, QAction* item)
    {
        if (button && button->isEnabled()) {
            button->click();
            return true;
        }
        if (item && item->isEnabled() && program.Main().runMenu->menuAction()->isEnabled()) {
            item->trigger();
            return true;
        }
        return false;
    }

    // Carries out a change as a user would; false when it cannot be reached.
    bool Change(const QString& change)
    {
        if (change == "model") {
            if (!program.Main().modelMenu->menuAction()->isEnabled())
                return false;
            program.ChooseModel(3, "20", "2", "", false);
            return true;
        }
        if (change == "trial") {
            if (!program.Main().trialRunAction->isEnabled())
                return false;
            program.Main().trialRunAction->trigger();
            return true;
        }
        if (change == "new") {
            program.AnswerCount(100);
            if (Give(program.Results().newRunButton, program.Main().newRunAction))
                return true;
            program.answers.clear();
            return false;
        }
        if (change == "repeat")
            return Give(program.Results().repeatButton, program.Main().repeatAction);
        // Continue: 50 more, or 500 cancelled when a tenth is done, after
        // exactly 50 experiments.
        const bool cancel = change == "cancelled";
        program.AnswerCount(cancel ? 500 : 50);
        QMetaObject::Connection c;
        if (cancel)
            c = connect(program.Main().Progress().gauge, &QProgressBar::valueChanged, [this](int v) {
                ProgressWindow& progress = program.Main().Progress();
                if (v >= 10 && progress.isVisible())
                    progress.cancelButton->click();
            });
        const bool given = Give(program.Results().continueButton, program.Main().continueAction);
        disconnect(c);
        if (!given)
            program.answers.clear();
        return given;
    }

    // The window's content is what a build of it now would give.
    void VerifyContentIsCurrent(const QString& window)
    {
        const Lesson& lesson = program.Lesson();
        const StatisticsWindow& statistics = program.Main().Statistics();
        const TheoryWindow& theory = program.Main().Theory();
        if (window == "Statistik") {
            if (!statistics.isVisible() || !lesson.HasSeries())
                return;
            const StatisticsTable table = BuildStatisticsTable(lesson.CurrentModel(), lesson.CurrentSeries());
            QStringList expected;
            for (const std::string& line : StatMemoLines(table.Lines))
                expected << QString::fromStdString(line);
            QCOMPARE(MemoOf(statistics.textPane), expected);
        } else if (theory.isVisible()) {
            const TheoryReport report =
                BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries());
            QStringList expected;
            for (const std::string& line : TheoryMemoLines(TheoryLines(report)))
                expected << QString::fromStdString(line);
            QCOMPARE(MemoOf(theory.textPane), expected);
        }
    }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("results.pdf");
        PrintToPdf();
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void everyWindowFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("printout");

        // clang-format off
        auto row = [](const char* window, const char* opener, const char* change, bool reachable,
                      const QString& shown, const char* commands, const QString& printout) {
            QTest::addRow("%s %s %s", window, opener, change)
                << QString(window) << QString(opener) << QString(change) << reachable << shown
                << QString(commands) << printout;
        };
        // Opened from the menu the statistics window switches nothing; after
        // a batch its chart is the picture that "Print" prints.
        row("Statistik", "menu", "model",     true,  "closed",             "N-----KM", "none");
        row("Statistik", "menu", "new",       true,  Model1 + " 100",      "NFGPSVKM", Model1 + " stat 100");
        row("Statistik", "menu", "continue",  true,  Model1 + " 350",      "NFGPSVKM", Model1 + " stat 350");
        row("Statistik", "menu", "repeat",    true,  Model1 + " 300",      "NFGPSVKM", Model1 + " stat 300");
        row("Statistik", "menu", "cancelled", true,  Model1 + " 350",      "NFGPSVKM", Model1 + " stat 350");
        row("Statistik", "menu", "trial",     true,  "closed",             "N--P--KM", Model1 + " trial");
        // Its tool button leaves only "Fortsæt" and "Gentag" to change the series.
        row("Statistik", "button", "model",     false, Model1 + " 300",    "-FG-S---", "none");
        row("Statistik", "button", "new",       false, Model1 + " 300",    "-FG-S---", "none");
        row("Statistik", "button", "continue",  true,  Model1 + " 350",    "-FG-S---", "none");
        row("Statistik", "button", "repeat",    true,  Model1 + " 300",    "-FG-S---", "none");
        row("Statistik", "button", "cancelled", true,  Model1 + " 350",    "-FG-S---", "none");
        row("Statistik", "button", "trial",     false, Model1 + " 300",    "-FG-S---", "none");
        // "Teori" switches nothing however it is opened, and stays open with
        // the theory alone when the series is gone.
        for (const char* opener : {"menu", "button"}) {
            row("Teori", opener, "model",     true, Model3 + " teori", "N-----KM", "none");
            row("Teori", opener, "new",       true, Model1 + " 100",   "NFGPSVKM", Model1 + " list 100");
            row("Teori", opener, "continue",  true, Model1 + " 350",   "NFGPSVKM", Model1 + " list 350");
            row("Teori", opener, "repeat",    true, Model1 + " 300",   "NFGPSVKM", Model1 + " list 300");
            row("Teori", opener, "cancelled", true, Model1 + " 350",   "NFGPSVKM", Model1 + " list 350");
            row("Teori", opener, "trial",     true, Model1 + " teori", "N--P--KM", Model1 + " trial");
        }
        // clang-format on
    }
    void everyWindowFollowsEveryChange()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(QString, change);
        QFETCH(bool, reachable);
        QFETCH(QString, shown);
        QFETCH(QString, commands);
        QFETCH(QString, printout);

        program.ChooseModel(1, "10", "3", "4", true);
        program.RunSeries(300);
        if (window == "Statistik")
            opener == "menu" ? ProgramUnderTest::Trigger(program.Main().statisticsAction)
                             : ProgramUnderTest::Click(program.Results().statisticsButton);
        else
            opener == "menu" ? ProgramUnderTest::Trigger(program.Main().theoryAction)
                             : ProgramUnderTest::Click(program.Results().theoryButton);
        QCOMPARE(Shown(program, window), Model1 + " 300");
        const std::vector<int> before = program.CurrentSeries().Outcomes();
        QCOMPARE(before.size(), size_t(300));

        QCOMPARE(Change(change), reachable);
        if (change == "repeat")
            QVERIFY(program.CurrentSeries().Outcomes() != before);
        QCOMPARE(Shown(program, window), shown);
        VerifyContentIsCurrent(window);
        QCOMPARE(CommandLetters(program), commands);
        QCOMPARE(program.Main().Statistics().IsOpen(), program.Main().Statistics().isVisible());
        QCOMPARE(ResultsPrintout(), printout);
        QVERIFY(program.messages.isEmpty());
    }

    // A model chosen and run under a statistics window opened from the
    // menu: the window closed with the old series, so the printout holds
    // the new series alone, under the new model.
    void statisticsOfAnOldModelNeverReachThePrintout()
    {
        program.ChooseModel(1, "10", "3", "4", true);
        program.RunSeries(300);
        ProgramUnderTest::Trigger(program.Main().statisticsAction);
        program.ChooseModel(3, "20", "2", "", false);
        QVERIFY(!program.Main().Statistics().isVisible());
        program.AnswerCount(100);
        ProgramUnderTest::Trigger(program.Main().newRunAction);
        QCOMPARE(program.CurrentSeries().Size(), 100);
        QCOMPARE(ResultsPrintout(), Model3 + " list 100");
        const QString text = PdfText(pdf);
        QVERIFY(!text.contains("Statistik over"));
        // Opened again, it shows the new series.
        ProgramUnderTest::Trigger(program.Main().statisticsAction);
        QCOMPARE(Shown(program, "Statistik"), Model3 + " 100");
    }

    // "Teori" over a series, then another model chosen and not run: the
    // window, its printout and its copy show the new model's theory alone.
    void theoryOfANewModelBeforeItsFirstRun()
    {
        program.ChooseModel(2, "5", "1", "", false);
        program.RunSeries(1000);
        ProgramUnderTest::Trigger(program.Main().theoryAction);
        QCOMPARE(Shown(program, "Teori"), QStringLiteral("Zorvel2(5,1,nej) 1000"));
        program.ChooseModel(1, "10", "3", "4", true);
        QCOMPARE(Shown(program, "Teori"), Model1 + " teori");
        QVERIFY(MemoOf(program.Main().Theory().textPane).contains("   Der er ikke kørt nogen eksperimenter i serien endnu."));

        QFile::remove(pdf);
        program.Main().Theory().printButton->click();
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Zorvel-Model " + Model1));
        QVERIFY(text.contains("Der er ikke kørt nogen eksperimenter i serien endnu."));
        QVERIFY(!text.contains("Zorvel2"));
        // The running mean's axis of the theory alone is labelled 1000 too.
        QVERIFY(!text.contains("1000 eksperimenter"));
        QVERIFY(!text.contains("Eksperimenterne: min"));
        QVERIFY(text.contains("tegnes, når der er kørt eksperimenter."));

        program.Main().Theory().copyTextButton->click();
        QCOMPARE(QApplication::clipboard()->text().split('\n').mid(1), MemoOf(program.Main().Theory().textPane).mid(1));
    }
};

QTEST_MAIN(SeriesFollowTest)
#include "series_follow_test.moc"
