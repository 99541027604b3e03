#include "lesson/filename.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "shell/numtext.h"

namespace {

// The length of the UTF-8 sequence that starts at s[i], or 0 when it is not
// a well-formed one (a stray continuation byte, a cut-off or overlong form).
std::size_t SequenceLength(const std::string& s, std::size_t i)
{
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Decided here, not by the C library, so the process locale cannot widen it.
bool IsAsciiLetterOrDigit(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A Latin-1 letter in its two bytes (U+00C0..U+00FF but × and ÷).
bool IsLatinLetter(const std::string& s, std::size_t i)
{
    const unsigned char second = static_cast<unsigned char>(s[i + 1]);
    return static_cast<unsigned char>(s[i]) == 0xC3 && second != 0x97 && second != 0xB7;
}

bool IsNoBreakSpace(const std::string& s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]) == 0xC2 && static_cast<unsigned char>(s[i + 1]) == 0xA0;
}

// Blanks and separators first become '-', every kept character stays; runs
// of '-' and of '.' are then single.
std::string KeptCharacters(const std::string& heading)
{
    std::string kept;
    std::size_t i = 0;
    while (i < heading.size()) {
        const std::size_t length = SequenceLength(heading, i);
        if (length == 0) {
            ++i;
            continue;
        }
        std::string piece;
        if (length == 1) {
            const unsigned char c = static_cast<unsigned char>(heading[i]);
            if (IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.')
                piece = static_cast<char>(c);
            else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '/' ||
                     c == '\\')
                piece = "-";
        } else if (length == 2 && IsLatinLetter(heading, i)) {
            piece = heading.substr(i, 2);
        } else if (length == 2 && IsNoBreakSpace(heading, i)) {
            piece = "-";
        }
        for (char c : piece)
            if (!((c == '-' || c == '.') && !kept.empty() && kept.back() == c))
                kept += c;
        i += length;
    }
    return kept;
}

// At most max characters, never half a character.
std::string CutToCharacters(const std::string& s, int max)
{
    int characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && characters++ == max)
            return s.substr(0, i);
    }
    return s;
}

void TrimEnds(std::string& s)
{
    s.erase(0, std::min(s.find_first_not_of(".-"), s.size()));
    while (!s.empty() && (s.back() == '.' || s.back() == '-'))
        s.pop_back();
}

// A name whose part before the first '.' is a device name cannot be created
// on Windows, whatever follows; without a '.' the model part follows the
// heading in that first part, so no device name can form.
bool StartsWithWindowsDeviceName(const std::string& s)
{
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos)
        return false;
    static constexpr std::array<const char*, 22> DeviceNames = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
    };
    std::string stem = s.substr(0, dot);
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::find(DeviceNames.begin(), DeviceNames.end(), stem) != DeviceNames.end();
}

std::string FileStem(const Model& model, const std::string& heading)
{
    const std::string safeHeading = FileNameSafeHeading(heading);
    const std::string stem = ModelFileStem(model);
    return safeHeading.empty() ? stem : safeHeading + "-" + stem;
}

} // namespace

std::string ModelFileStem(const Model& model)
{
    std::string stem = "zorvel";
    if (!model.Chosen())
        return stem;
    stem += IntText(ModelNumber(model.Kind)) + "-" + IntText(model.BallCount) + "-" + IntText(model.RedCount);
    if (HasDrawCount(model.Kind))
        stem += "-" + IntText(model.DrawCount);
    stem += model.NoReplacement ? "-nej" : "-ja";
    return stem;
}

std::string FileNameSafeHeading(const std::string& heading)
{
    std::string safe = KeptCharacters(heading);
    TrimEnds(safe);
    safe = CutToCharacters(safe, MaxHeadingInFileName);
    TrimEnds(safe);
    if (StartsWithWindowsDeviceName(safe)) {
        safe.insert(safe.find('.'), "_");
        safe = CutToCharacters(safe, MaxHeadingInFileName);
        TrimEnds(safe);
    }
    return safe;
}

namespace {

const char* SourcePart(SeriesSource source) { return source == SeriesSource::Typed ? "-egne-resultater" : ""; }

} // namespace

std::string SuggestedFileName(const Model& model, const std::string& heading, ExportKind kind, SeriesSource source)
{
    const char* suffix = kind == ExportKind::Series ? "-serie.csv" : "-tabel.csv";
    return FileStem(model, heading) + SourcePart(source) + suffix;
}

std::string SuggestedLessonFileName(const Model& model, const std::string& heading, SeriesSource source)
{
    return FileStem(model, heading) + SourcePart(source) + ".zorvel";
}
