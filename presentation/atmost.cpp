/*
 * Turns a typed x into the chances of at most x and of at least x. The text is first read as a
 * 32-bit number, and a text that is none ends the work with a message. Otherwise x is placed among
 * the series' ascending distinct values, and both chances come from the running per cents at that
 * rank.
 */
#include "presentation/atmost.h"

#include <cstdint>

#include "presentation/textviews.h"

const char* const AtMostResultLabel = "Resultatet: ";

namespace {

const char* const BadInputText = "Fejl i indtastningen.";
const char* const BadInputCaption = "Ups";

// The unit behind x, singular only for exactly one ball.
std::string UnitText(const Model& model, int32_t x)
{
    // Singular and plural are padded to the same width, so the per cents after them stay in one
    // column.
    if (HasDrawCount(model.Kind))
        return x == 1 ? " rød kugle:   " : " røde kugler: ";
    return x == 1 ? " kugle:  " : " kugler: ";
}

} // namespace

bool ReadLimitNumber(const std::string& text, int32_t& value)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // The bound is one above the largest int so that -2147483648 gets through before its sign
        // is applied; testing after each digit also keeps a long text from overflowing v.
        if (v > static_cast<long long>(INT32_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

std::vector<double> ValueCumPercents(const Series& series)
{
    // The detailed overview's own rows, so that the estimate and the
    // overview's last column always agree.
    std::vector<double> cumulative{0.0};
    for (const OverviewRow& row : OverviewRows(series, true))
        cumulative.push_back(row.Cumulative);
    return cumulative;
}

AtMostEstimate EstimateAtMostAtLeast(const Model& model, const Series& series, const std::string& typed)
{
    AtMostEstimate estimate;
    int32_t x = 0;
    if (!ReadLimitNumber(typed, x)) {
        estimate.Refusal = {BadInputText, BadInputCaption};
        return estimate;
    }

    const std::vector<double> cum = ValueCumPercents(series);
    double atMost;
    double atLeast;
    const int D = series.DistinctCount();
    if (D < 1) {
        // No outcomes: an x from 0 up lies above the series, a negative one below it.
        atMost = x >= 0 ? 100 : 0;
        atLeast = 100 - atMost;
    } else if (x > series.Value(D)) {
        atMost = 100;
        atLeast = 0;
    } else if (x < series.Value(1)) {
        atMost = 0;
        atLeast = 100;
    } else {
        int k = 1;
        // Ends at rank D at the latest, since x is no greater than Value(D) here.
        while (series.Value(k) < x)
            ++k;
        // With values 2, 5, 7 and running per cents 0, 20, 70, 100, x = 5 gives k = 2, at most 70
        // and at least 80; x = 4 also gives k = 2, but at most 20.
        const size_t at = static_cast<size_t>(k);
        // Both bounds include x; between two observed values nothing equals x.
        atMost = series.Value(k) == x ? cum[at] : cum[at - 1];
        atLeast = 100 - cum[at - 1];
    }

    const std::string unit = UnitText(model, x);
    estimate.AtMostText = "Chance for højst " + IntInWidth(x, 4) + unit + FixedInWidth(atMost, 7, 3) + "%";
    estimate.AtLeastText = "Chance for mindst" + IntInWidth(x, 4) + unit + FixedInWidth(atLeast, 7, 3) + "%";
    estimate.AppendedLines = {"   " + estimate.AtMostText, "   " + estimate.AtLeastText, " ", " "};
    return estimate;
}
