#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"
#include "simulation/drawing.h"

namespace {

void SetModel(int N, int R, int n, bool noReplacement)
{
    BallCount = N;
    RedCount = R;
    DrawCount = n;
    NoReplacement = noReplacement;
}

// The experiments written out one ball at a time with DrawBall, the way the
// rules read; the program's own loops must give the same outcomes and leave
// the generator in the same state.
int PlainModel1()
{
    std::vector<bool> drawn(BallCount + 1);
    int red = 0;
    for (int i = 1; i <= DrawCount; ++i) {
        int ball;
        do
            ball = DrawBall();
        while (drawn[ball]);
        if (NoReplacement)
            drawn[ball] = true;
        red += ball <= RedCount;
    }
    return red;
}

int PlainModel2()
{
    std::vector<bool> drawn(BallCount + 1);
    int k = 0;
    int ball;
    do {
        do
            ball = DrawBall();
        while (drawn[ball]);
        if (NoReplacement)
            drawn[ball] = true;
        ++k;
    } while (ball > RedCount);
    return k;
}

int PlainModel3()
{
    std::vector<bool> drawn(BallCount + 1), seen(BallCount + 1);
    int count = 0, redSeen = 0;
    do {
        int ball;
        do
            ball = DrawBall();
        while (drawn[ball]);
        if (!seen[ball] && ball <= RedCount)
            ++redSeen;
        if (NoReplacement)
            drawn[ball] = true;
        seen[ball] = true;
        ++count;
    } while (redSeen < RedCount);
    return count;
}

// Modular inverse of the generator's multiplier, to steer the next value.
uint32_t SeedBefore(uint32_t next)
{
    uint32_t inv = 1;
    for (int i = 0; i < 5; ++i)
        inv *= 2 - 134775813u * inv; // Newton's iteration doubles the good bits
    return (next - 1u) * inv;
}

TEST(Generator, StepsFromSeedZero)
{
    RandomSeed = 0;
    EXPECT_EQ(RandomUniform(), 1.0 / 4294967296.0);
    EXPECT_EQ(RandomSeed, 1u);
    EXPECT_EQ(RandomUniform(), 134775814.0 / 4294967296.0);
    EXPECT_EQ(RandomSeed, 134775814u);
    // Wraps modulo 2^32.
    RandomSeed = 0xFFFFFFFFu;
    RandomUniform();
    EXPECT_EQ(RandomSeed, static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
    EXPECT_EQ(SeedBefore(12345u) * 134775813u + 1u, 12345u);
}

TEST(Generator, SeedIsTheTimeOfDayInMilliseconds)
{
    const uint32_t before = MillisecondsSinceMidnightUtc();
    SeedRandom();
    const uint32_t after = MillisecondsSinceMidnightUtc();
    EXPECT_LT(RandomSeed, 86400000u);
    if (after >= before) { // not across midnight
        EXPECT_TRUE(RandomSeed >= before && RandomSeed <= after);
    }
}

TEST(Generator, IntegerBallEqualsTheDoubleProduct)
{
    // (seed * N) >> 32 is what the bound loop and the experiment loops use.
    std::mt19937 rng(7);
    for (uint32_t N : {1u, 2u, 3u, 7u, 100u, 2000u, 6561u, 9999u, 10000u}) {
        std::vector<uint32_t> seeds = {0u, 1u, 0xFFFFFFFFu, 0x80000000u};
        for (int i = 0; i < 20000; ++i)
            seeds.push_back(rng());
        // Seeds on both sides of every step k * 2^32 / N for the first steps.
        for (uint64_t k = 1; k < std::min<uint64_t>(N, 300); ++k) {
            const uint64_t edge = ((k << 32) + N - 1) / N;
            seeds.push_back(static_cast<uint32_t>(edge));
            seeds.push_back(static_cast<uint32_t>(edge - 1));
        }
        for (uint32_t s : seeds) {
            const double viaDouble = std::floor(s * 2.3283064365386963e-10 * N);
            const uint64_t viaInt = (static_cast<uint64_t>(s) * N) >> 32;
            ASSERT_EQ(viaDouble, static_cast<double>(viaInt)) << "N=" << N << " seed=" << s;
        }
        BallCount = static_cast<int>(N);
        RandomSeed = SeedBefore(0xFFFFFFFFu);
        EXPECT_EQ(DrawBall(), static_cast<int>(N)); // largest seed gives ball N
        RandomSeed = SeedBefore(0u);
        EXPECT_EQ(DrawBall(), 1);
    }
}

struct ModelCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
};

class ExperimentsMatchThePlainRules : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ExperimentsMatchThePlainRules, SameOutcomesAndGeneratorState)
{
    const ModelCase& c = GetParam();
    SetModel(c.N, c.R, c.n, c.noReplacement);
    uint32_t seed = 20261215u;
    for (int e = 0; e < 150; ++e) {
        RandomSeed = seed;
        int expected = c.model == 1 ? PlainModel1() : c.model == 2 ? PlainModel2() : PlainModel3();
        const uint32_t expectedSeed = RandomSeed;
        RandomSeed = seed;
        int got = -1;
        if (c.model == 1)
            ExperimentModel1(false, got);
        else if (c.model == 2)
            ExperimentModel2(false, got);
        else
            ExperimentModel3(got);
        ASSERT_EQ(got, expected) << "experiment " << e;
        ASSERT_EQ(RandomSeed, expectedSeed) << "experiment " << e;
        // The recording path draws the same balls.
        if (c.model != 3) {
            RandomSeed = seed;
            got = -1;
            if (c.model == 1)
                ExperimentModel1(true, got);
            else
                ExperimentModel2(true, got);
            ASSERT_EQ(got, expected);
            ASSERT_EQ(RandomSeed, expectedSeed);
        }
        seed = expectedSeed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, ExperimentsMatchThePlainRules,
    ::testing::Values(ModelCase{"m1_with", 1, 100, 10, 20, false},
                      ModelCase{"m1_without", 1, 100, 10, 20, true},
                      ModelCase{"m1_all_drawn", 1, 50, 7, 50, true},
                      ModelCase{"m1_one_ball", 1, 1, 1, 1, true},
                      ModelCase{"m1_big_box", 1, 10000, 3000, 2000, true},
                      ModelCase{"m2_with", 2, 40, 3, 0, false},
                      ModelCase{"m2_without", 2, 40, 3, 0, true},
                      ModelCase{"m2_one_red_big_box", 2, 10000, 1, 0, true},
                      ModelCase{"m3_with", 3, 30, 6, 0, false},
                      ModelCase{"m3_without", 3, 30, 6, 0, true},
                      ModelCase{"m3_all_red_with", 3, 200, 200, 0, false},
                      ModelCase{"m3_all_red_without", 3, 200, 200, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Experiments, AllBallsRed)
{
    RandomSeed = 99;
    for (bool noRepl : {false, true}) {
        SetModel(12, 12, 9, noRepl);
        int x = -1;
        ExperimentModel1(false, x);
        EXPECT_EQ(x, 9);
        ExperimentModel2(false, x);
        EXPECT_EQ(x, 1);
    }
    SetModel(12, 12, 0, true);
    int x = -1;
    ExperimentModel3(x);
    EXPECT_EQ(x, 12);
}

TEST(Experiments, NoDrawsGiveZeroWithoutAGeneratorStep)
{
    SetModel(10, 3, 0, false);
    RandomSeed = 4242;
    int x = -1;
    ExperimentModel1(false, x);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(RandomSeed, 4242u);
    DrawCount = -5;
    ExperimentModel1(true, x);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(RandomSeed, 4242u);
}

TEST(Experiments, RecordedBalls)
{
    // Without replacement the recorded numbers of one experiment differ.
    SetModel(200, 20, 150, true);
    RandomSeed = 1;
    std::memset(Outcomes, 0, sizeof Outcomes);
    int x = -1;
    ExperimentModel1(true, x);
    std::vector<bool> seen(201);
    int red = 0;
    for (int i = 1; i <= 100; ++i) {
        ASSERT_GE(Outcomes[i], 1);
        ASSERT_LE(Outcomes[i], 200);
        EXPECT_FALSE(seen[Outcomes[i]]) << "ball " << Outcomes[i] << " twice";
        seen[Outcomes[i]] = true;
        red += Outcomes[i] <= 20;
    }
    EXPECT_EQ(Outcomes[101], 0) << "only the first 100 balls are recorded";
    EXPECT_GE(x, red);

    // Model 2 records every draw up to the first red ball, the last one red.
    SetModel(50, 2, 0, true);
    RandomSeed = 77;
    ExperimentModel2(true, x);
    ASSERT_LE(x, 49);
    for (int i = 1; i < std::min(x, 100); ++i)
        EXPECT_GT(Outcomes[i], 2);
    if (x <= 100) {
        EXPECT_LE(Outcomes[x], 2);
    }

    // With replacement repeats occur.
    SetModel(3, 1, 60, false);
    RandomSeed = 5;
    ExperimentModel1(true, x);
    std::vector<int> counts(4);
    for (int i = 1; i <= 60; ++i)
        ++counts[Outcomes[i]];
    EXPECT_GT(counts[2], 1);
}

TEST(NormalCdf, KnownValues)
{
    EXPECT_EQ(NormalCdf(0), 0.5);
    EXPECT_EQ(NormalCdf(6), 1.0);
    EXPECT_EQ(NormalCdf(7.5), 1.0);
    EXPECT_EQ(NormalCdf(-6), 0.0);
    for (double x : {0.1, 0.5, 1.0, 1.96, 3.3}) {
        EXPECT_DOUBLE_EQ(NormalCdf(-x), 1.0 - NormalCdf(x));
    }
    EXPECT_NEAR(NormalCdf(1.96), 0.9750021, 2e-7);
    EXPECT_NEAR(NormalCdf(1.0), 0.8413447, 2e-7);
    EXPECT_NEAR(NormalCdf(-2.5), 0.0062097, 2e-7);
}

TEST(InverseNormalCdf, BisectionResults)
{
    EXPECT_EQ(InverseNormalCdf(0.5), -0.0029296875);
    EXPECT_EQ(InverseNormalCdf(0.0), -5.9970703125);
    EXPECT_EQ(InverseNormalCdf(0.975), 1.9599609375);
    EXPECT_EQ(InverseNormalCdf(0.9999999999), 5.9970703125);
    // Always an odd multiple of 12 / 2^12.
    for (double u : {0.01, 0.3, 0.77, 0.999}) {
        const double steps = InverseNormalCdf(u) / 0.0029296875;
        EXPECT_EQ(steps, std::round(steps));
        EXPECT_EQ(std::fmod(std::fabs(steps), 2.0), 1.0);
    }
}

TEST(NormalApproximation, WhenItApplies)
{
    struct {
        int N, R, n;
        bool noRepl, applies;
    } cases[] = {
        {100, 30, 200, false, true},
        {100, 30, 150, false, false},  // n must exceed 150
        {100, 30, 151, false, true},
        {100, 30, 200, true, false},   // never without replacement
        {1000, 50, 200, false, false}, // n p = 10 is not above 10
        {1000, 51, 200, false, true},
        {1000, 960, 200, false, false}, // n (1 - p) = 8
        {1000, 949, 200, false, true},
    };
    for (const auto& c : cases) {
        SetModel(c.N, c.R, c.n, c.noRepl);
        EXPECT_EQ(NormalApproximationApplies(), c.applies) << c.N << "," << c.R << "," << c.n;
    }
}

TEST(NormalApproximation, OutcomesForGivenUniforms)
{
    SetModel(100, 30, 200, false);
    struct {
        uint32_t next;
        int expected;
    } cases[] = {
        {0x80000000u, 60},                                 // u = 0.5
        {static_cast<uint32_t>(0.025 * 4294967296.0) + 1, 47}, // u just above 0.025
        {static_cast<uint32_t>(0.975 * 4294967296.0), 73},     // u just below 0.975
        {1u, 21},          // the lowest grid point: 60 - 6.48 * 5.997
        {0xFFFFFFFFu, 99}, // the highest
    };
    for (const auto& c : cases) {
        RandomSeed = SeedBefore(c.next);
        int x = -1;
        NormalOutcomeModel1(x);
        EXPECT_EQ(x, c.expected) << c.next;
        EXPECT_EQ(RandomSeed, c.next) << "exactly one generator step";
    }
    // Clamped to 0..n.
    SetModel(10000, 100, 151, false); // n p = 1.51: far below 0 at z = -6
    RandomSeed = SeedBefore(1u);
    int x = -1;
    NormalOutcomeModel1(x);
    EXPECT_EQ(x, 0);
    SetModel(10000, 9900, 151, false);
    RandomSeed = SeedBefore(0xFFFFFFFFu);
    NormalOutcomeModel1(x);
    EXPECT_EQ(x, 151);
}

} // namespace
