// What the user works on: the model, its series of experiments, the random
// source that the next experiment draws from, the heading of printouts and
// the last trial run. Every change is announced through the lesson's one
// notice; the windows follow it and never need to be told by name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coverage/coverage.h"
#include "model/model.h"
#include "presentation/resultsview.h"
#include "simulation/generator.h"
#include "simulation/series.h"
#include "simulation/trial.h"
#include "theory/significance.h"

enum class LessonChange {
    ModelChosen,   // a model confirmed: the old series is gone
    BatchEnded,    // a batch of new run, continue or repeat returned, complete or cancelled
    TrialRun,      // a trial run replaced the series on show
    Heading,       // a new heading for printouts
    Opened,        // a saved lesson replaced model, heading, series, its source and the generator
    Typed,         // the class's own outcomes, typed in, replaced the series
};

// The results window's view as a lesson keeps it: the page and its flags.
struct LessonView {
    ResultsPage Page = ResultsPage::None;
    bool DetailedOverview = false;
    bool ChartShown = false;

    friend bool operator==(const LessonView& a, const LessonView& b)
    {
        return a.Page == b.Page && a.DetailedOverview == b.DetailedOverview && a.ChartShown == b.ChartShown;
    }
    friend bool operator!=(const LessonView& a, const LessonView& b) { return !(a == b); }
};

// "Teori"'s choices as a lesson keeps them: the event whose running frequency
// it follows (none: the model's median, as for a new model) and the level of
// its test.
struct TheorySettings {
    std::optional<CoverageEvent> Event;
    SignificanceLevel Level = DefaultSignificanceLevel;

    friend bool operator==(const TheorySettings& a, const TheorySettings& b)
    {
        return a.Level == b.Level && a.Event.has_value() == b.Event.has_value() &&
               (!a.Event || (a.Event->Kind == b.Event->Kind && a.Event->X == b.Event->X));
    }
    friend bool operator!=(const TheorySettings& a, const TheorySettings& b) { return !(a == b); }
};

// The coverage window's fields as a lesson keeps them: the event and how many
// experiments and series a run draws.
struct CoverageSettings {
    CoverageEvent Event;
    int Experiments = DefaultCoverageExperiments;
    int Series = DefaultCoverageSeries;

    friend bool operator==(const CoverageSettings& a, const CoverageSettings& b)
    {
        return a.Event.Kind == b.Event.Kind && a.Event.X == b.Event.X && a.Experiments == b.Experiments &&
               a.Series == b.Series;
    }
    friend bool operator!=(const CoverageSettings& a, const CoverageSettings& b) { return !(a == b); }
};

// Everything a lesson file holds, as a value.
struct LessonContent {
    Model CurrentModel;
    std::string Heading;
    // The series' outcomes in the order they came; none when it is not on
    // show: a series taken off by a model choice or a trial run never returns.
    std::vector<int> Outcomes;
    bool HasSeries = false;
    SeriesSource Source = SeriesSource::Drawn;
    uint32_t GeneratorState = 0;
    // The view belongs to the results window, not to the lesson: the window
    // fills it in before saving and shows it after opening.
    LessonView View;
    // So do the analysis windows' settings; none (a file of an older version)
    // leaves each window to start as it does for a new model.
    std::optional<TheorySettings> Theory;
    std::optional<CoverageSettings> Coverage;

    friend bool operator==(const LessonContent& a, const LessonContent& b)
    {
        return a.CurrentModel == b.CurrentModel && a.Heading == b.Heading && a.Outcomes == b.Outcomes &&
               a.HasSeries == b.HasSeries && a.Source == b.Source && a.GeneratorState == b.GeneratorState &&
               a.View == b.View && a.Theory == b.Theory && a.Coverage == b.Coverage;
    }
    friend bool operator!=(const LessonContent& a, const LessonContent& b) { return !(a == b); }
};

