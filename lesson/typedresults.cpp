/*
 * Turns typed text into outcomes in one pass from left to right, stopping at the first problem. A
 * heading is passed over first; then each token must be all digits, lie in the model's range and
 * fit within the longest series. Blanks are one byte wide, except the no-break space with two, so
 * the loops that pass over them step by one or two. The reading then becomes a sentence for the
 * user, and a series can be written back as text that reads the same way.
 */
#include "lesson/typedresults.h"

#include <optional>

#include "shell/numtext.h"

namespace {

// Characters, not bytes: a cut inside a letter would show a broken one.
constexpr std::size_t LongestTokenShown = 20;
constexpr std::size_t LongestHeadingShown = 40;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ','; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A spreadsheet may put a no-break space (UTF-8 C2 A0) between numbers.
bool IsNoBreakSpaceAt(std::string_view text, std::size_t i)
{
    // The casts matter where char is signed: 0xC2 would there be a negative number and never
    // match.
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) == 0xA0;
}

// In UTF-8 the second and later bytes of a character start with the bits 10, so counting the other
// bytes counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text, quoted, cut after the most characters it may show.
std::string QuotedCut(std::string_view text, std::size_t longest)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With a limit of 20 the cut falls at the first byte of character 21, so whole characters
        // remain; a text of exactly 20 is shown uncut.
        if (!IsContinuationByte(text[i]) && ++characters > longest)
            return "\"" + std::string(text.substr(0, i)) + "...\"";
    }
    return "\"" + std::string(text) + "\"";
}

std::string Shown(std::string_view token) { return QuotedCut(token, LongestTokenShown); }

bool IsBlankAt(std::string_view text, std::size_t i) { return IsSeparator(text[i]) || IsNoBreakSpaceAt(text, i); }

// A column copied with its heading starts with a line of words: where the
// first line holds no digit and more lines follow, this is where it ends.
std::size_t HeadingEnd(std::string_view text)
{
    const std::size_t end = text.find_first_of("\r\n");
    // A lone line is no heading: a single word without a line break is read as a token and
    // reported.
    if (end == std::string_view::npos)
        return 0;
    bool words = false;
    // Stepping over both bytes of a no-break space keeps its second byte from being taken for a
    // word.
    for (std::size_t i = 0; i < end; i += IsNoBreakSpaceAt(text, i) ? 2 : 1) {
        if (IsDigit(text[i]))
            return 0;
        words = words || !IsBlankAt(text, i);
    }
    // A first line of blanks alone gives 0 too, and the reader skips it like other blanks.
    return words ? end : 0;
}

// The heading as the note names it: without the blanks around it.
std::string HeadingShown(std::string_view heading)
{
    std::size_t first = 0;
    // Neither loop checks for running off the text: the heading must hold something other than
    // blanks, which HeadingEnd has made sure of when its result is above 0.
    while (IsBlankAt(heading, first))
        first += IsSeparator(heading[first]) ? 1 : 2;
    std::size_t last = heading.size();
    while (IsSeparator(heading[last - 1]) || (last >= 2 && IsNoBreakSpaceAt(heading, last - 2)))
        last -= IsSeparator(heading[last - 1]) ? 1 : 2;
    return QuotedCut(heading.substr(first, last - first), LongestHeadingShown);
}

// The value of a token of digits, or nothing when it is longer than any
// outcome could be (it is then above every bound).
std::optional<long long> DigitsValue(std::string_view token)
{
    std::size_t first = 0;
    // Leading zeros do not count towards the length, but the last digit stays: "007" gives 7 and
    // "000" gives 0.
    while (first + 1 < token.size() && token[first] == '0')
        ++first;
    // Twelve digits fit easily in a long long, so the sum below cannot overflow.
    if (token.size() - first > 12)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = first; i < token.size(); ++i)
        value = value * 10 + (token[i] - '0');
    return value;
}

// "højst 8 røde kugler", "mindst 1 udtagen kugle".
std::string Bound(const Model& model, const char* word, long long value)
{
    if (HasDrawCount(model.Kind))
        return std::string(word) + " " + IntText(value) + (value == 1 ? " rød kugle" : " røde kugler");
    return std::string(word) + " " + IntText(value) + (value == 1 ? " udtagen kugle" : " udtagne kugler");
}

