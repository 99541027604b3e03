#include "theory/distribution.h"

#include <algorithm>
#include <cmath>

namespace {

// Chance left out at each end of each step of an unbounded distribution. A
// model-3 distribution takes up to 10000 steps, so all that is left out stays
// below 1e-13.
constexpr double StepTolerance = 1e-18;

// Chances from weights that were built by ratios out from the mode (where the
// weight is 1, so no weight overflows), scaled to sum 1.
void Normalize(std::vector<double>& w)
{
    long double sum = 0;
    for (double x : w)
        sum += x;
    for (double& x : w)
        x = static_cast<double>(x / sum);
}

// Weights of the outcomes lo..hi from the ratio of each chance to the one
// before it, ratio(k) = P(k) / P(k - 1), starting with 1 at the mode.
template <typename Ratio>
std::vector<double> FromMode(int lo, int hi, int mode, Ratio ratio)
{
    mode = std::clamp(mode, lo, hi);
    std::vector<double> w(static_cast<size_t>(hi - lo + 1), 0.0);
    w[static_cast<size_t>(mode - lo)] = 1.0;
    for (int k = mode + 1; k <= hi; ++k)
        w[static_cast<size_t>(k - lo)] = w[static_cast<size_t>(k - 1 - lo)] * ratio(k);
    for (int k = mode - 1; k >= lo; --k)
        w[static_cast<size_t>(k - lo)] = w[static_cast<size_t>(k + 1 - lo)] / ratio(k + 1);
    Normalize(w);
    return w;
}

void Binomial(const Model& m, ExactDistribution& d)
{
    const int n = m.DrawCount;
    d.SupportLow = 0;
    d.SupportHigh = n;
    const double N = m.BallCount, R = m.RedCount;
    d.Mean = n * R / N;
    d.StandardDeviation = std::sqrt(n * (R / N) * ((N - R) / N));
    if (m.RedCount == m.BallCount) {
        // Every ball is red.
        d.SupportLow = n;
        d.First = n;
        d.Probabilities = {1.0};
        return;
    }
    d.First = 0;
    const int mode = static_cast<int>((static_cast<long long>(n) + 1) * m.RedCount / m.BallCount);
    // P(k) / P(k - 1) = (n - k + 1) R / (k (N - R)).
    d.Probabilities = FromMode(0, n, mode, [&](int k) {
        return (static_cast<double>(n - k + 1) * m.RedCount) / (static_cast<double>(k) * (m.BallCount - m.RedCount));
    });
}

void Hypergeometric(const Model& m, ExactDistribution& d)
{
    const int N = m.BallCount, R = m.RedCount, n = m.DrawCount;
    const int lo = std::max(0, n - (N - R));
    const int hi = std::min(n, R);
    d.SupportLow = lo;
    d.SupportHigh = hi;
    d.First = lo;
    const double p = static_cast<double>(R) / N;
    d.Mean = n * p;
    d.StandardDeviation = N > 1 ? std::sqrt(n * p * (1 - p) * (static_cast<double>(N - n) / (N - 1))) : 0.0;
    const int mode = static_cast<int>((static_cast<long long>(n) + 1) * (R + 1) / (N + 2));
    // P(k) / P(k - 1) = (R - k + 1)(n - k + 1) / (k (N - R - n + k)).
    d.Probabilities = FromMode(lo, hi, mode, [&](int k) {
        return (static_cast<double>(R - k + 1) * (n - k + 1)) / (static_cast<double>(k) * (N - R - n + k));
    });
}

// The first and the last red ball of a random order have the same spread.
double OrderVariance(int N, int R)
{
    const double r = R;
    return r * (N + 1.0) * (N - r) / ((r + 1) * (r + 1) * (r + 2));
}

void FirstRedWithoutReplacement(const Model& m, ExactDistribution& d)
{
    const int N = m.BallCount, R = m.RedCount;
    const int hi = N - R + 1;
    d.SupportLow = 1;
    d.SupportHigh = hi;
    d.First = 1;
    d.Mean = (N + 1.0) / (R + 1.0);
    d.StandardDeviation = std::sqrt(OrderVariance(N, R));
    // P(1) = R / N; P(k + 1) / P(k) = (N - R - k + 1) / (N - k): one more
    // white ball first, from one ball fewer.
    d.Probabilities.assign(static_cast<size_t>(hi), 0.0);
    double p = static_cast<double>(R) / N;
    for (int k = 1; k <= hi; ++k) {
        d.Probabilities[static_cast<size_t>(k - 1)] = p;
        if (k < hi)
            p *= static_cast<double>(N - R - k + 1) / (N - k);
    }
}

void LastRedWithoutReplacement(const Model& m, ExactDistribution& d)
{
    const int N = m.BallCount, R = m.RedCount;
    d.SupportLow = R;
    d.SupportHigh = N;
    d.First = R;
    d.Mean = R * (N + 1.0) / (R + 1.0);
    d.StandardDeviation = std::sqrt(OrderVariance(N, R));
    // P(X <= t) = C(t, R) / C(N, R), so P(X = t) = C(t - 1, R - 1) / C(N, R):
    // P(N) = R / N and P(t - 1) / P(t) = (t - R) / (t - 1), from the largest
    // chance down.
    d.Probabilities.assign(static_cast<size_t>(N - R + 1), 0.0);
    double p = static_cast<double>(R) / N;
    for (int t = N; t >= R; --t) {
        d.Probabilities[static_cast<size_t>(t - R)] = p;
        if (t > R)
            p *= static_cast<double>(t - R) / (t - 1);
    }
}

// One more wait for a red ball, with chance p = k / N at each draw, added to
// the draws so far: Y = T + G with G = 1, 2, ... and P(G = g) = p (1 - p)^(g-1).
// Then P(Y = t) = q P(Y = t - 1) + p P(T = t - 1) with q = 1 - p, a sum of
// positive terms only, so nothing cancels. The window grows on the right
// while the rest of the geometric tail is worth keeping; chances at either
// end that are worth nothing together are left out and counted.
class WaitSum {
public:
    // No draws yet: T = 0 for certain.
    explicit WaitSum(DistributionWorkspace& workspace) : m_from(workspace.From), m_to(workspace.To)
    {
        m_from.Reserve(1, 0);
        m_from.Data[0] = 1.0;
    }

