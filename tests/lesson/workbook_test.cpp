// The workbook export read back from the archive it writes: the same rows as
// the CSV, the header as text, every other cell a number, and the per cents
// shown with two decimals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "lesson/export.h"
#include "lesson/workbook.h"
#include "test_models.h"
#include "zipentries.h"

namespace {

namespace fs = std::filesystem;

// A cell as a spreadsheet program takes it: a number, or a text.
struct Cell {
    bool Number = false;
    std::string Text; // a number as the sheet stores it, with a point
    // Position among the sheet's cell formats and the key into FormatOfStyle; 0 when the cell
    // carries no s attribute. Equality leaves it out, since the CSV has no styles to compare with.
    int Style = 0;
    // Numbers by their value: the sheet writes 100 where the CSV has 100,00.
    bool operator==(const Cell& other) const
    {
        // A text "75" and a number 75 are different cells, so a number exported as text fails the
        // row comparison.
        if (Number != other.Number)
            return false;
        // std::stod throws on text that does not begin with a number, so a cell marked as a number
        // must hold one before it is compared.
        return Number ? std::stod(Text) == std::stod(other.Text) : Text == other.Text;
    }
};

// GoogleTest finds this by argument-dependent lookup when it reports unequal cells, so it must
// stay in the namespace of Cell.
void PrintTo(const Cell& c, std::ostream* os) { *os << (c.Number ? "number " : "text ") << c.Text; }

// Binary mode keeps the archive's bytes free of line-end conversion. A file that does not open
// gives an empty string.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string XmlText(std::string text)
{
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and decoding "&amp;" first
    // would go on to turn it into "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

// A workbook's one sheet, row by row, its shared texts put in place.
struct Sheet {
    std::string Name;
    std::vector<std::vector<Cell>> Rows;
    // Keys count from 0 in the order of the xf entries in cellXfs, which is how a cell's s
    // attribute refers to them.
    std::map<int, std::string> FormatOfStyle; // style index to number format code
};

// Picks the parts apart with regular expressions, not an XML parser, so attribute order matters.
// Markup written differently is not matched and shows up as missing rows, cells or formats.
Sheet ReadSheet(const fs::path& path)
{
    const std::map<std::string, std::string> entries = ZipEntries(FileBytes(path));
    Sheet sheet;
    // ADD_FAILURE records the failure without leaving the function, and the empty sheet returned
    // then stops the caller at its check of the row count.
    if (entries.count("xl/worksheets/sheet1.xml") == 0) {
        ADD_FAILURE() << path << " holds no first sheet";
        return sheet;
    }
    // An absent part reads as an empty string, in which the searches below find nothing.
    const auto part = [&](const std::string& name) {
        const auto it = entries.find(name);
        return it == entries.end() ? std::string() : it->second;
    };
    std::smatch m;
    const std::string workbook = part("xl/workbook.xml");
    if (std::regex_search(workbook, m, std::regex("<sheet name=\"([^\"]*)\"")))
        sheet.Name = XmlText(m[1]);

    std::vector<std::string> shared;
    const std::string strings = part("xl/sharedStrings.xml");
    // A cell refers to a shared text by position, so every entry has to match here: one skipped
    // would shift all the later ones.
    const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(strings.begin(), strings.end(), si); it != std::sregex_iterator(); ++it)
        shared.push_back(XmlText((*it)[1]));

    const std::string styles = part("xl/styles.xml");
    // Number format 0 is built in and has no numFmt entry, so its code is put in by hand. Other
    // ids without an entry come out as an empty code.
    std::map<std::string, std::string> codes = {{"0", "General"}};
    const std::regex numFmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(styles.begin(), styles.end(), numFmt); it != std::sregex_iterator(); ++it)
        codes[(*it)[1]] = XmlText((*it)[2]);
    // The search is confined to cellXfs because cellStyleXfs holds xf entries too, and counting
    // those would shift the style indexes.
    if (std::regex_search(styles, m, std::regex("<cellXfs[^>]*>(.*?)</cellXfs>"))) {
        const std::string xfs = m[1];
        const std::regex xf("<xf numFmtId=\"(\\d+)\"");
        int index = 0;
        for (auto it = std::sregex_iterator(xfs.begin(), xfs.end(), xf); it != std::sregex_iterator(); ++it)
            sheet.FormatOfStyle[index++] = codes[(*it)[1]];
    }

