#include "lesson/export.h"

#include <vector>

#include "presentation/textviews.h"
#include "shell/numtext.h"

namespace {

constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* LineEnd = "\r\n";

void AppendRow(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ';';
        out += fields[i];
    }
    out += LineEnd;
}

// Header texts go through the quoting rule, so a changed text stays one field.
void AppendHeader(std::string& out, const std::vector<std::string>& texts)
{
    std::vector<std::string> fields;
    fields.reserve(texts.size());
    for (const std::string& text : texts)
        fields.push_back(CsvTextField(text));
    AppendRow(out, fields);
}

std::string OutcomeHeader(const Model& model)
{
    return HasDrawCount(model.Kind) ? "Antal røde kugler" : "Antal udtagne kugler";
}

void AppendSeries(std::string& out, const Model& model, const Series& series)
{
    AppendHeader(out, {"Eksperiment", OutcomeHeader(model)});
    for (int i = 1; i <= series.Size(); ++i)
        AppendRow(out, {IntText(i), IntText(series.Outcome(i))});
}

void AppendFrequencyTable(std::string& out, const Series& series)
{
    AppendHeader(out, {"Værdi", "Antal", "Procent", "Kumuleret procent"});
    for (const OverviewRow& row : OverviewRows(series, true))
        AppendRow(out, {IntText(series.Value(row.First)), IntText(row.Count), CsvDecimal(row.Percent, 2),
                        CsvDecimal(row.Cumulative, 2)});
}

} // namespace

std::string WriteExport(const Model& model, const Series& series, ExportKind kind)
{
    std::string out = ByteOrderMark;
    switch (kind) {
    case ExportKind::Series:
        AppendSeries(out, model, series);
        break;
    case ExportKind::FrequencyTable:
        AppendFrequencyTable(out, series);
        break;
    }
    return out;
}

std::string CsvTextField(const std::string& text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvDecimal(double x, int d)
{
    std::string text = FixedText(x, d);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text[point] = ',';
    return text;
}
