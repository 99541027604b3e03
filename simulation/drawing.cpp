#include "simulation/drawing.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "shell/Zorvel_erkl.h"
#include "shell/numtext.h"

namespace {

constexpr uint32_t Multiplier = 134775813u; // 0x08088405

inline uint32_t NextSeed(uint32_t s) { return s * Multiplier + 1u; }

// floor(s / 2^32 * n) + 1 computed in integers. For n up to 10000 the product
// s * n fits a double's mantissa, so this equals DrawBall exactly.
inline uint32_t BallOf(uint32_t s, uint32_t n)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(s) * n) >> 32) + 1u;
}

// Draws one accepted ball the plain way: repeats until a ball whose drawn flag
// is clear comes up, and flags it when balls are not put back.
inline int AcceptedBall(uint8_t* drawn)
{
    int ball;
    do {
        ball = DrawBall();
    } while (drawn[ball]);
    if (NoReplacement)
        drawn[ball] = 1;
    return ball;
}

// The flag tables hold MaxBalls balls.
inline bool BoxFits() { return BallCount >= 1 && BallCount <= MaxBalls; }

} // namespace

uint32_t MillisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % 86400000LL);
}

void SeedRandom() { RandomSeed = MillisecondsSinceMidnightUtc(); }

double RandomUniform()
{
    RandomSeed = NextSeed(RandomSeed);
    return RandomSeed * 2.3283064365386963e-10;
}

int DrawBall() { return static_cast<int>(std::floor(RandomUniform() * BallCount)) + 1; }

void ExperimentModel1(bool RecordBalls, int& Outcome)
{
    // Without replacement a box can give at most N balls: more would never end.
    if (!BoxFits() || (NoReplacement && DrawCount > BallCount)) {
        Outcome = 0;
        return;
    }
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(BallCount));
    const int n = DrawCount;
    int red = 0;
    if (n <= 0) {
        Outcome = 0;
        return;
    }
    if (RecordBalls) {
        for (int i = 1; i <= n; ++i) {
            const int ball = AcceptedBall(drawn);
            if (i <= 100)
                Outcomes[i] = ball;
            if (ball <= RedCount)
                ++red;
        }
        Outcome = red;
        return;
    }
    // The series path: the same draws as above, without branches on the
    // random ball, so the generator's own latency sets the pace.
    const uint32_t N = static_cast<uint32_t>(BallCount);
    const uint32_t R = static_cast<uint32_t>(RedCount);
    uint32_t s = RandomSeed;
    if (NoReplacement) {
        int accepted = 0;
        while (accepted < n) {
            s = NextSeed(s);
            const uint32_t ball = BallOf(s, N);
            const int fresh = drawn[ball] ^ 1;
            drawn[ball] = 1;
            accepted += fresh;
            red += fresh & (ball <= R);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            s = NextSeed(s);
            red += BallOf(s, N) <= R;
        }
    }
    RandomSeed = s;
    Outcome = red;
}

void ExperimentModel2(bool RecordBalls, int& Outcome)
{
    // With no red ball in the box the first red one never comes.
    if (!BoxFits() || RedCount < 1) {
        Outcome = 0;
        return;
    }
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(BallCount));
    int k = 0;
    if (RecordBalls) {
        int ball;
        do {
            ball = AcceptedBall(drawn);
            ++k;
            if (k <= 100)
                Outcomes[k] = ball;
        } while (ball > RedCount);
        Outcome = k;
        return;
    }
    const uint32_t N = static_cast<uint32_t>(BallCount);
    const uint32_t R = static_cast<uint32_t>(RedCount);
    uint32_t s = RandomSeed;
    if (NoReplacement) {
        for (;;) {
            s = NextSeed(s);
            const uint32_t ball = BallOf(s, N);
            if (drawn[ball])
                continue;
            drawn[ball] = 1;
            ++k;
            if (ball <= R)
                break;
        }
    } else {
        uint32_t ball;
        do {
            s = NextSeed(s);
            ball = BallOf(s, N);
            ++k;
        } while (ball > R);
    }
    RandomSeed = s;
    Outcome = k;
}

void ExperimentModel3(int& Outcome)
{
    // More red balls than balls could never all be seen.
    if (!BoxFits() || RedCount < 0 || RedCount > BallCount) {
        Outcome = 0;
        return;
    }
    // Two flag tables for the duration of the experiment: balls taken out of
    // the box (only without replacement) and balls seen at least once.
    std::unique_ptr<uint8_t[]> drawn(new uint8_t[MaxBalls + 1]);
    std::unique_ptr<uint8_t[]> seen(new uint8_t[MaxBalls + 1]);
    std::memset(drawn.get() + 1, 0, static_cast<size_t>(BallCount));
    std::memset(seen.get() + 1, 0, static_cast<size_t>(BallCount));
    const uint32_t N = static_cast<uint32_t>(BallCount);
    const uint32_t R = static_cast<uint32_t>(RedCount);
    uint32_t s = RandomSeed;
    uint32_t redSeen = 0;
    int count = 0;
    if (NoReplacement) {
        // A drawn ball leaves the box, so "drawn" and "seen" coincide; a
        // repeat is a rejected draw and does not count.
        uint8_t* taken = drawn.get();
        while (redSeen < R) {
            s = NextSeed(s);
            const uint32_t ball = BallOf(s, N);
            const uint32_t fresh = taken[ball] ^ 1u;
            taken[ball] = 1;
            count += static_cast<int>(fresh);
            redSeen += fresh & (ball <= R);
        }
    } else {
        uint8_t* once = seen.get();
        while (redSeen < R) {
            s = NextSeed(s);
            const uint32_t ball = BallOf(s, N);
            redSeen += (once[ball] ^ 1u) & (ball <= R);
            once[ball] = 1;
            ++count;
        }
    }
    RandomSeed = s;
    Outcome = count;
}

double NormalCdf(double x)
{
    if (x < 0)
        return 1.0 - NormalCdf(-x);
    if (x >= 6)
        return 1.0;
    double t = 1.0 +
               x * (0.049867347 +
                    x * (0.0211410061 +
                         x * (0.0032776263 + x * (0.0000380036 + x * (0.0000488906 + x * 0.000005383)))));
    t *= t; // ^2
    t *= t; // ^4
    t *= t; // ^8
    t *= t; // ^16
    return 1.0 - 0.5 / t;
}

double InverseNormalCdf(double u)
{
    double lo = -6.0;
    double hi = 6.0;
    while (hi - lo >= 0.01) {
        const double mid = (lo + hi) / 2.0;
        if (NormalCdf(mid) >= u)
            hi = mid;
        else
            lo = mid;
    }
    return (lo + hi) / 2.0;
}

bool NormalApproximationApplies()
{
    const double p = static_cast<double>(RedCount) / BallCount;
    const int n = DrawCount;
    return n > 150 && n * p > 10.0 && (1.0 - p) * n > 10.0 && !NoReplacement;
}

void NormalOutcomeModel1(int& Outcome)
{
    const double u = RandomUniform();
    const double p = static_cast<double>(RedCount) / BallCount;
    const int n = DrawCount;
    const double s = std::sqrt(n * p * (1.0 - p));
    const double z = InverseNormalCdf(u);
    long long x = RoundHalfEven(s * z + n * p);
    if (x < 0)
        x = 0;
    if (x > n)
        x = n;
    Outcome = static_cast<int>(x);
}
