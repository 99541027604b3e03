/*
 * Checks the random number generator, the three drawing experiments and the normal approximation
 * against values that can be worked out independently. The PlainModel functions repeat each
 * experiment ball by ball, and the parameterised test compares both the outcome and the final
 * generator state with those of the program's own loops. Since a generator's state decides what it
 * draws next, equal states mean that later draws agree too. SeedBefore inverts one generator step,
 * so a test can choose the exact value the next draw will use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "model/model.h"
#include "simulation/drawing.h"
#include "simulation/generator.h"
#include "simulation/trial.h"
#include "test_models.h"

namespace {

Model Box(int number, int N, int R, int n, bool noReplacement)
{
    Model m;
    m.Kind = KindNumbered(number);
    m.BallCount = N;
    m.RedCount = R;
    m.DrawCount = n;
    m.NoReplacement = noReplacement;
    return m;
}

// The experiments written out one ball at a time with DrawBall, the way the
// rules read; the program's own loops must give the same outcomes and leave
// the generator in the same state.
int PlainModel1(const Model& m, Generator& g)
{
    // One extra element lets ball numbers 1..N index the vector directly. With replacement no
    // entry is ever set, so the redraw loop below runs once per ball.
    std::vector<bool> drawn(m.BallCount + 1);
    int red = 0;
    for (int i = 1; i <= m.DrawCount; ++i) {
        int ball;
        do
            ball = g.DrawBall(m.BallCount);
        while (drawn[ball]);
        if (m.NoReplacement)
            drawn[ball] = true;
        red += ball <= m.RedCount;
    }
    return red;
}

// Counts draws up to and including the first red ball. It needs at least one red ball, since with
// R = 0 the outer loop could never end.
int PlainModel2(const Model& m, Generator& g)
{
    std::vector<bool> drawn(m.BallCount + 1);
    int k = 0;
    int ball;
    do {
        do
            ball = g.DrawBall(m.BallCount);
        while (drawn[ball]);
        if (m.NoReplacement)
            drawn[ball] = true;
        ++k;
    } while (ball > m.RedCount);
    return k;
}

int PlainModel3(const Model& m, Generator& g)
{
    // Two separate marks are needed: drawn bars a ball from coming again and stays empty with
    // replacement, while seen keeps a returning red ball from being counted twice.
    std::vector<bool> drawn(m.BallCount + 1), seen(m.BallCount + 1);
    int count = 0, redSeen = 0;
    do {
        int ball;
        do
            ball = g.DrawBall(m.BallCount);
        while (drawn[ball]);
        if (!seen[ball] && ball <= m.RedCount)
            ++redSeen;
        if (m.NoReplacement)
            drawn[ball] = true;
        seen[ball] = true;
        ++count;
    } while (redSeen < m.RedCount);
    return count;
}

// Modular inverse of the generator's multiplier, to steer the next value.
uint32_t SeedBefore(uint32_t next)
{
    // An odd multiplier has an inverse modulo 2^32. The start value 1 is right in the lowest bit,
    // and five rounds take that to 2, 4, 8, 16 and 32 bits.
    uint32_t inv = 1;
    for (int i = 0; i < 5; ++i)
        inv *= 2 - 134775813u * inv; // Newton's iteration doubles the good bits
    return (next - 1u) * inv;
}

TEST(Generator, StepsFromSeedZero)
{
    Generator g(0);
    // Uniform steps the state first and then scales it by 2^-32: from 0 the state becomes 0 *
    // 134775813 + 1 = 1.
    EXPECT_EQ(g.Uniform(), 1.0 / 4294967296.0);
    EXPECT_EQ(g.State(), 1u);
    EXPECT_EQ(g.Uniform(), 134775814.0 / 4294967296.0);
    EXPECT_EQ(g.State(), 134775814u);
    EXPECT_EQ(Generator::Next(1u), 134775814u);
    // Wraps modulo 2^32.
    g.SetState(0xFFFFFFFFu);
    g.Uniform();
    EXPECT_EQ(g.State(), static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
    EXPECT_EQ(SeedBefore(12345u) * 134775813u + 1u, 12345u);
}

// A copy goes on exactly as the original does: the same draws, the same state.
TEST(Generator, ACopyHasTheSameFuture)
{
    Generator original(20261215u);
    original.Uniform();
    Generator copy = original;
    EXPECT_EQ(copy, original);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(copy.DrawBall(37), original.DrawBall(37)) << "draw " << i;
    EXPECT_EQ(copy.State(), original.State());
    copy.Uniform();
    EXPECT_NE(copy, original);
}

TEST(Generator, SeedIsTheTimeOfDayInMilliseconds)
{
    // Reading the clock on both sides of FromClock brackets the seed, however slowly the test
    // runs. A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds.
    const uint32_t before = MillisecondsSinceMidnightUtc();
    const Generator g = Generator::FromClock();
    const uint32_t after = MillisecondsSinceMidnightUtc();
    EXPECT_LT(g.State(), 86400000u);
    if (after >= before) { // not across midnight
        EXPECT_TRUE(g.State() >= before && g.State() <= after);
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
            // Rounded up, this is the smallest seed that reaches step k. For N = 3 and k = 1 it is
            // 1431655766, whose shifted product is 1, while 1431655765 still gives 0.
            const uint64_t edge = ((k << 32) + N - 1) / N;
            seeds.push_back(static_cast<uint32_t>(edge));
            seeds.push_back(static_cast<uint32_t>(edge - 1));
        }
        for (uint32_t s : seeds) {
            // The factor is 2^-32. A 32-bit seed times an N below 2^14 needs at most 46 bits and a
            // double holds 53, so the product is exact and floor meets no rounding error.
            const double viaDouble = std::floor(s * 2.3283064365386963e-10 * N);
            const uint64_t viaInt = (static_cast<uint64_t>(s) * N) >> 32;
            ASSERT_EQ(viaDouble, static_cast<double>(viaInt)) << "N=" << N << " seed=" << s;
        }
        Generator g(SeedBefore(0xFFFFFFFFu));
        EXPECT_EQ(g.DrawBall(static_cast<int>(N)), static_cast<int>(N)); // largest seed gives ball N
        g.SetState(SeedBefore(0u));
        EXPECT_EQ(g.DrawBall(static_cast<int>(N)), 1);
    }
}

// One row of the parameterised test. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct ModelCase {
    const char* name;
    int model, N, R, n;
    bool noReplacement;
};

class ExperimentsMatchThePlainRules : public ::testing::TestWithParam<ModelCase> {};

// Comparing the generators as well as the outcomes catches a loop that reaches the right count
// with too many or too few steps. The plain loop's final state seeds the next experiment, so the
// 150 experiments form one continuous run of draws.
TEST_P(ExperimentsMatchThePlainRules, SameOutcomesAndGeneratorState)
{
    const ModelCase& c = GetParam();
    const Model m = Box(c.model, c.N, c.R, c.n, c.noReplacement);
    uint32_t seed = 20261215u;
    for (int e = 0; e < 150; ++e) {
        Generator plain(seed);
        const int expected =
            c.model == 1 ? PlainModel1(m, plain) : c.model == 2 ? PlainModel2(m, plain) : PlainModel3(m, plain);
        Generator g(seed);
        const int got = c.model == 1   ? ExperimentModel1(m, g)
                        : c.model == 2 ? ExperimentModel2(m, g)
                                       : ExperimentModel3(m, g);
        ASSERT_EQ(got, expected) << "experiment " << e;
        ASSERT_EQ(g, plain) << "experiment " << e;
        // The recording path draws the same balls.
        if (c.model != 3) {
            Generator recording(seed);
            std::vector<int> balls;
            const int recorded = c.model == 1 ? ExperimentModel1Recorded(m, recording, balls, TrialShownBalls)
                                              : ExperimentModel2Recorded(m, recording, balls, TrialShownBalls);
            ASSERT_EQ(recorded, expected);
            ASSERT_EQ(recording, plain);
        }
        seed = plain.State();
    }
}

// The rows cover both replacement modes and the limits: drawing all 50 balls must give all 7 red
// ones, and with 200 red of 200 and no replacement model 3 takes exactly 200 draws.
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
    Generator g(99);
    for (bool noRepl : {false, true}) {
        const Model m = Box(1, 12, 12, 9, noRepl);
        EXPECT_EQ(ExperimentModel1(m, g), 9);
        EXPECT_EQ(ExperimentModel2(m, g), 1);
    }
    EXPECT_EQ(ExperimentModel3(Box(3, 12, 12, 0, true), g), 12);
}

// A draw count of zero or below must return 0 and leave the state at 4242, so that later draws are
// not shifted.
TEST(Experiments, NoDrawsGiveZeroWithoutAGeneratorStep)
{
    Generator g(4242);
    EXPECT_EQ(ExperimentModel1(Box(1, 10, 3, 0, false), g), 0);
    EXPECT_EQ(g.State(), 4242u);
    std::vector<int> balls;
    EXPECT_EQ(ExperimentModel1Recorded(Box(1, 10, 3, -5, false), g, balls, TrialShownBalls), 0);
    EXPECT_EQ(g.State(), 4242u);
    EXPECT_TRUE(balls.empty());
}

TEST(Experiments, RecordedBalls)
{
    // Without replacement the recorded numbers of one experiment differ.
    Generator g(1);
    std::vector<int> balls;
    const int red = ExperimentModel1Recorded(Box(1, 200, 20, 150, true), g, balls, TrialShownBalls);
    ASSERT_EQ(balls.size(), 100u) << "only the first 100 balls are recorded";
    std::vector<bool> seen(201);
    int redShown = 0;
    for (int ball : balls) {
        ASSERT_GE(ball, 1);
        ASSERT_LE(ball, 200);
        EXPECT_FALSE(seen[ball]) << "ball " << ball << " twice";
        seen[ball] = true;
        redShown += ball <= 20;
    }
    // The 50 balls past the recorded 100 may be red too, so the red ones shown are only a lower
    // bound.
    EXPECT_GE(red, redShown);

    // Model 2 records every draw up to the first red ball, the last one red.
    g.SetState(77);
    balls.clear();
    const int draws = ExperimentModel2Recorded(Box(2, 50, 2, 0, true), g, balls, TrialShownBalls);
    // The box has 48 balls that are not red, so without replacement the first red one comes at
    // draw 49 at the latest.
    ASSERT_LE(draws, 49);
    ASSERT_EQ(static_cast<int>(balls.size()), std::min(draws, 100));
    for (int i = 1; i < std::min(draws, 100); ++i)
        EXPECT_GT(balls[i - 1], 2);
    if (draws <= 100) {
        EXPECT_LE(balls[draws - 1], 2);
    }

    // With replacement repeats occur.
    g.SetState(5);
    balls.clear();
    ExperimentModel1Recorded(Box(1, 3, 1, 60, false), g, balls, TrialShownBalls);
    ASSERT_EQ(balls.size(), 60u);
    std::vector<int> counts(4);
    for (int ball : balls)
        ++counts[ball];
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
    // The results lie on the grid left by halving -6..6, with step 12 / 2^12 = 0.0029296875. For u
    // = 0.5 the answer is one step below 0, which fits a search that keeps the lower half when the
    // midpoint matches.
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

// The approximation is accepted only with replacement, with n above 150 and with both n p and n (1
// - p) above 10. For N = 1000, R = 51 and n = 200, n p is 10.2, just enough.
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
        EXPECT_EQ(NormalApproximationApplies(Box(1, c.N, c.R, c.n, c.noRepl)), c.applies)
            << c.N << "," << c.R << "," << c.n;
    }
}

// The outcome is n p + z * sqrt(n p (1 - p)) rounded to a whole number. Here that is 60 + 6.48 z,
// so u just above 0.025 gives z near -1.96 and 60 - 12.7 = 47.3, hence 47.
TEST(NormalApproximation, OutcomesForGivenUniforms)
{
    const Model m = Box(1, 100, 30, 200, false);
    struct {
        uint32_t next;
        int expected;
    } cases[] = {
        {0x80000000u, 60},                                     // u = 0.5
        {static_cast<uint32_t>(0.025 * 4294967296.0) + 1, 47}, // u just above 0.025
        {static_cast<uint32_t>(0.975 * 4294967296.0), 73},     // u just below 0.975
        {1u, 21},          // the lowest grid point: 60 - 6.48 * 5.997
        {0xFFFFFFFFu, 99}, // the highest
    };
    for (const auto& c : cases) {
        // The uniform is taken after one step, so the generator starts from the state that
        // precedes the wanted value.
        Generator g(SeedBefore(c.next));
        EXPECT_EQ(NormalOutcomeModel1(m, g), c.expected) << c.next;
        EXPECT_EQ(g.State(), c.next) << "exactly one generator step";
    }
    // Clamped to 0..n.
    Generator low(SeedBefore(1u));
    EXPECT_EQ(NormalOutcomeModel1(Box(1, 10000, 100, 151, false), low), 0); // n p = 1.51: far below 0 at z = -6
    Generator high(SeedBefore(0xFFFFFFFFu));
    // Here n p is 149.49 and the deviation about 1.22, so z near 6 would give about 156.8, more
    // than the 151 balls drawn.
    EXPECT_EQ(NormalOutcomeModel1(Box(1, 10000, 9900, 151, false), high), 151);
}

} // namespace
