#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <chrono>
#include <functional>
#include <utility>

namespace Ostrel::Common {

/// Condition waits for asynchronous code, checked once per frame on the main loop.
class Tasks {
public:
    /// Completes on the first check where `waiter` answers false.
    static tasks::Task<void> WaitWhile(std::function<bool()> waiter);
    /// Completes on the first check where `waiter` answers true.
    static tasks::Task<void> WaitUntil(std::function<bool()> waiter);
    /// Waits while `waiter` is true, at most `timeout`. Answers (timed out, cancelled);
    /// a cancelled token ends the wait with (false, true) rather than an exception.
    static tasks::Task<std::pair<bool, bool>> WaitWhileOrTimeout(std::function<bool()> waiter,
                                                                 std::chrono::milliseconds timeout,
                                                                 tasks::CancellationToken token = {});
};

}  // namespace Ostrel::Common
