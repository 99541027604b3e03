// The count of events in a series of n experiments, each of which gives the
// event with the same chance p, follows the binomial distribution (n, p)
// exactly. A count is drawn from it with one uniform number of the
// generator, by the inverse of its cumulative distribution: a whole series
// then costs one draw, however many experiments and balls it stands for.
#pragma once

#include <vector>

#include "simulation/generator.h"

class BinomialCounts {
public:
    // 1 <= n, 0 <= p <= 1.
    BinomialCounts(int n, double p);

    int Experiments() const { return static_cast<int>(m_atMost.size()) - 1; }
    // P(X <= k) for 0 <= k <= n; the last is exactly 1.
    double AtMost(int k) const { return m_atMost[static_cast<size_t>(k)]; }
    // The smallest count k with u < P(X <= k), for 0 <= u < 1: the uniforms
    // from P(X <= k - 1) up to P(X <= k) give k, a share P(X = k) of them.
    int CountAt(double u) const;
    // A count from the generator's next uniform.
    int Draw(Generator& generator) const { return CountAt(generator.Uniform()); }

private:
    std::vector<double> m_atMost;
};
