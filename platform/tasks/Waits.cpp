/*
 * Each public function fills a WaitEntry and hands it to Wait, a coroutine that queues it on the
 * current Scheduler and suspends. The entry is shared by the awaiter, the scheduler's queue and
 * the token's callback; whichever side ends the wait first calls Finish. The outcome travels back
 * in the entry's failure and canceled fields, which await_resume turns into exceptions. Tasks
 * start eagerly, so the wait is queued before the caller awaits it.
 */
#include "platform/tasks/Waits.h"

#include <memory>

#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/WaitEntry.h"

namespace tasks {

namespace {

// Queues the awaiting coroutine as one wait and ends it early when the token cancels.
class WaitAwaiter {
public:
    WaitAwaiter(std::shared_ptr<detail::WaitEntry> entry, CancellationToken token)
        : _scheduler(Scheduler::Require()), _entry(std::move(entry)), _token(std::move(token)) {}

    bool await_ready() {
        if (_token.IsCancellationRequested() || _scheduler.IsShuttingDown()) {
            _entry->canceled = true;
            return true;
        }
        // A condition that already holds completes the wait without suspending or queueing it.
        if (_entry->kind == detail::WaitEntry::Kind::Until) {
            try {
                return _entry->until();
            } catch (...) {
                _entry->failure = std::current_exception();
                return true;
            }
        }
        return false;
    }

    void await_suspend(std::coroutine_handle<> awaiting) {
        _entry->handle = awaiting;
        _scheduler.Enqueue(_entry);
        // Not cancelled yet (checked in await_ready), so this never runs the callback here.
        _registration = _token.Register([entry = _entry] {
            // Finish must run once per entry, so a wait the scheduler has already ended is left
            // alone.
            if (!entry->active) return;
            entry->canceled = true;
            entry->Finish();
        });
    }

    void await_resume() {
        _registration.Reset();
        if (_entry->failure) std::rethrow_exception(_entry->failure);
        if (_entry->canceled) throw OperationCanceled();
    }

private:
    Scheduler& _scheduler;
    std::shared_ptr<detail::WaitEntry> _entry;
    CancellationToken _token;
    CancellationRegistration _registration;
};

Task<void> Wait(std::shared_ptr<detail::WaitEntry> entry, CancellationToken token) {
    // Built inside the coroutine body, so a std::logic_error from Scheduler::Require is kept in
    // the task and rethrown to its awaiter.
    WaitAwaiter awaiter(std::move(entry), std::move(token));
    co_await awaiter;
}

std::shared_ptr<detail::WaitEntry> Entry(detail::WaitEntry::Kind kind, FramePhase phase) {
    auto entry = std::make_shared<detail::WaitEntry>();
    entry->kind = kind;
    entry->phase = phase;
    return entry;
}

}  // namespace

Task<void> Delay(double seconds, TimeKind kind, CancellationToken token, FramePhase phase) {
    auto entry = Entry(detail::WaitEntry::Kind::Time, phase);
    entry->time = kind;
    // Zero or less still suspends until a later tick, since await_ready tests only Until entries.
    entry->duration = seconds;
    return Wait(std::move(entry), std::move(token));
}

Task<void> Delay(double seconds, CancellationToken token) { return Delay(seconds, TimeKind::Scaled, std::move(token)); }

Task<void> DelayMs(int milliseconds, TimeKind kind, CancellationToken token, FramePhase phase) {
    // Dividing by 1000.0 keeps the fraction: 250 becomes 0.25, where integer division would give
    // 0.
    return Delay(milliseconds / 1000.0, kind, std::move(token), phase);
}

Task<void> NextFrame(FramePhase phase, CancellationToken token) {
    return Wait(Entry(detail::WaitEntry::Kind::Frame, phase), std::move(token));
}

Task<void> NextFrame(CancellationToken token) { return NextFrame(FramePhase::Update, std::move(token)); }

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token, FramePhase phase) {
    auto entry = Entry(detail::WaitEntry::Kind::Until, phase);
    entry->until = std::move(condition);
    return Wait(std::move(entry), std::move(token));
}

Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token, FramePhase phase) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token), phase);
}

}  // namespace tasks