    const std::string data = part("xl/worksheets/sheet1.xml");
    const std::regex row("<row r=\"(\\d+)\"[^>]*>(.*?)</row>");
    // Groups are column letters, row number, all attributes, and value. In <c r="B2"
    // s="1"><v>75</v></c> they are B, 2, s="1" with its leading space, and 75.
    const std::regex cell("<c r=\"([A-Z]+)(\\d+)\"((?: [a-z]+=\"[^\"]*\")*)>(?:<v>([^<]*)</v>)?</c>");
    const std::regex type(" t=\"([a-z]+)\"");
    const std::regex style(" s=\"(\\d+)\"");
    for (auto r = std::sregex_iterator(data.begin(), data.end(), row); r != std::sregex_iterator(); ++r) {
        EXPECT_EQ(std::stoul((*r)[1]), sheet.Rows.size() + 1) << "rows follow one another";
        std::vector<Cell> cells;
        // A named copy, because the regex iterators point into the string they search and it must
        // outlive the loop.
        const std::string inside = (*r)[2];
        for (auto c = std::sregex_iterator(inside.begin(), inside.end(), cell); c != std::sregex_iterator(); ++c) {
            // The expected letter follows from the cells read so far: A for the first, B after
            // one. This holds for up to 26 columns.
            EXPECT_EQ((*c)[1].str(), std::string(1, static_cast<char>('A' + cells.size()))) << "no column left out";
            const std::string attributes = (*c)[3];
            std::smatch a;
            Cell read;
            // A cell without a t attribute is a number, which is the file format's default.
            const std::string t = std::regex_search(attributes, a, type) ? a[1].str() : "n";
            read.Style = std::regex_search(attributes, a, style) ? std::stoi(a[1]) : 0;
            read.Number = t == "n";
            read.Text = (*c)[4];
            // The value of an s cell is an index into the shared texts; at() throws if it points
            // past the list.
            if (t == "s")
                read.Text = shared.at(std::stoul(read.Text));
            cells.push_back(read);
        }
        sheet.Rows.push_back(cells);
    }
    return sheet;
}

// The CSV of the same export as cells: the header as text, the rest numbers
// with a point, quotes taken off.
std::vector<std::vector<Cell>> CsvCells(const std::string& csv)
{
    std::vector<std::vector<Cell>> rows;
    std::size_t start = 3; // after the byte-order mark
    // A line counts when it ends in CR LF; text after the last line end is not read.
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        // Starting with one cell means a line with three semicolons gives four cells.
        std::vector<Cell> cells(1);
        for (char c : csv.substr(start, end - start)) {
            // Semicolons separate the cells because the comma is the decimal sign: 12,50;3 becomes
            // 12.50 and 3.
            if (c == ';')
                cells.emplace_back();
            else if (c != '"')
                cells.back().Text += c == ',' ? '.' : c;
        }
        // The row is appended after this loop, so rows is still empty for the header alone and its
        // cells stay text.
        for (Cell& c : cells)
            c.Number = !rows.empty();
        rows.push_back(cells);
    }
    return rows;
}

