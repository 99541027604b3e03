// The window "Dækning af 95 %-intervaller" through the real program: on and
// off with "Teori", a set drawn from a fixed seed with its counts, red lines
// and sentences, p = 0 and 1, the series on screen and the commands untouched
// by it, following the model, the largest set with no progress window, and
// its printout and copies.
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include "coverage/coveragetext.h"
#include "coverage/coveragewindow.h"
#include "platform/printer.h"
#include "program_fixture.h"
#include "simulation/generator.h"
#include "simulation/progresswindow.h"
#include "statistics/statisticswindow.h"

namespace {

int PixelsLike(const QImage& image, QColor colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            n += QColor(rgb.pixel(x, y)) == colour;
    return n;
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

QMap<QString, bool> CommandStates(MainWindow& main)
{
    QMap<QString, bool> s;
    for (QToolButton* b : main.Results().findChildren<QToolButton*>())
        s[b->objectName()] = b->isEnabled();
    for (QAction* a : main.findChildren<QAction*>())
        s["menu " + a->text()] = a->isEnabled();
    return s;
}

} // namespace

class CoverageWindowTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    QTemporaryDir dir;
    QString pdf;
    // What the print dialog proposed the last time it was shown.
    Platform::PrintPages proposed;
    bool pageNumbers = false;

    CoverageWindow* W() { return &program.Main().Coverage(); }
    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    QStringList Memo() { return W()->textPane->toPlainText().split('\n'); }

    // Opens the window from the menu and draws a set from `seed` for the
    // event and numbers given.
    void DrawWith(uint32_t seed, int kind, const QString& x, const QString& experiments, const QString& series)
    {
        if (!W()->isVisible())
            ProgramUnderTest::Trigger(Main().coverageAction);
        W()->RandomSource().SetState(seed);
        W()->eventKindBox->setCurrentIndex(kind);
        W()->limitField->setText(x);
        W()->trialsField->setText(experiments);
        W()->seriesField->setText(series);
        W()->againButton->click();
    }

private slots:
    void init()
    {
        program.Start();
        pdf = dir.filePath("daekning.pdf");
        QFile::remove(pdf);
        proposed = Platform::PrintPages();
        pageNumbers = false;
        Platform::SetPrintDialogHook([this](QPrinter& printer, Platform::PrintPages& pages, bool numbered) {
            proposed = pages;
            pageNumbers = numbered;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            pages.WholeDocument = true;
            return true;
        });
    }
    void cleanup()
    {
        Platform::SetPrintDialogHook(nullptr);
        QVERIFY2(program.unexpected.isEmpty(), qPrintable(program.unexpected.join(",")));
        program.Stop();
    }

    void menuItemOnAndOffWithTeori()
    {
        QAction* item = Main().coverageAction;
        QCOMPARE(item->text(), QStringLiteral("&Dækning af 95 %-intervaller"));
        const QList<QAction*> run = Main().runMenu->actions();
        QCOMPARE(run.indexOf(item), run.indexOf(Main().theoryAction) + 1);
        auto same = [&](const char* step) { QVERIFY2(item->isEnabled() == Main().theoryAction->isEnabled(), step); };
        same("start");
        program.ChooseModel(1, "100", "30", "20", false);
        same("model chosen");
        QVERIFY(item->isEnabled());
        program.RunSeries(30);
        same("series");
        QVERIFY(item->isEnabled());
        ProgramUnderTest::Trigger(Main().trialRunAction);
        same("trial run");
        QVERIFY(item->isEnabled()); // the model is all it needs
        program.RunSeries(30);
        ProgramUnderTest::Click(Results().statisticsButton);
        same("statistics by its button");
        Main().Statistics().close();
        same("statistics closed");
        QVERIFY(item->isEnabled());
        program.AnswerCancel();
        ProgramUnderTest::Click(Results().newRunButton);
        same("new run without a count");
        QVERIFY(item->isEnabled());
    }

