// The class's own outcomes read from typed or pasted text: what may separate
// them, what each model can give, and what the line under the field says.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "lesson/typedresults.h"
#include "test_models.h"

namespace {

// Zorvel1(20,6,8): 0..8 with replacement; without, 0..6.
const Model Red8of20 = Box(1, 20, 6, 8, false);
// With drawn balls kept out there are just 6 red ones to find, so the highest falls from 8 to 6.
// The lowest stays 0, as the 14 others are enough for 8 draws.
const Model Red8of20Kept = Box(1, 20, 6, 8, true);
// Zorvel1(10,8,5) without replacement: at least 5 - (10 - 8) = 3 red.
const Model AtLeast3Red = Box(1, 10, 8, 5, true);
// Zorvel2(10,3): 1 and up; without replacement 1..8.
const Model FirstRed = Box(2, 10, 3, 0, false);
// The 7 balls that are not red can at worst all come first, so the first red one is the 8th at the
// latest.
const Model FirstRedKept = Box(2, 10, 3, 0, true);
// Zorvel3(10,3): 3 and up; without replacement 3..10.
const Model AllRed = Box(3, 10, 3, 0, false);
// Three red balls take at least 3 draws, and at the latest the whole box of 10 is empty.
const Model AllRedKept = Box(3, 10, 3, 0, true);

// The item carries its own separator: Repeated("1 ", 2000) ends in a blank, which must not count
// as one more outcome. Zero times gives an empty text.
std::string Repeated(const std::string& item, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += item;
    return text;
}

// One text read against one model. A case sets either outcomes or problem, and an empty problem
// means that the text must read.
struct ReadCase {
    const char* name;
    Model model;
    std::string text;
    std::vector<int> outcomes; // when it reads
    // Compared whole, with place and quoted word. A quoted word is cut after twenty letters,
    // counted as letters and not as bytes: twenty Danish letters of two bytes each are shown whole
    // before the "...".
    std::string problem;       // when it does not
    // Holds the quotation marks as well. A heading is cut after 40 letters, twice as many as a
    // word. The default lets cases without a heading leave the field out.
    std::string heading = "";  // the first line passed over, as the note quotes it
};

// GoogleTest finds this through the namespace of ReadCase, so it must stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TypedText : public ::testing::TestWithParam<ReadCase> {};

// Acceptable() must agree with Problem in each case, and the heading is compared whether or not
// the rest reads. The outcomes are compared just for texts that read, so the test promises nothing
// about what the reading holds after a problem.
TEST_P(TypedText, ReadsEveryOutcomeOrNamesTheFirstThatCannotBe)
{
    const ReadCase& c = GetParam();
    const TypedReading reading = ReadTypedOutcomes(c.text, c.model);
    EXPECT_EQ(reading.Problem, c.problem);
    EXPECT_EQ(reading.Acceptable(), c.problem.empty());
    EXPECT_EQ(reading.SkippedHeading, c.heading);
    if (c.problem.empty()) {
        EXPECT_EQ(reading.Outcomes, c.outcomes);
    }
}

// Shared by the cases with no text, with separators alone and with a heading alone.
const std::string Empty = "Der er ingen udfald endnu.";

// The names become test names, so they must be unique and hold no blanks or punctuation.
// "\xC2\xA0" is the no-break space in UTF-8; its literal ends before the 3, which would otherwise
// be taken as one more hex digit. The bounds are tried in pairs, the last value that reads and the
// first that does not: 8 and 9, 1000000 and 1000001, 2000 outcomes and 2001. The number of 23
// digits shows that a value too long for an int is refused as too large and does not wrap round.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedText,
    ::testing::Values(
        ReadCase{"blanks", Red8of20, "2 3 1 4 2", {2, 3, 1, 4, 2}, ""},
        ReadCase{"separatorsMixed", Red8of20, " 2,3;1\t4\n\n2 ;, 0 ", {2, 3, 1, 4, 2, 0}, ""},
        ReadCase{"columnFromASpreadsheet", Red8of20, "2\r\n3\r\n1\r\n", {2, 3, 1}, ""},
        ReadCase{"noBreakSpaces", Red8of20, "2\xC2\xA0" "3", {2, 3}, ""},
        ReadCase{"leadingZeros", Red8of20, "007 0", {7, 0}, ""},
        ReadCase{"empty", Red8of20, "", {}, Empty},
        ReadCase{"blanksOnly", Red8of20, " \r\n\t ;, ", {}, Empty},
        ReadCase{"exactly2000", FirstRed, Repeated("1 ", 2000), std::vector<int>(2000, 1), ""},
        ReadCase{"2001", FirstRed, Repeated("1 ", 2001), {}, "Der er 2001 udfald; en serie har højst 2000."},
        ReadCase{"minus", Red8of20, "2 -3", {}, "Nr. 2: \"-3\" har et fortegn: skriv tallet uden + og -."},
        ReadCase{"plus", Red8of20, "+3", {}, "Nr. 1: \"+3\" har et fortegn: skriv tallet uden + og -."},
        ReadCase{"decimal", Red8of20, "2 3 2.5", {}, "Nr. 3: \"2.5\" er ikke et helt tal."},
        ReadCase{"letter", Red8of20, "2 x 3", {}, "Nr. 2: \"x\" er ikke et helt tal."},
        ReadCase{"minusAlone", Red8of20, "2 - 3", {}, "Nr. 2: \"-\" er ikke et helt tal."},
        ReadCase{"longWordCut", Red8of20, "abcdefghijklmnopqrstuvwxyz", {},
                 "Nr. 1: \"abcdefghijklmnopqrst...\" er ikke et helt tal."},
        // Twenty letters of two bytes each, and one more: the cut falls
        // between letters.
        ReadCase{"longDanishWordCutBetweenLetters", Red8of20, Repeated("æ", 10) + Repeated("ø", 10) + "å", {},
                 "Nr. 1: \"" + Repeated("æ", 10) + Repeated("ø", 10) + "...\" er ikke et helt tal."},
        ReadCase{"twentyLettersShownWhole", Red8of20, "x" + Repeated("å", 19), {},
                 "Nr. 1: \"x" + Repeated("å", 19) + "\" er ikke et helt tal."},
        // A column copied with its heading.
        ReadCase{"columnWithItsHeading", Red8of20, "Antal\r\n2\r\n3\r\n1\r\n", {2, 3, 1}, "", "\"Antal\""},
        ReadCase{"headingOfWordsAndBlanks", Red8of20, " Antal røde\xC2\xA0kugler\t\xC2\xA0\n2 4", {2, 4}, "",
                 "\"Antal røde\xC2\xA0kugler\""},
        ReadCase{"placesCountedAfterTheHeading", Red8of20, "Antal\n2\n9", {},
                 "Nr. 2: 9 kan ikke forekomme: højst 8 røde kugler.", "\"Antal\""},
        ReadCase{"headingAlone", Red8of20, "Antal\n", {}, Empty, "\"Antal\""},
        ReadCase{"longHeadingCut", Red8of20, Repeated("ø", 45) + "\n1", {1}, "", "\"" + Repeated("ø", 40) + "...\""},
        // Only a first line without digits, and only with lines after it.
        ReadCase{"oneLineOfWordsIsNoHeading", Red8of20, "Antal", {}, "Nr. 1: \"Antal\" er ikke et helt tal."},
        ReadCase{"firstLineWithADigitIsRead", Red8of20, "Forsøg 1\n2", {}, "Nr. 1: \"Forsøg\" er ikke et helt tal."},
        ReadCase{"wordOnTheSecondLine", Red8of20, "2\nAntal\n3", {}, "Nr. 2: \"Antal\" er ikke et helt tal."},
        ReadCase{"blankFirstLineIsNoHeading", Red8of20, " \n2 3", {2, 3}, ""},
        // One past each bound of each model and draw mode.
        ReadCase{"model1Highest", Red8of20, "8", {8}, ""},
        ReadCase{"model1AboveDrawn", Red8of20, Repeated("2 ", 13) + "9", {},
                 "Nr. 14: 9 kan ikke forekomme: højst 8 røde kugler."},
        ReadCase{"model1KeptHighest", Red8of20Kept, "6", {6}, ""},
        ReadCase{"model1KeptAboveRed", Red8of20Kept, "7", {}, "Nr. 1: 7 kan ikke forekomme: højst 6 røde kugler."},
        ReadCase{"model1KeptLowest", AtLeast3Red, "3", {3}, ""},
        ReadCase{"model1KeptBelowLowest", AtLeast3Red, "3 2", {},
                 "Nr. 2: 2 kan ikke forekomme: mindst 3 røde kugler."},
        ReadCase{"model2Zero", FirstRed, "0", {}, "Nr. 1: 0 kan ikke forekomme: mindst 1 udtagen kugle."},
        ReadCase{"model2Ceiling", FirstRed, "1000000", {1000000}, ""},
        ReadCase{"model2AboveCeiling", FirstRed, "1000001", {},
                 "Nr. 1: 1000001 er for stort: Zorvel tager højst 1000000 udtagne kugler."},
        ReadCase{"hugeNumber", FirstRed, "99999999999999999999999", {},
                 "Nr. 1: \"99999999999999999999...\" er for stort: Zorvel tager højst 1000000 udtagne "
                 "kugler."},
        ReadCase{"model2KeptHighest", FirstRedKept, "8", {8}, ""},
        ReadCase{"model2KeptAbove", FirstRedKept, "9", {}, "Nr. 1: 9 kan ikke forekomme: højst 8 udtagne kugler."},
        ReadCase{"model3Lowest", AllRed, "3 1000000", {3, 1000000}, ""},
        ReadCase{"model3Below", AllRed, "2", {}, "Nr. 1: 2 kan ikke forekomme: mindst 3 udtagne kugler."},
        ReadCase{"model3KeptHighest", AllRedKept, "10", {10}, ""},
        ReadCase{"model3KeptAbove", AllRedKept, "11", {}, "Nr. 1: 11 kan ikke forekomme: højst 10 udtagne kugler."},
        // The first problem is named, even with a worse one after it.
        ReadCase{"firstProblemNamed", Red8of20, "1 9 x", {}, "Nr. 2: 9 kan ikke forekomme: højst 8 røde kugler."}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The line puts either the count and mean or the problem last, after a heading passed over, if
// there is one.
TEST(TypedReadingLine, SaysHowManyWereReadAndTheirMeanOrTheProblem)
{
    // The mean has two decimals: 10 / 4 = 2.50.
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("2 3 1 4", Red8of20)), "4 udfald er læst; gennemsnittet er 2.50.");
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("1", Red8of20)), "1 udfald er læst; gennemsnittet er 1.00.");
    // 5 / 3 = 1.666..., so the mean is rounded and not cut off.
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("1 2 2", Red8of20)), "3 udfald er læst; gennemsnittet er 1.67.");
    // The 1 before the problem is not reported: one bad word takes the place of count and mean.
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("1 x", Red8of20)), "Nr. 2: \"x\" er ikke et helt tal.");
    // A heading passed over is said first, whether the rest reads or not.
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("Antal\n2\n3", Red8of20)),
              "Første linje, \"Antal\", har intet tal og er sprunget over.\n"
              "2 udfald er læst; gennemsnittet er 2.50.");
    // Places start after the heading, so x is Nr. 2 although it stands on the third line.
    EXPECT_EQ(TypedReadingLine(ReadTypedOutcomes("Antal\n2\nx", Red8of20)),
              "Første linje, \"Antal\", har intet tal og er sprunget over.\n"
              "Nr. 2: \"x\" er ikke et helt tal.");
}

