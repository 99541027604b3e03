// The class's own results typed into "Egne resultater": every view shows and
// prints them as the class's own, drawn outcomes never join them, and typed
// work is never thrown away without a question.
#include <QLayout>
#include <QPlainTextEdit>
#include <QPrinter>

#include "lesson/ownresultsdialog.h"
#include "platform/printer.h"
#include "program_fixture.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

// The outcomes of 30 draws of 8 balls from a box of 20 with 6 red.
const QString ClassOutcomes = QStringLiteral("2 3 1 4 2 2 3 1 2 3\n"
                                             "0 2 3 4 1 2 2 3 3 1\n"
                                             "2 4 2 1 3 2 5 2 1 2");
const std::vector<int> ClassSeries = {2, 3, 1, 4, 2, 2, 3, 1, 2, 3, 0, 2, 3, 4, 1,
                                      2, 2, 3, 3, 1, 2, 4, 2, 1, 3, 2, 5, 2, 1, 2};
// Looked for both as a part of longer lines and, after a new run, as text that must be gone, so
// the brackets belong to it.
const QString Mark = QStringLiteral("(egne resultater)");
const QString Question = QStringLiteral("Egne resultater er ikke gemt. Vil du gemme dem?");

// Clicks the button of the save question with this text.
ProgramUnderTest::Answer Choose(const QString& button)
{
    // The button text is captured by value because the lambda is run later, when Choose has
    // returned. It is compared with the whole of text(), so the '&' of the shortcut must be
    // written: "&Gem", not "Gem".
    return [button](QDialog* box) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == button) {
                // Leaves at once after the click: the box may be closing, and falling out of the
                // loop would reach the QFAIL.
                b->click();
                return;
            }
        QFAIL(qPrintable("no button " + button));
    };
}

} // namespace

// Answers to dialogs are queued before the action that opens them, and in the order the dialogs
// come. A QVERIFY or QCOMPARE that fails inside an answer leaves just that lambda, not the test
// around it, so tests also check afterwards what the answers brought about.
class OwnResultsTest : public QObject {
    Q_OBJECT
    ProgramUnderTest program;
    // One directory for the whole test object, removed with it: a file written by one test is
    // still there for the next.
    QTemporaryDir folder;
    // Filled by AnswerQuestion alone. A question answered by pushing Choose directly is not
    // counted here.
    QStringList questions; // the save questions seen, by their text

    // The windows are fetched at each use and not held, so these helpers can still be used after
    // program.Restart().
    MainWindow& Main() { return program.Main(); }
    ResultsWindow& Results() { return program.Results(); }
    OwnResultsDialog& Dialog() { return Main().OwnResults(); }
    QStringList PageLines() { return Results().textPage->toPlainText().split('\n'); }

    // The last argument shows as "ja" in the model's label. With it 9 is refused with 8 named as
    // the highest, so outcomes from 0 to 8 can be typed in these tests.
    void Model1()
    {
        program.ChooseModel(1, "20", "6", "8", true);
    }
    // The dialog gets this text and OK.
    void AnswerOwnResults(const QString& text)
    {
        // Captures a copy of the text, since the answer runs after this function has returned. OK
        // is checked before it is clicked, so that a refused text fails with the reading line as
        // its message.
        program.answers.push_back([=](QDialog*) {
            Dialog().outcomesField->setPlainText(text);
            QVERIFY2(Dialog().okButton->isEnabled(), qPrintable(Dialog().readingLabel->text()));
            Dialog().okButton->click();
        });
    }
    // "Egne resultater ...", the text typed, and OK.
    void Type(const QString& text)
    {
        // The answer must be queued before the trigger opens the dialog. This helper queues
        // nothing for the save question, so it suits a lesson without unsaved typed work;
        // replacing such work takes AnswerOwnResults and AnswerQuestion together.
        AnswerOwnResults(text);
        ProgramUnderTest::Trigger(Main().ownResultsAction);
    }
    // The next save question gets this answer.
    void AnswerQuestion(const QString& button)
    {
        program.answers.push_back([this, button](QDialog* box) {
            // Stops before the click if another dialog has come, so that an answer meant for the
            // save question is not given to something else.
            QCOMPARE(box->objectName(), QStringLiteral("SaveQuestion"));
            // "qt_msgbox_label" is the object name Qt gives the text label of a QMessageBox. The
            // text is read before the button is clicked, while the box is still open.
            questions << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            Choose(button)(box);
        });
    }
    // The cast gives QCOMPARE the same type on both sides, as it does not compare an int with a
    // qsizetype.
    int DialogsSeen(const QString& name) { return int(program.dialogsSeen.count(name)); }

private slots:
    // Qt Test calls init before and cleanup after each test function, and for each row of a
    // data-driven one, so no test starts with the series of another.
    void init() { program.Start(); }
    void cleanup()
    {
        // Closing asks about unsaved typed work: a test that leaves some
        // discards it here.
        if (program.Lesson().TypedSeriesUnsaved())
            program.answers.push_back(Choose("&Kassér"));
        program.Stop();
        // The test object lives through the whole run, so without this the questions of one test
        // would be counted in the next.
        questions.clear();
    }

