#include "coverage/binomialcounts.h"

#include <algorithm>
#include <cmath>

BinomialCounts::BinomialCounts(int n, double p) : m_atMost(static_cast<size_t>(std::max(n, 0)) + 1, 1.0)
{
    if (!(p > 0))
        return; // the count is 0 for certain
    if (!(p < 1)) {
        std::fill(m_atMost.begin(), m_atMost.end() - 1, 0.0); // n for certain
        return;
    }
    // Weights from the ratio of each chance to its neighbour, out from the
    // mode where the weight is 1, so none overflows; in long double, where
    // the smallest chances that matter stay far from underflow.
    const long double pl = p;
    const long double odds = pl / (1 - pl);
    const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * pl)), 0, n);
    std::vector<long double> w(m_atMost.size(), 0);
    w[static_cast<size_t>(mode)] = 1;
    for (int k = mode + 1; k <= n; ++k)
        w[static_cast<size_t>(k)] = w[static_cast<size_t>(k) - 1] * (n - k + 1) / k * odds;
    for (int k = mode - 1; k >= 0; --k)
        w[static_cast<size_t>(k)] = w[static_cast<size_t>(k) + 1] * (k + 1) / (n - k) / odds;
    // Summed from the left and scaled by the whole sum, so the last
    // cumulative chance is exactly 1 and every uniform finds its count.
    long double sum = 0;
    for (long double v : w)
        sum += v;
    long double cumulative = 0;
    for (size_t k = 0; k < w.size(); ++k) {
        cumulative += w[k];
        m_atMost[k] = static_cast<double>(cumulative / sum);
    }
    m_atMost.back() = 1.0;
}

int BinomialCounts::CountAt(double u) const
{
    const auto found = std::upper_bound(m_atMost.begin(), m_atMost.end(), u);
    if (found == m_atMost.end())
        return Experiments(); // u >= 1: the largest count
    return static_cast<int>(found - m_atMost.begin());
}
