/*
 * Turns a LessonContent into JSON text and back, checking the fields on the way in.
 * WriteLessonFile sets the fields in a fixed order; ReadLessonFile hands the text to ReadContent,
 * which parses it, checks format and version and reads each part through helpers for typed fields.
 * A helper that meets a fault throws a Refusal with a Danish message, which ReadLessonFile catches
 * and returns as the problem. The model is read before the series, since it decides which outcomes
 * are possible. The name tables at the top serve both directions.
 */
#include "lesson/lessonfile.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lesson/typedresults.h"
#include "shell/numtext.h"

namespace {

// Keys in the order they are written.
using Json = nlohmann::ordered_json;

// Each array of names runs parallel to the array of values after it. Writing and reading both go
// by position, so a new name and its value must get the same index.
const char* const PageNames[] = {"none", "resultsList", "overview", "barChart"};
const ResultsPage Pages[] = {ResultsPage::None, ResultsPage::ResultsList, ResultsPage::Overview,
                             ResultsPage::BarChart};
const char* const SourceNames[] = {"drawn", "typed"};
const SeriesSource Sources[] = {SeriesSource::Drawn, SeriesSource::Typed};
const char* const EventKindNames[] = {"atMost", "atLeast"};
const CoverageEventKind EventKinds[] = {CoverageEventKind::AtMost, CoverageEventKind::AtLeast};

// The shared Size makes the compiler reject a pair of tables of unequal length.
// ResultsPage::Overview is found at index 2 and gives "overview"; a value that is not in the table
// gets the first name.
template <typename T, std::size_t Size>
const char* NameOf(T value, const T (&values)[Size], const char* const (&names)[Size])
{
    for (std::size_t i = 0; i < Size; ++i)
        if (values[i] == value)
            return names[i];
    return names[0];
}

// What is wrong with a file, thrown from where it is found.
struct Refusal {
    std::string Message;
};

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Marked noreturn because callers rely on it: Field goes on to dereference what it found, and
// NamedField ends in a refusal without a return after it.
[[noreturn]] void Refuse(std::string message) { throw Refusal{std::move(message)}; }

// The two texts complete one sentence: "model.balls" and "et helt tal" give: Feltet "model.balls"
// skal være et helt tal.
[[noreturn]] void RefuseType(const std::string& path, const char* what)
{
    Refuse("Feltet " + Quote(path) + " skal være " + what + ".");
}

// The lookup uses key; path is only for the message. The reference points into object, so it must
// not be kept longer than the parsed file.
const Json& Field(const Json& object, const char* key, const std::string& path)
{
    const auto it = object.find(key);
    if (it == object.end())
        Refuse("Feltet " + Quote(path) + " mangler.");
    return *it;
}

// An empty parent means the top level of the file: "model" and "number" give "model.number", while
// "" and "heading" give "heading" with no dot in front.
std::string PathOf(const std::string& parent, const char* key)
{
    return parent.empty() ? std::string(key) : parent + "." + key;
}

// Callers look up keys in the result, so a field of another type, null included, is refused here.
const Json& ObjectField(const Json& object, const char* key, const std::string& parent)
{
    const std::string path = PathOf(parent, key);
    const Json& value = Field(object, key, path);
    if (!value.is_object())
        RefuseType(path, "en gruppe af felter i { }");
    return value;
}

std::string StringField(const Json& object, const char* key, const std::string& parent)
{
    const std::string path = PathOf(parent, key);
    const Json& value = Field(object, key, path);
    if (!value.is_string())
        RefuseType(path, "en tekst i anførselstegn");
    return value.get<std::string>();
}

bool BoolField(const Json& object, const char* key, const std::string& parent)
{
    const std::string path = PathOf(parent, key);
    const Json& value = Field(object, key, path);
    if (!value.is_boolean())
        RefuseType(path, "true eller false");
    return value.get<bool>();
}

// A whole number of the file as a long long; one beyond its range is held at
// its end, which is outside every range the file allows anyway.
long long WholeNumber(const Json& value)
{
    // The parser keeps a number without a minus sign as unsigned, so it may exceed LLONG_MAX. The
    // minimum is taken before the cast: 18446744073709551615 becomes LLONG_MAX and not -1.
    if (value.is_number_unsigned())
        return static_cast<long long>(std::min<uint64_t>(value.get<uint64_t>(), LLONG_MAX));
    return value.get<long long>();
}

long long IntegerField(const Json& object, const char* key, const std::string& parent)
{
    const std::string path = PathOf(parent, key);
    const Json& value = Field(object, key, path);
    // True for signed and unsigned whole numbers but not for 5.0, which the parser keeps as
    // floating point. So is a whole number too large for 64 bits, and it is refused here too.
    if (!value.is_number_integer())
        RefuseType(path, "et helt tal");
    return WholeNumber(value);
}

// Must be asked before a cast to int, which could turn 4294967297 into 1 and let it pass as a
// small number.
bool FitsInt(long long value) { return value >= INT_MIN && value <= INT_MAX; }

// Finds the value whose name the field holds, by exact comparison, upper and lower case included.
// A field that is no string and a string that is no known name end in the same refusal, which
// lists the names allowed.
template <typename T, std::size_t Size>
T NamedField(const Json& object, const char* key, const std::string& parent, const T (&values)[Size],
             const char* const (&names)[Size])
{
    const std::string path = PathOf(parent, key);
    const Json& value = Field(object, key, path);
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < Size; ++i)
            if (name == names[i])
                return values[i];
    }
    std::string choices;
    // Puts a comma between names and " eller " before the last one: three names read "a", "b"
    // eller "c", and two read "a" eller "b".
    for (std::size_t i = 0; i < Size; ++i)
        choices += (i == 0 ? "" : i + 1 == Size ? " eller " : ", ") + Quote(names[i]);
    RefuseType(path, ("en af " + choices).c_str());
}

