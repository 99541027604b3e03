// Spreadsheet exports of a series, in the CSV that Danish spreadsheet
// programs open as it is: UTF-8 with a byte-order mark, ';' between fields,
// the decimal comma, a header row in Danish and CRLF line ends.
#pragma once

#include <string>

#include "model/model.h"
#include "simulation/series.h"

enum class ExportKind {
    // "Eksperiment" and the model's outcome: one row per experiment, in order.
    Series,
    // Value, count, per cent and cumulative per cent: one row per distinct
    // value, ascending, the per cents as the detailed overview shows them.
    FrequencyTable,
};

// The whole file: the byte-order mark, the header row and a row per
// experiment or value, every line ended by CRLF. The outcome column is
// "Antal røde kugler" for model 1 and "Antal udtagne kugler" otherwise.
std::string WriteExport(const Model& model, const Series& series, ExportKind kind);

// A text as one CSV field: quoted, with its quotes doubled, when it holds
// ';', '"' or a line break; otherwise as it is.
std::string CsvTextField(const std::string& text);
// x with d decimals, rounded as every view rounds it, with the decimal comma.
std::string CsvDecimal(double x, int d);
