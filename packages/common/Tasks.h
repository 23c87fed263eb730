#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/LocalTask.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <chrono>
#include <functional>
#include <utility>

namespace Ostrel::Common {

/// Condition waits for asynchronous code, checked once per frame on the main loop.
class Tasks {
public:
    /// Completes on the first check where `waiter` answers false. A lambda with captures
    /// to destroy, written in the call, makes it a tasks::LocalTask (named before awaited).
    template <tasks::Condition F>
    static tasks::TaskFor<F> WaitWhile(F&& waiter) {
        return tasks::WaitWhile(std::forward<F>(waiter));
    }
    /// Completes on the first check where `waiter` answers true.
    template <tasks::Condition F>
    static tasks::TaskFor<F> WaitUntil(F&& waiter) {
        return tasks::WaitUntil(std::forward<F>(waiter));
    }
    /// Waits while `waiter` is true, at most `timeout`. Answers (timed out, cancelled);
    /// a cancelled token ends the wait with (false, true) rather than an exception.
    template <tasks::Condition F>
    static tasks::TaskFor<F, std::pair<bool, bool>> WaitWhileOrTimeout(F&& waiter, std::chrono::milliseconds timeout,
                                                                       tasks::CancellationToken token = {}) {
        return tasks::TaskFor<F, std::pair<bool, bool>>(
            WaitWhileOrTimeoutOf(std::function<bool()>(std::forward<F>(waiter)), timeout, std::move(token)));
    }

private:
    static tasks::Task<std::pair<bool, bool>> WaitWhileOrTimeoutOf(std::function<bool()> waiter,
                                                                   std::chrono::milliseconds timeout,
                                                                   tasks::CancellationToken token);
};

}  // namespace Ostrel::Common