    void theMenuItemFollowsTheRunMenu()
    {
        QCOMPARE(Main().ownResultsAction->text(), QStringLiteral("&Egne resultater ..."));
        // Compares places in the menu, so an action put between the two fails the test even though
        // both are still there.
        QCOMPARE(Main().runMenu->actions().indexOf(Main().ownResultsAction),
                 Main().runMenu->actions().indexOf(Main().newRunAction) + 1);
        // Has to come before Model1(): the menu is off just while no model is chosen.
        QVERIFY(!Main().runMenu->menuAction()->isEnabled());
        Model1();
        QVERIFY(Main().runMenu->menuAction()->isEnabled());
        QVERIFY(Main().ownResultsAction->isEnabled());
    }

    void theLineUnderTheFieldAndOkFollowTheText()
    {
        Model1();
        struct Step {
            QString text;
            QString line;
            bool ok;
        };
        // The means are worked out from the texts: "2 3 1" is 6 / 3 = 2.00 and "2;3,1\r\n4" is 10
        // / 4 = 2.50. Places count from 1, so the 9 in "2 3 1 9" is Nr. 4. Good and bad texts
        // alternate, which shows that OK goes off again as well as on.
        const Step steps[] = {
            {"", "Der er ingen udfald endnu.", false},
            {"2 3 1", "3 udfald er læst; gennemsnittet er 2.00.", true},
            {"2 3 1 9", "Nr. 4: 9 kan ikke forekomme: højst 8 røde kugler.", false},
            {"2;3,1\r\n4", "4 udfald er læst; gennemsnittet er 2.50.", true},
            {"2 3.5", "Nr. 2: \"3.5\" er ikke et helt tal.", false},
            // A column pasted with its heading.
            {"Antal\n2\n3\n1",
             "Første linje, \"Antal\", har intet tal og er sprunget over.\n3 udfald er læst; gennemsnittet er 2.00.",
             true},
        };
        QStringList seen;
        // Capturing by reference will do here, as the answer runs inside the Trigger below, while
        // steps and seen are still alive.
        program.answers.push_back([&](QDialog*) {
            QVERIFY(Dialog().modelLabel->text().contains("Zorvel1(20,6,8,ja)"));
            QVERIFY(Dialog().outcomesField->toPlainText().isEmpty());
            for (const Step& step : steps) {
                Dialog().outcomesField->setPlainText(step.text);
                seen << QString("%1 | %2 | %3").arg(step.text, Dialog().readingLabel->text(),
                                                   Dialog().okButton->isEnabled() ? "OK" : "off");
                QCOMPARE(Dialog().readingLabel->text(), step.line);
                QCOMPARE(Dialog().okButton->isEnabled(), step.ok);
                // The line is shown whole below the field, however many lines it has.
                Dialog().layout()->activate();
                QLabel* line = Dialog().readingLabel;
                // heightForWidth is the height the wrapped text needs at the label's present
                // width. The step with a heading is the hard one, with two lines to show. The
                // layout is activated first, because otherwise the geometry could still be that of
                // the previous text.
                QVERIFY2(line->height() >= line->heightForWidth(line->width()), qPrintable(step.text));
                QVERIFY2(line->geometry().top() > Dialog().outcomesField->geometry().bottom(), qPrintable(step.text));
            }
            // The last step's text is one that OK would accept, so leaving by this button also
            // shows that a good text alone makes no series.
            Dialog().cancelButton->click();
        });
        ProgramUnderTest::Trigger(Main().ownResultsAction);
        // Shows that the dialog did open and that the loop got as far as the last of the six
        // texts.
        QCOMPARE(seen.size(), int(std::size(steps)));
        QVERIFY(!program.Lesson().HasSeries());
    }

