/*
 * Passes series changes to the registered observers through one shared registry. An announcement
 * is delivered at once or, while a hold lives, kept as pending, where a later one replaces it. The
 * end of the last hold delivers what is pending.
 */
#include "simulation/seriesnotice.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

struct Registry {
    std::vector<std::pair<int, SeriesObserver>> observers;
    // Only counts up, so a subscription's destructor can't remove another one's entry.
    int nextId = 1;
    int holds = 0;
    std::optional<SeriesChange> pending;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

void Deliver(SeriesChange change)
{
    // A copy: an observer may close a window that registers or leaves.
    const auto observers = TheRegistry().observers;
    for (const auto& entry : observers)
        entry.second(change);
}

} // namespace

SeriesSubscription::SeriesSubscription(SeriesObserver observer) : m_id(TheRegistry().nextId++)
{
    TheRegistry().observers.emplace_back(m_id, std::move(observer));
}

SeriesSubscription::~SeriesSubscription()
{
    auto& observers = TheRegistry().observers;
    for (auto it = observers.begin(); it != observers.end(); ++it) {
        if (it->first == m_id) {
            observers.erase(it);
            break;
        }
    }
}

void AnnounceSeriesChange(SeriesChange change)
{
    Registry& r = TheRegistry();
    if (r.holds > 0) {
        r.pending = change;
        return;
    }
    Deliver(change);
}

SeriesNoticeHold::SeriesNoticeHold() { ++TheRegistry().holds; }

SeriesNoticeHold::~SeriesNoticeHold()
{
    Registry& r = TheRegistry();
    if (--r.holds > 0 || !r.pending)
        return;
    const SeriesChange change = *r.pending;
    // Emptied before delivery: an observer that takes a hold of its own would otherwise deliver
    // the same change again when that hold ends.
    r.pending.reset();
    Deliver(change);
}
