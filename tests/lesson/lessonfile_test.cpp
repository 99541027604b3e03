/*
 * Tests that a lesson survives the trip to its text file and back, and that a file which is not a
 * sound lesson is refused with an exact Danish message. One sample lesson and its expected text
 * are the base: most cases are that pair with a few fields or pieces of text changed. Written
 * lessons are compared byte for byte, and what is read comes back as either a content or a problem
 * text, so the tests look at both. Three parameterised groups run over tables of cases: round
 * trips, damaged files, and the lowest and highest outcome of the models.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lesson/lessonfile.h"
#include "lesson/typedresults.h"
#include "test_models.h"

namespace {

// A lesson of model 1, drawn, on show in the detailed overview, and the file
// it is saved as.
LessonContent Example()
{
    LessonContent c;
    c.CurrentModel = Box(1, 20, 6, 8, true, "Zorvel1(20,6,8,nej)");
    c.Heading = "Klasse 7.b, rød";
    // Model 1 with 20 balls, 6 red and 8 drawn without replacement can give 0 to 6, so these
    // outcomes pass the range check on reading. Other tests put a 7 here to fall just outside it.
    c.Outcomes = {2, 3, 1, 6, 2};
    c.HasSeries = true;
    c.Source = SeriesSource::Drawn;
    // Above 2147483647, so a state that went through a signed 32-bit integer on the way would come
    // back changed.
    c.GeneratorState = 3141592653u;
    // Theory and Coverage are left unset, and the expected file accordingly has no such fields
    // after the view.
    c.View = {ResultsPage::Overview, true, false};
    return c;
}

const std::string ExampleFile = R"json({
  "format": "zorvel-lesson",
  "version": 1,
  "heading": "Klasse 7.b, rød",
  "model": {
    "number": 1,
    "balls": 20,
    "red": 6,
    "drawn": 8,
    "noReplacement": true,
    "code": "Zorvel1(20,6,8,nej)"
  },
  "series": {
    "shown": true,
    "source": "drawn",
    "outcomes": [
      2,
      3,
      1,
      6,
      2
    ]
  },
  "generator": 3141592653,
  "view": {
    "page": "overview",
    "detailedOverview": true,
    "chartShown": false
  }
}
)json";

// One replacement of literal text, not of a pattern. An empty `to` takes the piece out, which is
// how the cases with a missing field are made.
struct Edit {
    std::string from, to;
};

// The example file with pieces of it replaced, each where it first stands;
// each must be there.
std::string Edited(const std::vector<Edit>& edits)
{
    // Works on a copy, since the other tests share the constant.
    std::string text = ExampleFile;
    for (const Edit& e : edits) {
        // The search starts from the beginning for each edit and runs over the text as already
        // changed, so an earlier replacement can be hit by a later edit. Keep `from` long enough
        // to be found first at the place meant.
        const std::size_t at = text.find(e.from);
        // A piece that is not found fails the test but doesn't stop it. The check below then skips
        // the replacement, because std::string::replace throws when given npos as its position.
        EXPECT_NE(at, std::string::npos) << e.from;
        if (at != std::string::npos)
            text.replace(at, e.from.size(), e.to);
    }
    return text;
}

// Shorthand for a single edit, with the same demand that the piece be there.
std::string Edited(const std::string& from, const std::string& to) { return Edited({{from, to}}); }

// A whole outcomes field with one value repeated, to put in place of ExampleOutcomes. Outcomes(3,
// 2) gives "outcomes": [2, 2, 2] on one line; a count of 0 gives an empty list.
std::string Outcomes(int count, int value)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(value);
    return "\"outcomes\": [" + list + "]";
}

// Must match the list in ExampleFile down to the indents, or Edited won't find it. It starts at
// the quote, without the indent before it, and ends at the bracket, so the replacement fits into
// the line as it stands.
const std::string ExampleOutcomes = R"("outcomes": [
      2,
      3,
      1,
      6,
      2
    ])";

// Comparing the whole text pins the order of the fields, the indents and the last line break, none
// of which a round trip would notice if writer and reader changed together.
TEST(LessonFile, IsWrittenAsIndentedJsonOpeningWithItsFormatAndVersion)
{
    EXPECT_EQ(WriteLessonFile(Example()), ExampleFile);
}

TEST(LessonFile, ReadsBackWhatWasWritten)
{
    // Reads the constant rather than fresh output of the writer, so a fault in the writer can't
    // hide one in the reader.
    const LessonFileReading reading = ReadLessonFile(ExampleFile);
    EXPECT_EQ(reading.Problem, "");
    // ASSERT and not EXPECT, because the next line dereferences the optional and must not be
    // reached when it is empty.
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(*reading.Content, Example());
}

// Keeps the heading, source, generator state and view of the example. HasSeries stays true as
// well, so a caller that passes no outcomes must set it to false: a series on show without
// outcomes is refused on reading.
LessonContent WithModel(const Model& model, std::vector<int> outcomes)
{
    LessonContent c = Example();
    c.CurrentModel = model;
    c.Outcomes = std::move(outcomes);
    return c;
}

// The name becomes the last part of the test's name, so GoogleTest needs it to be unique in the
// table and made of ASCII letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    LessonContent content;
};

// GoogleTest finds this by its name and argument type. Without it a failure would print the raw
// bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

std::vector<RoundTripCase> RoundTripCases()
{
    // With replacement model 2 has no upper end, so 12 is a possible outcome though the box holds
    // 10 balls. The drawn count of 0 would be refused for model 1 but is accepted here.
    LessonContent typed = WithModel(Box(2, 10, 3, 0, false, "Zorvel2(10,3,ja)"), {1, 4, 12, 1});
    typed.Source = SeriesSource::Typed;
    typed.View = {ResultsPage::BarChart, false, true};

    // The code of model 3 doesn't mention the drawn count, and 1999 exceeds the 5 balls. It must
    // still be kept in the file and come back, as model 1's limit on it doesn't apply.
    LessonContent hidden = WithModel(Box(3, 5, 5, 1999, true, "Zorvel3(5,5,nej)"), {});
    hidden.HasSeries = false;
    hidden.View = {ResultsPage::None, false, false};

    // The smallest box, with the lowest generator state and an empty heading, which is a valid
    // text and not a missing field. The code says 01 where the number is 1: codes are matched by
    // value, while their text is kept as it was.
    LessonContent empty = WithModel(Box(1, 1, 1, 1, true, "Zorvel1(01,1,1,nej)"), {});
    empty.HasSeries = false;
    empty.Heading = "";
    empty.GeneratorState = 0;
    empty.View.Page = ResultsPage::ResultsList;

    // The other end: the largest box, as many outcomes as a series may have, the largest outcome
    // that is read, and 4294967295, the highest 32-bit state.
    LessonContent full = WithModel(Box(3, 10000, 10000, 0, false, "Zorvel3(10000,10000,ja)"),
                                   std::vector<int>(MaxRuns, TypedOutcomeCeiling));
    full.GeneratorState = 4294967295u;

    LessonContent quoted = Example();
    // Quotes, a backslash, a tab and a line break have to be escaped in JSON, while the letters
    // and the sign at the end take two or three bytes of UTF-8. The code below has leading zeros,
    // which must not be tidied away.
    quoted.Heading = "\"Æbler\" \\ pærer\tog\nblåbær ☺";
    quoted.CurrentModel.Code = "Zorvel1(020,06,8,nej)";

    // The heading field takes 32767 characters; a control character is
    // written as six.
    LessonContent largest = full;
    largest.Heading = std::string(32767, '\x01');
    largest.Theory =
        TheorySettings{CoverageEvent{CoverageEventKind::AtLeast, 2147483647}, SignificanceLevel::OnePercent};
    // 2147483647, 2000 and 1000 are the highest values the reader takes for x, experiments and
    // series. One more experiment is refused among the damaged cases.
    largest.Coverage = CoverageSettings{CoverageEvent{CoverageEventKind::AtLeast, 2147483647}, 2000, 1000};

    LessonContent analysed = Example();
    analysed.Theory = TheorySettings{CoverageEvent{CoverageEventKind::AtLeast, 3}, SignificanceLevel::TenPercent};
    // Pairs the most experiments with the fewest series; the last case below does the reverse, 1
    // with 1000. A reader that swapped the two limits would refuse one of them.
    analysed.Coverage = CoverageSettings{CoverageEvent{CoverageEventKind::AtMost, 2147483647}, 2000, 1};

    LessonContent medianEvent = Example();
    // An event of nullopt is a setting of its own, written as null, and differs from Theory being
    // unset, where the whole group is left out.
    medianEvent.Theory = TheorySettings{std::nullopt, SignificanceLevel::OnePercent};
    medianEvent.Coverage = CoverageSettings{CoverageEvent{CoverageEventKind::AtLeast, 0}, 1, 1000};

    return {{"ModelTwoTypedOnTheBarChart", typed},
            {"ModelThreeNotOnShow", hidden},
            {"NoOutcomesNoHeadingStateZero", empty},
            {"AFullSeriesOfTheLargestOutcomesAndState", full},
            {"TheLargestLessonWritten", largest},
            {"TextsWithQuotesControlsAndLettersBeyondAscii", quoted},
            {"TheoryAndCoverageSettings", analysed},
            {"TheoryAtTheMedianCoverageAtItsBounds", medianEvent}};
}

class LessonFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LessonFileRoundTrip, GivesTheSameContentAndTheSameBytes)
{
    const LessonContent& content = GetParam().content;
    const std::string text = WriteLessonFile(content);
    const LessonFileReading reading = ReadLessonFile(text);
    EXPECT_EQ(reading.Problem, "");
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(*reading.Content, content);
    // Writing the content again must give the same bytes, so that opening and saving a lesson
    // without changing it leaves the file as it was.
    EXPECT_EQ(WriteLessonFile(*reading.Content), text);
}

// The last argument names the tests after the cases. Without it they would be numbered, and a
// failure would not tell which case it was.
INSTANTIATE_TEST_SUITE_P(Contents, LessonFileRoundTrip, testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LessonFile, AHeadingThatIsNotUtf8IsSavedWithReplacementsThatStay)
{
    LessonContent content = Example();
    // The literal is split because d is a hexadecimal digit and would otherwise be taken into the
    // escape. The byte F8 can't stand there in UTF-8, so the writer has to replace it.
    content.Heading = "r\xF8" "d"; // "rød" in Latin-1
    const std::string text = WriteLessonFile(content);
    // EF BF BD is U+FFFD, the replacement character. The r and the d around it are kept, so just
    // the bad byte is lost.
    EXPECT_NE(text.find("\"heading\": \"r\xEF\xBF\xBD" "d\""), std::string::npos) << text;
    const LessonFileReading reading = ReadLessonFile(text);
    ASSERT_TRUE(reading.Content) << reading.Problem;
    EXPECT_EQ(reading.Content->Heading, "r\xEF\xBF\xBD" "d");
    // The replacement happens once: the text is valid UTF-8 from then on, and a second save
    // changes nothing.
    EXPECT_EQ(WriteLessonFile(*reading.Content), text);
}

TEST(LessonFile, UnknownFieldsAndAByteOrderMarkArePassedOver)
{
    // The unknown field holds a group with a list in it, so the reader has to pass over whole
    // structures and not just single values.
    std::string text = Edited("\"version\": 1,", "\"version\": 1, \"comment\": {\"made by\": [1, 2]},");
    text = "\xEF\xBB\xBF" + text;
    // Looked up after the byte order mark was put in front, since its three bytes move every later
    // position.
    const std::size_t code = text.find("\"code\"");
    // Places an unknown field inside the model group too, as passing over must work below the top
    // level.
    text.insert(code, "\"colour\": \"red\", ");
    const LessonFileReading reading = ReadLessonFile(text);
    EXPECT_EQ(reading.Problem, "");
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(*reading.Content, Example());
}

TEST(LessonFile, KeepsTheAnalysisWindowsSettingsAfterTheView)
{
    LessonContent content = Example();
    content.Theory = TheorySettings{CoverageEvent{CoverageEventKind::AtMost, 4}, SignificanceLevel::TenPercent};
    content.Coverage = CoverageSettings{CoverageEvent{CoverageEventKind::AtLeast, 2}, 150, 40};
    const std::string text = WriteLessonFile(content);
    // The end of the file from the view onwards. The level is written as the plain number 10, the
    // kinds as words, and both groups come after the view, theory first.
    const std::string settings = R"json(  "view": {
    "page": "overview",
    "detailedOverview": true,
    "chartShown": false
  },
  "theory": {
    "event": {
      "kind": "atMost",
      "x": 4
    },
    "level": 10
  },
  "coverage": {
    "event": {
      "kind": "atLeast",
      "x": 2
    },
    "experiments": 150,
    "series": 40
  }
}
)json";
    // Guards the subtraction below: the sizes are unsigned, so a shorter text would wrap round to
    // a huge position and substr would throw.
    ASSERT_GE(text.size(), settings.size());
    EXPECT_EQ(text.substr(text.size() - settings.size()), settings);
    // "Teori" at its median event writes no event.
    content.Theory->Event.reset();
    // The field stays, with null as its value. The reader depends on that, as it refuses a theory
    // group that has no event field at all.
    EXPECT_NE(WriteLessonFile(content).find("\"event\": null,\n    \"level\": 10"), std::string::npos);
}

// Files of the version before: a series taken off by a later model choice
// was written all the same, with outcomes that model cannot give.
TEST(LessonFile, ASeriesNotOnShowIsPassedOver)
{
    // On show, 7, 2147483647 and -1 would be refused, as the model gives 0 to 6. With shown set to
    // false the values go unchecked and are dropped, so the content comes back without outcomes
    // instead of with impossible ones.
    const std::string text = Edited({{"\"shown\": true", "\"shown\": false"},
                                     {ExampleOutcomes, "\"outcomes\": [2, 7, 2147483647, -1]"}});
    const LessonFileReading reading = ReadLessonFile(text);
    EXPECT_EQ(reading.Problem, "");
    ASSERT_TRUE(reading.Content);
    EXPECT_FALSE(reading.Content->HasSeries);
    EXPECT_TRUE(reading.Content->Outcomes.empty());
    EXPECT_EQ(reading.Content->CurrentModel, Example().CurrentModel);
    // Still a list, as the format has it.
    EXPECT_EQ(ReadLessonFile(Edited({{"\"shown\": true", "\"shown\": false"}, {ExampleOutcomes, "\"outcomes\": 7"}}))
                  .Problem,
              "Feltet \"series.outcomes\" skal være en liste af hele tal i [ ].");
}

// A field nested `levels` deep: {"a": {"a": ... 1 ...}}.
std::string Nested(int levels)
{
    // Nested(2) gives {"a": {"a": 1}}, and Nested(0) just 1. The closing braces must be as many as
    // the opened ones, or the file would be refused for being cut off or invalid instead of for
    // its depth.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "{\"a\": ";
    text += "1";
    text += std::string(static_cast<std::size_t>(levels), '}');
    return text;
}

TEST(LessonFile, UnknownFieldsMayNestAsDeepAsTheLimitButNoDeeper)
{
    // The file itself is the first level.
    const std::string deepest = Edited("\"version\": 1,", "\"version\": 1, \"later\": " +
                                                          Nested(MaxLessonFileNesting - 1) + ",");
    // With the limit of 10 that the message names, nine levels here and the file's own make ten,
    // which is allowed. The next text has one more and makes eleven.
    EXPECT_EQ(ReadLessonFile(deepest).Problem, "");
    const std::string deeper = Edited("\"version\": 1,", "\"version\": 1, \"later\": " +
                                                         Nested(MaxLessonFileNesting) + ",");
    EXPECT_EQ(ReadLessonFile(deeper).Problem,
              "Filen er beskadiget: på linje 3 ligger { } og [ ] i mere end 10 lag inden i hinanden.");
    // Brackets inside a text, also after an escaped quote, are letters.
    const std::string inText = Edited("\"Klasse 7.b, rød\"", "\"\\\"" + std::string(50, '[') + "\"");
    // The heading is an escaped quote followed by 50 opening brackets. If the depth count took
    // that quote for the end of the text, it would see 50 levels and refuse a valid file.
    const LessonFileReading reading = ReadLessonFile(inText);
    EXPECT_EQ(reading.Problem, "");
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->Heading, "\"" + std::string(50, '['));
}

// The problem is the full message and is compared as a whole, so a change of wording in the reader
// has to be made here as well.
struct DamagedCase {
    const char* name;
    std::string text;
    std::string problem;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

const std::string NotALesson = "Filen er ikke en lektion fra Zorvel.";
const std::string CutOff = "Filen er afbrudt: den slutter, før lektionen er skrevet færdig.";
// Starts with a blank because it is appended straight after the last number of a message. It
// applies to model 1; model 2 gets a shorter text without n.
const std::string Model1Limits =
    " (N skal være 1 til 10000, R 1 til N og n 1 til 2000, uden tilbagelægning højst N).";
// Shared by a negative, a too large, a fractional and a quoted state. A missing field is reported
// as missing instead.
const std::string BadGenerator =
    "Tilfældighedsgeneratorens tilstand (feltet \"generator\") skal være et helt tal fra 0 til 4294967295.";

// The cases start from the example and mostly spoil one thing, so the expected message can come
// from one check. Where a model is changed, its code and outcomes are changed along with it if
// they would otherwise be refused first. Renaming a field, as from "series" to "Series", counts as
// leaving it out, so names are matched by case. The theory and coverage cases insert their group
// before the view, which shows that the reader doesn't depend on the order of the fields.
std::vector<DamagedCase> DamagedCases()
{
    return {
        // Other files.
        {"Empty", "", NotALesson},
        {"OnlyBlanks", " \r\n\t", NotALesson},
        {"APicture", "\x89PNG\r\n\x1A\n", NotALesson},
        {"AJsonList", "[{\"format\": \"zorvel-lesson\"}]", NotALesson},
        {"AnotherFormat", Edited("\"zorvel-lesson\"", "\"zorvel-export\""), NotALesson},
        {"FormatNotAText", Edited("\"zorvel-lesson\"", "1"), NotALesson},
        {"NoFormat", Edited("\"format\": \"zorvel-lesson\",", ""), NotALesson},
        // Versions.
        {"ANewerVersion", Edited("\"version\": 1", "\"version\": 2"),
         "Lektionen er gemt af en nyere udgave af Zorvel (filformat 2); denne udgave læser filformat 1."},
        {"VersionZero", Edited("\"version\": 1", "\"version\": 0"),
         "Feltet \"version\" skal være et helt tal fra 1 og op."},
        {"VersionAsText", Edited("\"version\": 1", "\"version\": \"1\""),
         "Feltet \"version\" skal være et helt tal."},
        {"NoVersion", Edited("\"version\": 1,", ""), "Feltet \"version\" mangler."},
        // Not whole, or not JSON.
        {"CutInHalf", ExampleFile.substr(0, ExampleFile.size() / 2), CutOff},
        {"LastBraceMissing", ExampleFile.substr(0, ExampleFile.size() - 2), CutOff},
        {"CutInsideAText", ExampleFile.substr(0, ExampleFile.find("7.b")), CutOff},
        {"CutInsideALetter", ExampleFile.substr(0, ExampleFile.find("rød") + 2), CutOff},
        {"TwoCommas", Edited("\"red\": 6,", "\"red\": 6,,"),
         "Filen er beskadiget: linje 8 er ikke gyldig JSON."},
        {"AWrongBracketAsTheLastByte", ExampleFile.substr(0, ExampleFile.size() - 2) + "]",
         "Filen er beskadiget: linje 30 er ikke gyldig JSON."},
        {"SomethingAfterTheEnd", ExampleFile + "}\n",
         "Filen er beskadiget: linje 31 er ikke gyldig JSON."},
        {"ANumberNoDoubleHolds", Edited("3141592653", "1e999"),
         "Filen er beskadiget: et tal i den er for stort til at læse."},
        {"Latin1InAText", Edited("rød", "r\xF8" "d"), "Filen er beskadiget: linje 4 er ikke gyldig JSON."},
        // The model.
        {"ModelFour", Edited("\"number\": 1,", "\"number\": 4,"),
         "Lektionen har en ukendt model (nummer 4); Zorvel kender model 1, 2 og 3."},
        {"NoModelChosen", Edited("\"number\": 1,", "\"number\": 0,"),
         "Lektionen har en ukendt model (nummer 0); Zorvel kender model 1, 2 og 3."},
        {"ModelNotAGroup", Edited("\"model\": {", "\"model\": 1, \"x\": {"),
         "Feltet \"model\" skal være en gruppe af felter i { }."},
        {"NoBalls", Edited("\"balls\": 20,", ""), "Feltet \"model.balls\" mangler."},
        {"BallsAsReal", Edited("\"balls\": 20,", "\"balls\": 20.0,"),
         "Feltet \"model.balls\" skal være et helt tal."},
        {"ReplacementAsNumber", Edited("\"noReplacement\": true", "\"noReplacement\": 1"),
         "Feltet \"model.noReplacement\" skal være true eller false."},
        {"CodeMissing", Edited(",\n    \"code\": \"Zorvel1(20,6,8,nej)\"", ""), "Feltet \"model.code\" mangler."},
        {"NoBallsInTheBox", Edited("\"balls\": 20,", "\"balls\": 0,"),
         "Modellens tal er uden for grænserne: N = 0, R = 6, n = 8" + Model1Limits},
        {"TooManyBalls", Edited("\"balls\": 20,", "\"balls\": 10001,"),
         "Modellens tal er uden for grænserne: N = 10001, R = 6, n = 8" + Model1Limits},
        {"BallsBeyondAnyInteger", Edited("\"balls\": 20,", "\"balls\": 18446744073709551615,"),
         "Modellens tal er uden for grænserne: N = 18446744073709551615, R = 6, n = 8" + Model1Limits},
        {"MoreRedThanBalls", Edited("\"red\": 6,", "\"red\": 21,"),
         "Modellens tal er uden for grænserne: N = 20, R = 21, n = 8" + Model1Limits},
        {"NoRedBalls", Edited("\"red\": 6,", "\"red\": 0,"),
         "Modellens tal er uden for grænserne: N = 20, R = 0, n = 8" + Model1Limits},
        {"MoreDrawnThanBallsWithoutReplacement", Edited("\"drawn\": 8,", "\"drawn\": 21,"),
         "Modellens tal er uden for grænserne: N = 20, R = 6, n = 21" + Model1Limits},
        {"TooManyDrawn", Edited("\"drawn\": 8,", "\"drawn\": 2001,"),
         "Modellens tal er uden for grænserne: N = 20, R = 6, n = 2001" + Model1Limits},
        {"ModelTwoWithMoreRedThanBalls", Edited({{"\"number\": 1", "\"number\": 2"}, {"\"red\": 6", "\"red\": 30"}}),
         "Modellens tal er uden for grænserne: N = 20, R = 30 (N skal være 1 til 10000 og R 1 til N)."},
        {"ModelThreeDrawnBeyondAnInt",
         Edited({{"\"number\": 1", "\"number\": 3"}, {"\"drawn\": 8", "\"drawn\": -2147483649"}}),
         "Feltet \"model.drawn\" skal være et helt tal fra -2147483648 til 2147483647."},
        {"CodeWithOtherNumbers",
         Edited({{"\"Zorvel1(20,6,8,nej)\"", "\"Zorvel1(21,6,8,ja)\""}}),
         "Modellens kode \"Zorvel1(21,6,8,ja)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeWithReplacementOnly", Edited("\"Zorvel1(20,6,8,nej)\"", "\"Zorvel1(20,6,8,ja)\""),
         "Modellens kode \"Zorvel1(20,6,8,ja)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeOfAnotherModel", Edited("\"Zorvel1(20,6,8,nej)\"", "\"Zorvel2(20,6,8,nej)\""),
         "Modellens kode \"Zorvel2(20,6,8,nej)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeWithoutDrawn", Edited("\"Zorvel1(20,6,8,nej)\"", "\"Zorvel1(20,6,nej)\""),
         "Modellens kode \"Zorvel1(20,6,nej)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeWithANumberTooMany", Edited("\"Zorvel1(20,6,8,nej)\"", "\"Zorvel1(20,6,8,8,nej)\""),
         "Modellens kode \"Zorvel1(20,6,8,8,nej)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeWithABlank", Edited("\"Zorvel1(20,6,8,nej)\"", "\"Zorvel1( 20,6,8,nej)\""),
         "Modellens kode \"Zorvel1( 20,6,8,nej)\" passer ikke til dens tal: N = 20, R = 6, n = 8, uden tilbagelægning."},
        {"CodeOfModelTwoWithDrawn",
         Edited({{"\"number\": 1", "\"number\": 2"}, {"\"Zorvel1(20,6,8,nej)\"", "\"Zorvel2(20,6,8,nej)\""}}),
         "Modellens kode \"Zorvel2(20,6,8,nej)\" passer ikke til dens tal: N = 20, R = 6, uden tilbagelægning."},
        // The series.
        {"NoSeries", Edited("\"series\"", "\"Series\""), "Feltet \"series\" mangler."},
        {"ShownAsText", Edited("\"shown\": true", "\"shown\": \"ja\""),
         "Feltet \"series.shown\" skal være true eller false."},
        {"UnknownSource", Edited("\"source\": \"drawn\"", "\"source\": \"Drawn\""),
         "Feltet \"series.source\" skal være en af \"drawn\" eller \"typed\"."},
        {"OutcomesNotAList", Edited(ExampleOutcomes, "\"outcomes\": 2"),
         "Feltet \"series.outcomes\" skal være en liste af hele tal i [ ]."},
        {"TooManyOutcomes", Edited(ExampleOutcomes, Outcomes(2001, 2)),
         "Serien har 2001 forsøg; en serie har højst 2000."},
        {"AnOutcomeAboveTheRedBalls", Edited(ExampleOutcomes, "\"outcomes\": [2, 7]"),
         "Forsøg nr. 2 har udfaldet 7, som modellen ikke kan give (mulige udfald: 0 til 6)."},
        {"ANegativeOutcome", Edited(ExampleOutcomes, "\"outcomes\": [-1]"),
         "Forsøg nr. 1 har udfaldet -1, som modellen ikke kan give (mulige udfald: 0 til 6)."},
        {"AHugeOutcome", Edited(ExampleOutcomes, "\"outcomes\": [1, 2, 99999999999999999999]"),
         "Forsøg nr. 3 i \"series.outcomes\" er ikke et helt tal."},
        {"ModelThreeWithReplacementAnOutcomeBeyondAnInt",
         Edited({{"\"number\": 1", "\"number\": 3"},
                 {"\"noReplacement\": true", "\"noReplacement\": false"},
                 {"\"Zorvel1(20,6,8,nej)\"", "\"Zorvel3(20,6,ja)\""},
                 {ExampleOutcomes, "\"outcomes\": [7, 2147483648]"}}),
         "Forsøg nr. 2 har udfaldet 2147483648, som modellen ikke kan give (mulige udfald: 6 og derover)."},
        {"ModelTwoAnOutcomeAboveTheCeiling",
         Edited({{"\"number\": 1", "\"number\": 2"},
                 {"\"balls\": 20", "\"balls\": 100"},
                 {"\"red\": 6", "\"red\": 10"},
                 {"\"noReplacement\": true", "\"noReplacement\": false"},
                 {"\"Zorvel1(20,6,8,nej)\"", "\"Zorvel2(100,10,ja)\""},
                 {ExampleOutcomes, "\"outcomes\": [1, 2147483647, 5]"}}),
         "Forsøg nr. 2 har udfaldet 2147483647, som er over 1000000, det største udfald Zorvel læser."},
        {"ARealOutcome", Edited(ExampleOutcomes, "\"outcomes\": [2, 2.5]"),
         "Forsøg nr. 2 i \"series.outcomes\" er ikke et helt tal."},
        {"AnOutcomeAsText", Edited(ExampleOutcomes, "\"outcomes\": [\"2\"]"),
         "Forsøg nr. 1 i \"series.outcomes\" er ikke et helt tal."},
        {"OnShowWithoutOutcomes", Edited(ExampleOutcomes, "\"outcomes\": []"),
         "Serien skal vises, men har ingen forsøg."},
        // The generator.
        {"GeneratorNegative", Edited("3141592653", "-1"), BadGenerator},
        {"GeneratorBeyond32Bits", Edited("3141592653", "4294967296"), BadGenerator},
        {"GeneratorReal", Edited("3141592653", "3141592653.0"), BadGenerator},
        {"GeneratorAsText", Edited("3141592653", "\"3141592653\""), BadGenerator},
        {"NoGenerator", Edited("\"generator\"", "\"seed\""), "Feltet \"generator\" mangler."},
        // The view.
        {"UnknownPage", Edited("\"overview\"", "\"chart\""),
         "Feltet \"view.page\" skal være en af \"none\", \"resultsList\", \"overview\" eller \"barChart\"."},
        {"PageAsNumber", Edited("\"overview\"", "2"),
         "Feltet \"view.page\" skal være en af \"none\", \"resultsList\", \"overview\" eller \"barChart\"."},
        {"DetailedAsText", Edited("\"detailedOverview\": true", "\"detailedOverview\": \"true\""),
         "Feltet \"view.detailedOverview\" skal være true eller false."},
        {"NoChartFlag", Edited(",\n    \"chartShown\": false", ""), "Feltet \"view.chartShown\" mangler."},
        {"NoView", Edited("\"view\"", "\"View\""), "Feltet \"view\" mangler."},
        // The analysis windows' settings.
        {"TheoryNotAGroup", Edited("\"view\": {", "\"theory\": [], \"view\": {"),
         "Feltet \"theory\" skal være en gruppe af felter i { }."},
        {"TheoryWithoutEvent", Edited("\"view\": {", "\"theory\": {\"level\": 5}, \"view\": {"),
         "Feltet \"theory.event\" mangler."},
        {"TheoryLevelTwo", Edited("\"view\": {", "\"theory\": {\"event\": null, \"level\": 2}, \"view\": {"),
         "Feltet \"theory.level\" skal være en af 1, 5 eller 10."},
        {"TheoryEventOfUnknownKind",
         Edited("\"view\": {", "\"theory\": {\"event\": {\"kind\": \"over\", \"x\": 2}, \"level\": 5}, \"view\": {"),
         "Feltet \"theory.event.kind\" skal være en af \"atMost\" eller \"atLeast\"."},
        {"TheoryEventBelowZero",
         Edited("\"view\": {", "\"theory\": {\"event\": {\"kind\": \"atMost\", \"x\": -1}, \"level\": 5}, \"view\": {"),
         "Feltet \"theory.event.x\" skal være et helt tal fra 0 til 2147483647."},
        {"CoverageWithoutEvent",
         Edited("\"view\": {", "\"coverage\": {\"event\": null, \"experiments\": 100, \"series\": 100}, \"view\": {"),
         "Feltet \"coverage.event\" skal være en gruppe af felter i { }."},
        {"CoverageTooManyExperiments",
         Edited("\"view\": {", "\"coverage\": {\"event\": {\"kind\": \"atMost\", \"x\": 2}, \"experiments\": 2001, "
                               "\"series\": 100}, \"view\": {"),
         "Feltet \"coverage.experiments\" skal være et helt tal fra 1 til 2000."},
        {"CoverageNoSeries",
         Edited("\"view\": {", "\"coverage\": {\"event\": {\"kind\": \"atMost\", \"x\": 2}, \"experiments\": 20, "
                               "\"series\": 0}, \"view\": {"),
         "Feltet \"coverage.series\" skal være et helt tal fra 1 til 1000."},
        // Files that would cost the reader its stack or its memory.
        {"NestedAHundredThousandLevels",
         Edited("\"version\": 1,",
                "\"version\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + ","),
         "Filen er beskadiget: på linje 3 ligger { } og [ ] i mere end 10 lag inden i hinanden."},
        {"NestedDeeplyAndCutOff", "{\"format\": " + std::string(100000, '{'),
         "Filen er beskadiget: på linje 1 ligger { } og [ ] i mere end 10 lag inden i hinanden."},
        {"LargerThanALessonCanBe",
         Edited("\"version\": 1,", "\"version\": 1, \"x\": \"" + std::string(MaxLessonFileBytes, 'a') + "\","),
         "Filen er for stor til at være en lektion fra Zorvel."},
        // The heading.
        {"HeadingAsNumber", Edited("\"Klasse 7.b, rød\"", "7"),
         "Feltet \"heading\" skal være en tekst i anførselstegn."},
        {"NoHeading", Edited("\"heading\"", "\"title\""), "Feltet \"heading\" mangler."},
    };
}

class DamagedLessonFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLessonFile, IsRefusedSayingWhatIsWrong)
{
    const LessonFileReading reading = ReadLessonFile(GetParam().text);
    // A refused file must give no content at all, not a half-filled one that a caller might show.
    EXPECT_FALSE(reading.Content);
    EXPECT_EQ(reading.Problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedLessonFile, testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The outcomes each model can give, at both ends, with and without
// replacement: one inside is read, one outside is refused.
struct OutcomeRangeCase {
    const char* name;
    Model model;
    // The test also reads lowest - 1, which is -1 for the cases that start at 0.
    int lowest;
    std::optional<int> highest; // none: no upper end
    // The range as the message words it, so it has to agree with the two numbers before it.
    std::string possible;
};

void PrintTo(const OutcomeRangeCase& c, std::ostream* os) { *os << c.name; }

std::vector<OutcomeRangeCase> OutcomeRangeCases()
{
    // Model 1 without replacement gives at least n - (N - R) and at most the smaller of R and n:
    // with 10 balls, 6 red and 8 drawn there are 4 others, so 8 - 4 = 4 up to 6. Model 2 without
    // replacement ends at N - R + 1, here 20 - 6 + 1 = 15, and model 3 runs from R to N, 6 to 20.
    // With replacement models 2 and 3 have no upper end.
    return {
        {"ModelOneWithReplacement", DialogBox(1, 20, 6, 8, false), 0, 8, "0 til 8"},
        {"ModelOneWithoutReplacement", DialogBox(1, 20, 6, 8, true), 0, 6, "0 til 6"},
        {"ModelOneWithoutReplacementFewBlack", DialogBox(1, 10, 6, 8, true), 4, 6, "4 til 6"},
        {"ModelOneAllDrawn", DialogBox(1, 10, 6, 10, true), 6, 6, "6 til 6"},
        {"ModelTwoWithReplacement", DialogBox(2, 20, 6, 0, false), 1, std::nullopt, "1 og derover"},
        {"ModelTwoWithoutReplacement", DialogBox(2, 20, 6, 0, true), 1, 15, "1 til 15"},
        {"ModelThreeWithReplacement", DialogBox(3, 20, 6, 0, false), 6, std::nullopt, "6 og derover"},
        {"ModelThreeWithoutReplacement", DialogBox(3, 20, 6, 0, true), 6, 20, "6 til 20"},
    };
}

class LessonFileOutcomes : public testing::TestWithParam<OutcomeRangeCase> {};

// Goes through the writer, which puts down an outcome the model can't give without objecting; the
// check belongs to reading. The outcome stands twice, and the message is expected to name the
// first, nr. 1.
LessonFileReading ReadWithOutcome(const Model& model, int outcome)
{
    return ReadLessonFile(WriteLessonFile(WithModel(model, {outcome, outcome})));
}

TEST_P(LessonFileOutcomes, AreReadWithinTheModelsRangeOnly)
{
    const OutcomeRangeCase& c = GetParam();
    // The start of the sentence, with the outcome and the comma, is added below, since the number
    // differs between the two ends.
    const std::string refusal = " som modellen ikke kan give (mulige udfald: " + c.possible + ").";
    EXPECT_TRUE(ReadWithOutcome(c.model, c.lowest).Content);
    EXPECT_EQ(ReadWithOutcome(c.model, c.lowest - 1).Problem,
              "Forsøg nr. 1 har udfaldet " + std::to_string(c.lowest - 1) + "," + refusal);
    // Without an end of its own, the end is the one typed outcomes have.
    const int high = c.highest ? *c.highest : TypedOutcomeCeiling;
    EXPECT_TRUE(ReadWithOutcome(c.model, high).Content);
    // One above the end gives two different messages. Model 1 with 6 as its highest is refused at
    // 7 with the range, while a model without an upper end is refused at 1000001 with the general
    // ceiling, as the outcome itself would be possible.
    EXPECT_EQ(ReadWithOutcome(c.model, high + 1).Problem,
              c.highest ? "Forsøg nr. 1 har udfaldet " + std::to_string(high + 1) + "," + refusal
                        : "Forsøg nr. 1 har udfaldet 1000001, som er over 1000000, det største udfald Zorvel læser.");
}

INSTANTIATE_TEST_SUITE_P(Models, LessonFileOutcomes, testing::ValuesIn(OutcomeRangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
