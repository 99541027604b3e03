/*
 * Checks the exported CSV text, the rows behind it, the quoting and number helpers and the
 * suggested file names against expected values. The parameterised groups pair a struct of inputs
 * with an empty fixture, and INSTANTIATE_TEST_SUITE_P feeds those structs to one TEST_P body. The
 * plain tests of the text take it from WriteExport, cut off the byte-order mark and split it at
 * CRLF with Split. They then compare the lines with a second source: the detailed overview, or
 * ImportedCells, which reads a line back as a spreadsheet import would.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lesson/export.h"
#include "lesson/filename.h"
#include "presentation/textviews.h"
#include "test_models.h"

namespace {

// The mark takes three bytes in UTF-8, which is why the tests below call substr(3) before they
// split an export into lines.
constexpr const char* Bom = "\xEF\xBB\xBF";

// Repeats a whole string, because the fill constructor of std::string repeats a single char and
// "æ" is two bytes in UTF-8. Zero or negative times give an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The last argument decides the word in the suggested names further down: true gives "nej", as in
// zorvel1-20-6-8-nej, and false gives "ja". Model 1 also has its own column heading, "Antal røde
// kugler", where the other two have "Antal udtagne kugler".
const Model Model1 = Box(1, 20, 6, 8, true);
const Model Model2 = Box(2, 20, 6, 0, false);
const Model Model3 = Box(3, 10, 2, 0, true);

// --- the file's bytes ---

struct ExportCase {
    // Becomes the last part of the test's name through the lambda at the end of the suite, so it
    // must be unique there and hold only letters and digits.
    const char* name;
    Model model;
    // Given in the order drawn. A series export keeps that order, while a table counts equal
    // values together and sorts them ascending.
    std::vector<int> outcomes;
    ExportKind kind;
    std::string expected; // after the byte-order mark
};

class ExportBytes : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportBytes, AreExactlyTheRowsASpreadsheetReads)
{
    const ExportCase& c = GetParam();
    // The whole text is compared byte for byte, so a missing mark, a bare line feed or an extra
    // line at the end fails as surely as a wrong number.
    EXPECT_EQ(WriteExport(c.model, Series::FromOutcomes(c.outcomes), c.kind), Bom + c.expected);
}

// In model1Table the outcomes 2, 3, 2 give value 2 twice in three, 66,67 per cent, and value 3
// once, 33,33, with the running sum ending at 100,00. A value of zero gets a row like any other:
// six zeros in seven outcomes give 0;6 and 85,71. Per cents stand in quotes because their decimal
// comma could be taken for a separator. Without outcomes the header line is still written, with
// its CRLF.
INSTANTIATE_TEST_SUITE_P(
    SmallSeries, ExportBytes,
    ::testing::Values(
        ExportCase{"model1Series", Model1, {2, 3, 2}, ExportKind::Series,
                   "Eksperiment;Antal røde kugler\r\n1;2\r\n2;3\r\n3;2\r\n"},
        ExportCase{"model2Series", Model2, {1, 4}, ExportKind::Series,
                   "Eksperiment;Antal udtagne kugler\r\n1;1\r\n2;4\r\n"},
        ExportCase{"model3SeriesInTheOrderDrawn", Model3, {10, 7, 9, 2}, ExportKind::Series,
                   "Eksperiment;Antal udtagne kugler\r\n1;10\r\n2;7\r\n3;9\r\n4;2\r\n"},
        ExportCase{"emptySeriesIsTheHeaderAlone", Model1, {}, ExportKind::Series,
                   "Eksperiment;Antal røde kugler\r\n"},
        // Two thirds round up; the last cumulative is the plain running sum.
        ExportCase{"model1Table", Model1, {2, 3, 2}, ExportKind::FrequencyTable,
                   "Værdi;Antal;Procent;Kumuleret procent\r\n2;2;\"66,67\";\"66,67\"\r\n3;1;\"33,33\";\"100,00\"\r\n"},
        // The cumulative per cent is the running sum rounded, not the sum of
        // the rounded per cents (33,33 + 33,33 would give 66,66).
        ExportCase{"model2TableAscending", Model2, {5, 1, 3}, ExportKind::FrequencyTable,
                   "Værdi;Antal;Procent;Kumuleret procent\r\n1;1;\"33,33\";\"33,33\"\r\n3;1;\"33,33\";\"66,67\"\r\n"
                   "5;1;\"33,33\";\"100,00\"\r\n"},
        // 15/16 and 1/16 end in exact quarters: both decimals are kept.
        ExportCase{"model3TableHalves", Model3, {2, 2, 2, 2, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2},
                   ExportKind::FrequencyTable,
                   "Værdi;Antal;Procent;Kumuleret procent\r\n2;15;\"93,75\";\"93,75\"\r\n5;1;\"6,25\";\"100,00\"\r\n"},
        ExportCase{"model1TableOfZeros", Box(1, 20, 6, 8, false), {0, 0, 0, 0, 0, 0, 1}, ExportKind::FrequencyTable,
                   "Værdi;Antal;Procent;Kumuleret procent\r\n0;6;\"85,71\";\"85,71\"\r\n1;1;\"14,29\";\"100,00\"\r\n"},
        ExportCase{"emptyTableIsTheHeaderAlone", Model2, {}, ExportKind::FrequencyTable,
                   "Værdi;Antal;Procent;Kumuleret procent\r\n"}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

// --- the table against the detailed overview ---

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    // Text that ends with the separator gives an empty last part, so "a\r\n" becomes "a" and "".
    // The callers use that to see that the last line is closed, and pop it before they look at the
    // rows. The separator must not be empty, because start would then never move on.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // Steps over the whole separator, both bytes of a CRLF, so that none of it ends up in the
        // next part.
        start = end + separator.size();
    }
}

// Splits on runs of white space, so the padding that lines up the columns leaves no empty words,
// and a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Value, count, per cent and cumulative per cent of each row of the detailed
// overview as it shows them, with the decimal comma of the export, quoted.
std::vector<std::string> OverviewRowsAsExported(const Model& model, const Series& series)
{
    std::vector<std::string> rows;
    const StringList lines = OverviewLines(model, series, true);
    // The first three lines are passed over as headings, and rfind with position 0 tests only
    // whether the line begins with "Udført", which ends the rows.
    for (std::size_t i = 3; i < lines.size() && lines[i].rfind("Udført", 0) != 0; ++i) {
        std::vector<std::string> words = Words(lines[i]);
        if (words.empty())
            continue;
        // The last three columns are counted from the end, so whatever words stand between the
        // value and the count are passed over. A row therefore needs at least three words, or n -
        // 3 would wrap around.
        const std::size_t n = words.size();
        // Takes its argument by value, so the comma replaces the point in a copy: 66.67 comes back
        // as "66,67" with the quotes included.
        const auto quotedWithComma = [](std::string number) {
            for (char& c : number)
                if (c == '.')
                    c = ',';
            return "\"" + number + "\"";
        };
        rows.push_back(words[0] + ";" + words[n - 3] + ";" + quotedWithComma(words[n - 2]) + ";" +
                       quotedWithComma(words[n - 1]));
    }
    return rows;
}

TEST(ExportTable, ShowsTheNumbersOfTheDetailedOverview)
{
    // 2000 experiments over uneven counts, so per cents with long fractions
    // and a running sum that drifts from the rounded per cents; more values
    // than the grouped overview has rows, so every value needs a row of its own.
    std::vector<int> outcomes;
    // The remainders run from 0 to 36 and are folded onto 0 to 19, so 0 to 16 can be reached in
    // two ways and 17 to 19 in one, which makes the counts uneven. For example, i = 2 gives 34 and
    // then 14. The largest product stays well within an int.
    for (int i = 0; i < MaxRuns; ++i)
        outcomes.push_back((i * i * 7 + 3 * i) % 37 % 20);
    const Series series = Series::FromOutcomes(outcomes);
    ASSERT_GT(series.DistinctCount(), 14);
    // The same outcomes are given to both models, since the table is built from the series and
    // needs no drawing.
    for (const Model& model : {Box(1, 40, 30, 20, false), Model2}) {
        std::vector<std::string> lines =
            Split(WriteExport(model, series, ExportKind::FrequencyTable).substr(3), "\r\n");
        // Checked before the pop below, which would otherwise throw away a real row if the final
        // CRLF were missing.
        ASSERT_EQ(lines.back(), "") << "the last line ends with CRLF";
        lines.pop_back();
        // Drops the header, because OverviewRowsAsExported returns rows only.
        lines.erase(lines.begin());
        EXPECT_EQ(lines, OverviewRowsAsExported(model, series)) << "model " << ModelNumber(model.Kind);
        // Ties the rows to the series itself. Without this, a value left out of both the export
        // and the overview would go unnoticed.
        EXPECT_EQ(static_cast<int>(lines.size()), series.DistinctCount());
    }
}

TEST(ExportSeries, HasOneRowPerExperimentAndNoBareLineFeed)
{
    std::vector<int> outcomes(MaxRuns, 4);
    // One different outcome at the very end shows that the last row holds the last experiment and
    // not a repeat of an earlier one.
    outcomes.back() = 17;
    const std::string text = WriteExport(Model2, Series::FromOutcomes(outcomes), ExportKind::Series);
    const std::vector<std::string> lines = Split(text.substr(3), "\r\n");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxRuns) + 2); // header, rows, nothing after the last CRLF
    EXPECT_EQ(lines[1], "1;4");
    // Index 0 is the header, so the index of a line is also the number of its experiment.
    EXPECT_EQ(lines[MaxRuns], "2000;17");
    EXPECT_EQ(lines[MaxRuns + 1], "");
    // The split has removed each complete CRLF, so a carriage return or line feed still found here
    // stood alone.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

// --- read as an import dialog reads it ---

// The cells of one line as an import splits them on every separator in
// `separators`, outside quotes, with quotes taken off and doubled ones undone.
std::vector<std::string> ImportedCells(const std::string& line, const std::string& separators)
{
    // Starts with one empty cell, so a line without separators gives one cell and a separator at
    // the end of a line adds an empty one.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must be tested before the plain quote below. Inside quotes, two in a row stand for one
        // character of text, and the second is skipped so that it doesn't close the cell.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            // Opens or closes a quoted stretch and is not itself kept. With "66,67" in quotes and
            // the comma ticked, the comma is met while quoted is true and stays in the cell.
            quoted = !quoted;
        } else if (!quoted && separators.find(c) != std::string::npos) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST(ExportImported, KeepsEveryRowsCellsWhateverSeparatorsAreTicked)
{
    std::vector<int> outcomes;
    for (int i = 0; i < 300; ++i)
        outcomes.push_back(i * 7 % 11);
    const Series series = Series::FromOutcomes(outcomes);
    // ';' is always ticked for a Danish file; ',' and a tab may be too.
    for (const char* separators : {";", ";,", ";\t", ";,\t"}) {
        // Both kinds are read with each set of separators, eight readings in all, and the header
        // line is checked along with the rows.
        for (ExportKind kind : {ExportKind::Series, ExportKind::FrequencyTable}) {
            std::vector<std::string> lines = Split(WriteExport(Model1, series, kind).substr(3), "\r\n");
            // The empty part after the last CRLF would read as a single cell and fail the width
            // check.
            lines.pop_back();
            // The header split on ';' alone sets the width: two cells for a series, four for a
            // table.
            const std::size_t width = ImportedCells(lines[0], ";").size();
            for (const std::string& line : lines) {
                const std::vector<std::string> cells = ImportedCells(line, separators);
                // Stops at the first line of the wrong width, as comparing its cells would add
                // nothing to the message.
                ASSERT_EQ(cells.size(), width) << "separators \"" << separators << "\": " << line;
                // Equal width is not enough, so the contents must also match what the reading with
                // ';' alone gives.
                EXPECT_EQ(cells, ImportedCells(line, ";")) << line;
            }
        }
    }
    // The per cents arrive as Danish numbers: digits and one comma, no quotes.
    const std::vector<std::string> lines =
        Split(WriteExport(Model1, Series::FromOutcomes({2, 3, 2}), ExportKind::FrequencyTable).substr(3), "\r\n");
    EXPECT_EQ(ImportedCells(lines[1], ";,\t"), (std::vector<std::string>{"2", "2", "66,67", "66,67"}));
}

// --- the rows both formats write ---

TEST(ExportRows, AreTheCsvsNumbersAsFiguresRoundedAsShown)
{
    const ExportTable table = ExportRows(Model1, Series::FromOutcomes({2, 3, 2}), ExportKind::FrequencyTable);
    EXPECT_EQ(table.Header, (std::vector<std::string>{"Værdi", "Antal", "Procent", "Kumuleret procent"}));
    // Asserted rather than expected, because the lines below index into the rows and would read
    // past the end of a shorter table.
    ASSERT_EQ(table.Rows.size(), 2u);
    const std::vector<ExportCell>& first = table.Rows[0];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].Value, 2);
    EXPECT_EQ(first[0].Decimals, 0);
    EXPECT_EQ(first[1].Value, 2);
    // 66,67 as shown, not two thirds of a hundred.
    EXPECT_EQ(first[2].Value, 66.67);
    // The number of decimals travels with the value, so a cell can be shown as 100,00 although its
    // value is just 100.
    EXPECT_EQ(first[2].Decimals, 2);
    // The last row's cumulative per cent, compared exactly: the rounded figure is 100, with no
    // trace left of adding two thirds and one third.
    EXPECT_EQ(table.Rows[1][3].Value, 100.0);

    const ExportTable series = ExportRows(Model3, Series::FromOutcomes({10, 7}), ExportKind::Series);
    EXPECT_EQ(series.Header, (std::vector<std::string>{"Eksperiment", "Antal udtagne kugler"}));
    ASSERT_EQ(series.Rows.size(), 2u);
    // The first cell counts experiments from 1 and the second holds the outcome, so the second row
    // is 2 and 7, in the order drawn.
    EXPECT_EQ(series.Rows[1][0].Value, 2);
    EXPECT_EQ(series.Rows[1][1].Value, 7);
}

// --- fields ---

struct FieldCase {
    const char* name;
    std::string text;
    std::string expected;
};

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhenSomeImportWouldSplitOrBreakIt)
{
    EXPECT_EQ(CsvTextField(GetParam().text), GetParam().expected);
}

// A comma or tab brings quotes although the export itself separates with ';', because an import
// may split on those too. Spaces and Danish letters alone do not. Quotes inside the text are
// doubled and the whole is wrapped, so sagde "ja" becomes "sagde ""ja""". An empty text stays
// empty, without quotes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvField,
    ::testing::Values(FieldCase{"plain", "Antal røde kugler", "Antal røde kugler"},
                      FieldCase{"empty", "", ""},
                      FieldCase{"comma", "1,5", "\"1,5\""},
                      FieldCase{"tab", "a\tb", "\"a\tb\""},
                      FieldCase{"semicolon", "a;b", "\"a;b\""},
                      FieldCase{"quotesDoubled", "sagde \"ja\"", "\"sagde \"\"ja\"\"\""},
                      FieldCase{"lineFeed", "to\nlinjer", "\"to\nlinjer\""},
                      FieldCase{"carriageReturn", "to\r\nlinjer", "\"to\r\nlinjer\""}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct DecimalCase {
    const char* name;
    double x;
    int decimals;
    std::string expected;
};

class CsvNumber : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(CsvNumber, HasTheDecimalCommaAndTheViewsRounding)
{
    EXPECT_EQ(CsvDecimal(GetParam().x, GetParam().decimals), GetParam().expected);
}

// 3.125 and 12.5 are exact in binary, so they are true ties: rounding half to even would give 3,12
// and 12, where 3,13 and 13 are wanted. With zero decimals the comma goes too, and thousands get
// no mark.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CsvNumber,
    ::testing::Values(DecimalCase{"twoThirds", 200.0 / 3, 2, "66,67"},
                      DecimalCase{"hundred", 100, 2, "100,00"},
                      DecimalCase{"halfAwayFromZero", 3.125, 2, "3,13"},
                      DecimalCase{"noDecimalsNoComma", 12.5, 0, "13"},
                      DecimalCase{"thousandsWithoutSeparator", 12345.678, 1, "12345,7"},
                      DecimalCase{"negative", -2.5, 1, "-2,5"}),
    [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

// --- suggested file names ---

struct HeadingCase {
    const char* name;
    std::string heading;
    std::string expected;
};

class HeadingInFileName : public ::testing::TestWithParam<HeadingCase> {};

// Only the heading varies here. Model, kind and source stay fixed, so each expected name ends in
// zorvel1-20-6-8-nej-serie.csv.
TEST_P(HeadingInFileName, KeepsOnlyWhatIsSafeOnEveryDesktop)
{
    EXPECT_EQ(SuggestedFileName(Model1, GetParam().heading, ExportKind::Series, SeriesSource::Drawn), GetParam().expected);
}

// Slashes and blanks become one dash, repeated dots become one, and dots or dashes at the ends go:
// "../../etc/passwd" gives etc-passwd. The limit of sixty counts characters after leading blanks
// are gone, so 61 blanks and 61 "æ" leave 60 "æ", 120 bytes. 59 letters and ".b" would be cut just
// after the dot, so the dot goes as well. Some literals are split in two because a hex escape
// takes in every hex digit that follows, and "a" or "b" would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingInFileName,
    ::testing::Values(
        HeadingCase{"empty", "", "zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"blanksOnly", "  ", "zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"dotsOnly", "...", "zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"nothingSafe", "<>:\"|?*", "zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"danishClass", "æøå 7.b", "æøå-7.b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"capitalDanish", "ÆØÅ", "ÆØÅ-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"climbsOutOfTheFolder", "../../etc/passwd", "etc-passwd-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"slash", "a/b", "a-b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"backslash", "a\\b", "a-b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"windowsPath", "C:\\Windows\\..\\x", "C-Windows-.-x-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"hiddenFile", ".skjult", "skjult-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"doubleDot", "a..b", "a.b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"leadingDash", "-rf x-", "rf-x-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"underscoreStays", "_kladde_2", "_kladde_2-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"punctuationDropped", "Klasse 2.x: \"Kugler\" <1> | ? *",
                    "Klasse-2.x-Kugler-1-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"controlCharacters", "Hold\x07 7\r\nb\x7F", "Hold-7-b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"brokenUtf8", "\xFF\xC3" "a\xE2\x82", "a-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"otherScripts", "Ω π 2", "2-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"noBreakSpace", "a\xC2\xA0" "b", "a-b-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"timesSign", "2×3", "23-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"deviceNameBeforeADot", "nul.txt", "nul_.txt-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"deviceNameAloneIsHarmless", "CON", "CON-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"longCutToSixtyCharacters", std::string(70, 'a'),
                    std::string(60, 'a') + "-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"cutCountsCharactersNotBytes", std::string(61, ' ') + Repeated("æ", 61),
                    Repeated("æ", 60) + "-zorvel1-20-6-8-nej-serie.csv"},
        HeadingCase{"cutNeverEndsInADot", std::string(59, 'a') + ".b", std::string(59, 'a') +
                                                                          "-zorvel1-20-6-8-nej-serie.csv"}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

enum class Saved { Series, Table, Lesson };

struct NameCase {
    const char* name;
    Model model;
    std::string heading;
    Saved saved;
    std::string expected;
    // Last and with a default, so that the rows for drawn series can leave it out.
    SeriesSource source = SeriesSource::Drawn;
};

// Turns the kind of file into the right call: the two exports share SuggestedFileName, while a
// lesson has a function of its own that takes no ExportKind.
std::string SuggestedName(const NameCase& c)
{
    switch (c.saved) {
    case Saved::Series:
        return SuggestedFileName(c.model, c.heading, ExportKind::Series, c.source);
    case Saved::Table:
        return SuggestedFileName(c.model, c.heading, ExportKind::FrequencyTable, c.source);
    // Leaves the switch for the return below it, so that every path through the function returns a
    // name.
    case Saved::Lesson:
        break;
    }
    return SuggestedLessonFileName(c.model, c.heading, c.source);
}

class ModelInFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ModelInFileName, NamesTheModelAndWhatTheFileHolds) { EXPECT_EQ(SuggestedName(GetParam()), GetParam().expected); }

// Typed results add "egne-resultater" before the kind of file, and drawn ones add nothing. For
// model 2 the fourth number is left out even when it is set: Box(2, 20, 6, 8, false) gives
// zorvel2-20-6-ja. A default Model has neither number nor figures in its name. A lesson has no
// word for its kind, only its own extension. The heading comes first and is cleaned as above.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelInFileName,
    ::testing::Values(
        NameCase{"model1Series", Model1, "", Saved::Series, "zorvel1-20-6-8-nej-serie.csv"},
        NameCase{"model1Table", Model1, "", Saved::Table, "zorvel1-20-6-8-nej-tabel.csv"},
        NameCase{"model1Lesson", Model1, "", Saved::Lesson, "zorvel1-20-6-8-nej.zorvel"},
        NameCase{"ownResultsSeries", Model1, "", Saved::Series, "zorvel1-20-6-8-nej-egne-resultater-serie.csv",
                 SeriesSource::Typed},
        NameCase{"ownResultsTableUnderHeading", Model1, "7.b", Saved::Table,
                 "7.b-zorvel1-20-6-8-nej-egne-resultater-tabel.csv", SeriesSource::Typed},
        NameCase{"ownResultsLesson", Model1, "", Saved::Lesson, "zorvel1-20-6-8-nej-egne-resultater.zorvel",
                 SeriesSource::Typed},
        NameCase{"withReplacement", Box(1, 100, 10, 20, false), "", Saved::Series, "zorvel1-100-10-20-ja-serie.csv"},
        NameCase{"model2HasNoDrawCount", Box(2, 20, 6, 8, false), "", Saved::Table, "zorvel2-20-6-ja-tabel.csv"},
        NameCase{"model3Lesson", Model3, "", Saved::Lesson, "zorvel3-10-2-nej.zorvel"},
        NameCase{"noModelYet", Model(), "", Saved::Series, "zorvel-serie.csv"},
        NameCase{"headingFirstInALesson", Model1, "æøå 7.b", Saved::Lesson, "æøå-7.b-zorvel1-20-6-8-nej.zorvel"},
        NameCase{"headingFirstInATable", Model2, "Hold 3", Saved::Table, "Hold-3-zorvel2-20-6-ja-tabel.csv"},
        NameCase{"hostileHeadingInALesson", Model3, "../x", Saved::Lesson, "x-zorvel3-10-2-nej.zorvel"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

} // namespace