// Takes the fields as JSON, not as int, so that a number too large for the model is still shown as
// the file has it.
std::string LimitsMessage(ModelKind kind, const Json& balls, const Json& red, const Json& drawn)
{
    if (HasDrawCount(kind))
        return "Modellens tal er uden for grænserne: N = " + balls.dump() + ", R = " + red.dump() +
               ", n = " + drawn.dump() +
               " (N skal være 1 til 10000, R 1 til N og n 1 til 2000, uden tilbagelægning højst N).";
    return "Modellens tal er uden for grænserne: N = " + balls.dump() + ", R = " + red.dump() +
           " (N skal være 1 til 10000 og R 1 til N).";
}

// Whether the code is one the model dialog makes for the model's numbers:
// its prefix, N, R and (model 1) n as the fields held them, digits that read
// as the numbers (leading zeros stay as typed), and "ja" or "nej".
bool CodeSaysNumbers(const Model& model)
{
    const std::string prefix = ModelCodePrefix(model.Kind);
    const std::string& code = model.Code;
    if (code.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string ending = model.NoReplacement ? ",nej)" : ",ja)";
    // The length must be tested first. In a code too short to hold both parts, the subtraction
    // here or in the substr below would wrap round to a huge position or count.
    if (code.size() < prefix.size() + ending.size() ||
        code.compare(code.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    const std::string numbers = code.substr(prefix.size(), code.size() - prefix.size() - ending.size());
    std::vector<int> expected = {model.BallCount, model.RedCount};
    if (HasDrawCount(model.Kind))
        expected.push_back(model.DrawCount);
    std::size_t start = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each number but the last must end at a comma; the last takes the rest, so a surplus
        // comma stays in the text that ReadWholeNumber gets. For "20,6,8" start runs through 0, 3
        // and 5.
        const std::size_t comma = i + 1 < expected.size() ? numbers.find(',', start) : numbers.size();
        if (comma == std::string::npos)
            return false;
        int32_t value = 0;
        if (!ReadWholeNumber(numbers.substr(start, comma - start), value) || value != expected[i])
            return false;
        start = comma + 1;
    }
    return true;
}

// Checks in stages, and the first fault found is the one told: the model number, then the type of
// each field, then the limits and last the code. The kind has to come first, as it settles whether
// the drawn count matters.
Model ReadModel(const Json& file)
{
    const Json& object = ObjectField(file, "model", "");
    Model model;
    const long long number = IntegerField(object, "number", "model");
    // The refusal below quotes the field itself and not number, which WholeNumber may have held at
    // LLONG_MAX.
    const std::optional<ModelKind> kind = ModelKindFromNumber(number);
    if (!kind)
        Refuse("Lektionen har en ukendt model (nummer " + object.at("number").dump() +
               "); Zorvel kender model 1, 2 og 3.");
    model.Kind = *kind;
    const long long balls = IntegerField(object, "balls", "model");
    const long long red = IntegerField(object, "red", "model");
    const long long drawn = IntegerField(object, "drawn", "model");
    model.NoReplacement = BoolField(object, "noReplacement", "model");
    model.Code = StringField(object, "code", "model");

    // Only model 1 draws a number of balls given beforehand; the others keep
    // whatever the model dialog's field held, unused.
    if (!HasDrawCount(model.Kind) && !FitsInt(drawn))
        RefuseType("model.drawn", "et helt tal fra -2147483648 til 2147483647");
    // The casts are made only when all three numbers fit. Otherwise the model keeps its default
    // numbers, and the test of fits below refuses the file without asking Runnable.
    const bool fits = FitsInt(balls) && FitsInt(red) && FitsInt(drawn);
    if (fits) {
        model.BallCount = static_cast<int>(balls);
        model.RedCount = static_cast<int>(red);
        model.DrawCount = static_cast<int>(drawn);
    }
    if (!fits || !model.Runnable())
        Refuse(LimitsMessage(model.Kind, object.at("balls"), object.at("red"), object.at("drawn")));
    // Comes after the limits because the code is compared with the numbers now in the model. A
    // code that says 20 balls beside a balls field of 30 is refused, so the two cannot disagree in
    // an opened lesson.
    if (!CodeSaysNumbers(model))
        Refuse("Modellens kode " + Quote(model.Code) + " passer ikke til dens tal: N = " +
               std::to_string(model.BallCount) + ", R = " + std::to_string(model.RedCount) +
               (HasDrawCount(model.Kind) ? ", n = " + std::to_string(model.DrawCount) : std::string()) +
               (model.NoReplacement ? ", uden" : ", med") + " tilbagelægning.");
    return model;
}

// An empty Highest means that the model sets no upper bound: a Lowest of 3 then reads "3 og
// derover", and with a Highest of 8 "3 til 8".
std::string RangeText(const OutcomeRange& range)
{
    if (!range.Highest)
        return std::to_string(range.Lowest) + " og derover";
    return std::to_string(range.Lowest) + " til " + std::to_string(*range.Highest);
}

// The fields shown, source and outcomes must be there with the right type even for a series that
// is not on show; only the outcomes of one on show are read and checked. The model must already be
// valid, since PossibleOutcomes takes its range from it.
void ReadSeries(const Json& file, const Model& model, LessonContent& content)
{
    const Json& object = ObjectField(file, "series", "");
    content.HasSeries = BoolField(object, "shown", "series");
    content.Source = NamedField(object, "source", "series", Sources, SourceNames);
    const Json& outcomes = Field(object, "outcomes", "series.outcomes");
    if (!outcomes.is_array())
        RefuseType("series.outcomes", "en liste af hele tal i [ ]");
    // A series not on show is no longer the lesson's: an older version wrote
    // it all the same, perhaps of a model chosen before, so it is passed over.
    if (!content.HasSeries)
        return;
    // Tested before the reserve and the loop, so that an overlong list is refused without being
    // converted.
    if (outcomes.size() > static_cast<std::size_t>(MaxRuns))
        Refuse("Serien har " + std::to_string(outcomes.size()) + " forsøg; en serie har højst " +
               std::to_string(MaxRuns) + ".");
    const OutcomeRange range = PossibleOutcomes(model);
    content.Outcomes.reserve(outcomes.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Json& outcome = outcomes[i];
        // Experiments are counted from 1 in messages, so index 0 is "Forsøg nr. 1".
        const std::string which = "Forsøg nr. " + std::to_string(i + 1);
        if (!outcome.is_number_integer())
            Refuse(which + " i " + Quote("series.outcomes") + " er ikke et helt tal.");
        const long long value = WholeNumber(outcome);
        // Highest is read only when the model has one. Without it, FitsInt is what stops a value
        // beyond int; the message then shows the outcome as it stands in the file.
        if (value < range.Lowest || (range.Highest && value > *range.Highest) || !FitsInt(value))
            Refuse(which + " har udfaldet " + outcome.dump() + ", som modellen ikke kan give (mulige udfald: " +
                   RangeText(range) + ").");
        // Where the model has no highest outcome, the views need one: the
        // bound typed outcomes have, which no drawn series comes near.
        if (value > TypedOutcomeCeiling)
            Refuse(which + " har udfaldet " + outcome.dump() + ", som er over " +
                   std::to_string(TypedOutcomeCeiling) + ", det største udfald Zorvel læser.");
        content.Outcomes.push_back(static_cast<int>(value));
    }
    // A series on show has experiments: a batch that recorded none shows none.
    if (content.HasSeries && content.Outcomes.empty())
        Refuse("Serien skal vises, men har ingen forsøg.");
}

uint32_t ReadGeneratorState(const Json& file)
{
    const Json& value = Field(file, "generator", "generator");
    // A number with a minus sign is not kept as unsigned, so this test turns negative ones away as
    // well. The comparison is made in 64 bits: 4294967296 is refused and does not become 0 in the
    // cast.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > UINT32_MAX)
        Refuse("Tilfældighedsgeneratorens tilstand (feltet \"generator\") skal være et helt tal fra 0 til "
               "4294967295.");
    return static_cast<uint32_t>(value.get<uint64_t>());
}

// A whole number from `lowest` to `highest`, as the window's field would take it.
int BoundedField(const Json& object, const char* key, const std::string& parent, int lowest, int highest)
{
    // Both ends are allowed values. The comparison is made as long long, so the cast below cannot
    // change a number that passed.
    const long long value = IntegerField(object, key, parent);
    if (value < lowest || value > highest)
        RefuseType(PathOf(parent, key),
                   ("et helt tal fra " + std::to_string(lowest) + " til " + std::to_string(highest)).c_str());
    return static_cast<int>(value);
}

// A count starts at 1, so a file that asks for 0 experiments or 0 series is refused.
int CountField(const Json& object, const char* key, const std::string& parent, int highest)
{
    return BoundedField(object, key, parent, 1, highest);
}

// "event": {"kind": "atMost" or "atLeast", "x": 0 or more}: any x the
// windows' fields take; each window decides what it means for the model.
CoverageEvent ReadEvent(const Json& parentObject, const std::string& parent)
{
    const std::string path = PathOf(parent, "event");
    const Json& object = ObjectField(parentObject, "event", parent);
    CoverageEvent event;
    event.Kind = NamedField(object, "kind", path, EventKinds, EventKindNames);
    // Passing INT_MAX as the upper end leaves only negative numbers and those too large for an int
    // to refuse.
    event.X = BoundedField(object, "x", path, 0, INT_MAX);
    return event;
}

Json EventJson(const CoverageEvent& event)
{
    // The JSON library makes an object, not an array, of a list whose elements are all pairs that
    // begin with a string.
    return {{"kind", NameOf(event.Kind, EventKinds, EventKindNames)}, {"x", event.X}};
}

// Unlike theory and coverage, the view is required: a file without it is refused with the message
// that "view" is missing.
LessonView ReadView(const Json& file)
{
    const Json& object = ObjectField(file, "view", "");
    LessonView view;
    view.Page = NamedField(object, "page", "view", Pages, PageNames);
    view.DetailedOverview = BoolField(object, "detailedOverview", "view");
    view.ChartShown = BoolField(object, "chartShown", "view");
    return view;
}

// "theory": {"event": {"kind": ..., "x": ...} or null, "level": 1, 5 or 10}
std::optional<TheorySettings> ReadTheory(const Json& file)
{
    // Only a missing key means no settings. A "theory" that is there but is null or no object is
    // refused by ObjectField.
    if (file.find("theory") == file.end())
        return std::nullopt;
    const Json& object = ObjectField(file, "theory", "");
    TheorySettings theory;
    const Json& event = Field(object, "event", "theory.event");
    // null means that no event was chosen and leaves Event empty. The key itself must be present,
    // or Field above refuses the file.
    if (!event.is_null())
        theory.Event = ReadEvent(object, "theory");
    const long long percent = IntegerField(object, "level", "theory");
    // The file holds the per cent and the settings hold the level, so 5 is looked up as the level
    // whose LevelPercent is 5. A per cent that belongs to no level is refused, not rounded to the
    // nearest.
    const auto level = std::find_if(std::begin(SignificanceLevels), std::end(SignificanceLevels),
                                    [percent](SignificanceLevel l) { return LevelPercent(l) == percent; });
    if (level == std::end(SignificanceLevels))
        RefuseType("theory.level", "en af 1, 5 eller 10");
    theory.Level = *level;
    return theory;
}

// "coverage": {"event": {"kind": ..., "x": ...}, "experiments": ..., "series": ...}
std::optional<CoverageSettings> ReadCoverage(const Json& file)
{
    if (file.find("coverage") == file.end())
        return std::nullopt;
    const Json& object = ObjectField(file, "coverage", "");
    CoverageSettings coverage;
    // The event has no null form here, in contrast to theory: a coverage group always names one.
    coverage.Event = ReadEvent(object, "coverage");
    coverage.Experiments = CountField(object, "experiments", "coverage", MaxCoverageExperiments);
    coverage.Series = CountField(object, "series", "coverage", MaxCoverageSeries);
    return coverage;
}

// The line of a text on which the byte at offset lies, counting from 1.
std::size_t LineAt(const std::string& text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(offset);
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// Whether the text, past a byte order mark and white space, opens an object:
// anything else is some other kind of file.
bool OpensAnObject(const std::string& text)
{
    std::size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    return i < text.size() && text[i] == '{';
}

const char* const NotALessonFile = "Filen er ikke en lektion fra Zorvel.";

// Refuses a text whose { } and [ ] lie deeper inside each other than
// MaxLessonFileNesting before it is parsed: a value nested 100 000 deep
// takes more stack to read than the program has.
void CheckNesting(const std::string& text)
{
    int depth = 0;
    // Brackets inside a quoted text are no nesting, so a heading such as "[[[" adds nothing to the
    // depth.
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text. Of two backslashes the second is the one skipped, and a quote after them does
            // end it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxLessonFileNesting)
                Refuse("Filen er beskadiget: på linje " + std::to_string(LineAt(text, i)) +
                       " ligger { } og [ ] i mere end " + std::to_string(MaxLessonFileNesting) +
                       " lag inden i hinanden.");
        } else if (c == '}' || c == ']') {
            // The two kinds of bracket share one depth and are not matched with each other: "{]"
            // passes here and is refused by the parser.
            --depth;
        }
    }
}

// The checks before the parser each look at the plain text. The kind of file is tested before its
// size, so that a large file of another sort is called no lesson and not a lesson that is too
// large.
Json ParseLessonText(const std::string& text)
{
    if (!OpensAnObject(text))
        Refuse(NotALessonFile);
    if (text.size() > MaxLessonFileBytes)
        Refuse(TooLargeForALesson);
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser stops one byte past the end when the text ends too soon.
        if (error.byte > text.size())
            Refuse("Filen er afbrudt: den slutter, før lektionen er skrevet færdig.");
        // The byte of the error counts from 1 while LineAt takes an offset from 0, hence the 1
        // subtracted.
        Refuse("Filen er beskadiget: linje " + std::to_string(LineAt(text, error.byte - 1)) +
               " er ikke gyldig JSON.");
    } catch (const Json::out_of_range&) {
        // A number such as 1e999 that no double holds.
        Refuse("Filen er beskadiget: et tal i den er for stort til at læse.");
    }
}

