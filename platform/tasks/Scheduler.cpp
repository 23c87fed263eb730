/*
 * Keeps one queue of suspended waits per frame phase and resumes the due ones from Tick. Enqueue
 * stamps a wait with the tick count of its phase, and Tick skips entries stamped during the tick
 * in progress. The destructor cancels whatever is still queued, pass after pass, until nothing
 * active is left.
 */
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace tasks {

namespace {

thread_local Scheduler* g_current = nullptr;

bool Due(detail::WaitEntry& e, double scaledDelta, double unscaledDelta) {
    switch (e.kind) {
        case detail::WaitEntry::Kind::Frame:
            return true;
        case detail::WaitEntry::Kind::Time:
            // Elapsed time adds up per tick: a delay of 0.05 with deltas of 0.02 reaches 0.02,
            // 0.04, then 0.06, and ends on the third check.
            e.elapsed += e.time == TimeKind::Scaled ? scaledDelta : unscaledDelta;
            return e.elapsed >= e.duration;
        case detail::WaitEntry::Kind::Until:
            try {
                return e.until();
            } catch (...) {
                // Stored and counted as due, so the exception surfaces in the waiting coroutine
                // and does not break off the Tick.
                e.failure = std::current_exception();
                return true;
            }
    }
    return true;
}

}  // namespace

Scheduler::Scheduler() : _previous(g_current) { g_current = this; }

Scheduler::~Scheduler() {
    _shuttingDown = true;
    // A cancelled task may catch and wait again; such waits end at once, so this settles.
    for (bool any = true; any;) {
        any = false;
        for (auto& queue : _queues) {
            // Moved out first, because a resumed coroutine may enqueue into this same queue while
            // the loop runs.
            auto snapshot = std::move(queue);
            queue.clear();
            for (auto& e : snapshot) {
                if (!e->active) continue;
                any = true;
                e->canceled = true;
                e->Finish();
            }
        }
    }
    if (g_current == this) g_current = _previous;
}

Scheduler* Scheduler::Current() { return g_current; }

Scheduler& Scheduler::Require() {
    if (!g_current) throw std::logic_error("tasks: no Scheduler exists; the main loop creates one");
    return *g_current;
}

void Scheduler::Tick(FramePhase phase, double scaledDelta, double unscaledDelta) {
    const auto index = Index(phase);
    const auto now = ++_ticks[index];
    auto& queue = _queues[index];
    // Walked in place: waits queued meanwhile are appended (stamped now, so skipped), and
    // nothing leaves the queue until the outermost walk of it ends.
    struct Walk {
        int& depth;
        explicit Walk(int& d) : depth(++d) {}
        ~Walk() { --depth; }
    };
    {
        Walk walk(_walking[index]);
        const std::size_t count = queue.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Refers to the entry, not to its slot in the vector: Finish may append waits and
            // reallocate the queue.
            detail::WaitEntry& e = *queue[i];
            if (!e.active || e.stamp >= now) continue;
            if (Due(e, scaledDelta, unscaledDelta)) e.Finish();
        }
    }
    if (_walking[index] == 0)
        queue.erase(std::remove_if(queue.begin(), queue.end(), [](const auto& e) { return !e->active; }), queue.end());
}

std::size_t Scheduler::PendingCount() const {
    std::size_t count = 0;
    for (const auto& queue : _queues)
        count += static_cast<std::size_t>(
            std::count_if(queue.begin(), queue.end(), [](const auto& e) { return e->active; }));
    return count;
}

void Scheduler::Enqueue(std::shared_ptr<detail::WaitEntry> entry) {
    // A wait queued during tick 5 gets stamp 5, is skipped while now is 5 and is checked at tick
    // 6.
    entry->stamp = _ticks[Index(entry->phase)];
    _queues[Index(entry->phase)].push_back(std::move(entry));
}

}  // namespace tasks
