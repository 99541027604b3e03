// The model dialog's field rules without the dialog: the fields typed digit
// by digit, the digit that triggers a message, and what OK may do.
#include <gtest/gtest.h>

#include <string>

#include "model/modelinput.h"
#include "test_models.h"

namespace {

// Both texts are compared whole, so the blanks at either end belong to the expected message.
const std::string OutOfRange = " Tallet er ikke indenfor grænserne. ";
const std::string TooFewBalls = " Der er ikke så mange kugler. ";

// One row of the table: the full text of each field and the field that is being typed. Where
// refusedAtDigit is 0 the caption goes unread, because no refusal is then expected.
struct Typing {
    const char* name;
    int model;
    const char* box;
    const char* red;
    const char* draw;
    ModelField typedInto;    // the field typed digit by digit (the others are filled)
    int refusedAtDigit;      // 1-based; 0: never refused
    const char* caption;
};

class FieldRules : public ::testing::TestWithParam<Typing> {};

TEST_P(FieldRules, MessageComesWithTheDigitThatLeavesTheBounds)
{
    const Typing& t = GetParam();
    ModelFields fields;
    // Only this field grows digit by digit; the other two hold their full text from the first call
    // on.
    const std::string typed = t.typedInto == ModelField::Box ? t.box : t.typedInto == ModelField::Red ? t.red : t.draw;
    for (size_t k = 1; k <= typed.size(); ++k) {
        const std::string prefix = typed.substr(0, k);
        const std::string box = t.typedInto == ModelField::Box ? prefix : t.box;
        const std::string red = t.typedInto == ModelField::Red ? prefix : t.red;
        const std::string draw = t.typedInto == ModelField::Draw ? prefix : t.draw;
        // The same fields object goes through every prefix, as in a dialog that checks after each
        // key. The last argument is false because OK has not been pressed.
        const ModelInputCheck check = CheckModelInputs(KindNumbered(t.model), fields, box, red, draw, false, false);
        SCOPED_TRACE(prefix);
        if (static_cast<int>(k) == t.refusedAtDigit) {
            EXPECT_EQ(check.Message, OutOfRange);
            EXPECT_EQ(check.Caption, t.caption);
            EXPECT_EQ(check.Focus, t.typedInto);
            EXPECT_TRUE(check.EmptyFocusField);
            // A refusal clears Valid and asks for the field to be emptied, so no later prefix can
            // follow from this text. The return below therefore ends the case, and the two checks
            // after the loop are reached only by rows whose digits all passed.
            EXPECT_FALSE(fields.Valid);
            EXPECT_FALSE(check.OkEnabled);
            return;
        }
        EXPECT_EQ(check.Message, "") << "no message before the refused digit";
    }
    // Without this check a row that expects a refusal would pass when none came.
    EXPECT_EQ(t.refusedAtDigit, 0) << "the refusing digit never came";
    EXPECT_TRUE(fields.Valid);
}

// Each prefix is judged as a number of its own. 10001 passes as 1, 10, 100 and 1000 and is refused
// at the fifth digit, above 10000; 0100 is refused at its first digit, where the text is still 0.
// 2147483648 fits 32 bits until its tenth digit. R = 12 with N = 10 passes here, since the two are
// not compared while typing.
INSTANTIATE_TEST_SUITE_P(
    Dialog, FieldRules,
    ::testing::Values(Typing{"NZeroFirstDigit", 1, "0", "3", "5", ModelField::Box, 1, "Fejl"},
                      Typing{"NFifthDigitOf10001", 2, "10001", "3", "", ModelField::Box, 5, "Fejl"},
                      Typing{"NOf10000Accepted", 2, "10000", "3", "", ModelField::Box, 0, ""},
                      Typing{"NWithLeadingZeroAccepted", 2, "0100", "3", "", ModelField::Box, 1, "Fejl"},
                      Typing{"RZero", 3, "50", "0", "", ModelField::Red, 1, "Fejl"},
                      Typing{"RBeyond32Bits", 3, "50", "2147483648", "", ModelField::Red, 10, "Fejl"},
                      Typing{"RAboveNWhileTyping", 2, "10", "12", "", ModelField::Red, 0, ""},
                      Typing{"nZero", 1, "100", "10", "0", ModelField::Draw, 1, "Fejl i antallet"},
                      Typing{"nFourthDigitOf2001", 1, "3000", "10", "2001", ModelField::Draw, 4, "Fejl i antallet"},
                      Typing{"nOf2000Accepted", 1, "3000", "10", "2000", ModelField::Draw, 0, ""}),
    [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

TEST(FieldRulesOnOk, RedAboveBoxIsRefusedOnOkOnlyAndKeepsItsText)
{
    ModelFields fields;
    const ModelInputCheck typing = CheckModelInputs(ModelKind::UntilFirstRed, fields, "10", "12", "", false, false);
    EXPECT_TRUE(typing.OkEnabled);
    // Same texts and fields as above; only the last argument differs, and it turns the accepted 12
    // into a refusal.
    const ModelInputCheck ok = CheckModelInputs(ModelKind::UntilFirstRed, fields, "10", "12", "", false, true);
    EXPECT_EQ(ok.Message, TooFewBalls);
    EXPECT_EQ(ok.Caption, "Fejl i antal røde kugler");
    EXPECT_EQ(ok.Focus, ModelField::Red);
    // Unlike a refusal by the bounds, this one leaves the text in the field, so 12 can be
    // corrected instead of typed again.
    EXPECT_FALSE(ok.EmptyFocusField);
    EXPECT_FALSE(fields.Valid);
    EXPECT_TRUE(CheckModelInputs(ModelKind::UntilFirstRed, fields, "10", "10", "", false, true).OkEnabled) << "R equal to N";
}

TEST(FieldRulesOnOk, MoreDrawnThanBallsNeedsTheBoxChecked)
{
    ModelFields fields;
    ModelInputCheck check = CheckModelInputs(ModelKind::RedAmongDrawn, fields, "10", "3", "15", false, false);
    EXPECT_TRUE(check.TooMany);
    // 15 drawn from 10 balls is a state of its own: both numbers are within their bounds, so Valid
    // holds and no message appears, but OK stays disabled until the box is checked.
    EXPECT_TRUE(fields.Valid);
    EXPECT_FALSE(check.OkEnabled);
    EXPECT_EQ(check.Message, "");
    check = CheckModelInputs(ModelKind::RedAmongDrawn, fields, "10", "3", "15", true, false);
    EXPECT_TRUE(check.OkEnabled);

    // Model 2 after that model 1, with the same fields: n does not count.
    check = CheckModelInputs(ModelKind::UntilFirstRed, fields, "10", "3", "15", false, false);
    // n is still 15 and N still 10, so TooMany must be worked out anew for the model asked about
    // and not carried over from the earlier calls.
    EXPECT_FALSE(check.TooMany);
    EXPECT_TRUE(check.OkEnabled);
}

TEST(FieldRulesOnOk, EmptyOrPastedFieldsNeverCountAsAccepted)
{
    ModelFields fields;
    EXPECT_FALSE(CheckModelInputs(ModelKind::RedAmongDrawn, fields, "", "3", "5", false, false).OkEnabled);
    EXPECT_FALSE(fields.Box.Ok);
    EXPECT_FALSE(CheckModelInputs(ModelKind::RedAmongDrawn, fields, " ", "3", "5", false, false).OkEnabled) << "a single blank is empty";
    // The text arrives in one piece, so the letter is met without 1 and 12 having been checked
    // first.
    const ModelInputCheck pasted = CheckModelInputs(ModelKind::RedAmongDrawn, fields, "12a", "3", "5", false, false);
    EXPECT_EQ(pasted.Message, OutOfRange);
    EXPECT_EQ(pasted.Focus, ModelField::Box);
    EXPECT_FALSE(fields.Box.Ok);
    // A refused N stops the check before R and n.
    fields.Red.Ok = false;
    // Red.Ok was set to false by hand as a marker. The text 3 is a valid R and would set it to
    // true if the check went on past the refused N.
    CheckModelInputs(ModelKind::RedAmongDrawn, fields, "0", "3", "5", false, false);
    EXPECT_FALSE(fields.Red.Ok);
    // The last values read stay in the fields, but n is compared with N
    // only while both fields hold a number.
    CheckModelInputs(ModelKind::RedAmongDrawn, fields, "20", "3", "25", false, false);
    // Box.Value is still 20 from the call before, and 25 is above it. TooMany must nevertheless be
    // false, because the box field is now empty.
    const ModelInputCheck emptied = CheckModelInputs(ModelKind::RedAmongDrawn, fields, "", "3", "25", false, false);
    EXPECT_FALSE(emptied.TooMany);
    EXPECT_EQ(fields.Box.Value, 20);
}

// The first call in each round leaves 5 and 8 in the fields with TooMany set. The second call then
// shows whether an emptied field clears it despite those remembered values.
TEST(FieldRulesWhileTyping, MoreDrawnThanBallsOnlyWhileBothFieldsHoldNumbers)
{
    struct Case {
        const char* name;
        const char* box;
        const char* draw;
        bool tooMany;
    };
    const Case cases[] = {
        {"both typed, n above N", "5", "8", true},
        {"n emptied", "5", "", false},
        {"N emptied", "", "8", false},
        {"both emptied", "", "", false},
        {"N a blank", " ", "8", false},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so that no case inherits numbers from the one before.
        ModelFields fields;
        ASSERT_TRUE(CheckModelInputs(ModelKind::RedAmongDrawn, fields, "5", "2", "8", false, false).TooMany);
        EXPECT_EQ(CheckModelInputs(ModelKind::RedAmongDrawn, fields, c.box, "2", c.draw, false, false).TooMany, c.tooMany) << c.name;
    }
}

} // namespace

TEST(ConfirmedModel, TakesTheNumbersReadAndTheTextsAsTyped)
{
    ModelFields fields;
    // n read while model 1 was asked for, then model 2 confirmed with it.
    CheckModelInputs(ModelKind::RedAmongDrawn, fields, "020", "6", "8", true, false);
    // Model 2 does not count n, so this call leaves the 8 read by the call above in the fields.
    CheckModelInputs(ModelKind::UntilFirstRed, fields, "020", "6", "8", true, true);
    ASSERT_TRUE(fields.Valid);
    const Model second = ConfirmedModel(ModelKind::UntilFirstRed, fields, "020", "6", "8", true);
    EXPECT_EQ(second.Kind, ModelKind::UntilFirstRed);
    // The number comes from the fields, where 020 was read as 20, while the code below repeats the
    // text 020.
    EXPECT_EQ(second.BallCount, 20);
    EXPECT_EQ(second.RedCount, 6);
    EXPECT_EQ(second.DrawCount, 8) << "models 2 and 3 keep n as it was read";
    EXPECT_TRUE(second.NoReplacement);
    EXPECT_EQ(second.Code, "Zorvel2(020,6,nej)");
    EXPECT_TRUE(second.Runnable());

    // The same fields confirmed as model 1: n now appears in the code, and the last argument false
    // gives "ja" instead of "nej".
    const Model first = ConfirmedModel(ModelKind::RedAmongDrawn, fields, "020", "6", "8", false);
    EXPECT_EQ(first.Code, "Zorvel1(020,6,8,ja)");
}
