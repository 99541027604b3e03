/*
 * Turns a series of outcomes into semicolon-separated text, either one row per experiment or a
 * frequency table with percentages. ExportRows builds the numeric cells, and WriteExport turns
 * them into text row by row below a header. Each cell carries its number of decimals, by which
 * CellText later chooses between a whole number and a decimal comma. Nothing is kept between
 * calls.
 */
#include "lesson/export.h"

#include "presentation/textviews.h"
#include "shell/numtext.h"

namespace {

// The UTF-8 mark lets spreadsheet programs recognise the encoding of letters such as æ and ø in
// the headers.
constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* LineEnd = "\r\n";

void AppendRow(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ';';
        out += CsvTextField(fields[i]);
    }
    out += LineEnd;
}

ExportCell Whole(long long v) { return {static_cast<double>(v), 0}; }

// The figure the views show: the rounded text read back, as hundredths
// divided once, so it is the double nearest to what is shown.
ExportCell Rounded(double x, int d)
{
    const std::string text = FixedText(x, d);
    long long units = 0;
    double scale = 1;
    bool negative = false;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else {
            // Digits gather in one whole number while scale grows tenfold per decimal: "-12.50"
            // gives units 1250 and scale 100, hence -12.5. Anything but a minus or a point is
            // taken as a digit.
            units = units * 10 + (c - '0');
            if (afterPoint)
                scale *= 10;
        }
    }
    return {(negative ? -units : units) / scale, d};
}

std::string CellText(const ExportCell& cell)
{
    // Cells from Whole have 0 decimals and hold no fraction, so the cast loses nothing.
    return cell.Decimals == 0 ? IntText(static_cast<long long>(cell.Value)) : CsvDecimal(cell.Value, cell.Decimals);
}

std::string OutcomeHeader(const Model& model)
{
    return HasDrawCount(model.Kind) ? "Antal røde kugler" : "Antal udtagne kugler";
}

} // namespace

ExportTable ExportRows(const Model& model, const Series& series, ExportKind kind)
{
    ExportTable table;
    switch (kind) {
    case ExportKind::Series:
        table.Header = {"Eksperiment", OutcomeHeader(model)};
        for (int i = 1; i <= series.Size(); ++i)
            table.Rows.push_back({Whole(i), Whole(series.Outcome(i))});
        break;
    case ExportKind::FrequencyTable:
        table.Header = {"Værdi", "Antal", "Procent", "Kumuleret procent"};
        for (const OverviewRow& row : OverviewRows(series, true))
            table.Rows.push_back({Whole(series.Value(row.First)), Whole(row.Count), Rounded(row.Percent, 2),
                                  Rounded(row.Cumulative, 2)});
        break;
    }
    return table;
}

std::string WriteExport(const Model& model, const Series& series, ExportKind kind)
{
    const ExportTable table = ExportRows(model, series, kind);
    std::string out = ByteOrderMark;
    AppendRow(out, table.Header);
    std::vector<std::string> fields;
    for (const std::vector<ExportCell>& row : table.Rows) {
        // The vector is reused; without clearing, each row would repeat the cells before it.
        fields.clear();
        for (const ExportCell& cell : row)
            fields.push_back(CellText(cell));
        AppendRow(out, fields);
    }
    return out;
}

std::string CsvTextField(const std::string& text)
{
    if (text.find_first_of(";,\t\"\r\n") == std::string::npos)
        return text;
    // Inner quotes are doubled, so a;"b" becomes "a;""b""" and still reads as one field.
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
