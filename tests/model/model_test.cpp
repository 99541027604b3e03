#include <gtest/gtest.h>

#include <string>

#include "model/model.h"

namespace {

struct KindCase {
    const char* name;
    ModelKind kind;
    int number;
    const char* prefix;
    bool drawCount;
};

class KindNumber : public ::testing::TestWithParam<KindCase> {};

// The number is what a lesson file stores and the code shows: it must read
// back as the same kind.
TEST_P(KindNumber, NamesTheKindInFilesAndCodes)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(ModelNumber(c.kind), c.number);
    EXPECT_EQ(ModelKindFromNumber(c.number), c.kind);
    EXPECT_EQ(ModelCodePrefix(c.kind), c.prefix);
    EXPECT_EQ(HasDrawCount(c.kind), c.drawCount);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindNumber,
    ::testing::Values(KindCase{"RedAmongDrawn", ModelKind::RedAmongDrawn, 1, "Zorvel1(", true},
                      KindCase{"UntilFirstRed", ModelKind::UntilFirstRed, 2, "Zorvel2(", false},
                      KindCase{"UntilAllRed", ModelKind::UntilAllRed, 3, "Zorvel3(", false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(KindNumber, NamesNoKindOutsideOneToThree)
{
    EXPECT_EQ(ModelNumber(ModelKind::None), 0);
    // 2^32 + 1 would pass as 1 if the number were cut to an int first.
    for (long long number : {0LL, -1LL, 4LL, 4294967297LL})
        EXPECT_EQ(ModelKindFromNumber(number), std::nullopt) << number;
    EXPECT_FALSE(Model{}.Chosen());
}

} // namespace