// This text is what can be put back in the field for mending, so it must read as the same outcomes
// in the same order.
TEST(TypedOutcomesText, ShowsASeriesTenToALineAndReadsBackTheSame)
{
    // i % 9 stays within 0..8, which Red8of20 accepts; a larger value would make the reading back
    // fail for another reason.
    std::vector<int> outcomes;
    for (int i = 0; i < 23; ++i)
        outcomes.push_back(i % 9);
    const Series series = Series::FromOutcomes(outcomes, SeriesSource::Typed);
    const std::string text = TypedOutcomesText(series);
    // The tenth outcome is 9 % 9 = 0, which closes the first line.
    EXPECT_EQ(text.substr(0, text.find('\n')), "0 1 2 3 4 5 6 7 8 0");
    // 23 outcomes make lines of 10, 10 and 3, so there are two breaks between them and none at the
    // end.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(ReadTypedOutcomes(text, Red8of20).Outcomes, outcomes);
}

TEST(OwnResults, ATypedSeriesIsMarkedUnsavedUntilSavedOrOpened)
{
    Lesson lesson;
    lesson.ChooseModel(Red8of20);
    std::vector<LessonChange> heard;
    // Subscribed after ChooseModel, so that heard starts empty and the model choice is not in it.
    // Declared after lesson and heard, the subscription is also destroyed before them.
    LessonSubscription subscription(lesson, [&](LessonChange change) { heard.push_back(change); });

    lesson.TypeSeries({2, 3, 1});
    // Compares the whole list: typing a series is told once, and as nothing but Typed.
    EXPECT_EQ(heard, std::vector<LessonChange>{LessonChange::Typed});
    EXPECT_TRUE(lesson.HasSeries());
    EXPECT_EQ(lesson.Source(), SeriesSource::Typed);
    // The mark brings its own leading blank, so a view can put it straight after its text.
    EXPECT_STREQ(OwnResultsMark(lesson.CurrentSeries()), " (egne resultater)");
    EXPECT_DOUBLE_EQ(lesson.CurrentSeries().Mean(), 2.0);
    EXPECT_TRUE(lesson.TypedSeriesUnsaved());

    lesson.MarkSaved();
    EXPECT_FALSE(lesson.TypedSeriesUnsaved());
    // Typing again after a save makes the work unsaved again, as the file holds the three outcomes
    // and not these four.
    lesson.TypeSeries({2, 3, 1, 4});
    EXPECT_TRUE(lesson.TypedSeriesUnsaved());

    // What a file keeps of it opens as saved, still the class's own.
    const LessonContent content = lesson.Content();
    // The content is taken while the lesson itself is unsaved. It carries the source, and that is
    // how the reopened lesson knows the series is the class's own.
    EXPECT_EQ(content.Source, SeriesSource::Typed);
    Lesson reopened;
    reopened.Open(content);
    // Opening counts as saved whatever the state of the lesson the content came from.
    EXPECT_FALSE(reopened.TypedSeriesUnsaved());
    EXPECT_TRUE(reopened.CurrentSeries().Typed());

    // A new run empties it: what is drawn next is not the class's.
    lesson.EmptySeries();
    EXPECT_FALSE(lesson.TypedSeriesUnsaved());
    // Emptying sets the source back as well. If it stayed Typed, the next drawn series would carry
    // the class's mark.
    EXPECT_EQ(lesson.Source(), SeriesSource::Drawn);
    // The mark is a C string, so STREQ compares the text and not the pointers; for a series that
    // is not typed it is empty, and a view can add it without asking.
    EXPECT_STREQ(OwnResultsMark(lesson.CurrentSeries()), "");
}

TEST(OwnResults, ATrialOrAModelChoiceTakesTheTypedSeriesOffTheUnsavedWork)
{
    // Each step gets a lesson of its own, so the second does not start from what the first left:
    // step 0 chooses another model, step 1 shows a trial.
    for (int step = 0; step < 2; ++step) {
        Lesson lesson;
        lesson.ChooseModel(Red8of20);
        lesson.TypeSeries({2, 3, 1});
        if (step == 0)
            lesson.ChooseModel(FirstRed);
        else
            lesson.ShowTrial(TrialResult());
        // The step is printed with a failure, to tell which of the two left the typed work
        // unsaved.
        EXPECT_FALSE(lesson.TypedSeriesUnsaved()) << step;
    }
}

} // namespace