    // A fixed seed gives the set the core draws from it: the same counts,
    // a red line for each interval that misses, and the sentence.
    void aSetFromAFixedSeed()
    {
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        DrawWith(4711, 0, "6", "100", "100");
        const CoverageRun& shown = W()->Run;
        QCOMPARE(shown.Outcome, CoverageOutcome::Drawn);
        QCOMPARE(static_cast<int>(shown.Series.size()), 100);

        Generator generator(4711);
        const CoverageRun reference =
            RunCoverage(program.Lesson().CurrentModel(), {CoverageEventKind::AtMost, 6}, 100, 100, generator);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(shown.Series[static_cast<size_t>(i)].Count, reference.Series[static_cast<size_t>(i)].Count);
        QCOMPARE(shown.Holding, reference.Holding);
        const int misses = 100 - shown.Holding;
        QVERIFY(misses > 0 && misses < 15);

        const QString sentence = QString("   %1 af 100 intervaller indeholder den sande sandsynlighed %2")
                                     .arg(shown.Holding)
                                     .arg(QString::number(shown.P, 'f', 4));
        QVERIFY2(Memo().contains(sentence), qPrintable(Memo().join('\n')));
        QVERIFY(Memo().contains(QString::fromStdString("   " + ExactCoverageText(shown.Coverage))));
        QVERIFY(Memo().contains("   Antallet af forekomster i hver serie trækkes direkte fra binomialfordelingen"));
        // Red where intervals miss, blue where they hold, p in green.
        const QImage& picture = W()->CoverageBitmap;
        QVERIFY(PixelsLike(picture, Qt::red) > misses * 20);
        QVERIFY(PixelsLike(picture, Qt::blue) > shown.Holding * 20);
        QVERIFY(PixelsLike(picture, QColor(0, 128, 0)) > 100);

        // "Igen" draws another set from where the generator is.
        const std::vector<CoverageSeries> first = shown.Series;
        W()->againButton->click();
        bool same = true;
        for (size_t i = 0; i < first.size(); ++i)
            same = same && first[i].Count == W()->Run.Series[i].Count;
        QVERIFY(!same);
    }

