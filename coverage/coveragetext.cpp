/*
 * Builds the Danish texts of a coverage run and reads the window's typed fields. One group of
 * functions checks the fields or settles them for a new model; the other turns a CoverageRun into
 * lines, with the summary as the common start of what is shown, copied and printed. The functions
 * keep no state between calls, and callers rely on the shape of the lists: the summary's first two
 * lines belong together, and an empty list of misses means that nothing was drawn. WrapLines is
 * applied afterwards by callers that have a width to keep.
 */
#include "coverage/coveragetext.h"

#include <cstdint>
#include <optional>

#include "shell/numtext.h"

namespace {

// These widths match the column heads written out below: "   Serie" is 8 characters, "
// Forekomster" 13 and "    Andel" 9. Change a width and its head together, or the columns no
// longer stand under their titles.
constexpr int SeriesWidth = 8;
constexpr int CountWidth = 13;
constexpr int ShareWidth = 9;

std::string PText(double p) { return FixedText(p, 4); }

std::string SeriesRow(int number, const CoverageSeries& c)
{
    return IntInWidth(number, SeriesWidth) + IntInWidth(c.Count, CountWidth) + FixedInWidth(c.Share, ShareWidth, 4)
        + "   " + ShownLimitText(c.Interval.Lower) + " .. " + ShownLimitText(c.Interval.Upper);
}

} // namespace

// The rows are tried in order and the first failure returns at once, so values of rows before it
// are already filled in while later ones stay 0. With 2001 experiments, X is set and Refused is
// Experiments.
CoverageFieldsCheck CheckCoverageFields(const CoverageFieldTexts& typed)
{
    CoverageFieldsCheck check;
    const struct {
        CoverageField field;
        const std::string& text;
        int* value;
        int32_t least;
        int32_t most;
        const char* caption;
    } fields[] = {
        {CoverageField::Limit, typed.Limit, &check.X, 0, INT32_MAX, "Fejl i hændelsen"},
        {CoverageField::Experiments, typed.Experiments, &check.Experiments, 1, MaxCoverageExperiments,
         "Fejl i antal eksperimenter"},
        {CoverageField::Series, typed.Series, &check.Series, 1, MaxCoverageSeries, "Fejl i antal serier"},
    };
    for (const auto& f : fields) {
        int32_t value = 0;
        if (!ReadWholeNumber(f.text, value) || value < f.least || value > f.most) {
            check.Refused = f.field;
            check.Caption = f.caption;
            return check;
        }
        *f.value = value;
    }
    return check;
}

// A limit that is kept stays as the text typed. If keepLimit is set but the text does not read, no
// number is passed on and LimitForModel falls back to the median.
CoverageFieldTexts CoverageFieldsForModel(const CoverageFieldTexts& typed, const ExactDistribution* distribution,
                                          bool keepLimit)
{
    CoverageFieldTexts fields = typed;
    int32_t x = 0;
    const bool limitRead = ReadWholeNumber(typed.Limit, x);
    if (distribution != nullptr) {
        if (!(keepLimit && limitRead))
            fields.Limit =
                std::to_string(LimitForModel(limitRead ? std::optional<int>(x) : std::nullopt, *distribution));
    } else if (!limitRead) {
        fields.Limit = "0";
    }
    // The rows refer to the strings inside fields, so writing to count.text changes the result
    // itself.
    const struct {
        std::string& text;
        int32_t most;
        int fallback;
    } counts[] = {
        {fields.Experiments, MaxCoverageExperiments, DefaultCoverageExperiments},
        {fields.Series, MaxCoverageSeries, DefaultCoverageSeries},
    };
    for (const auto& count : counts) {
        int32_t value = 0;
        if (!ReadWholeNumber(count.text, value) || value < 1 || value > count.most)
            count.text = std::to_string(count.fallback);
    }
    return fields;
}

// A drawn run has an event that can both happen and fail, so a text of 0.0000 or 1.0000 must come
// from rounding: 0.00003 shows as 0.0000.
bool ChanceRounded(const CoverageRun& run)
{
    const std::string shown = PText(run.P);
    return run.Outcome == CoverageOutcome::Drawn && (shown == "0.0000" || shown == "1.0000");
}

std::string CoverageChanceText(const CoverageRun& run)
{
    return PText(run.P) + (ChanceRounded(run) ? " (afrundet)" : "");
}

std::string CoverageEventText(const CoverageEvent& event)
{
    return (event.Kind == CoverageEventKind::AtMost ? "højst " : "mindst ") + IntText(event.X);
}

// The divisor has to be a double; 865 / 10000 in whole numbers would be 0.
std::string ShownLimitText(int tenThousandths) { return FixedText(tenThousandths / 10000.0, 4); }

std::string CoverageSentence(const CoverageRun& run)
{
    switch (run.Outcome) {
    case CoverageOutcome::Refused:
        return "";
    case CoverageOutcome::Degenerate: {
        const std::string event = "Hændelsen \"" + CoverageEventText(run.Event) + "\"";
        // A degenerate run has P at exactly 0 or 1, so this one test tells the two apart.
        if (run.P <= 0)
            return event + " har sandsynligheden 0: den indtræffer aldrig, så der er ingen intervaller at tegne.";
        return event + " har sandsynligheden 1: den indtræffer altid, så der er ingen intervaller at tegne.";
    }
    case CoverageOutcome::Drawn:
        break;
    }
    const long long drawn = static_cast<long long>(run.Series.size());
    return IntText(run.Holding) + " af " + IntText(drawn) + (drawn == 1 ? " interval" : " intervaller")
        + " indeholder den sande sandsynlighed " + CoverageChanceText(run);
}

