// The reader of the class's own outcomes (ReadTypedOutcomes) against the
// model that the first bytes choose.
//
// Input: byte 0 picks the model number (1..3) and whether balls go back, bytes
// 1..3 give N (1..40), R (1..N) and n (1..2000, at most N without
// replacement); the rest is the text typed or pasted.
//
// Properties: the text is read exactly when every piece between separators
// (blank, tab, CR, LF, ';', ',' and the no-break space) is a plain number
// the model can give, and there are 1 to 2000 of them; then the outcomes are
// those numbers in order. A first line of pieces without a digit, with a line
// break after it, is a heading: its pieces are passed over and it is named. Otherwise a problem is named and the outcomes are
// the pieces read before it. What the field shows again of a read series
// reads back the same.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lesson/typedresults.h"

namespace {

Model ModelOf(const uint8_t* data)
{
    Model m;
    m.Kind = *ModelKindFromNumber(1 + data[0] % 3);
    m.NoReplacement = (data[0] / 3) % 2 == 1;
    m.BallCount = 1 + data[1] % 40;
    m.RedCount = 1 + data[2] % m.BallCount;
    m.DrawCount = 1 + data[3] % (m.NoReplacement ? m.BallCount : 2000);
    m.Code = "Zorvel";
    return m;
}

// The pieces between separators, found another way: every separator first
// becomes a blank.
std::vector<std::string> Pieces(std::string text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            plain += ' ';
            ++i;
        } else if (c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ',') {
            plain += ' ';
        } else {
            plain += static_cast<char>(c);
        }
    }
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : plain + ' ') {
        if (c == ' ') {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    return pieces;
}

// The value of a piece the model can give, or -1.
long long Possible(const std::string& piece, const Model& m)
{
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const size_t first = std::min(piece.find_first_not_of('0'), piece.size() - 1);
    if (piece.size() - first > 15)
        return -1;
    const long long v = std::stoll(piece.substr(first));
    long long lo = 0, hi = TypedOutcomeCeiling;
    const long long N = m.BallCount, R = m.RedCount, n = m.DrawCount;
    if (ModelNumber(m.Kind) == 1) {
        lo = m.NoReplacement ? std::max(0LL, n - (N - R)) : 0;
        hi = m.NoReplacement ? std::min(n, R) : n;
    } else if (ModelNumber(m.Kind) == 2) {
        lo = 1;
        hi = m.NoReplacement ? N - R + 1 : hi;
    } else {
        lo = R;
        hi = m.NoReplacement ? N : hi;
    }
    return v >= lo && v <= hi ? v : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const Model model = ModelOf(data);
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    const TypedReading reading = ReadTypedOutcomes(text, model);

    std::vector<std::string> pieces = Pieces(text);
    const size_t lineEnd = text.find_first_of("\r\n");
    const std::vector<std::string> firstLine = Pieces(text.substr(0, lineEnd));
    const bool heading = lineEnd != std::string::npos && !firstLine.empty() &&
                         std::none_of(firstLine.begin(), firstLine.end(), [](const std::string& piece) {
                             return piece.find_first_of("0123456789") != std::string::npos;
                         });
    if (heading)
        pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(firstLine.size()));
    FUZZ_CHECK(reading.SkippedHeading.empty() != heading, Quoted(text));
    std::vector<int> expected;
    bool allPossible = true;
    for (const std::string& piece : pieces) {
        const long long v = Possible(piece, model);
        if (v < 0) {
            allPossible = false;
            break;
        }
        expected.push_back(static_cast<int>(v));
    }
    const bool readable = allPossible && !pieces.empty() && pieces.size() <= static_cast<size_t>(MaxRuns);
    FUZZ_CHECK(reading.Acceptable() == readable, Quoted(text) + " gave " + Quoted(reading.Problem));
    FUZZ_CHECK(TypedReadingLine(reading).size() > 0, Quoted(text));
    if (readable) {
        FUZZ_CHECK(reading.Outcomes == expected, Quoted(text));
        const std::string shown = TypedOutcomesText(Series::FromOutcomes(reading.Outcomes, SeriesSource::Typed));
        FUZZ_CHECK(ReadTypedOutcomes(shown, model).Outcomes == reading.Outcomes, Quoted(shown));
    } else {
        FUZZ_CHECK(!reading.Problem.empty(), Quoted(text));
        const size_t read = reading.Outcomes.size();
        FUZZ_CHECK(read <= expected.size() && std::equal(reading.Outcomes.begin(), reading.Outcomes.end(),
                                                         expected.begin()),
                   Quoted(text));
    }
    return 0;
}