    // Events that never or always happen: a plain sentence and no lines. The
    // sentence is broken to the pane's width.
    void pIsZeroOrOne_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("højst 0") << 0 << "0"
                                 << "   Hændelsen \"højst 0\" har sandsynligheden 0: den indtræffer aldrig, så der er "
                                    "ingen intervaller at tegne.";
        QTest::newRow("mindst 1") << 1 << "1"
                                  << "   Hændelsen \"mindst 1\" har sandsynligheden 1: den indtræffer altid, så der er "
                                     "ingen intervaller at tegne.";
    }
    void pIsZeroOrOne()
    {
        QFETCH(int, kind);
        QFETCH(QString, x);
        QFETCH(QString, sentence);
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        DrawWith(1, kind, x, "100", "100");
        QCOMPARE(W()->Run.Outcome, CoverageOutcome::Degenerate);
        QVERIFY2(Memo().join(' ').simplified().contains(sentence.simplified()), qPrintable(Memo().join('\n')));
        QCOMPARE(PixelsLike(W()->CoverageBitmap, Qt::red) + PixelsLike(W()->CoverageBitmap, Qt::blue), 0);
        QVERIFY(program.messages.isEmpty());
    }

    // Drawing never touches the series on screen, its views, the main
    // generator or the commands.
    void theSeriesOnScreenStaysAsItWas()
    {
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(200);
        Results().detailedOverviewItem->trigger();
        const Series series = program.CurrentSeries();
        const StringList lines = Results().PageLines();
        const QString page = Results().textPage->toPlainText();
        const uint32_t seed = program.Lesson().RandomSource().State();
        const QMap<QString, bool> states = CommandStates(Main());

        DrawWith(99, 1, "2", "500", "300");
        QCOMPARE(W()->Run.Outcome, CoverageOutcome::Drawn);

        QCOMPARE(program.CurrentSeries().Size(), 200);
        QVERIFY(program.CurrentSeries().Outcomes() == series.Outcomes());
        QVERIFY(program.Lesson().HasSeries());
        QVERIFY(Results().PageLines() == lines);
        QCOMPARE(Results().textPage->toPlainText(), page);
        QCOMPARE(program.Lesson().RandomSource().State(), seed);
        QCOMPARE(program.CurrentSeries().Mean(), series.Mean());
        QVERIFY(program.CurrentSeries() == series);
        QCOMPARE(CommandStates(Main()), states);
    }

    // Numbers outside their ranges are refused before anything is drawn.
    void numbersOutsideTheirRanges_data()
    {
        QTest::addColumn<QString>("experiments");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("message");
        QTest::newRow("no experiments") << "0" << "100" << "Fejl i antal eksperimenter| Tallet er ikke indenfor grænserne. ";
        QTest::newRow("2001 experiments") << "2001" << "100" << "Fejl i antal eksperimenter| Tallet er ikke indenfor grænserne. ";
        QTest::newRow("1001 series") << "100" << "1001" << "Fejl i antal serier| Tallet er ikke indenfor grænserne. ";
        QTest::newRow("empty series") << "100" << "" << "Fejl i antal serier| Tallet er ikke indenfor grænserne. ";
    }
    void numbersOutsideTheirRanges()
    {
        QFETCH(QString, experiments);
        QFETCH(QString, series);
        QFETCH(QString, message);
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        DrawWith(5, 0, "3", "100", "20");
        const std::vector<CoverageSeries> before = W()->Run.Series;
        DrawWith(6, 0, "3", experiments, series);
        QCOMPARE(program.messages, QStringList{message});
        QCOMPARE(W()->Run.Series.size(), before.size());
    }

    // A new model while the window is open, or while it is closed: it draws
    // again for that model with the event's kind, the counts and x as the
    // user left them, x only while the new model gives it to be seen (else
    // the new model's median: 6 red of 20 drawn from 30 of 100); counts that
    // cannot be run become 100.
    void keepsTheSettingsForANewModel_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("experiments");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("newX");
        QTest::addColumn<int>("newExperiments");
        QTest::addColumn<int>("newSeries");
        QTest::newRow("all kept") << true << 1 << "3" << "250" << "40" << "3" << 250 << 40;
        QTest::newRow("all kept while closed") << false << 1 << "3" << "250" << "40" << "3" << 250 << 40;
        QTest::newRow("x beyond the new model") << true << 0 << "25" << "1500" << "7" << "6" << 1500 << 7;
        QTest::newRow("x too far out to be seen") << true << 1 << "17" << "100" << "20" << "6" << 100 << 20;
        QTest::newRow("counts that cannot run") << true << 0 << "5" << "0" << "" << "5" << 100 << 100;
    }
    void keepsTheSettingsForANewModel()
    {
        QFETCH(bool, open);
        QFETCH(int, kind);
        QFETCH(QString, x);
        QFETCH(QString, experiments);
        QFETCH(QString, series);
        QFETCH(QString, newX);
        QFETCH(int, newExperiments);
        QFETCH(int, newSeries);
        program.ChooseModel(2, "20", "4", "");
        program.RunSeries(50);
        DrawWith(5, kind, "3", "100", "20");
        QCOMPARE(Memo().value(1), QStringLiteral(" Zorvel-Model Zorvel2(20,4,ja)"));
        // Typed, not yet drawn: what the user left in the fields.
        W()->limitField->setText(x);
        W()->trialsField->setText(experiments);
        W()->seriesField->setText(series);
        if (!open)
            W()->close();
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        if (!open) {
            QVERIFY(!W()->isVisible());
            ProgramUnderTest::Trigger(Main().coverageAction);
        }
        QVERIFY(W()->isVisible());
        QCOMPARE(Memo().value(1), QStringLiteral(" Zorvel-Model Zorvel1(100,30,20,nej)"));
        QCOMPARE(W()->eventKindBox->currentIndex(), kind);
        QCOMPARE(W()->limitField->text(), newX);
        QCOMPARE(W()->trialsField->text(), QString::number(newExperiments));
        QCOMPARE(W()->seriesField->text(), QString::number(newSeries));
        const CoverageRun& run = W()->Run;
        QCOMPARE(run.Outcome, CoverageOutcome::Drawn);
        QCOMPARE(run.Model.Code, std::string("Zorvel1(100,30,20,nej)"));
        QCOMPARE(static_cast<int>(run.Event.Kind), kind);
        QCOMPARE(run.Event.X, newX.toInt());
        QCOMPARE(run.Experiments, newExperiments);
        QCOMPARE(static_cast<int>(run.Series.size()), newSeries);
        QVERIFY(program.messages.isEmpty());
    }

    // An event whose chance only rounds to 1 is drawn and said to be
    // rounded: the first red one of 2 in 10 comes after draw 1000 with
    // 0.8^1000, tiny but not 0. One that is certain still draws nothing.
    void nearlyAlwaysIsNotAlways()
    {
        program.ChooseModel(2, "10", "2", "");
        program.RunSeries(50);
        DrawWith(3, 0, "1000", "100", "100");
        QCOMPARE(W()->Run.Outcome, CoverageOutcome::Drawn);
        const QStringList memo = Memo();
        QVERIFY2(memo.contains("   Sand sandsynlighed: 1.0000 (afrundet; den er mindre end 1)"), qPrintable(memo.join('\n')));
        QVERIFY(memo.contains("   100 af 100 intervaller indeholder den sande sandsynlighed 1.0000 (afrundet)"));
        QVERIFY(!memo.join('\n').contains("indtræffer altid"));
        QVERIFY(PixelsLike(W()->CoverageBitmap, Qt::blue) > 100 * 20);

        DrawWith(3, 1, "1", "100", "100");
        QCOMPARE(W()->Run.Outcome, CoverageOutcome::Degenerate);
        QVERIFY(Memo().join('\n').contains("har sandsynligheden 1: den indtræffer altid"));
    }

    // The summary is broken to the pane's width: no line runs out of sight.
    void summaryWrappedInItsPane()
    {
        program.ChooseModel(2, "10", "2", "");
        program.RunSeries(50);
        DrawWith(3, 1, "1", "100", "100");
        for (int width : {880, 600}) {
            W()->resize(width, W()->height());
            QCoreApplication::processEvents();
            QCOMPARE(W()->textPane->horizontalScrollBar()->maximum(), 0);
            const QString text = W()->textPane->toPlainText();
            QVERIFY2(text.simplified().contains("Hændelsen \"mindst 1\" har sandsynligheden 1: den indtræffer altid, så "
                                                "der er ingen intervaller at tegne."),
                     qPrintable(text));
            // Every line of the summary shows whole, above the picture.
            const int lines = text.split('\n').size();
            QVERIFY(W()->textPane->viewport()->height() >= lines * W()->textPane->fontMetrics().lineSpacing());
        }
    }

    // A thousand series print as the summary, the picture and the series
    // that miss p, on the pages the print dialog proposes.
    void aThousandSeriesPrintOnTheProposedPages()
    {
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        DrawWith(4711, 0, "6", "100", "1000");
        const int misses = 1000 - W()->Run.Holding;
        QVERIFY(misses > 0);
        W()->printButton->click();
        QVERIFY(pageNumbers);
        QCOMPARE(proposed.FromPage, 1);
        QCOMPARE(proposed.ToPage, proposed.MaxPage);
        QCOMPARE(PdfPages(pdf), proposed.MaxPage);
        QVERIFY(proposed.MaxPage >= 2 && proposed.MaxPage <= 3);
        // Said before the dialog, which keeps its page range out of sight.
        QCOMPARE(program.messages,
                 QStringList{QString("Udskriv|Udskriften fylder %1 sider: resuméet, tegningen og de %2 intervaller, der "
                                     "ikke indeholder p. I udskriftsvinduet kan du vælge, hvilke sider der skal udskrives.")
                                 .arg(proposed.MaxPage)
                                 .arg(misses)});
        const QString text = PdfText(pdf);
        QVERIFY(text.contains(QString("%1 af 1000 intervaller indeholder den sande sandsynlighed").arg(W()->Run.Holding)));
        QVERIFY(text.simplified().contains(QString("%1 intervaller indeholder ikke p:").arg(misses)));
        QCOMPARE(text.count(QRegularExpression("\\d\\.\\d{4} \\.\\. \\d\\.\\d{4}")), misses);
        QVERIFY(text.contains("indeholder p"));
        QVERIFY(!text.contains(QRegularExpression("(?<!inde)holder p")));
    }

    // The largest set of the heaviest box is drawn whole at once: no
    // progress window, every window and command as before, and the summary
    // says how the series are drawn.
    void largestSetAtOnce()
    {
        program.ChooseModel(3, "10000", "10000", "", true);
        program.RunSeries(5);
        const QMap<QString, bool> states = CommandStates(Main());
        ShowCounter progressShows;
        Main().Progress().installEventFilter(&progressShows);
        DrawWith(7, 0, "97000", "2000", "1000");
        Main().Progress().removeEventFilter(&progressShows);
        QCOMPARE(W()->Run.Outcome, CoverageOutcome::Drawn);
        QCOMPARE(static_cast<int>(W()->Run.Series.size()), 1000);
        QCOMPARE(progressShows.shows, 0);
        QVERIFY(Main().isEnabled());
        QVERIFY(W()->isEnabled());
        QCOMPARE(CommandStates(Main()), states);
        QVERIFY(Memo().contains("   med 2000 eksperimenter og den sande sandsynlighed, ikke kugle for kugle."));
        QVERIFY(Memo().contains(QString("   %1 af 1000 intervaller indeholder den sande sandsynlighed %2")
                                    .arg(W()->Run.Holding)
                                    .arg(QString::number(W()->Run.P, 'f', 4))));
    }

    // The window's own generator is seeded from the clock, as the lesson's is
    // at a start, when it is first needed.
    void generatorSeededFromTheClock()
    {
        const uint32_t before = MillisecondsSinceMidnightUtc();
        const uint32_t state = W()->RandomSource().State();
        const uint32_t after = MillisecondsSinceMidnightUtc();
        if (after < before)
            QSKIP("midnight passed");
        QVERIFY(state >= before);
        QVERIFY(state <= after);
    }

    void printsAndCopies()
    {
        program.Lesson().SetHeading("Klasse 3c");
        program.ChooseModel(1, "100", "30", "20", false);
        program.RunSeries(50);
        DrawWith(4711, 0, "6", "100", "40");
        W()->printButton->click();
        QCOMPARE(PdfPages(pdf), 1);
        QVERIFY(program.messages.isEmpty()); // one page: nothing to say before the dialog
        const QString text = PdfText(pdf);
        QVERIFY(text.contains("Klasse 3c"));
        QVERIFY(text.contains(QString("%1 af 40 intervaller indeholder den sande sandsynlighed").arg(W()->Run.Holding)));
        // Under the picture the series that miss p, or that none does.
        QVERIFY(text.simplified().contains(W()->Run.Holding == 40 ? "Alle 40 intervaller indeholder p."
                                                                  : "Serie Forekomster Andel 95 %-interval"));
        QVERIFY(text.contains("p = "));

        // The copy keeps every series, with whether its interval holds p.
        W()->copyTextButton->click();
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        QCOMPARE(copied.value(1), QStringLiteral("Klasse 3c"));
        QCOMPARE(copied.size(), 3 + static_cast<int>(CoverageLines(W()->Run).size()));
        QVERIFY(copied.join('\n').simplified().contains("Serie Forekomster Andel 95 %-interval Indeholder p"));

        W()->copyPictureButton->click();
        const QImage picture = QApplication::clipboard()->image();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), W()->CoveragePicture().convertToFormat(QImage::Format_RGB32));
        QVERIFY(PixelsLike(picture, Qt::blue) > 100);
    }
};

QTEST_MAIN(CoverageWindowTest)
#include "coverage_window_test.moc"
