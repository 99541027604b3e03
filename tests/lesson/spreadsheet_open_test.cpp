// Both exports opened by a real spreadsheet program: the office suite's
// converter, where it is installed, reads the CSV as its import dialog does on
// a double click with a Danish locale (tab, ',' and ';' ticked) and the
// workbook as it is, and writes what it read as flat XML. Every row must keep
// the header's cells, the header as text and every number as a number.
// Skipped where the office suite is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/export.h"
#include "lesson/workbook.h"
#include "test_models.h"

namespace {

namespace fs = std::filesystem;

// The converter's import options: separators tab, ',' and ';' (9/44/59),
// text in '"' (34), UTF-8 (76), from line 1, Danish (1030).
constexpr const char* DoubleClickImport = "CSV:9/44/59,34,76,1,,1030";

bool OfficeInstalled() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A cell as the spreadsheet took it: "float" or "string", and the value.
struct Cell {
    std::string Type;
    std::string Value;
};

std::string Attribute(const std::string& tag, const std::string& name)
{
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

// The text of a cell's paragraphs, its markup and indentation taken off.
std::string CellText(const std::string& inside)
{
    std::string text;
    bool inTag = false;
    for (char c : inside) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag && c != '\n' && !(c == ' ' && (text.empty() || text.back() == ' ')))
            text += c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The rows of the first sheet of a flat XML spreadsheet, repeated cells and
// rows spelled out; a cell without a value is an empty Type.
std::vector<std::vector<Cell>> SheetRows(const std::string& xml)
{
    std::vector<std::vector<Cell>> rows;
    const std::string rowOpen = "<table:table-row", rowClose = "</table:table-row>";
    const std::string cellOpen = "<table:table-cell", cellClose = "</table:table-cell>";
    for (std::size_t r = xml.find(rowOpen); r != std::string::npos; r = xml.find(rowOpen, r + 1)) {
        const std::size_t rowTagEnd = xml.find('>', r);
        const std::size_t rowEnd = xml.find(rowClose, r);
        if (rowTagEnd == std::string::npos || rowEnd == std::string::npos)
            break;
        const std::string row = xml.substr(rowTagEnd + 1, rowEnd - rowTagEnd - 1);
        std::vector<Cell> cells;
        for (std::size_t c = row.find(cellOpen); c != std::string::npos; c = row.find(cellOpen, c + 1)) {
            const std::size_t tagEnd = row.find('>', c);
            const std::string tag = row.substr(c, tagEnd - c + 1);
            Cell cell;
            cell.Type = Attribute(tag, "office:value-type");
            cell.Value = Attribute(tag, "office:value");
            if (tag[tag.size() - 2] != '/' && cell.Value.empty())
                cell.Value = CellText(row.substr(tagEnd + 1, row.find(cellClose, tagEnd) - tagEnd - 1));
            const std::string repeated = Attribute(tag, "table:number-columns-repeated");
            // A run of empty cells to the sheet's edge stands for no cells.
            const int times = repeated.empty() ? 1 : std::stoi(repeated);
            if (!cell.Type.empty() || times < 100)
                cells.insert(cells.end(), static_cast<std::size_t>(times), cell);
        }
        while (!cells.empty() && cells.back().Type.empty())
            cells.pop_back();
        const std::string rowTag = xml.substr(r, rowTagEnd - r);
        const std::string repeated = Attribute(rowTag, "table:number-rows-repeated");
        if (!cells.empty())
            rows.insert(rows.end(), repeated.empty() ? 1 : std::stoul(repeated), cells);
    }
    return rows;
}

std::string Figure(double v)
{
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

struct Opened {
    const char* name;
    ExportKind kind;
    bool workbook;
};

void PrintTo(const Opened& c, std::ostream* os) { *os << c.name; }

class OpenedInASpreadsheet : public ::testing::TestWithParam<Opened> {
protected:
    void SetUp() override
    {
        if (!OfficeInstalled())
            GTEST_SKIP() << "soffice is not installed";
        folder = fs::temp_directory_path() /
                 ("zorvel-opened-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "out");
    }
    void TearDown() override
    {
        if (!folder.empty())
            fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_P(OpenedInASpreadsheet, KeepsEveryRowsCellsAndItsNumbers)
{
    const Opened& c = GetParam();
    // Per cents with decimals, some rows where per cent and cumulative agree.
    std::vector<int> outcomes;
    for (int i = 0; i < 300; ++i)
        outcomes.push_back((i * i * 7 + 3 * i) % 37 % 9);
    const Model model = Box(1, 20, 6, 8, false);
    const Series series = Series::FromOutcomes(outcomes);

    const fs::path file = folder / (c.workbook ? "eksport.xlsx" : "eksport.csv");
    if (c.workbook) {
        ASSERT_EQ(WriteWorkbook(file.string(), model, series, c.kind), "");
    } else {
        std::ofstream(file, std::ios::binary) << WriteExport(model, series, c.kind);
    }
    const std::string command =
        "soffice -env:UserInstallation=file://" + (folder / "profile").string() + " --headless " +
        (c.workbook ? std::string() : std::string("--infilter=\"") + DoubleClickImport + "\" ") +
        "--convert-to fods --outdir " + (folder / "out").string() + " " + file.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::vector<Cell>> rows = SheetRows(FileText(folder / "out" / "eksport.fods"));

    const ExportTable table = ExportRows(model, series, c.kind);
    ASSERT_EQ(rows.size(), table.Rows.size() + 1);
    ASSERT_EQ(rows[0].size(), table.Header.size());
    for (std::size_t i = 0; i < table.Header.size(); ++i) {
        EXPECT_EQ(rows[0][i].Type, "string");
        EXPECT_EQ(rows[0][i].Value, table.Header[i]);
    }
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        ASSERT_EQ(rows[r + 1].size(), table.Header.size()) << "row " << r + 2;
        for (std::size_t i = 0; i < table.Header.size(); ++i) {
            EXPECT_EQ(rows[r + 1][i].Type, "float") << "row " << r + 2 << ", cell " << i + 1;
            EXPECT_EQ(rows[r + 1][i].Value, Figure(table.Rows[r][i].Value)) << "row " << r + 2 << ", cell " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, OpenedInASpreadsheet,
                         ::testing::Values(Opened{"csvSeries", ExportKind::Series, false},
                                           Opened{"csvTable", ExportKind::FrequencyTable, false},
                                           Opened{"workbookSeries", ExportKind::Series, true},
                                           Opened{"workbookTable", ExportKind::FrequencyTable, true}),
                         [](const ::testing::TestParamInfo<Opened>& info) { return std::string(info.param.name); });

} // namespace
