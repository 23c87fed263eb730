/*
 * Provides frame-based waits: two forward to the platform, the timed one polls a Timer, the token
 * and the condition itself.
 */
#include "packages/common/Tasks.h"

#include "packages/common/Timer.h"
#include "platform/tasks/Waits.h"

namespace Ostrel::Common {

tasks::Task<void> Tasks::WaitWhile(std::function<bool()> waiter) { return tasks::WaitWhile(std::move(waiter)); }

tasks::Task<void> Tasks::WaitUntil(std::function<bool()> waiter) { return tasks::WaitUntil(std::move(waiter)); }

tasks::Task<std::pair<bool, bool>> Tasks::WaitWhileOrTimeout(std::function<bool()> waiter,
                                                             std::chrono::milliseconds timeout,
                                                             tasks::CancellationToken token) {
    // Without this early test, a cancelled token with a zero timeout would be answered as timed
    // out.
    if (token.IsCancellationRequested()) co_return std::pair{false, true};
    Timer timer(timeout);
    while (true) {
        // Tested first, so a timeout outranks the condition, and a zero timeout ends the wait
        // without calling waiter.
        if (!timer.IsWorking()) co_return std::pair{true, token.IsCancellationRequested()};
        if (token.IsCancellationRequested()) co_return std::pair{false, true};
        if (!waiter()) co_return std::pair{false, token.IsCancellationRequested()};
        // The frame wait itself is not cancellable here: cancellation is answered, not thrown.
        co_await tasks::NextFrame();
    }
}

}  // namespace Ostrel::Common
