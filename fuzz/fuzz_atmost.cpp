// The at-most/at-least estimate (ReadLimitNumber, ComputeAtMostAtLeastLines)
// against a count over the outcomes themselves.
//
// Input: the first line names the model by its first character ('1'..'3';
// anything else is taken modulo 3); the second holds the outcomes of the
// series (whole numbers between blanks or commas; none gives the series {1}).
// Every further line is a typed x, except "\tgrouped" (a tab first), which
// leaves the per cents of a grouped overview behind, as the window may.
//
// Properties: x is read by the standard integer rule (blanks, a sign, digits
// to the end, 32 bits); an accepted x gives at most = the share of outcomes
// <= x and at least = the share >= x (within the 3 decimals shown), both in
// 0..100, and appends exactly its two lines and two blank lines; a refused
// text gives the box "Fejl i indtastningen." / "Ups" and changes neither
// text nor page; the typed text is used up either way.
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "presentation/atmost.h"

namespace {

std::vector<int> outcomes;

double SharePercent(bool atMost, long long x)
{
    int count = 0;
    for (int o : outcomes)
        if (atMost ? o <= x : o >= x)
            ++count;
    return count * 100.0 / static_cast<double>(outcomes.size());
}

// "Chance for højst " + x in 4 + unit + per cent in 7 with 3 decimals + "%".
void CheckResultText(const std::string& text, const std::string& lead, long long x, double percent,
                     const std::string& what)
{
    std::string unit;
    if (ModelNo == 1)
        unit = x == 1 ? " rød kugle:   " : " røde kugler: ";
    else
        unit = x == 1 ? " kugle:  " : " kugler: ";
    char number[32];
    std::snprintf(number, sizeof number, "%4lld", x);
    const std::string head = lead + number + unit;
    FUZZ_CHECK(text.compare(0, head.size(), head) == 0, what + ": " + Quoted(text));
    FUZZ_CHECK(text.size() == head.size() + 8 && text.back() == '%', what + ": " + Quoted(text));
    const std::string shown = text.substr(head.size(), 7);
    char* end = nullptr;
    const double value = std::strtod(shown.c_str(), &end);
    FUZZ_CHECK(end == shown.c_str() + shown.size() && shown.size() - shown.find('.') == 4, what + ": " + Quoted(text));
    FUZZ_CHECK(value >= 0 && value <= 100, what + ": " + Quoted(text));
    FUZZ_CHECK(std::fabs(value - percent) <= 0.0005 + 1e-6,
               what + ": " + Quoted(text) + " for " + std::to_string(percent));
}

void Ask(const std::string& text)
{
    const std::string what = "x " + Quoted(text);
    long long x = 0;
    const bool expected = RefSignedNumber(text, x);

    int32_t read = 0;
    FUZZ_CHECK(ReadLimitNumber(text, read) == expected, what);
    FUZZ_CHECK(!expected || read == x, what + ": read " + std::to_string(read));

    const StringList pageBefore = OutputLines;
    const std::string atMostBefore = AtMostText;
    const std::string atLeastBefore = AtLeastText;
    LimitInputText = text;
    const AtMostMessage message = ComputeAtMostAtLeastLines();
    FUZZ_CHECK(LimitInputText.empty(), what);

    if (!expected) {
        FUZZ_CHECK(message.Text == "Fejl i indtastningen." && message.Caption == "Ups", what);
        FUZZ_CHECK(OutputLines == pageBefore, what);
        FUZZ_CHECK(AtMostText == atMostBefore && AtLeastText == atLeastBefore, what);
        return;
    }
    FUZZ_CHECK(message.Text.empty() && message.Caption.empty(), what + ": " + Quoted(message.Text));
    CheckResultText(AtMostText, "Chance for højst ", x, SharePercent(true, x), what);
    CheckResultText(AtLeastText, "Chance for mindst", x, SharePercent(false, x), what);
    StringList page = pageBefore;
    for (const std::string& line : {"   " + AtMostText, "   " + AtLeastText, std::string(" "), std::string(" ")})
        page.push_back(line);
    FUZZ_CHECK(OutputLines == page, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    InitSharedState();
    ModelNo = ModelFromLine(lines[0]);
    DrawCount = 10;
    outcomes = OutcomesFromLine(lines.size() > 1 ? lines[1] : std::string());
    MakeSeries(outcomes);
    OutputLines = {" ", "  the page shown before"};

    for (size_t i = 2; i < lines.size(); ++i) {
        if (lines[i] == "\tgrouped") {
            for (int k = 0; k <= MaxRuns; ++k)
                CumPercent[k] = 12.5 * (k % 9);
            continue;
        }
        Ask(lines[i]);
    }
    return 0;
}
