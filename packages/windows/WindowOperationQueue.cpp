/*
 * Serialises operations with a busy flag and a first-in, first-out list of waiters, both kept in a
 * state shared by the queue and its turns. Acquire either takes the flag or parks on a completion
 * source; destroying a Turn hands the flag to the next waiter.
 */
#include "packages/windows/WindowOperationQueue.h"

#include <stdexcept>
#include <utility>

namespace Windows {

struct WindowOperationQueue::Turn::State {
    struct Waiting {
        tasks::CompletionSource<void> source;
        std::string what;
    };

    bool busy = false;
    std::deque<Waiting> waiting;

    // `busy` stays true during a hand-over. With A running and B, C waiting, A's release wakes B,
    // and a newcomer D still queues behind C.
    void Release() {
        while (!waiting.empty()) {
            auto next = std::move(waiting.front());
            waiting.pop_front();
            // The turn passes straight on; a waiter that is already gone is skipped.
            if (next.source.TrySetResult()) return;
        }
        busy = false;
    }
};

WindowOperationQueue::Turn::~Turn() {
    if (_state) _state->Release();
}

WindowOperationQueue::WindowOperationQueue() : _state(std::make_shared<Turn::State>()) {}

tasks::Task<WindowOperationQueue::Turn> WindowOperationQueue::Acquire(std::string what) {
    // The local copy keeps the state alive across the await, so resuming never reads the queue
    // object.
    auto state = _state;
    if (!state->busy) {
        state->busy = true;
        co_return Turn(state);
    }
    tasks::CompletionSource<void> source;
    state->waiting.push_back({source, std::move(what)});
    auto granted = source.Task();
    co_await granted;
    co_return Turn(state);
}

void WindowOperationQueue::CancelWaiting() {
    // The list is emptied first, since completing an entry resumes code that may use the queue
    // again. The current turn is untouched.
    auto waiting = std::exchange(_state->waiting, {});
    for (auto& entry : waiting) entry.source.TrySetCanceled();
}

void WindowOperationQueue::RefuseWaitsOf(const tasks::TaskRef& blocked,
                                         const std::function<std::string(const std::string& what)>& reason) {
    auto& state = *_state;
    if (state.waiting.empty() || !blocked.IsAlive()) return;
    std::deque<Turn::State::Waiting> refused;
    for (auto it = state.waiting.begin(); it != state.waiting.end();) {
        if (blocked.WaitsFor(tasks::TaskRef(it->source.Task()))) {
            refused.push_back(std::move(*it));
            it = state.waiting.erase(it);
        } else {
            ++it;
        }
    }
    // Completed outside the walk: each one resumes its operation (and its awaiters) at once.
    for (auto& entry : refused) {
        entry.source.TrySetException(std::make_exception_ptr(std::runtime_error(reason(entry.what))));
    }
}

bool WindowOperationQueue::Busy() const { return _state->busy; }

bool WindowOperationQueue::HasWaiting() const { return !_state->waiting.empty(); }

}  // namespace Windows