    void everyViewShowsTheTypedSeriesAsTheClasssOwn()
    {
        Model1();
        Type(ClassOutcomes);
        QVERIFY(program.unexpected.isEmpty());
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        QVERIFY(program.Lesson().HasSeries());

        // The results list, as after a new run of 30.
        QCOMPARE(PageLines().value(1), "  Antal røde kugler i de 30 eksperimenter " + Mark + " ");
        // QStringList::contains compares whole lines, so the spacing counts: one blank, then ten
        // columns of seven places.
        QVERIFY(PageLines().contains(QStringLiteral("       2      3      1      4      2      2      3      1      2      3")));
        QVERIFY(Results().modelLabel->text().contains("egne resultater"));
        // Drawn outcomes never join typed ones; everything else is on.
        QVERIFY(!Results().continueButton->isEnabled());
        QVERIFY(!Results().repeatButton->isEnabled());
        QVERIFY(!Main().continueAction->isEnabled());
        QVERIFY(!Main().repeatAction->isEnabled());
        // The tooltip is the failure message, to tell which of the five buttons was off.
        for (QToolButton* on : {Results().newRunButton, Results().statisticsButton, Results().barChartButton,
                                Results().printButton, Results().copyButton})
            QVERIFY2(on->isEnabled(), qPrintable(on->toolTip()));
        QVERIFY(Main().saveAction->isEnabled());
        QVERIFY(Main().exportAction->isEnabled());

        // Puts the overview on the same text page, so PageLines() gives other lines from here on.
        Results().OverviewClicked();
        QVERIFY(PageLines().contains(" Udført i alt: 30 eksperimenter " + Mark));
        // 68 red balls in 30 experiments: 2.266..., shown as 2.27.
        QVERIFY(PageLines().contains(QStringLiteral(" Gennemsnit: Antal røde kugler pr. eksperiment:    2.27")));

        ProgramUnderTest::Trigger(Main().theoryAction);
        QVERIFY(Main().Theory().textPane->toPlainText().contains("Teori og eksperiment: 30 eksperimenter " + Mark));
        Main().Theory().close();

        ProgramUnderTest::Trigger(Main().statisticsAction);
        QVERIFY(Main().Statistics().textPane->toPlainText().contains("Statistik over 30 eksperimenter " + Mark));
        Main().Statistics().close();

        // The bar chart's printout says it on paper.
        const QString pdf = folder.filePath("egne.pdf");
        // Stands in for the print dialog: it sends the pages to a PDF file and returns true, as if
        // the user had accepted.
        Platform::SetPrintDialogHook([&](QPrinter& printer, Platform::PrintPages& pages, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            pages.WholeDocument = true;
            return true;
        });
        // The chart has to be on show before Print is clicked, as the text looked for below is the
        // chart's.
        ProgramUnderTest::Click(Results().barChartButton);
        ProgramUnderTest::Click(Results().printButton);
        // The hook holds a reference to the local pdf, so it must be gone before this function
        // ends.
        Platform::SetPrintDialogHook(nullptr);
        const QString printed = PdfText(pdf);
        QVERIFY2(printed.contains("Antal eksperimenter udført: 30 " + Mark), qPrintable(printed));
    }

    void theDialogOpensWithTheTypedSeriesAndFortrydChangesNothing()
    {
        Model1();
        Type(ClassOutcomes);
        QString shown;
        program.answers.push_back([&](QDialog*) {
            // Read before the field is overwritten; it is compared after the dialog has closed.
            shown = Dialog().outcomesField->toPlainText();
            Dialog().outcomesField->setPlainText("1 1 1");
            Dialog().cancelButton->click();
        });
        ProgramUnderTest::Trigger(Main().ownResultsAction);
        // Compared as text, not as numbers. That works because ClassOutcomes is laid out as the
        // dialog writes a series: ten to a line, single blanks, no line break at the end.
        QCOMPARE(shown, ClassOutcomes);
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        // Opening the dialog and leaving it asks nothing, although the series is unsaved: the
        // question belongs to the replacing.
        QVERIFY(questions.isEmpty());

        // A slip mended: the same dialog, one outcome changed. The old series
        // is unsaved, so replacing it asks first.
        QString mended = ClassOutcomes;
        // Changes the first outcome from 2 to 5, which the model allows, so OK stays on.
        mended[0] = '5';
        // The dialog's answer is queued before the question's, because the question comes when OK
        // is clicked.
        AnswerOwnResults(mended);
        AnswerQuestion("&Kassér");
        ProgramUnderTest::Trigger(Main().ownResultsAction);
        QCOMPARE(questions, QStringList{Question});
        // Outcome counts from 1, so this is the one changed through mended[0].
        QCOMPARE(program.CurrentSeries().Outcome(1), 5);
        QVERIFY(program.CurrentSeries().Typed());
    }

