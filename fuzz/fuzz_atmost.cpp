// The at-most/at-least estimate (ReadLimitNumber, EstimateAtMostAtLeast)
// against a count over the outcomes themselves.
//
// Input: the first line names the model by its first character ('1'..'3';
// anything else is taken modulo 3); the second holds the outcomes of the
// series (whole numbers between blanks or commas; none gives the series {1}).
// Every further line is a typed x, except "\tgrouped" (a tab first), which
// checks the grouped overview's rows instead.
//
// Properties: x is read by the standard integer rule (blanks, a sign, digits
// to the end, 32 bits); an accepted x gives at most = the share of outcomes
// <= x and at least = the share >= x (within the 3 decimals shown), both in
// 0..100, and exactly its two lines and two blank lines to append to the
// page; a refused text gives the box "Fejl i indtastningen." / "Ups" and no
// texts or lines, so the window keeps what it shows. The grouped overview has
// at most 14 rows that cover every value once, in order, and each row's
// running per cent is the per-value one at its last value.
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "model/model.h"
#include "presentation/atmost.h"
#include "presentation/textviews.h"

namespace {

double SharePercent(const std::vector<int>& outcomes, bool atMost, long long x)
{
    int count = 0;
    for (int o : outcomes)
        if (atMost ? o <= x : o >= x)
            ++count;
    return count * 100.0 / static_cast<double>(outcomes.size());
}

// "Chance for højst " + x in 4 + unit + per cent in 7 with 3 decimals + "%".
void CheckResultText(const Model& model, const std::string& text, const std::string& lead, long long x,
                     double percent, const std::string& what)
{
    std::string unit;
    if (ModelNumber(model.Kind) == 1)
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

void CheckGroupedRows(const Series& series)
{
    const std::vector<OverviewRow> rows = OverviewRows(series, false);
    const std::vector<double> perValue = ValueCumPercents(series);
    FUZZ_CHECK(!rows.empty() && rows.size() <= 14, "rows " + std::to_string(rows.size()));
    int next = 1;
    for (const OverviewRow& row : rows) {
        FUZZ_CHECK(row.First == next && row.Last >= row.First, "row from " + std::to_string(row.First));
        FUZZ_CHECK(std::fabs(row.Cumulative - perValue[static_cast<size_t>(row.Last)]) <= 1e-9,
                   "row to " + std::to_string(row.Last));
        next = row.Last + 1;
    }
    FUZZ_CHECK(next == series.DistinctCount() + 1, "rows end at " + std::to_string(next - 1));
}

void Ask(const Model& model, const Series& series, const std::vector<int>& outcomes, const std::string& text)
{
    const std::string what = "x " + Quoted(text);
    long long x = 0;
    const bool expected = RefSignedNumber(text, x);

    int32_t read = 0;
    FUZZ_CHECK(ReadLimitNumber(text, read) == expected, what);
    FUZZ_CHECK(!expected || read == x, what + ": read " + std::to_string(read));

    const AtMostEstimate estimate = EstimateAtMostAtLeast(model, series, text);
    FUZZ_CHECK(estimate.Accepted() == expected, what);

    if (!expected) {
        FUZZ_CHECK(estimate.Refusal.Text == "Fejl i indtastningen." && estimate.Refusal.Caption == "Ups", what);
        FUZZ_CHECK(estimate.AppendedLines.empty(), what);
        FUZZ_CHECK(estimate.AtMostText.empty() && estimate.AtLeastText.empty(), what);
        return;
    }
    FUZZ_CHECK(estimate.Refusal.Text.empty() && estimate.Refusal.Caption.empty(),
               what + ": " + Quoted(estimate.Refusal.Text));
    CheckResultText(model, estimate.AtMostText, "Chance for højst ", x, SharePercent(outcomes, true, x), what);
    CheckResultText(model, estimate.AtLeastText, "Chance for mindst", x, SharePercent(outcomes, false, x), what);
    const StringList appended{"   " + estimate.AtMostText, "   " + estimate.AtLeastText, " ", " "};
    FUZZ_CHECK(estimate.AppendedLines == appended, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = InputLines(data, size);
    Model model;
    model.Kind = *ModelKindFromNumber(ModelFromLine(lines[0]));
    model.DrawCount = 10;
    const std::vector<int> outcomes = OutcomesFromLine(lines.size() > 1 ? lines[1] : std::string());
    const Series series = Series::FromOutcomes(outcomes);

    for (size_t i = 2; i < lines.size(); ++i) {
        if (lines[i] == "\tgrouped") {
            CheckGroupedRows(series);
            continue;
        }
        Ask(model, series, outcomes, lines[i]);
    }
    return 0;
}