std::string ExactCoverageText(double coverage)
{
    return "Den eksakte dækningsgrad er " + FixedText(coverage * 100, 2) + " %";
}

// The model line and the blank after it must stay the first two entries, because
// LayOutCoveragePrint removes that pair when the description already names the model.
StringList CoverageSummaryLines(const CoverageRun& run)
{
    StringList lines { " Zorvel-Model " + run.Model.Code, " " };
    if (run.Outcome == CoverageOutcome::Refused) {
        lines.push_back("   Der er ingen intervaller at vise.");
        lines.push_back(" ");
        return lines;
    }
    lines.push_back("   Hændelse: " + CoverageEventText(run.Event));
    std::string chance = "   Sand sandsynlighed: " + PText(run.P);
    // Only values that show as 0.0000 or 1.0000 get here, so comparing with 0.5 is enough to pick
    // the side: 0.99998 is told to be smaller than 1.
    if (ChanceRounded(run))
        chance += run.P < 0.5 ? " (afrundet; den er større end 0)" : " (afrundet; den er mindre end 1)";
    lines.push_back(chance);
    lines.push_back("   Eksperimenter i hver serie: " + IntText(run.Experiments));
    lines.push_back("   Antal serier: " + IntText(run.SeriesRequested));
    if (run.Outcome == CoverageOutcome::Drawn) {
        lines.push_back("   Antallet af forekomster i hver serie trækkes direkte fra binomialfordelingen");
        lines.push_back("   med " + IntText(run.Experiments) + (run.Experiments == 1 ? " eksperiment" : " eksperimenter")
            + " og den sande sandsynlighed, ikke kugle for kugle.");
    }
    lines.push_back(" ");
    lines.push_back("   " + CoverageSentence(run));
    // With no intervals drawn there is no coverage to explain, so the list ends here.
    if (run.Outcome == CoverageOutcome::Degenerate) {
        lines.push_back(" ");
        return lines;
    }
    lines.push_back("   " + ExactCoverageText(run.Coverage));
    lines.push_back("   (chancen for at intervallet fra en serie indeholder den sande sandsynlighed;");
    lines.push_back("   det eksakte interval er lidt bredere end nødvendigt, så den er mindst 95 %)");
    lines.push_back(" ");
    return lines;
}

StringList CoverageLines(const CoverageRun& run)
{
    StringList lines = CoverageSummaryLines(run);
    if (run.Outcome != CoverageOutcome::Drawn)
        return lines;
    // The last head starts 20 characters after the interval's head: 16 for "0.0865 .. 0.4911" and
    // the 4 blanks added to each row.
    lines.push_back("   Serie  Forekomster    Andel   95 %-interval       Indeholder p");
    int s = 0;
    for (const CoverageSeries& c : run.Series)
        lines.push_back(SeriesRow(++s, c) + "    " + (c.HoldsP ? "ja" : "nej"));
    lines.push_back(" ");
    return lines;
}

StringList CoverageMissLines(const CoverageRun& run)
{
    if (run.Outcome != CoverageOutcome::Drawn || run.Series.empty())
        return {};
    const long long drawn = static_cast<long long>(run.Series.size());
    // The number in the title comes from Holding while the rows below are picked by HoldsP, so the
    // two must agree in the run. With 96 of 100 holding, the result is a title, the heads and 4
    // rows.
    const long long misses = drawn - run.Holding;
    if (misses == 0)
        return {drawn == 1 ? "   Intervallet indeholder p." : "   Alle " + IntText(drawn) + " intervaller indeholder p."};
    StringList lines { "   " + IntText(misses) + (misses == 1 ? " interval" : " intervaller") + " indeholder ikke p:",
        "   Serie  Forekomster    Andel   95 %-interval" };
    int s = 0;
    for (const CoverageSeries& c : run.Series) {
        // Counted for held series too, so a row keeps its number in the run: a miss in the seventh
        // series is listed as 7.
        ++s;
        if (!c.HoldsP)
            lines.push_back(SeriesRow(s, c));
    }
    return lines;
}

// Fills lines greedily, word by word. With a width of 12 characters, "   en to tre fire" becomes "
// en to tre", which is exactly 12, and "   fire". Lines that fit are passed on untouched, inner
// blanks included.
StringList WrapLines(const StringList& lines, int width, const std::function<int(const std::string&)>& measure)
{
    StringList wrapped;
    for (const std::string& line : lines) {
        if (measure(line) <= width) {
            wrapped.push_back(line);
            continue;
        }
        // For a line of blanks alone this is npos: the indent is then the whole line, the loop is
        // skipped and the line comes out as it was.
        const size_t start = line.find_first_not_of(' ');
        const std::string indent = line.substr(0, start);
        std::string current = indent;
        size_t at = start;
        while (at < line.size()) {
            const size_t blank = line.find(' ', at);
            const size_t end = blank == std::string::npos ? line.size() : blank;
            const std::string word = line.substr(at, end - at);
            // Steps over one blank. A run of blanks gives empty words, which are skipped, so
            // column spacing inside a broken line shrinks to single blanks.
            at = end == line.size() ? end : end + 1;
            if (word.empty())
                continue;
            // As long as current is no longer than the indent it holds no word yet. The first word
            // is then taken without measuring, so a word that is too wide cannot leave an empty
            // line before it.
            const std::string longer = current.size() == indent.size() ? current + word : current + " " + word;
            if (current.size() == indent.size() || measure(longer) <= width) {
                current = longer;
            } else {
                wrapped.push_back(current);
                current = indent + word;
            }
        }
        wrapped.push_back(current);
    }
    return wrapped;
}