    void aNewRunDrawsANewSeriesAfterTheQuestion()
    {
        Model1();
        Type(ClassOutcomes);
        // "Fortryd" keeps the class's series and asks for no count.
        AnswerQuestion("&Fortryd");
        ProgramUnderTest::Click(Results().newRunButton);
        // No count dialog shows that the question comes before the count, so "Fortryd" costs the
        // user no further step.
        QCOMPARE(DialogsSeen("CountDialog"), 0);
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        QVERIFY(program.Lesson().TypedSeriesUnsaved());

        AnswerQuestion("&Kassér");
        // Needed this time: "Kassér" lets the run go on to its count dialog.
        program.AnswerCount(40);
        ProgramUnderTest::Click(Results().newRunButton);
        QCOMPARE(program.CurrentSeries().Size(), 40);
        QVERIFY(!program.CurrentSeries().Typed());
        QVERIFY(!PageLines().join('\n').contains(Mark));
        QVERIFY(!Results().modelLabel->text().contains("egne resultater"));
        QVERIFY(Results().continueButton->isEnabled());
        QVERIFY(Results().repeatButton->isEnabled());
        // One question for each of the two clicks.
        QCOMPARE(questions.size(), 2);
    }

    void everyWayOfLosingTypedWorkAsksFirst_data()
    {
        // The number picks the case in act below; 3 falls to its default.
        QTest::addColumn<int>("way");
        QTest::newRow("model choice") << 0;
        QTest::newRow("trial run") << 1;
        QTest::newRow("opening a file") << 2;
        QTest::newRow("closing the program") << 3;
    }
    void everyWayOfLosingTypedWorkAsksFirst()
    {
        QFETCH(int, way);
        // A lesson of another model to open.
        const QString other = folder.filePath("andet.zorvel");
        // This lesson is made and saved first, while there is no typed work to ask about. Its 20
        // outcomes matter at the end, where opening it must put another series on show.
        program.ChooseModel(2, "10", "3", "");
        program.RunSeries(20);
        program.fileAnswers.push_back(other);
        ProgramUnderTest::Trigger(Main().saveAsAction);
        QVERIFY(QFile::exists(other));
        program.Restart(); // a lesson of its own, with no file yet

        Model1();
        Type(ClassOutcomes);
        // Run twice, first against "Fortryd" and then against "Gem", so it must hold whatever a
        // way needs to be carried through.
        const auto act = [&] {
            switch (way) {
            case 0:
                // Queued behind the answer to the save question, which comes first.
                program.AnswerModel("10", "3", "4");
                Main().model1Action->trigger();
                break;
            case 1:
                ProgramUnderTest::Trigger(Main().trialRunAction);
                break;
            case 2:
                Main().OpenLessonFile(other);
                break;
            default:
                Main().close();
                break;
            }
        };
        // "Fortryd": nothing happens, the class's series stays on show.
        const QStringList dialogsBefore = program.dialogsSeen;
        AnswerQuestion("&Fortryd");
        act();
        QCOMPARE(questions, QStringList{Question});
        // Compares the whole list, so one dialog more than the question fails the test.
        QCOMPARE(program.dialogsSeen, dialogsBefore + QStringList{"SaveQuestion"}); // no model dialog
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        QVERIFY(program.Lesson().HasSeries());
        QVERIFY(Main().isVisible());
        // After "Fortryd" the model answer queued by act is left over. Left in the queue, it would
        // come before the "&Gem" answer below.
        program.answers.clear();

        // "Gem": saved first, then it goes on, and there is nothing left to ask.
        const QString saved = folder.filePath("klassen.zorvel");
        AnswerQuestion("&Gem");
        // The restarted lesson has no file yet, so "Gem" has to ask for a name.
        program.fileAnswers.push_back(saved);
        act();
        QCOMPARE(questions.size(), 2);
        // The name is built from the model, Zorvel1(20,6,8,ja), with an ending for typed results.
        QCOMPARE(program.fileDialogsSeen.last().SuggestedName,
                 QStringLiteral("zorvel1-20-6-8-ja-egne-resultater.zorvel"));
        QVERIFY(QFile::exists(saved));
        QVERIFY(!program.Lesson().TypedSeriesUnsaved());
        // HasSeries() alone would not do for the other ways: the opened file brings a series of
        // its own, so the outcomes are compared too.
        if (way == 3)
            QVERIFY(!Main().isVisible());
        else
            QVERIFY(!(program.Lesson().HasSeries() && program.CurrentSeries().Outcomes() == ClassSeries));
    }