using LessonObserver = std::function<void(LessonChange)>;

class Lesson {
public:
    explicit Lesson(Generator generator = Generator()) : m_generator(generator) {}
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    const Model& CurrentModel() const { return m_model; }
    // The series of the current model. After a model choice or a trial run
    // the outcomes are still there, but there is no series to show: see
    // HasSeries.
    const Series& CurrentSeries() const { return m_series; }
    // Whether a batch recorded the series for the current model and nothing
    // has taken it away since.
    bool HasSeries() const { return m_hasSeries; }
    SeriesSource Source() const { return m_series.Source(); }
    // Whether a typed series is on show that no lesson file holds yet: work
    // of the class that would be lost without a question.
    bool TypedSeriesUnsaved() const { return m_hasSeries && m_series.Typed() && !m_typedSaved; }
    const Generator& RandomSource() const { return m_generator; }
    Generator& RandomSource() { return m_generator; }
    const std::string& Heading() const { return m_heading; }
    const TrialResult& LastTrial() const { return m_trial; }

    // A confirmed model replaces the one before; its series is no longer one
    // to show. Announces ModelChosen.
    void ChooseModel(const Model& model);
    // Announces Heading when the text changes.
    void SetHeading(const std::string& heading);
    // A trial run of the current model: the series is no longer shown.
    // Announces TrialRun.
    void ShowTrial(const TrialResult& trial);

    // The class's own outcomes become the series on show, marked as typed.
    // Announces Typed.
    void TypeSeries(const std::vector<int>& outcomes);
    // The lesson as it is now is in a file.
    void MarkSaved() { m_typedSaved = true; }

    // A new run or a repeat starts from an empty series of drawn outcomes.
    // Nothing is announced: the batch that follows, or the lack of a count,
    // announces what came of it.
    void EmptySeries();
    // The series while a batch records into it, and whether it is on show.
    Series& EditSeries() { return m_series; }
    void SetHasSeries(bool has) { m_hasSeries = has; }

    // What a lesson file keeps of this lesson: the series only while it is on
    // show. The view and the analysis windows' settings are left as they come
    // (no page, none) for the windows to fill in.
    LessonContent Content() const;
    // Replaces the model, the heading, the series (finished, from the
    // outcomes), whether it is on show, its source and the generator with
    // those of a saved lesson; the last trial run, of a model that is gone,
    // goes too. The view is the caller's. Announces Opened.
    void Open(const LessonContent& content);

    // Tells every observer, in the order they registered, unless a hold is on.
    void Announce(LessonChange change);

private:
    friend class LessonSubscription;
    friend class LessonNoticeHold;

    Model m_model;
    Series m_series;
    bool m_hasSeries = false;
    bool m_typedSaved = false;
    Generator m_generator;
    std::string m_heading;
    TrialResult m_trial;

    std::vector<std::pair<int, LessonObserver>> m_observers;
    int m_nextObserverId = 1;
    int m_holds = 0;
    std::optional<LessonChange> m_pending;
};

// Keeps an observer registered with a lesson while it lives; the lesson must
// outlive it.
class LessonSubscription {
public:
    LessonSubscription(Lesson& lesson, LessonObserver observer);
    ~LessonSubscription();
    LessonSubscription(const LessonSubscription&) = delete;
    LessonSubscription& operator=(const LessonSubscription&) = delete;

private:
    Lesson& m_lesson;
    int m_id;
};

// While a hold lives, changes wait; when the outermost hold ends, the last
// change is announced once. A command holds the notice while it runs, so
// observers see its end state: the series complete, the commands switched.
class LessonNoticeHold {
public:
    explicit LessonNoticeHold(Lesson& lesson);
    ~LessonNoticeHold();
    LessonNoticeHold(const LessonNoticeHold&) = delete;
    LessonNoticeHold& operator=(const LessonNoticeHold&) = delete;

private:
    Lesson& m_lesson;
};