    void AddWait(int k, int N)
    {
        const double p = static_cast<double>(k) / N;
        const double q = static_cast<double>(N - k) / N;
        const size_t n = m_size;
        m_to.Reserve(n + 64, 0);
        Filter(m_from.Data.get() + m_start, n, p, q, m_to.Data.get());

        // Beyond the draws so far only the wait's own tail goes on; what it
        // would add after the last kept outcome is y q / p.
        size_t m = n;
        double y = m_to.Data[n - 1];
        if (q > 0) {
            while (y * q / p >= StepTolerance) {
                m_to.Reserve(m + 1, m);
                y *= q;
                m_to.Data[m++] = y;
            }
            m_above += y * q / p;
        }

        const double* g = m_to.Data.get();
        size_t lo = 0;
        double below = 0;
        while (lo + 1 < m && below + g[lo] < StepTolerance)
            below += g[lo++];
        m_below += below;
        size_t hi = m;
        double above = 0;
        while (hi > lo + 1 && above + g[hi - 1] < StepTolerance)
            above += g[--hi];
        m_above += above;

        m_first += 1 + static_cast<int>(lo);
        m_start = lo;
        m_size = hi - lo;
        std::swap(m_from.Data, m_to.Data);
        std::swap(m_from.Size, m_to.Size);
    }

    // The window as the distribution holds it.
    void Into(ExactDistribution& d) const
    {
        const double* w = m_from.Data.get() + m_start;
        d.First = m_first;
        d.Probabilities.assign(w, w + m_size);
        d.MassBelow = m_below;
        d.TailAbove = m_above;
    }

private:
    // g[i] = q g[i - 1] + p f[i], from g[-1] = 0. Four outputs at a time
    // from the one before them, so the additions of a block do not wait for
    // each other; every term stays positive.
    static void Filter(const double* f, size_t n, double p, double q, double* g)
    {
        const double q2 = q * q, q3 = q2 * q, q4 = q3 * q;
        double y = 0;
        size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            const double a = p * f[i], b = p * f[i + 1], c = p * f[i + 2], d = p * f[i + 3];
            g[i] = q * y + a;
            g[i + 1] = q2 * y + (q * a + b);
            g[i + 2] = q3 * y + (q2 * a + q * b + c);
            y = q4 * y + (q3 * a + q2 * b + q * c + d);
            g[i + 3] = y;
        }
        for (; i < n; ++i) {
            y = q * y + p * f[i];
            g[i] = y;
        }
    }

