/*
 * Writes the rows of an export as an xlsx workbook with one sheet: the header in bold on the top
 * row, the numbers below it. Errors from the writing calls are gathered on the way, and the first
 * one comes back as a Danish sentence; an empty string means the file was written.
 */
#include "lesson/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace {

std::size_t CharacterCount(const std::string& text)
{
    // Counts characters rather than bytes, so that "ø", two bytes in UTF-8, adds one to a column's
    // width. A header of 9 characters gives a width of 11.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Problem(lxw_error error)
{
    switch (error) {
    case LXW_NO_ERROR:
        return std::string();
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "Der er ikke hukommelse nok til regnearket.";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "Filen kunne ikke oprettes.";
    case LXW_ERROR_CREATING_TMPFILE:
        return "Der kunne ikke laves en midlertidig fil til regnearket.";
    default:
        break;
    }
    // The library's own words, for whoever helps the user, after ours.
    return std::string("Regnearket kunne ikke skrives færdig (") + lxw_strerror(error) + ").";
}

} // namespace

const char* WorkbookSheetName(ExportKind kind)
{
    switch (kind) {
    case ExportKind::Series:
        return "Serie";
    case ExportKind::FrequencyTable:
        break;
    }
    return "Hyppighedstabel";
}

std::string WriteWorkbook(const std::string& path, const Model& model, const Series& series, ExportKind kind)
{
    const ExportTable table = ExportRows(model, series, kind);
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook)
        return Problem(LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, WorkbookSheetName(kind));
    lxw_format* header = workbook_add_format(workbook);
    lxw_format* twoDecimals = workbook_add_format(workbook);
    if (!sheet || !header || !twoDecimals) {
        // Closing is also what frees the workbook with its sheet and formats, so this way out
        // needs it too.
        workbook_close(workbook);
        return Problem(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }
    format_set_bold(header);
    format_set_num_format(twoDecimals, "0.00");

    lxw_error error = LXW_NO_ERROR;
    // Keeps the first error only, so that a later one following from it does not hide the cause.
    const auto note = [&error](lxw_error e) {
        if (error == LXW_NO_ERROR)
            error = e;
    };
    for (std::size_t c = 0; c < table.Header.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        note(worksheet_write_string(sheet, 0, column, table.Header[c].c_str(), header));
        // Wide enough for its header in the default font.
        note(worksheet_set_column(sheet, column, column, static_cast<double>(CharacterCount(table.Header[c]) + 2),
                                  nullptr));
    }
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        // Row 0 holds the header, so table row r goes to sheet row r + 1. The format changes only
        // how a number looks; the cell keeps its full value.
        const std::vector<ExportCell>& row = table.Rows[r];
        for (std::size_t c = 0; c < row.size(); ++c)
            note(worksheet_write_number(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), row[c].Value,
                                        row[c].Decimals == 2 ? twoDecimals : nullptr));
    }
    // The header stays in view while the rows scroll.
    worksheet_freeze_panes(sheet, 1, 0);
    // The library builds the file here and frees the workbook whatever the result, so this comes
    // after all writing and neither sheet nor formats may be used afterwards.
    const lxw_error closing = workbook_close(workbook);
    note(closing);
    return Problem(error);
}
