// A series of experiments as a value: the outcomes in the order they came,
// the frequency table of the distinct outcomes in ascending order, their sum
// and mean. Indexes are 1-based, as the views count experiments and rows.
#pragma once

#include <cstddef>
#include <vector>

constexpr int MaxRuns = 2000; // experiments in one series

// Where a series came from: drawn by the program, or typed in from a real
// experiment of the class. Every view marks a typed series, so that a
// printout of the class's own results is never taken for a simulation.
enum class SeriesSource { Drawn, Typed };

// One distinct outcome, how often it came and how often it or a smaller one came.
struct FreqEntry {
    int Value = 0;
    int Count = 0;
    int CumCount = 0;
    friend bool operator==(const FreqEntry& a, const FreqEntry& b)
    {
        return a.Value == b.Value && a.Count == b.Count && a.CumCount == b.CumCount;
    }
};

class Series {
public:
    Series() = default;
    // A finished series of these outcomes, in this order.
    static Series FromOutcomes(const std::vector<int>& outcomes, SeriesSource source = SeriesSource::Drawn);

    SeriesSource Source() const { return m_source; }
    bool Typed() const { return m_source == SeriesSource::Typed; }

    // Experiments recorded.
    int Size() const { return static_cast<int>(m_outcomes.size()); }
    bool Empty() const { return m_outcomes.empty(); }
    // The outcome of experiment i, 1..Size().
    int Outcome(int i) const { return m_outcomes[static_cast<std::size_t>(i - 1)]; }
    const std::vector<int>& Outcomes() const { return m_outcomes; }

    // Distinct outcomes; entry j of 1..DistinctCount() is the j-th smallest.
    int DistinctCount() const { return static_cast<int>(m_table.size()); }
    const FreqEntry& Entry(int j) const { return m_table[static_cast<std::size_t>(j - 1)]; }
    int Value(int j) const { return Entry(j).Value; }
    int Count(int j) const { return Entry(j).Count; }
    // Experiments whose outcome is at most Value(j); 0 for j = 0.
    int CumCount(int j) const { return j == 0 ? 0 : Entry(j).CumCount; }
    const std::vector<FreqEntry>& Table() const { return m_table; }

    // The sum of the outcomes, added in their order, and the mean (0 when empty).
    double Sum() const { return m_sum; }
    double Mean() const { return m_mean; }

    // Empties the series; what is recorded next is drawn.
    void Clear();
    // Appends an outcome and counts it in the table. The cumulative counts
    // and the mean follow at Finish, once per batch.
    void Record(int outcome);
    void Finish();

    friend bool operator==(const Series& a, const Series& b);
    friend bool operator!=(const Series& a, const Series& b) { return !(a == b); }

private:
    std::vector<int> m_outcomes;
    std::vector<FreqEntry> m_table;
    double m_sum = 0;
    double m_mean = 0;
    SeriesSource m_source = SeriesSource::Drawn;
};

// What the headings of every view add after the count of a typed series:
// " (egne resultater)"; nothing for a drawn one.
const char* OwnResultsMark(const Series& series);
