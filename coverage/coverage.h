// How often the 95 % interval catches the truth: many series of a model,
// each counted for one event ("højst x" or "mindst x") and given the
// interval the interval dialog would show for it, beside the event's true
// chance from the exact distribution and the exact chance that such an
// interval holds it. The series are drawn from a generator of their own, so
// the series on screen and the lesson's generator go on as they were.
#pragma once

#include <vector>

#include "model/model.h"
#include "simulation/batch.h"
#include "simulation/generator.h"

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

// The event's true chance under a runnable model (Model::Runnable): exactly
// 0 or 1 where the event is impossible or certain, else summed from the
// exact distribution (P(X <= x), or the upper tail P(X >= x)) within [0, 1].
double EventChance(const CoverageEvent& event, const Model& model);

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
    Degenerate, // p is 0 or 1: nothing was drawn
    Drawn, // every series requested was drawn
    Cancelled, // stopped between two series: the series drawn so far are kept
};

struct CoverageRun {
    CoverageOutcome Outcome = CoverageOutcome::Refused;
    CoverageEvent Event;
    ::Model Model;
    int Experiments = 0; // m, in each series
    int SeriesRequested = 0; // S
    double P = 0; // the event's true chance
    double Coverage = 0; // ExactCoverage(m, p)
    // A series of this model would draw its outcomes by the normal
    // approximation; here every ball is drawn, which takes longer.
    bool BallByBall = false;
    std::vector<CoverageSeries> Series; // in the order drawn
    int Holding = 0; // series whose interval holds p
};

// Whether a run of the model with these numbers can be drawn: a runnable
// model (every experiment ends and the distribution is defined), 1..2000
// experiments in a series and 1..1000 series.
bool CoverageRunnable(const Model& model, int experiments, int series);

// Draws `series` series of `experiments` experiments of the model with the
// generator. The progress host is shown for the run, dispatches pending
// events before every hundredth experiment of a series, gets the per cent of
// series done after each series, and is hidden at the end; a hidden host
// after a series (not the last) cancels the run, keeping the complete series
// drawn so far. A refused or degenerate run draws nothing and does not touch
// the host or the generator.
CoverageRun RunCoverage(const Model& model, const CoverageEvent& event, int experiments, int series,
                        Generator& generator, ProgressHost& progress);
