// The interval dialog's rules without a window: n and x as they are typed,
// the checks of OK in their order, and the lines printed and copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interval/interval.h"
#include "interval/intervaltext.h"
#include "recording_print_target.h"

namespace {

// Each test starts from the entry of a dialog opened for the first time.
class IntervalDialogRules : public ::testing::Test {
protected:
    IntervalEntry entry;
};

// --- n and x as they are typed -------------------------------------------------

// The field's text after each keystroke and what the change leaves.
struct Keystroke {
    const char* text;
    int stored;
    const char* message; // "" for none
    const char* caption;
};

struct TypingCase {
    const char* name;
    bool hits;       // the x field rather than n
    int trialsFirst; // n before typing x
    std::vector<Keystroke> strokes;
};

const TypingCase kTyping[] = {
    {"n_12345_warns_after_the_fifth_digit_only",
     false,
     0,
     {{"1", 1, "", ""},
      {"12", 12, "", ""},
      {"123", 123, "", ""},
      {"1234", 1234, "", ""},
      {"12345", 12345, " Tallet er for stort. ", "Fejl i antal eksperimenter"},
      {"123456", 123456, " Tallet er for stort. ", "Fejl i antal eksperimenter"},
      {"12345", 12345, " Tallet er for stort. ", "Fejl i antal eksperimenter"},
      {"1234", 1234, "", ""}}},
    {"n_10000_is_the_last_without_a_warning",
     false,
     0,
     {{"10000", 10000, "", ""}, {"10001", 10001, " Tallet er for stort. ", "Fejl i antal eksperimenter"}}},
    {"n_erased_keeps_the_last_number",
     false,
     0,
     {{"1", 1, "", ""}, {"12", 12, "", ""}, {"1", 1, "", ""}, {"", 1, "", ""}}},
    {"n_pasted_text_is_refused_and_the_number_kept",
     false,
     0,
     {{"37", 37, "", ""},
      {"37x", 37, " Ikke et helt tal. ", "Fejl"},
      {" ", 37, " Ikke et helt tal. ", "Fejl"},
      {"-5", 37, " Ikke et helt tal. ", "Fejl"},
      {"2147483647", 2147483647, " Tallet er for stort. ", "Fejl i antal eksperimenter"},
      {"2147483648", 2147483647, " Ikke et helt tal. ", "Fejl"}}},
    {"x_above_n_warns",
     true,
     20,
     {{"2", 2, "", ""},
      {"20", 20, "", ""},
      {"201", 201, " Tallet er for stort. ", "Fejl i antal forekomster"},
      {"20", 20, "", ""},
      {"", 20, "", ""}}},
    {"x_pasted_text_is_refused", true, 20, {{"5", 5, "", ""}, {"5.5", 5, " Ikke et helt tal. ", "Fejl"}}},
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public IntervalDialogRules, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, EachChangeStoresAndWarns)
{
    const TypingCase& c = GetParam();
    entry.Trials = c.trialsFirst;
    for (const Keystroke& k : c.strokes) {
        const IntervalMessage m = c.hits ? HitsTextChanged(entry, k.text) : TrialsTextChanged(entry, k.text);
        EXPECT_EQ(c.hits ? entry.Hits : entry.Trials, k.stored) << "after \"" << k.text << '"';
        EXPECT_EQ(m.Text, k.message) << "after \"" << k.text << '"';
        EXPECT_EQ(m.Caption, k.caption) << "after \"" << k.text << '"';
        // Only a text that is no number sends the field back to the stored one.
        EXPECT_EQ(m.ShowStoredNumber, m.Text == MsgNotWholeNumber) << "after \"" << k.text << '"';
    }
    // Typing x never changes n, nor typing n x.
    EXPECT_EQ(c.hits ? entry.Trials : entry.Hits, c.hits ? c.trialsFirst : 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, Typing, ::testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// A smaller n does not take back a warning about x: n is not compared with x
// while it is typed.
TEST_F(IntervalDialogRules, TypingNDoesNotCheckX)
{
    entry.Hits = 50;
    EXPECT_EQ(TrialsTextChanged(entry, "10").Text, "");
    EXPECT_EQ(entry.Trials, 10);
}

// --- OK ---------------------------------------------------------------------------

struct OkCase {
    const char* name;
    int n, x;
    const char* message;
    const char* caption;
    IntervalField focus;
    bool clearTrials;
    const char* output; // the output field afterwards; the 20 / 5 result stays when refused
};

const char* const Kept = " 0.0865 .. 0.4911";

const OkCase kOk[] = {
    {"n_zero_first_opening", 0, 0, " Tallet er ikke indenfor grænserne. ", "Fejl i antal eksperimenter",
     IntervalField::Trials, true, Kept},
    {"n_zero_wins_over_x_above_n", 0, 5, " Tallet er ikke indenfor grænserne. ", "Fejl i antal eksperimenter",
     IntervalField::Trials, true, Kept},
    {"x_above_n", 5, 6, " Flere forekomster end eksperimenter. ", "Fejl", IntervalField::Hits, false, Kept},
    {"x_above_a_too_large_n", 20001, 20002, " Flere forekomster end eksperimenter. ", "Fejl", IntervalField::Hits,
     false, Kept},
    {"n_beyond_the_table", 20001, 5, " Tallet er for stort. ", "Fejl i antal eksperimenter", IntervalField::Trials,
     false, Kept},
    {"n_just_beyond_the_table", 10001, 10000, " Tallet er for stort. ", "Fejl i antal eksperimenter",
     IntervalField::Trials, false, Kept},
    // 1 - 0.025^(1/20001) = 1 - e^(-3.688879 / 20001) = 0.000184: closed forms need no table.
    {"n_beyond_the_table_x_zero", 20001, 0, "", "", IntervalField::None, false, " 0.0000 .. 0.0002"},
    {"n_beyond_the_table_x_n", 20001, 20001, "", "", IntervalField::None, false, " 0.9998 .. 1.0000"},
    // Exact limits 0.490151 and 0.509849, rounded outward.
    {"n_10000_x_5000", 10000, 5000, "", "", IntervalField::None, false, " 0.4901 .. 0.5099"},
    {"n1_x0", 1, 0, "", "", IntervalField::None, false, " 0.0000 .. 0.9750"},
    {"n10_x3", 10, 3, "", "", IntervalField::None, false, " 0.0667 .. 0.6525"},
};

void PrintTo(const OkCase& c, std::ostream* os) { *os << c.name; }

class Ok : public IntervalDialogRules, public ::testing::WithParamInterface<OkCase> {};

TEST_P(Ok, ChecksInOrderThenComputes)
{
    const OkCase& c = GetParam();
    entry.Trials = 20;
    entry.Hits = 5;
    ASSERT_TRUE(IntervalOk(entry).Computed);
    ASSERT_EQ(IntervalOutputText(entry), Kept);

    entry.Trials = c.n;
    entry.Hits = c.x;
    const IntervalOkResult r = IntervalOk(entry);
    EXPECT_EQ(r.Message.Text, c.message);
    EXPECT_EQ(r.Message.Caption, c.caption);
    EXPECT_EQ(r.Focus, c.focus);
    EXPECT_EQ(r.ClearTrials, c.clearTrials);
    EXPECT_EQ(r.Computed, std::string(c.message).empty());
    EXPECT_EQ(IntervalOutputText(entry), c.output);
    // OK leaves the inputs as they were.
    EXPECT_EQ(entry.Trials, c.n);
    EXPECT_EQ(entry.Hits, c.x);
}

INSTANTIATE_TEST_SUITE_P(Checks, Ok, ::testing::ValuesIn(kOk),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The interval text --------------------------------------------------------------

const std::vector<std::string> kCopied20And5 = {
    " ", " Usikkerhedsinterval:",   " ", " Antal eksperimenter : 20",
    " ", " Antal forekomster :  5", " ", " 95 %-interval for ukendt p:  0.0865 .. 0.4911",
    " ",
};

TEST_F(IntervalDialogRules, CopyOf20And5HasNineLinesAndThePrintoutAllButTheFirst)
{
    entry.Trials = 20;
    entry.Hits = 5;
    ASSERT_TRUE(IntervalOk(entry).Computed);
    EXPECT_EQ(IntervalCopyLines(entry, ""), kCopied20And5);
    EXPECT_EQ(IntervalTextLines(entry, ""),
              std::vector<std::string>(kCopied20And5.begin() + 1, kCopied20And5.end()));
}

struct HeadingCase {
    const char* name;
    const char* heading;
    bool used;
};

const HeadingCase kHeadings[] = {
    {"empty", "", false},       {"one_blank", " ", false},          {"two_blanks", "  ", true},
    {"text", "Hold 7.b", true}, {"blank_then_text", " Hold", true},
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class Heading : public IntervalDialogRules, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(Heading, UsedWhenItComparesAboveOneBlank)
{
    const HeadingCase& c = GetParam();
    entry.Trials = 20;
    entry.Hits = 5;
    IntervalOk(entry);
    std::vector<std::string> printed(kCopied20And5.begin() + 1, kCopied20And5.end());
    if (c.used)
        printed.insert(printed.begin(), {c.heading, " "});
    EXPECT_EQ(IntervalTextLines(entry, c.heading), printed);
    std::vector<std::string> copied = printed;
    copied.insert(copied.begin(), " ");
    EXPECT_EQ(IntervalCopyLines(entry, c.heading), copied);
}

INSTANTIATE_TEST_SUITE_P(Headings, Heading, ::testing::ValuesIn(kHeadings),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any OK the inputs are what was typed and the limits are empty.
TEST_F(IntervalDialogRules, BeforeAnyComputationTheLimitsAreEmpty)
{
    TrialsTextChanged(entry, "30");
    HitsTextChanged(entry, "4");
    const std::vector<std::string> lines = IntervalTextLines(entry, "");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], " Antal eksperimenter : 30");
    EXPECT_EQ(lines[4], " Antal forekomster :  4");
    EXPECT_EQ(lines[6], " 95 %-interval for ukendt p:   .. ");
}

// A refused OK keeps the last interval, but the lines show n and x as they
// are stored now.
TEST_F(IntervalDialogRules, LinesShowTheStoredInputsWithTheLastInterval)
{
    entry.Trials = 20;
    entry.Hits = 5;
    IntervalOk(entry);
    TrialsTextChanged(entry, "20001");
    EXPECT_FALSE(IntervalOk(entry).Computed);
    const std::vector<std::string> lines = IntervalTextLines(entry, "");
    EXPECT_EQ(lines[2], " Antal eksperimenter : 20001");
    EXPECT_EQ(lines[6], " 95 %-interval for ukendt p:  0.0865 .. 0.4911");
}

// --- The printout ---------------------------------------------------------------------

std::vector<std::string> TextsOf(const std::vector<CanvasCall>& calls)
{
    std::vector<std::string> out;
    for (const CanvasCall& c : calls)
        if (c.kind == CanvasCall::Text)
            out.push_back(c.text);
    return out;
}

class IntervalPrintout : public IntervalDialogRules {
protected:
    RecordingPrintTarget printer;

    void SetUp() override
    {
        entry.Trials = 20;
        entry.Hits = 5;
        ASSERT_TRUE(IntervalOk(entry).Computed);
        printer.Ppi = 100;
        printer.DeviceLineHeight = 20;
    }
};

TEST_F(IntervalPrintout, OnePageFromTheTopLeftMarginInTheCarriersFont)
{
    PrintDialogPages proposed;
    int asked = 0;
    const bool printed = PrintInterval(printer, entry, "", [&](PrintDialogPages& p) {
        ++asked;
        proposed = p;
        EXPECT_TRUE(printer.Steps.empty());
        return true;
    });

    EXPECT_TRUE(printed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(proposed.FromPage, 1);
    EXPECT_EQ(proposed.ToPage, 1);
    EXPECT_EQ(proposed.MaxPage, 1);
    EXPECT_EQ(printer.Steps, (std::vector<std::string>{"BeginDoc", "EndDoc"}));
    EXPECT_EQ(printer.DrawnOutsideDocument, 0);
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<std::string> expected(kCopied20And5.begin() + 1, kCopied20And5.end());
    EXPECT_EQ(TextsOf(sheets[0]), expected);
    // Half an inch in, one inch down, 20 pixels apart.
    for (size_t i = 0; i < sheets[0].size(); ++i) {
        EXPECT_EQ(sheets[0][i].x1, 50);
        EXPECT_EQ(sheets[0][i].y1, 100 + 20 * static_cast<int>(i));
        EXPECT_EQ(sheets[0][i].font.Name, "Courier New");
        EXPECT_EQ(sheets[0][i].font.Size, 10);
        EXPECT_EQ(sheets[0][i].font.Style, fsNone);
    }
}

// Three lines a page: (260 - 200) div 20. The ten lines of a printout with a
// heading take four pages, and the dialog proposes all four, the last one
// holding only the final line included.
TEST_F(IntervalPrintout, ShortSheetsProposeEveryPageAndPrintTheChosenOnes)
{
    printer.Height = 260;
    PrintDialogPages proposed;
    PrintInterval(printer, entry, "Hold 7.b", [&](PrintDialogPages& p) {
        proposed = p;
        p.FromPage = 2;
        p.ToPage = 9;
        return true;
    });
    EXPECT_EQ(proposed.FromPage, 1);
    EXPECT_EQ(proposed.ToPage, 4);
    EXPECT_EQ(proposed.MaxPage, 4);
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(TextsOf(sheets[0]), (std::vector<std::string>{" ", " Antal eksperimenter : 20", " "}));
    EXPECT_EQ(TextsOf(sheets[2]), (std::vector<std::string>{" "}));
    EXPECT_EQ(sheets[2][0].y1, 100);
}

TEST_F(IntervalPrintout, LaidOutAgainForThePrinterChosenInTheDialog)
{
    printer.Height = 260;
    PrintInterval(printer, entry, "Hold 7.b", [&](PrintDialogPages& p) {
        // 200 dpi and a taller sheet: (2000 - 400) div 20 lines, one page.
        printer.Height = 2000;
        printer.Ppi = 200;
        p.WholeDocument = true;
        return true;
    });
    const auto sheets = printer.Sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(TextsOf(sheets[0]).size(), 10u);
    EXPECT_EQ(sheets[0].front().x1, 100);
    EXPECT_EQ(sheets[0].front().y1, 200);
}

TEST_F(IntervalPrintout, CancelledPrintsNothing)
{
    EXPECT_FALSE(PrintInterval(printer, entry, "", [](PrintDialogPages&) { return false; }));
    EXPECT_TRUE(printer.Steps.empty());
    EXPECT_TRUE(printer.Recorded().Calls.empty());
}

} // namespace
