// Spreadsheet exports of a series. The rows are one table, written as CSV
// here and as a workbook by lesson/workbook.h.
//
// The CSV is what Danish spreadsheet programs open as it is: UTF-8 with a
// byte-order mark, ';' between fields, the decimal comma, a header row in
// Danish and CRLF line ends. A field that holds a comma is quoted, so that an
// import that also splits on ',' keeps "66,67" one cell.
#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "simulation/series.h"

enum class ExportKind {
    // "Eksperiment" and the model's outcome: one row per experiment, in order.
    Series,
    // Value, count, per cent and cumulative per cent: one row per distinct
    // value, ascending, the per cents as the detailed overview shows them.
    FrequencyTable,
};

// A number of the table: Value already rounded to Decimals, as the views
// show it, so every format writes the same figure.
struct ExportCell {
    double Value = 0;
    int Decimals = 0;
};

struct ExportTable {
    std::vector<std::string> Header;
    std::vector<std::vector<ExportCell>> Rows;
};

// The header texts and the rows of numbers. The outcome column is "Antal røde
// kugler" for model 1 and "Antal udtagne kugler" otherwise.
ExportTable ExportRows(const Model& model, const Series& series, ExportKind kind);

// The whole CSV file: the byte-order mark, the header row and a row per
// experiment or value, every line ended by CRLF.
std::string WriteExport(const Model& model, const Series& series, ExportKind kind);

// A text as one CSV field: quoted, with its quotes doubled, when it holds a
// character that some import splits on (';', ',', a tab), '"' or a line
// break; otherwise as it is.
std::string CsvTextField(const std::string& text);
// x with d decimals, rounded as every view rounds it, with the decimal comma.
std::string CsvDecimal(double x, int d);
