/*
 * Checks that a lesson can be written as JSON and read back unchanged, and that a foreign, cut or
 * damaged file is refused with an exact Danish message. One example lesson and its expected text
 * are the fixed point: damaged files are largely that text edited or cut, and the round trips and
 * outcome ranges start from the lesson with its model and outcomes exchanged. Reading gives either
 * content or a problem text, and the tests look at both sides of that choice. Three parameterized
 * suites each run one body over a table whose rows also supply the test names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lesson/lessonfile.h"
#include "test_models.h"

namespace {

// A lesson of model 1, drawn, on show in the detailed overview, and the file
// it is saved as.
LessonContent Example()
{
    // These values and ExampleFile below mirror each other field for field, so a change to one
    // needs the same change in the other.
    LessonContent c;
    c.CurrentModel = Box(1, 20, 6, 8, true, "Zorvel1(20,6,8,nej)");
    c.Heading = "Klasse 7.b, rød";
    // With 6 red and 14 black balls and 8 drawn without replacement, an outcome lies between 0 and
    // 6. The list reaches the upper end and holds a repeated value, and an outcome outside the
    // range would make reading refuse the file.
    c.Outcomes = {2, 3, 1, 6, 2};
    c.HasSeries = true;
    c.Source = SeriesSource::Drawn;
    // Greater than 2147483647, so the state only survives if it is kept as an unsigned 32-bit
    // number on the way out and back.
    c.GeneratorState = 3141592653u;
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

struct Edit {
    std::string from, to;
};

// The example file with pieces of it replaced, each where it first stands;
// each must be there.
std::string Edited(const std::vector<Edit>& edits)
{
    std::string text = ExampleFile;
    // The edits work on the same text in turn, so a later one searches what the earlier ones have
    // left.
    for (const Edit& e : edits) {
        // Only the first hit is replaced, so the text searched for must carry enough of its
        // surroundings. "drawn" alone, with its quotes, would hit the field in the model before
        // the value of "source".
        const std::size_t at = text.find(e.from);
        // Reports an edit that no longer matches ExampleFile; otherwise the case would go on with
        // a file that lacks the intended damage.
        EXPECT_NE(at, std::string::npos) << e.from;
        // std::string::replace throws std::out_of_range when given npos as its position.
        if (at != std::string::npos)
            text.replace(at, e.from.size(), e.to);
    }
    return text;
}

std::string Edited(const std::string& from, const std::string& to) { return Edited({{from, to}}); }

// Gives the field on one line: Outcomes(3, 2) is "outcomes": [2, 2, 2]. It serves for lists too
// long to write out by hand.
std::string Outcomes(int count, int value)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(value);
    return "\"outcomes\": [" + list + "]";
}

// Must match the list in ExampleFile byte for byte, indents included, because Edited looks it up
// as plain text.
const std::string ExampleOutcomes = R"("outcomes": [
      2,
      3,
      1,
      6,
      2
    ])";

TEST(LessonFile, IsWrittenAsIndentedJsonOpeningWithItsFormatAndVersion)
{
    EXPECT_EQ(WriteLessonFile(Example()), ExampleFile);
}

TEST(LessonFile, ReadsBackWhatWasWritten)
{
    const LessonFileReading reading = ReadLessonFile(ExampleFile);
    EXPECT_EQ(reading.Problem, "");
    // An ASSERT rather than an EXPECT, as the next line dereferences the content.
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(*reading.Content, Example());
}

// The example with another model and series. Heading, generator state, view, drawn source and the
// series being on show stay as in Example unless the caller changes them. Outcomes the model
// cannot give are accepted here and only refused on reading.
LessonContent WithModel(const Model& model, std::vector<int> outcomes)
{
    LessonContent c = Example();
    c.CurrentModel = model;
    c.Outcomes = std::move(outcomes);
    return c;
}

struct RoundTripCase {
    const char* name;
    LessonContent content;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the same namespace as
// the struct. It makes a failure show the case name instead of a dump of the object.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

std::vector<RoundTripCase> RoundTripCases()
{
    // With replacement this model has no upper end, so 12 is a valid outcome although the box
    // holds only 10 balls.
    LessonContent typed = WithModel(Box(2, 10, 3, 0, false, "Zorvel2(10,3,ja)"), {1, 4, 12, 1});
    typed.Source = SeriesSource::Typed;
    typed.View = {ResultsPage::BarChart, false, true};

    // A series that is not on show still keeps its outcomes in the file. The drawn count of 1999
    // exceeds the 5 balls, which is no error for model 3, and it must come back unchanged.
    LessonContent hidden = WithModel(Box(3, 5, 5, 1999, true, "Zorvel3(5,5,nej)"), {5, 5});
    hidden.HasSeries = false;
    hidden.View = {ResultsPage::None, false, false};

    // An empty series is accepted only because it is not on show. The code says 01 where the
    // number is 1, so the code has to be kept as text and not rebuilt from the numbers.
    LessonContent empty = WithModel(Box(1, 1, 1, 1, true, "Zorvel1(01,1,1,nej)"), {});
    empty.HasSeries = false;
    empty.Heading = "";
    empty.GeneratorState = 0;
    empty.View.Page = ResultsPage::ResultsList;

    // Everything at its upper limit at once: balls, red balls, number of outcomes, outcome value
    // and generator state. Model 3 with replacement accepts outcomes from 10000 and up here, so
    // the largest int is within its range.
    LessonContent full = WithModel(Box(3, 10000, 10000, 0, false, "Zorvel3(10000,10000,ja)"),
                                   std::vector<int>(MaxRuns, 2147483647));
    full.GeneratorState = 4294967295u;

    // The quotes, the backslash, the tab and the newline must be escaped in JSON and restored on
    // reading. The blank inside the model code must survive as well.
    LessonContent quoted = Example();
    quoted.Heading = "\"Æbler\" \\ pærer\tog\nblåbær ☺";
    quoted.CurrentModel.Code = "Zorvel1( 20,6,8,nej)";

    return {{"ModelTwoTypedOnTheBarChart", typed},
            {"ModelThreeNotOnShow", hidden},
            {"NoOutcomesNoHeadingStateZero", empty},
            {"AFullSeriesOfTheLargestOutcomesAndState", full},
            {"TextsWithQuotesControlsAndLettersBeyondAscii", quoted}};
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
    // Writing once more catches a difference that comparing the contents could miss, such as
    // another layout or order of fields.
    EXPECT_EQ(WriteLessonFile(*reading.Content), text);
}

// The case name becomes the last part of the test name. GoogleTest wants such names unique and
// made of letters and digits, so they are written without blanks.
INSTANTIATE_TEST_SUITE_P(Contents, LessonFileRoundTrip, testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LessonFile, AHeadingThatIsNotUtf8IsSavedWithReplacementsThatStay)
{
    LessonContent content = Example();
    // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
    // the \xF8 escape.
    content.Heading = "r\xF8" "d"; // "rød" in Latin-1
    const std::string text = WriteLessonFile(content);
    // The stray byte becomes U+FFFD, which is EF BF BD in UTF-8. That is valid text, so reading
    // accepts it and a second save changes nothing.
    EXPECT_NE(text.find("\"heading\": \"r\xEF\xBF\xBD" "d\""), std::string::npos) << text;
    const LessonFileReading reading = ReadLessonFile(text);
    ASSERT_TRUE(reading.Content) << reading.Problem;
    EXPECT_EQ(reading.Content->Heading, "r\xEF\xBF\xBD" "d");
    EXPECT_EQ(WriteLessonFile(*reading.Content), text);
}

TEST(LessonFile, UnknownFieldsAndAByteOrderMarkArePassedOver)
{
    // The unknown field holds a group with a list in it, so a whole nested value must be skipped,
    // not just a number or a text.
    std::string text = Edited("\"version\": 1,", "\"version\": 1, \"comment\": {\"made by\": [1, 2]},");
    text = "\xEF\xBB\xBF" + text;
    // A second unknown field goes inside the model, to show that nested groups are as tolerant as
    // the top level.
    const std::size_t code = text.find("\"code\"");
    text.insert(code, "\"colour\": \"red\", ");
    const LessonFileReading reading = ReadLessonFile(text);
    EXPECT_EQ(reading.Problem, "");
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(*reading.Content, Example());
}

// The problem is the complete message, compared exactly, so rewording a message in the reader
// means changing it here too.
struct DamagedCase {
    const char* name;
    std::string text;
    std::string problem;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Expected when the text cannot be recognised as a lesson at all: nothing in it, no JSON group at
// the top, or a "format" that is missing, not a text or of another value.
const std::string NotALesson = "Filen er ikke en lektion fra Zorvel.";
const std::string CutOff = "Filen er afbrudt: den slutter, før lektionen er skrevet færdig.";
// The tail for model 1 only. Model 2 is refused with a shorter text that names no n, as its row
// below shows.
const std::string Model1Limits =
    " (N skal være 1 til 10000, R 1 til N og n 1 til 2000, uden tilbagelægning højst N).";
// Shared by the negative, too large, real and quoted values; a generator field that is absent gets
// the ordinary message about a missing field.
const std::string BadGenerator =
    "Tilfældighedsgeneratorens tilstand (feltet \"generator\") skal være et helt tal fra 0 til 4294967295.";

// The edited rows leave the rest of the file readable, so the message comes from the damage the
// row is named after. Renaming "series" to "Series" makes the group an unknown field that is
// passed over, with the braces still balanced, and leaves the real field missing. Turning "model"
// into a number likewise moves the old group under "x". Rows for models 2 and 3 need two or three
// edits together.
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
                 {ExampleOutcomes, "\"outcomes\": [2147483647, 2147483648]"}}),
         "Forsøg nr. 2 har udfaldet 2147483648, som modellen ikke kan give (mulige udfald: 6 og derover)."},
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
    // A refused file gives no partial content along with its message.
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
    int lowest;
    std::optional<int> highest; // none: no upper end
    // The range as the refusal words it, placed between the fixed parts of the message.
    std::string possible;
};

void PrintTo(const OutcomeRangeCase& c, std::ostream* os) { *os << c.name; }

std::vector<OutcomeRangeCase> OutcomeRangeCases()
{
    // Without replacement, 8 draws from 6 red and 4 black must take at least 8 - 4 = 4 red and at
    // most 6, and drawing all 10 gives exactly 6. For model 2 the upper end is 20 - 6 + 1 = 15,
    // for model 3 all 20 balls. The codes are single letters, which works because reading does not
    // hold the code against the numbers.
    return {
        {"ModelOneWithReplacement", Box(1, 20, 6, 8, false, "a"), 0, 8, "0 til 8"},
        {"ModelOneWithoutReplacement", Box(1, 20, 6, 8, true, "b"), 0, 6, "0 til 6"},
        {"ModelOneWithoutReplacementFewBlack", Box(1, 10, 6, 8, true, "c"), 4, 6, "4 til 6"},
        {"ModelOneAllDrawn", Box(1, 10, 6, 10, true, "d"), 6, 6, "6 til 6"},
        {"ModelTwoWithReplacement", Box(2, 20, 6, 0, false, "e"), 1, std::nullopt, "1 og derover"},
        {"ModelTwoWithoutReplacement", Box(2, 20, 6, 0, true, "f"), 1, 15, "1 til 15"},
        {"ModelThreeWithReplacement", Box(3, 20, 6, 0, false, "g"), 6, std::nullopt, "6 og derover"},
        {"ModelThreeWithoutReplacement", Box(3, 20, 6, 0, true, "h"), 6, 20, "6 til 20"},
    };
}

class LessonFileOutcomes : public testing::TestWithParam<OutcomeRangeCase> {};

// Goes through the writer, which puts down outcomes outside the model's range without complaint,
// so impossible files can be made this way. The outcome stands twice, and the message is expected
// to name the first.
LessonFileReading ReadWithOutcome(const Model& model, int outcome)
{
    return ReadLessonFile(WriteLessonFile(WithModel(model, {outcome, outcome})));
}

TEST_P(LessonFileOutcomes, AreReadWithinTheModelsRangeOnly)
{
    const OutcomeRangeCase& c = GetParam();
    const std::string refusal = " som modellen ikke kan give (mulige udfald: " + c.possible + ").";
    EXPECT_TRUE(ReadWithOutcome(c.model, c.lowest).Content);
    EXPECT_EQ(ReadWithOutcome(c.model, c.lowest - 1).Problem,
              "Forsøg nr. 1 har udfaldet " + std::to_string(c.lowest - 1) + "," + refusal);
    // Where there is no upper end, the largest int must itself be read.
    const int high = c.highest ? *c.highest : 2147483647;
    EXPECT_TRUE(ReadWithOutcome(c.model, high).Content);
    // The step past the end is taken only where there is one; adding 1 to 2147483647 would
    // overflow an int.
    if (c.highest) {
        EXPECT_EQ(ReadWithOutcome(c.model, high + 1).Problem,
                  "Forsøg nr. 1 har udfaldet " + std::to_string(high + 1) + "," + refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, LessonFileOutcomes, testing::ValuesIn(OutcomeRangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