// Each test writes into a folder of its own, removed afterwards.
class Workbook : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run at the same time apart. A parameterized
        // test's name contains a slash, so the path can be nested and needs create_directories.
        folder = fs::temp_directory_path() /
                 ("zorvel-workbook-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

struct WorkbookCase {
    const char* name;
    Model model;
    std::vector<int> outcomes;
    ExportKind kind;
    const char* sheetName;
};

void PrintTo(const WorkbookCase& c, std::ostream* os) { *os << c.name; }

class WorkbookRows : public Workbook, public ::testing::WithParamInterface<WorkbookCase> {};

TEST_P(WorkbookRows, AreTheCsvsRowsWithNumbersAsNumbers)
{
    const WorkbookCase& c = GetParam();
    const Series series = Series::FromOutcomes(c.outcomes);
    const fs::path path = folder / "eksport.xlsx";
    // An empty string means the workbook was written; any other result is the message for the
    // user.
    ASSERT_EQ(WriteWorkbook(path.string(), c.model, series, c.kind), "");
    const Sheet sheet = ReadSheet(path);
    EXPECT_EQ(sheet.Name, c.sheetName);
    const std::vector<std::vector<Cell>> expected = CsvCells(WriteExport(c.model, series, c.kind));
    // Asserted, not expected, because the loop below indexes sheet.Rows by the expected row
    // number.
    ASSERT_EQ(sheet.Rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(sheet.Rows[r], expected[r]) << "row " << r + 1;
}

// Per cents with long fractions and a cumulative that ends at 100.
std::vector<int> Uneven()
{
    std::vector<int> outcomes;
    // Gives the same outcomes from 0 to 8 in every run: i = 2 gives 34, which stays 34 modulo 37
    // and is 7 modulo 9.
    for (int i = 0; i < 700; ++i)
        outcomes.push_back((i * i * 7 + 3 * i) % 37 % 9);
    return outcomes;
}

INSTANTIATE_TEST_SUITE_P(
    Exports, WorkbookRows,
    ::testing::Values(
        WorkbookCase{"model1Series", Box(1, 20, 6, 8, false), {2, 3, 2, 8}, ExportKind::Series, "Serie"},
        WorkbookCase{"model3FullSeries", Box(3, 10, 2, 0, false), std::vector<int>(MaxRuns, 17), ExportKind::Series,
                     "Serie"},
        WorkbookCase{"model1Table", Box(1, 20, 6, 8, false), {2, 3, 2}, ExportKind::FrequencyTable, "Hyppighedstabel"},
        WorkbookCase{"model2TableUneven", Box(2, 20, 6, 0, false), Uneven(), ExportKind::FrequencyTable,
                     "Hyppighedstabel"},
        WorkbookCase{
            "emptyTableIsTheHeaderAlone", Box(2, 20, 6, 0, false), {}, ExportKind::FrequencyTable, "Hyppighedstabel"}),
    [](const ::testing::TestParamInfo<WorkbookCase>& info) { return std::string(info.param.name); });

TEST_F(Workbook, ShowsThePerCentsWithTwoDecimalsAndTheCountsAsTheyAre)
{
    const fs::path path = folder / "tabel.xlsx";
    // Three of four outcomes are 2, so the rows are the header, then 2 with 75 per cent, then 3
    // with 25 and a cumulative 100.
    ASSERT_EQ(WriteWorkbook(path.string(), Box(1, 20, 6, 8, false), Series::FromOutcomes({2, 3, 2, 2}),
                            ExportKind::FrequencyTable),
              "");
    const Sheet sheet = ReadSheet(path);
    ASSERT_EQ(sheet.Rows.size(), 3u);
    // A style index without an entry gets a text that equals no format code, so the failure names
    // the cause.
    const auto format = [&](const Cell& c) {
        const auto it = sheet.FormatOfStyle.find(c.Style);
        return it == sheet.FormatOfStyle.end() ? std::string("no such style") : it->second;
    };
    // 75 and 100 would show without decimals in the general format.
    EXPECT_EQ(sheet.Rows[1][2].Text, "75");
    EXPECT_EQ(sheet.Rows[2][3].Text, "100");
    for (std::size_t r = 1; r < sheet.Rows.size(); ++r) {
        EXPECT_EQ(format(sheet.Rows[r][0]), "General") << "value, row " << r + 1;
        EXPECT_EQ(format(sheet.Rows[r][1]), "General") << "count, row " << r + 1;
        EXPECT_EQ(format(sheet.Rows[r][2]), "0.00") << "per cent, row " << r + 1;
        EXPECT_EQ(format(sheet.Rows[r][3]), "0.00") << "cumulative per cent, row " << r + 1;
    }
}

TEST_F(Workbook, ThatCannotBeCreatedSaysSoInDanish)
{
    // The folder findes-ikke is not created, so the file cannot be opened for writing and the call
    // must return its message.
    const fs::path path = folder / "findes-ikke" / "eksport.xlsx";
    EXPECT_EQ(WriteWorkbook(path.string(), Box(1, 20, 6, 8, false), Series::FromOutcomes({2}), ExportKind::Series),
              "Filen kunne ikke oprettes.");
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
