#include "presentation/atmost.h"

#include <cstdint>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"

const char* const AtMostResultLabel = "Resultatet: ";

namespace {

const char* const BadInputText = "Fejl i indtastningen.";
const char* const BadInputCaption = "Ups";

// The unit behind x, singular only for exactly one ball.
std::string UnitText(int32_t x)
{
    if (ModelNo == 1)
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

void RebuildValueCumPercents()
{
    // The same running sum of per cents as the detailed overview, so that the
    // estimate and the overview's last column always agree.
    double cumulative = 0;
    for (int k = 1; k <= DistinctCount; ++k) {
        if (RunsDone > 0)
            cumulative += static_cast<double>(FreqCounts[k].Count) / RunsDone * 100;
        CumPercent[k] = cumulative;
    }
}

AtMostMessage ComputeAtMostAtLeastLines()
{
    int32_t x = 0;
    const bool ok = ReadLimitNumber(LimitInputText, x);
    LimitInputText.clear();
    if (!ok)
        return {BadInputText, BadInputCaption};

    // A grouped overview or a later batch may have left CumPercent with other
    // entries than one per value of this series.
    RebuildValueCumPercents();

    const int D = DistinctCount;
    const int lo = FreqValues[1];
    const int hi = FreqValues[D];
    double atMost;
    double atLeast;
    if (x > hi) {
        atMost = 100;
        atLeast = 0;
    } else if (x < lo) {
        atMost = 0;
        atLeast = 100;
    } else {
        int k = 1;
        while (FreqValues[k] < x)
            ++k;
        // Both bounds include x; between two observed values nothing equals x.
        atMost = FreqValues[k] == x ? CumPercent[k] : CumPercent[k - 1];
        atLeast = 100 - CumPercent[k - 1];
    }

    const std::string unit = UnitText(x);
    AtMostText = "Chance for højst " + IntInWidth(x, 4) + unit + FixedInWidth(atMost, 7, 3) + "%";
    AtLeastText = "Chance for mindst" + IntInWidth(x, 4) + unit + FixedInWidth(atLeast, 7, 3) + "%";
    OutputLines.push_back("   " + AtMostText);
    OutputLines.push_back("   " + AtLeastText);
    OutputLines.push_back(" ");
    OutputLines.push_back(" ");
    return {};
}
