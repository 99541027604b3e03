/*
 * Keeps the lesson's state and passes its changes to the registered observers. A method that
 * announces sets its fields first and calls Announce last, so that an observer reads the new
 * state. Announce calls the observers at once or, while a LessonNoticeHold lives, leaves the
 * change for the last hold to send.
 */
#include "lesson/lesson.h"

void Lesson::ChooseModel(const Model& model)
{
    m_model = model;
    m_hasSeries = false;
    Announce(LessonChange::ModelChosen);
}

void Lesson::SetHeading(const std::string& heading)
{
    // Setting the same text again is silent, so an observer that writes the heading back starts no
    // endless round.
    if (heading == m_heading)
        return;
    m_heading = heading;
    Announce(LessonChange::Heading);
}

void Lesson::ShowTrial(const TrialResult& trial)
{
    m_trial = trial;
    m_hasSeries = false;
    Announce(LessonChange::TrialRun);
}

void Lesson::EmptySeries()
{
    m_series.Clear();
    m_hasSeries = false;
}

void Lesson::TypeSeries(const std::vector<int>& outcomes)
{
    m_series = Series::FromOutcomes(outcomes, SeriesSource::Typed);
    m_hasSeries = true;
    m_typedSaved = false;
    Announce(LessonChange::Typed);
}

LessonContent Lesson::Content() const
{
    LessonContent content;
    content.CurrentModel = m_model;
    content.Heading = m_heading;
    // Outcomes of a series no longer on show may be of a model chosen since:
    // nothing reads them again, and a file holding them could not be opened.
    if (m_hasSeries)
        content.Outcomes = m_series.Outcomes();
    content.HasSeries = m_hasSeries;
    content.Source = m_series.Source();
    content.GeneratorState = m_generator.State();
    return content;
}

void Lesson::Open(const LessonContent& content)
{
    m_model = content.CurrentModel;
    m_heading = content.Heading;
    m_series = Series::FromOutcomes(content.Outcomes, content.Source);
    m_hasSeries = content.HasSeries;
    // These outcomes count as held by a file, so TypedSeriesUnsaved stays false for a typed series
    // just opened.
    m_typedSaved = true;
    m_generator.SetState(content.GeneratorState);
    m_trial = TrialResult();
    Announce(LessonChange::Opened);
}

void Lesson::Announce(LessonChange change)
{
    if (m_holds > 0) {
        // A later change overwrites an earlier one: Typed and then Heading under one hold are
        // announced as Heading alone.
        m_pending = change;
        return;
    }
    // A copy: an observer may close a window that registers or leaves.
    const auto observers = m_observers;
    for (const auto& entry : observers)
        entry.second(change);
}

LessonSubscription::LessonSubscription(Lesson& lesson, LessonObserver observer)
    : m_lesson(lesson), m_id(lesson.m_nextObserverId++)
{
    m_lesson.m_observers.emplace_back(m_id, std::move(observer));
}

LessonSubscription::~LessonSubscription()
{
    auto& observers = m_lesson.m_observers;
    for (auto it = observers.begin(); it != observers.end(); ++it) {
        if (it->first == m_id) {
            observers.erase(it);
            break;
        }
    }
}

LessonNoticeHold::LessonNoticeHold(Lesson& lesson) : m_lesson(lesson) { ++m_lesson.m_holds; }

LessonNoticeHold::~LessonNoticeHold()
{
    if (--m_lesson.m_holds > 0 || !m_lesson.m_pending)
        return;
    const LessonChange change = *m_lesson.m_pending;
    // Emptied before the announcement, so that a hold which an observer takes and ends meanwhile
    // does not send the same change again.
    m_lesson.m_pending.reset();
    m_lesson.Announce(change);
}