LessonContent ReadContent(const std::string& text)
{
    const Json file = ParseLessonText(text);
    const auto format = file.find("format");
    // The order matters: the field must exist before its type is asked, and must be a string
    // before get_ref may read it as one.
    if (format == file.end() || !format->is_string() || format->get_ref<const std::string&>() != LessonFileFormat)
        Refuse(NotALessonFile);
    // Judged before the fields below, so that a file of a newer format is refused for its version
    // and not for some field that has changed since.
    const long long version = IntegerField(file, "version", "");
    if (version < 1)
        RefuseType("version", "et helt tal fra 1 og op");
    if (version > LessonFileVersion)
        Refuse("Lektionen er gemt af en nyere udgave af Zorvel (filformat " + std::to_string(version) +
               "); denne udgave læser filformat " + std::to_string(LessonFileVersion) + ".");

    LessonContent content;
    content.Heading = StringField(file, "heading", "");
    content.CurrentModel = ReadModel(file);
    ReadSeries(file, content.CurrentModel, content);
    content.GeneratorState = ReadGeneratorState(file);
    content.View = ReadView(file);
    content.Theory = ReadTheory(file);
    content.Coverage = ReadCoverage(file);
    return content;
}

} // namespace

// Sets the keys in the order they appear in the file, which the ordered JSON type keeps. A key
// renamed here must be renamed in the reading function of its group as well.
std::string WriteLessonFile(const LessonContent& content)
{
    const Model& model = content.CurrentModel;
    Json file;
    file["format"] = LessonFileFormat;
    file["version"] = LessonFileVersion;
    file["heading"] = content.Heading;
    file["model"] = {{"number", ModelNumber(model.Kind)},
                     {"balls", model.BallCount},
                     {"red", model.RedCount},
                     {"drawn", model.DrawCount},
                     {"noReplacement", model.NoReplacement},
                     {"code", model.Code}};
    // All three fields are written even when no series is on show, as ReadSeries requires them; an
    // empty Outcomes becomes [].
    file["series"] = {{"shown", content.HasSeries},
                      {"source", NameOf(content.Source, Sources, SourceNames)},
                      {"outcomes", content.Outcomes}};
    file["generator"] = content.GeneratorState;
    file["view"] = {{"page", NameOf(content.View.Page, Pages, PageNames)},
                    {"detailedOverview", content.View.DetailedOverview},
                    {"chartShown", content.View.ChartShown}};
    // Settings that are absent leave the whole key out, which ReadTheory and ReadCoverage take as
    // none. Theory without an event is different: the key is written with null, the value of a
    // default Json.
    if (content.Theory)
        file["theory"] = {{"event", content.Theory->Event ? EventJson(*content.Theory->Event) : Json()},
                          {"level", LevelPercent(content.Theory->Level)}};
    if (content.Coverage)
        file["coverage"] = {{"event", EventJson(content.Coverage->Event)},
                            {"experiments", content.Coverage->Experiments},
                            {"series", content.Coverage->Series}};
    // Texts stay readable ("rød", not "r\u00f8d"); bytes that are not UTF-8
    // become U+FFFD instead of stopping the save.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

LessonFileReading ReadLessonFile(const std::string& text)
{
    LessonFileReading reading;
    try {
        // Content is assigned only once ReadContent has returned. A refusal halfway therefore
        // leaves it at its defaults, with nothing of the parts already read, and only Problem is
        // filled in.
        reading.Content = ReadContent(text);
    } catch (const Refusal& refusal) {
        reading.Problem = refusal.Message;
    }
    return reading;
}

// The name goes into the message as given, with no quotes added, and the problem follows on a line
// of its own.
std::string OpenRefusal(const std::string& shownName, const std::string& problem)
{
    return "Lektionen " + shownName + " kan ikke åbnes.\n" + problem;
}
