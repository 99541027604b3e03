// How often the 95 % interval catches the truth: many series of a model,
// each counted for one event ("højst x" or "mindst x") and given the
// interval the interval dialog would show for it, beside the event's true
// chance from the exact distribution and the exact chance that such an
// interval holds it. The series are drawn from a generator of their own, so
// the series on screen and the lesson's generator go on as they were.
// Each series is drawn as its count of events alone, from the binomial
// distribution of m experiments with the event's true chance, which is what
// drawing every ball of every experiment would give: one draw a series, so a
// run of any size answers at once.
#pragma once

#include <optional>
#include <vector>

#include "model/model.h"
#include "simulation/generator.h"

struct ExactDistribution;

constexpr int MaxCoverageExperiments = 2000; // experiments in one series
constexpr int MaxCoverageSeries = 1000;
constexpr int DefaultCoverageExperiments = 100;
constexpr int DefaultCoverageSeries = 100;

// "højst x" or "mindst x" of one experiment's outcome.
enum class CoverageEventKind { AtMost, AtLeast };

struct CoverageEvent {
    CoverageEventKind Kind = CoverageEventKind::AtMost;
    int X = 0;

    bool Holds(int outcome) const { return Kind == CoverageEventKind::AtMost ? outcome <= X : outcome >= X; }
};

// Whether the event can happen and whether it must, by the outcomes the
// model can give (every outcome of the support has a chance above 0). Only
// an event that misses the whole support or covers it has a chance of
// exactly 0 or 1; every other one lies strictly between, however close its
// sum comes to either end.
enum class EventCertainty { Never, Sometimes, Always };
EventCertainty CertaintyOf(const CoverageEvent& event, const ExactDistribution& distribution);

// The event's true chance under a runnable model (Model::Runnable): exactly
// 0 or 1 where the event is impossible or certain, else summed from the
// exact distribution (P(X <= x), or the upper tail P(X >= x)) within [0, 1].
// Such a sum may come out as 0 or 1 where the true chance is only next to it
// (0.8^1000 is lost beside 1).
double EventChance(const CoverageEvent& event, const Model& model);
// The same from the model's exact distribution at hand.
double EventChance(const CoverageEvent& event, const ExactDistribution& distribution);

// The first outcome k with P(X <= k) >= 1/2 (the last one the distribution
// holds if none is), P(X <= k) as ExactDistribution::AtMost gives it: the
// event "højst" the window starts from.
int MedianOutcome(const ExactDistribution& distribution);

// Whether x is an outcome the model gives with a chance to be seen: both
// "højst x" and "mindst x" have a chance that shows as more than 0.0000.
bool SensibleLimit(int x, const ExactDistribution& distribution);

// The event's limit for a new model: the one kept from before while it is
// a sensible limit of the new model, else the new model's median.
int LimitForModel(std::optional<int> kept, const ExactDistribution& distribution);

// An interval as the interval dialog shows it, each limit in ten-thousandths:
// 0.0865 .. 0.4911 is {865, 4911}.
struct ShownInterval {
    int Lower = 0;
    int Upper = 0;
};

// The interval that ComputeInterval gives and shows for x occurrences in n
// experiments (1 <= n <= 10000, 0 <= x <= n), read back from its texts.
ShownInterval IntervalOf(int n, int x);

// Whether the interval holds p: lower / 10000 <= p <= upper / 10000, the
// shown limits read as the decimals they show and both ends included. A p
// within 1e-12 of a limit counts as on it, since p carries rounding errors
// of its own: a chance of exactly 0.0007 is held by an interval from 0.0007.
// A closed-form limit rounded to its nearest shown value is judged by that
// shown value, the same way in a run and in ExactCoverage.
bool IntervalHolds(const ShownInterval& interval, double p);

// The exact chance that the interval of X ~ Bin(n, p) holds p (1 <= n <=
// 10000, 0 <= p <= 1), by the rule of IntervalHolds.
double ExactCoverage(int n, double p);

// One series of a run.
struct CoverageSeries {
    int Count = 0; // experiments with the event
    double Share = 0; // Count / experiments
    ShownInterval Interval;
    bool HoldsP = false;
};

enum class CoverageOutcome {
    Refused, // the model or the numbers cannot be run: nothing was done
    Degenerate, // the event never or always happens (p is exactly 0 or 1): nothing was drawn
    Drawn, // every series requested was drawn, also where p only rounds to 0 or 1
};

struct CoverageRun {
    CoverageOutcome Outcome = CoverageOutcome::Refused;
    CoverageEvent Event;
    ::Model Model;
    int Experiments = 0; // m, in each series
    int SeriesRequested = 0; // S
    double P = 0; // the event's true chance
    double Coverage = 0; // ExactCoverage(m, p)
    std::vector<CoverageSeries> Series; // in the order drawn
    int Holding = 0; // series whose interval holds p
};

// Whether a run of the model with these numbers can be drawn: a runnable
// model (every experiment ends and the distribution is defined), 1..2000
// experiments in a series and 1..1000 series.
bool CoverageRunnable(const Model& model, int experiments, int series);

// Draws `series` series of `experiments` experiments of the model: each
// series' count of events from the binomial distribution (experiments, p)
// with one uniform of the generator, series after series. A refused or
// degenerate run draws nothing and leaves the generator as it was; an event
// that may happen and may fail is drawn, however close p is to 0 or 1.
CoverageRun RunCoverage(const Model& model, const CoverageEvent& event, int experiments, int series,
                        Generator& generator);
// The same with the model's exact distribution at hand (ExactDistributionOf
// the model), as a window keeps it from one run to the next.
CoverageRun RunCoverage(const Model& model, const ExactDistribution& distribution, const CoverageEvent& event,
                        int experiments, int series, Generator& generator);
