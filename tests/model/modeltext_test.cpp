/*
 * Pins down, character by character, the Danish texts that are made from a model: its code, its
 * question and the lines that describe it. The code is built from the field texts, whereas the
 * description is built from a finished Model, whose numbers and code are put into the lines.
 * Tables of cases cover the wordings, and the tests after them check the column layout and that a
 * second call gives the same result. No state is shared between the tests, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/modeltext.h"
#include "shell/numtext.h"
#include "test_models.h"

namespace {

// The field values are texts and not numbers, because the code has to repeat what was typed.
struct CodeCase {
    const char* name;
    const char* prefix;
    int modelNo;
    const char* textN;
    const char* textR;
    const char* textn;
    // True ends the code with "nej", false with "ja".
    bool noReplacement;
    const char* expected;
};

class ModelCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ModelCodeTest, IsBuiltFromTheTextsAsTyped)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(BuildModelCode(c.prefix, KindNumbered(c.modelNo), c.textN, c.textR, c.textn, c.noReplacement),
              c.expected);
}

// 0100 and 010 come out with their zeros, which would be lost if the texts went through a number
// on the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelCodeTest,
    ::testing::Values(
        CodeCase{"model1", "Zorvel1(", 1, "100", "10", "20", true, "Zorvel1(100,10,20,nej)"},
        CodeCase{"model3", "Zorvel3(", 3, "50", "5", "", false, "Zorvel3(50,5,ja)"},
        // Field n's text is left out for models 2 and 3, whatever it holds.
        CodeCase{"model2IgnoresN", "Zorvel2(", 2, "7", "3", "15", true, "Zorvel2(7,3,nej)"},
        CodeCase{"leadingZeroKept", "Zorvel1(", 1, "0100", "010", "5", false,
                 "Zorvel1(0100,010,5,ja)"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The comparison is exact, so a question without its last blank fails. With no model chosen the
// question is empty, without even the blank.
TEST(ModelQuestion, EachModelWithItsTrailingBlank)
{
    EXPECT_EQ(ModelQuestion(ModelKind::RedAmongDrawn), "Zorvel 1: Hvor mange røde kugler udtages? ");
    EXPECT_EQ(ModelQuestion(ModelKind::UntilFirstRed), "Zorvel 2: Hvornår udtages den første røde kugle? ");
    EXPECT_EQ(ModelQuestion(ModelKind::UntilAllRed), "Zorvel 3: Hvornår er alle røde kugler udtaget? ");
    EXPECT_EQ(ModelQuestion(ModelKind::None), "");
}

struct DescriptionCase {
    const char* name;
    int modelNo;
    int balls;
    int red;
    // Shown for model 1 only: the last row of the table passes 7 to model 3, and no line mentions
    // it.
    int drawn;
    bool noReplacement;
    // Copied unchanged into the first line; the description does not rebuild it from the numbers.
    const char* code;
    StringList expected;
};

class Description : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, Lines)
{
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(ModelDescriptionLines(Box(c.modelNo, c.balls, c.red, c.drawn, c.noReplacement, c.code)),
              c.expected);
}

// The model and whether R is 1 choose the wording. R = 1 gives "Den røde kugle har nr. 1", a
// larger R gives a range such as 1..10. Model 1 takes eight lines; models 2 and 3 take nine, since
// their experiment needs two lines where model 1 states the number drawn. A separating line holds
// one blank and is not an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, Description,
    ::testing::Values(
        DescriptionCase{"model1SeveralRed", 1, 100, 10, 20, true, "Zorvel1(100,10,20,nej)",
                        {" Zorvel-Model Zorvel1(100,10,20,nej)", " ",
                         " I æsken findes kugler nr. 1..100", "           Røde kugler nr. 1..10", " ",
                         " 20 kugler udtages", " ", " Samme kugle kan ikke udtages flere gange."}},
        DescriptionCase{"model1OneRedWithReplacement", 1, 5, 1, 2000, false, "Zorvel1(5,1,2000,ja)",
                        {" Zorvel-Model Zorvel1(5,1,2000,ja)", " ", " I æsken findes kugler nr. 1..5",
                         "    Den røde kugle har nr. 1", " ", " 2000 kugler udtages", " ",
                         " Samme kugle kan udtages flere gange."}},
        DescriptionCase{"model2OneRed", 2, 10, 1, 0, true, "Zorvel2(10,1,nej)",
                        {" Zorvel-Model Zorvel2(10,1,nej)", " ", " I æsken findes kugler nr. 1..10",
                         "    Den røde kugle har nr. 1", " ", " Et eksperiment består i at udtage kugler",
                         " indtil den røde kugle udtages", " ",
                         " Samme kugle kan ikke udtages flere gange."}},
        DescriptionCase{"model2SeveralRed", 2, 10000, 2, 0, false, "Zorvel2(10000,2,ja)",
                        {" Zorvel-Model Zorvel2(10000,2,ja)", " ",
                         " I æsken findes kugler nr. 1..10000", "           Røde kugler nr. 1..2", " ",
                         " Et eksperiment består i at udtage kugler", " indtil der udtages en rød kugle",
                         " ", " Samme kugle kan udtages flere gange."}},
        DescriptionCase{"model3OneRed", 3, 1, 1, 0, false, "Zorvel3(1,1,ja)",
                        {" Zorvel-Model Zorvel3(1,1,ja)", " ", " I æsken findes kugler nr. 1..1",
                         "    Den røde kugle har nr. 1", " ", " Et eksperiment består i at udtage kugler",
                         " indtil den røde kugle er udtaget", " ", " Samme kugle kan udtages flere gange."}},
        // R = N still reads as "all red balls".
        DescriptionCase{"model3AllRed", 3, 50, 50, 7, true, "Zorvel3(50,50,nej)",
                        {" Zorvel-Model Zorvel3(50,50,nej)", " ", " I æsken findes kugler nr. 1..50",
                         "           Røde kugler nr. 1..50", " ",
                         " Et eksperiment består i at udtage kugler", " indtil alle røde kugler er udtaget",
                         " ", " Samme kugle kan ikke udtages flere gange."}}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

// Before the first model, and for a number that names none, there is
// nothing to describe: printouts and copies then carry no description.
TEST(DescriptionOfNoModel, HasNoLines)
{
    EXPECT_TRUE(ModelDescriptionLines(Model{}).empty());
    // The counts and the code are filled in here, so it is the model number alone that leaves the
    // description empty.
    EXPECT_TRUE(ModelDescriptionLines(Box(4, 10, 2, 3, false, "Zorvel4(10,2,ja)")).empty());
}

// Counted in characters, not bytes: "æ" and "ø" are one character each.
int ColumnOf(const std::string& line, const std::string& part)
{
    // find gives a byte position, so the text before it is measured in characters, and 1 is added
    // because columns count from 1. In " I æsken findes kugler nr. 1..30" 23 characters, or 24
    // bytes, come before "nr. 1", which gives column 24. A missing part gives -1, which no real
    // column can equal.
    const std::size_t at = line.find(part);
    return at == std::string::npos ? -1 : Utf8Length(line.substr(0, at)) + 1;
}

TEST(DescriptionLayout, RangesStartInColumn24)
{
    // One red ball and several have different wordings with different indents, and both must end
    // in the same column.
    for (int red : {1, 2}) {
        const StringList lines = ModelDescriptionLines(Box(1, 30, red, 3, false, ""));
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(ColumnOf(lines[2], "nr. 1"), 24);
        EXPECT_EQ(ColumnOf(lines[3], "nr. 1"), 24) << "red " << red;
    }
}

TEST(DescriptionLayout, RebuildingGivesTheSameLines)
{
    const Model model = Box(2, 8, 3, 0, false, "Zorvel2(8,3,ja)");
    const StringList first = ModelDescriptionLines(model);
    EXPECT_EQ(ModelDescriptionLines(model), first);
    // Nine is the full length for model 2, so two equal but incomplete results would not pass.
    EXPECT_EQ(first.size(), 9u);
}

} // namespace