    void teoriSetsASimulatedSeriesOfTheSameSizeBesideTheClasss()
    {
        Model1();
        Type(ClassOutcomes);
        ProgramUnderTest::Trigger(Main().theoryAction);
        TheoryWindow& theory = Main().Theory();
        QVERIFY(theory.compareButton->isEnabled());
        QVERIFY(!theory.Comparison());
        // Taken before the click and compared after it, to show that the simulated series does not
        // use up numbers from the lesson's own generator.
        const uint32_t lessonGenerator = program.Lesson().RandomSource().State();
        const int chartHeight = theory.TheoryBitmap.height();

        theory.compareButton->click();
        QVERIFY(theory.Comparison());
        // A copy, because the next click replaces the comparison and the two are then compared.
        const std::vector<int> first = theory.Comparison()->Outcomes;
        QCOMPARE(int(first.size()), 30);
        QCOMPARE(theory.Comparison()->Model, program.Lesson().CurrentModel());
        const QString text = theory.textPane->toPlainText();
        QVERIFY(text.contains("Til sammenligning: en simuleret serie af samme model med 30 eksperimenter"));
        QVERIFY(text.contains("Klassens serie: χ² = "));
        QVERIFY(text.contains("Den simulerede serie: "));
        QVERIFY(theory.TheoryBitmap.height() > chartHeight); // its bars under the class's charts
        // The class's series and the lesson's generator are as they were.
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        QCOMPARE(program.Lesson().RandomSource().State(), lessonGenerator);

        // Another press draws another series of the same size.
        theory.compareButton->click();
        QCOMPARE(int(theory.Comparison()->Outcomes.size()), 30);
        QVERIFY(theory.Comparison()->Outcomes != first);

        // A new series on show takes the comparison away: it was of the old one.
        program.answers.push_back(Choose("&Kassér"));
        // Queued after the answer to the save question, since the count is asked for second.
        program.AnswerCount(25);
        ProgramUnderTest::Click(Results().newRunButton);
        QVERIFY(!theory.Comparison());
        QVERIFY(!theory.textPane->toPlainText().contains("Til sammenligning"));
        // The window stays open until here, so the checks above see it follow the new run by
        // itself.
        theory.close();
    }

    void aSavedTypedSeriesOpensAsTheClasssOwnWithNothingToAsk()
    {
        Model1();
        Type(ClassOutcomes);
        const QString path = folder.filePath("klassen.zorvel");
        program.fileAnswers.push_back(path);
        ProgramUnderTest::Trigger(Main().saveAsAction);
        QVERIFY(!program.Lesson().TypedSeriesUnsaved());

        // After the restart the series can come from nowhere but the file.
        program.Restart();
        QVERIFY(Main().OpenLessonFile(path));
        QVERIFY(program.CurrentSeries().Outcomes() == ClassSeries);
        QVERIFY(program.CurrentSeries().Typed());
        QVERIFY(PageLines().join('\n').contains(Mark));
        QVERIFY(!Results().continueButton->isEnabled());
        QVERIFY(!Results().repeatButton->isEnabled());
        // Nothing unsaved: a new run asks nothing.
        program.AnswerCount(10);
        ProgramUnderTest::Click(Results().newRunButton);
        QVERIFY(questions.isEmpty());
        // The run got through to its count with no answer queued for a save question.
        QCOMPARE(program.CurrentSeries().Size(), 10);
    }
};

// Supplies main() with an application object for the windows. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(OwnResultsTest)
#include "ownresults_test.moc"