    // The window of T is m_from[m_start .. m_start + m_size), outcomes from
    // m_first up.
    DistributionWorkspace::Buffer& m_from;
    DistributionWorkspace::Buffer& m_to;
    size_t m_start = 0;
    size_t m_size = 1;
    int m_first = 0;
    double m_below = 0;
    double m_above = 0;
};

void WaitsWithReplacement(const Model& m, ExactDistribution& d, int waits, DistributionWorkspace& workspace)
{
    const int N = m.BallCount, R = m.RedCount;
    // Only a wait that may fail at a draw has no longest length.
    d.Unbounded = R - waits + 1 < N;
    // Waits in the order the red balls come: R/N first, the slowest last.
    WaitSum sum(workspace);
    for (int k = R; k > R - waits; --k)
        sum.AddWait(k, N);
    sum.Into(d);
    d.SupportLow = waits;
    d.SupportHigh = d.Unbounded ? d.Last() : waits;
    // Mean and variance of a sum of independent waits: N / k and
    // N (N - k) / k^2 each. Smallest terms first.
    long double mean = 0, variance = 0;
    for (int k = R; k > R - waits; --k) {
        const long double kk = k;
        mean += N / kk;
        variance += static_cast<long double>(N) * (N - k) / (kk * kk);
    }
    d.Mean = static_cast<double>(mean);
    d.StandardDeviation = static_cast<double>(std::sqrt(variance));
}

} // namespace

void DistributionWorkspace::Buffer::Reserve(size_t needed, size_t keep)
{
    if (needed <= Size)
        return;
    const size_t size = 2 * needed;
    std::unique_ptr<double[]> bigger(new double[size]);
    std::copy(Data.get(), Data.get() + keep, bigger.get());
    Data = std::move(bigger);
    Size = size;
}

double ExactDistribution::P(int k) const
{
    if (k < First || k > Last())
        return 0.0;
    return Probabilities[static_cast<size_t>(k - First)];
}

double ExactDistribution::AtMost(int k) const
{
    if (k < First || Probabilities.empty())
        return 0.0;
    if (!Unbounded && k >= SupportHigh)
        return 1.0;
    return std::min(1.0, Between(First - 1, k));
}

double ExactDistribution::Between(int lo, int hi) const
{
    if (hi < lo)
        return 0.0;
    long double sum = 0;
    if (lo < First)
        sum += MassBelow;
    if (hi > Last())
        sum += TailAbove;
    const int from = std::max(lo, First);
    const int to = std::min(hi, Last());
    for (int k = from; k <= to; ++k)
        sum += Probabilities[static_cast<size_t>(k - First)];
    return static_cast<double>(sum);
}

ExactDistribution ExactDistributionOf(const Model& m)
{
    DistributionWorkspace workspace;
    return ExactDistributionOf(m, workspace);
}

ExactDistribution ExactDistributionOf(const Model& m, DistributionWorkspace& workspace)
{
    ExactDistribution d;
    switch (m.Kind) {
    case ModelKind::None:
        break;
    case ModelKind::RedAmongDrawn:
        if (m.NoReplacement)
            Hypergeometric(m, d);
        else
            Binomial(m, d);
        break;
    case ModelKind::UntilFirstRed:
        if (m.NoReplacement)
            FirstRedWithoutReplacement(m, d);
        else
            WaitsWithReplacement(m, d, 1, workspace);
        break;
    case ModelKind::UntilAllRed:
        if (m.NoReplacement)
            LastRedWithoutReplacement(m, d);
        else
            WaitsWithReplacement(m, d, m.RedCount, workspace);
        break;
    }
    return d;
}