// Why an outcome of this value cannot be, or nothing when it can.
std::optional<std::string> OutOfRange(const Model& model, const OutcomeRange& range,
                                      std::optional<long long> value, const std::string& text)
{
    // A missing value means too many digits, so it skips this test and is caught by the upper
    // bound below.
    if (value && *value < range.Lowest)
        return text + " kan ikke forekomme: " + Bound(model, "mindst", range.Lowest) + ".";
    if (range.Highest) {
        if (!value || *value > *range.Highest)
            return text + " kan ikke forekomme: " + Bound(model, "højst", *range.Highest) + ".";
        return std::nullopt;
    }
    // Without a highest outcome the ceiling decides: 1000000 passes, 1000001 does not.
    if (!value || *value > TypedOutcomeCeiling)
        return text + " er for stort: Zorvel tager højst " + IntText(TypedOutcomeCeiling) +
               " udtagne kugler.";
    return std::nullopt;
}

} // namespace

TypedReading ReadTypedOutcomes(std::string_view text, const Model& model)
{
    TypedReading reading;
    const OutcomeRange range = PossibleOutcomes(model);
    int place = 0;
    // Reading goes on from the line break that ends the heading, or from the start when there is
    // none.
    std::size_t i = HeadingEnd(text);
    if (i > 0)
        reading.SkippedHeading = HeadingShown(text.substr(0, i));
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        if (IsNoBreakSpaceAt(text, i)) {
            i += 2;
            continue;
        }
        // The character at i is no blank, so the token has at least one character; token[0] below
        // relies on that.
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]) && !IsNoBreakSpaceAt(text, end))
            ++end;
        const std::string_view token = text.substr(i, end - i);
        i = end;
        const std::string where = "Nr. " + IntText(++place) + ": ";
        bool digits = true;
        for (char c : token)
            digits = digits && IsDigit(c);
        if (!digits) {
            // "-3" is told about its sign; "-" alone, "-x" and "1.5" are told they are not whole
            // numbers.
            const bool hasSign = (token[0] == '-' || token[0] == '+') && token.size() > 1;
            bool restDigits = hasSign;
            for (std::size_t k = 1; hasSign && k < token.size(); ++k)
                restDigits = restDigits && IsDigit(token[k]);
            reading.Problem = where + Shown(token) +
                              (restDigits ? " har et fortegn: skriv tallet uden + og -." : " er ikke et helt tal.");
            return reading;
        }
        const std::optional<long long> value = DigitsValue(token);
        // A value is named without its leading zeros; a token too long to have one is shown as
        // typed, cut if need be.
        const std::string valueText = value ? IntText(*value) : Shown(token);
        if (const auto problem = OutOfRange(model, range, value, valueText)) {
            reading.Problem = where + *problem;
            return reading;
        }
        // Tested after the range, so a bad outcome just past the limit is reported for itself. The
        // ones after it are only counted, not checked.
        if (place > MaxRuns) {
            // Counted to the end, so the message says how many there are.
            int count = place;
            while (i < text.size()) {
                if (IsSeparator(text[i]) || IsNoBreakSpaceAt(text, i)) {
                    i += IsSeparator(text[i]) ? 1 : 2;
                    continue;
                }
                ++count;
                while (i < text.size() && !IsSeparator(text[i]) && !IsNoBreakSpaceAt(text, i))
                    ++i;
            }
            reading.Problem = "Der er " + IntText(count) + " udfald; en serie har højst " + IntText(MaxRuns) + ".";
            return reading;
        }
        // OutOfRange has refused a missing value, so there is one to take here.
        reading.Outcomes.push_back(static_cast<int>(*value));
    }
    // An empty text is a problem as well, so an acceptable reading from here has at least one
    // outcome.
    if (reading.Outcomes.empty())
        reading.Problem = "Der er ingen udfald endnu.";
    return reading;
}

std::string TypedReadingLine(const TypedReading& reading)
{
    const std::string note = reading.SkippedHeading.empty()
                                 ? std::string()
                                 : "Første linje, " + reading.SkippedHeading + ", har intet tal og er sprunget over.\n";
    if (!reading.Acceptable())
        return note + reading.Problem;
    double sum = 0;
    for (int x : reading.Outcomes)
        sum += x;
    const int count = static_cast<int>(reading.Outcomes.size());
    // The count is at least 1 here, as ReadTypedOutcomes gives a problem when it finds no
    // outcomes.
    return note + IntText(count) + " udfald er læst; gennemsnittet er " + FixedText(sum / count, 2) + ".";
}

std::string TypedOutcomesText(const Series& series)
{
    std::string text;
    for (int i = 1; i <= series.Size(); ++i) {
        text += IntText(series.Outcome(i));
        // Outcomes are numbered from 1. With 12 of them a line break follows the 10th, spaces part
        // the others, and nothing follows the 12th.
        text += i == series.Size() ? "" : i % 10 == 0 ? "\n" : " ";
    }
    return text;
}

const char* const KeepTypedWorkQuestion = "Egne resultater er ikke gemt. Vil du gemme dem?";
const char* const KeepTypedWorkCaption = "Egne resultater";
