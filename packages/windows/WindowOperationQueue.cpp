#include "packages/windows/WindowOperationQueue.h"

#include <utility>

namespace Windows {

struct WindowOperationQueue::Turn::State {
    bool busy = false;
    std::deque<tasks::CompletionSource<void>> waiting;

    void Release() {
        while (!waiting.empty()) {
            auto next = std::move(waiting.front());
            waiting.pop_front();
            // The turn passes straight on; a waiter that is already gone is skipped.
            if (next.TrySetResult()) return;
        }
        busy = false;
    }
};

WindowOperationQueue::Turn::~Turn() {
    if (_state) _state->Release();
}

WindowOperationQueue::WindowOperationQueue() : _state(std::make_shared<Turn::State>()) {}

tasks::Task<WindowOperationQueue::Turn> WindowOperationQueue::Acquire() {
    auto state = _state;
    if (!state->busy) {
        state->busy = true;
        co_return Turn(state);
    }
    tasks::CompletionSource<void> source;
    state->waiting.push_back(source);
    co_await source.Task();
    co_return Turn(state);
}

void WindowOperationQueue::CancelWaiting() {
    auto waiting = std::exchange(_state->waiting, {});
    for (auto& source : waiting) source.TrySetCanceled();
}

bool WindowOperationQueue::Busy() const { return _state->busy; }

}  // namespace Windows
