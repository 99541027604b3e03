/*
 * Builds a series and its frequency table one outcome at a time. Record keeps the table sorted and
 * the sum current; the cumulative counts and the mean are out of date until the next Finish.
 */
#include "simulation/series.h"

#include <algorithm>

Series Series::FromOutcomes(const std::vector<int>& outcomes, SeriesSource source)
{
    Series s;
    for (int x : outcomes)
        s.Record(x);
    s.Finish();
    s.m_source = source;
    return s;
}

const char* OwnResultsMark(const Series& series) { return series.Typed() ? " (egne resultater)" : ""; }

void Series::Clear()
{
    m_outcomes.clear();
    m_table.clear();
    m_sum = 0;
    m_mean = 0;
    m_source = SeriesSource::Drawn;
}

void Series::Record(int outcome)
{
    m_outcomes.push_back(outcome);
    m_sum += outcome;
    // Finds the first entry not below the outcome: its own entry, or the place where a new one
    // keeps the order.
    auto at = std::lower_bound(m_table.begin(), m_table.end(), outcome,
                               [](const FreqEntry& e, int x) { return e.Value < x; });
    if (at != m_table.end() && at->Value == outcome)
        ++at->Count;
    else
        m_table.insert(at, FreqEntry{outcome, 1, 0});
}

void Series::Finish()
{
    // Counted afresh on each call, so Finish can follow every batch: counts 2, 1, 3 give 2, 3, 6.
    int cumulative = 0;
    for (FreqEntry& e : m_table) {
        cumulative += e.Count;
        e.CumCount = cumulative;
    }
    m_mean = m_outcomes.empty() ? 0.0 : m_sum / static_cast<double>(m_outcomes.size());
}

bool operator==(const Series& a, const Series& b)
{
    return a.m_outcomes == b.m_outcomes && a.m_table == b.m_table && a.m_sum == b.m_sum && a.m_mean == b.m_mean &&
           a.m_source == b.m_source;
}
