#include "simulation/drawing.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "shell/numtext.h"

namespace {

// floor(s / 2^32 * n) + 1 computed in integers. For n up to 10000 the product
// s * n fits a double's mantissa, so this equals Generator::DrawBall exactly.
inline uint32_t BallOf(uint32_t s, uint32_t n)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(s) * n) >> 32) + 1u;
}

// Draws one accepted ball the plain way: repeats until a ball whose drawn flag
// is clear comes up, and flags it when balls are not put back.
inline int AcceptedBall(const Model& model, Generator& generator, uint8_t* drawn)
{
    int ball;
    do {
        ball = generator.DrawBall(model.BallCount);
    } while (drawn[ball]);
    if (model.NoReplacement)
        drawn[ball] = 1;
    return ball;
}

// The flag tables hold MaxBalls balls.
inline bool BoxFits(const Model& model) { return model.BallCount >= 1 && model.BallCount <= MaxBalls; }

// Without replacement a box can give at most N balls: more would never end.
inline bool Model1CanEnd(const Model& model)
{
    return BoxFits(model) && !(model.NoReplacement && model.DrawCount > model.BallCount);
}

// With no red ball in the box the first red one never comes.
inline bool Model2CanEnd(const Model& model) { return BoxFits(model) && model.RedCount >= 1; }

} // namespace

int ExperimentModel1Recorded(const Model& model, Generator& generator, std::vector<int>& balls, int keep)
{
    if (!Model1CanEnd(model) || model.DrawCount <= 0)
        return 0;
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(model.BallCount));
    int red = 0;
    for (int i = 1; i <= model.DrawCount; ++i) {
        const int ball = AcceptedBall(model, generator, drawn);
        if (i <= keep)
            balls.push_back(ball);
        if (ball <= model.RedCount)
            ++red;
    }
    return red;
}

int ExperimentModel1(const Model& model, Generator& generator)
{
    if (!Model1CanEnd(model) || model.DrawCount <= 0)
        return 0;
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(model.BallCount));
    const int n = model.DrawCount;
    int red = 0;
    // The same draws as the recorded experiment, without branches on the
    // random ball, so the generator's own latency sets the pace.
    const uint32_t N = static_cast<uint32_t>(model.BallCount);
    const uint32_t R = static_cast<uint32_t>(model.RedCount);
    uint32_t s = generator.State();
    if (model.NoReplacement) {
        int accepted = 0;
        while (accepted < n) {
            s = Generator::Next(s);
            const uint32_t ball = BallOf(s, N);
            const int fresh = drawn[ball] ^ 1;
            drawn[ball] = 1;
            accepted += fresh;
            red += fresh & (ball <= R);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            s = Generator::Next(s);
            red += BallOf(s, N) <= R;
        }
    }
    generator.SetState(s);
    return red;
}

int ExperimentModel2Recorded(const Model& model, Generator& generator, std::vector<int>& balls, int keep)
{
    if (!Model2CanEnd(model))
        return 0;
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(model.BallCount));
    int k = 0;
    int ball;
    do {
        ball = AcceptedBall(model, generator, drawn);
        ++k;
        if (k <= keep)
            balls.push_back(ball);
    } while (ball > model.RedCount);
    return k;
}

int ExperimentModel2(const Model& model, Generator& generator)
{
    if (!Model2CanEnd(model))
        return 0;
    uint8_t drawn[MaxBalls + 1];
    std::memset(drawn + 1, 0, static_cast<size_t>(model.BallCount));
    int k = 0;
    const uint32_t N = static_cast<uint32_t>(model.BallCount);
    const uint32_t R = static_cast<uint32_t>(model.RedCount);
    uint32_t s = generator.State();
    if (model.NoReplacement) {
        for (;;) {
            s = Generator::Next(s);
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
            s = Generator::Next(s);
            ball = BallOf(s, N);
            ++k;
        } while (ball > R);
    }
    generator.SetState(s);
    return k;
}

int ExperimentModel3(const Model& model, Generator& generator)
{
    // More red balls than balls could never all be seen.
    if (!BoxFits(model) || model.RedCount < 0 || model.RedCount > model.BallCount)
        return 0;
    // Two flag tables for the duration of the experiment: balls taken out of
    // the box (only without replacement) and balls seen at least once.
    std::unique_ptr<uint8_t[]> drawn(new uint8_t[MaxBalls + 1]);
    std::unique_ptr<uint8_t[]> seen(new uint8_t[MaxBalls + 1]);
    std::memset(drawn.get() + 1, 0, static_cast<size_t>(model.BallCount));
    std::memset(seen.get() + 1, 0, static_cast<size_t>(model.BallCount));
    const uint32_t N = static_cast<uint32_t>(model.BallCount);
    const uint32_t R = static_cast<uint32_t>(model.RedCount);
    uint32_t s = generator.State();
    uint32_t redSeen = 0;
    int count = 0;
    if (model.NoReplacement) {
        // A drawn ball leaves the box, so "drawn" and "seen" coincide; a
        // repeat is a rejected draw and does not count.
        uint8_t* taken = drawn.get();
        while (redSeen < R) {
            s = Generator::Next(s);
            const uint32_t ball = BallOf(s, N);
            const uint32_t fresh = taken[ball] ^ 1u;
            taken[ball] = 1;
            count += static_cast<int>(fresh);
            redSeen += fresh & (ball <= R);
        }
    } else {
        uint8_t* once = seen.get();
        while (redSeen < R) {
            s = Generator::Next(s);
            const uint32_t ball = BallOf(s, N);
            redSeen += (once[ball] ^ 1u) & (ball <= R);
            once[ball] = 1;
            ++count;
        }
    }
    generator.SetState(s);
    return count;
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

bool NormalApproximationApplies(const Model& model)
{
    const double p = static_cast<double>(model.RedCount) / model.BallCount;
    const int n = model.DrawCount;
    return n > 150 && n * p > 10.0 && (1.0 - p) * n > 10.0 && !model.NoReplacement;
}

int NormalOutcomeModel1(const Model& model, Generator& generator)
{
    const double u = generator.Uniform();
    const double p = static_cast<double>(model.RedCount) / model.BallCount;
    const int n = model.DrawCount;
    const double s = std::sqrt(n * p * (1.0 - p));
    const double z = InverseNormalCdf(u);
    long long x = RoundHalfEven(s * z + n * p);
    if (x < 0)
        x = 0;
    if (x > n)
        x = n;
    return static_cast<int>(x);
}
