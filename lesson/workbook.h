// Spreadsheet exports as a workbook (.xlsx): the rows of the CSV export, the
// numbers stored as numbers, so a spreadsheet program opens it without an
// import dialog. Kept out of zorvel_core (the library zorvel_xlsx), since the
// web edition builds the core without the workbook library.
#pragma once

#include <string>

#include "lesson/export.h"

// Writes the workbook to path, replacing what is there: one sheet with the
// header row in bold and the per cents shown with two decimals. Returns what
// went wrong as a Danish sentence, empty when the file was written. A file
// cut short may be left at path, so write to a scratch file and move it into
// place.
std::string WriteWorkbook(const std::string& path, const Model& model, const Series& series, ExportKind kind);

// The sheet's name for an export.
const char* WorkbookSheetName(ExportKind kind);
