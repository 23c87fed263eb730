/*
 * Checks which failed tasks reach the unobserved-failure hook, and that they do so once. Each
 * table case runs under its own recorder and scheduler; a few ticks let pending tasks finish, and
 * the recorded messages are compared after the scheduler is gone. Awaited failures and
 * cancellations must leave the list empty.
 */
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/tasks/FailureRecorder.h"

namespace {

using tasks::FramePhase;
using tasks::Task;

Task<void> FailLater(std::string what) {
    co_await tasks::NextFrame();
    throw std::runtime_error(what);
}

Task<void> FailNow(std::string what) {
    throw std::runtime_error(what);
    // Never reached, but it makes the function a coroutine: without it the exception would leave
    // the call itself instead of being stored in the returned task.
    co_return;
}

Task<void> CanceledLater() {
    co_await tasks::NextFrame();
    throw tasks::OperationCanceled();
}

Task<void> Observe(Task<void> inner) {
    try {
        // The await rethrows the failure of inner, which counts as observing it; swallowing it
        // here keeps Observe from failing in its turn.
        co_await inner;
    } catch (const std::exception&) {}
}

TEST(UnobservedFailures, ReachTheHookExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> run;  // leaves its task unobserved, or not
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"forgotten, fails later", [] { FailLater("later").Forget(); }, {"later"}},
        {"forgotten, failed already", [] { FailNow("now").Forget(); }, {"now"}},
        {"dropped without Forget", [] { auto t = FailLater("dropped"); }, {"dropped"}},
        {"awaited", [] { Observe(FailLater("seen")).Forget(); }, {}},
        {"cancelled", [] { CanceledLater().Forget(); }, {}},
        {"cancelled delay",
         [] {
             tasks::CancellationSource cts;
             tasks::Delay(1.0, cts.Token()).Forget();
             cts.Cancel();
         },
         {}},
        {"completion source failure nobody awaits",
         [] {
             tasks::CompletionSource<int> source;
             auto t = source.Task();
             source.SetException(std::make_exception_ptr(std::runtime_error("source")));
         },
         {"source"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tasks_test::FailureRecorder failures;
        {
            // Must exist before run, as a wait started without a scheduler fails. It also ends
            // before the recorder does, so anything reported during its destruction is still
            // recorded.
            tasks::Scheduler scheduler;
            k.run();
            // Three ticks add up to 0.3, well short of the 1.0 of the cancelled delay, so that
            // task can only end through its token.
            for (int i = 0; i < 3; ++i) scheduler.Tick(FramePhase::Update, 0.1, 0.1);
        }
        EXPECT_EQ(failures.messages, k.reported);
    }
}

TEST(UnobservedFailures, AThrowingHookIsContained) {
    // The setter returns the hook it replaces, which is put back below so that later tests do not
    // run with the throwing one.
    auto previous = tasks::SetUnobservedFailureHook([](std::exception_ptr) { throw std::logic_error("hook"); });
    EXPECT_NO_THROW(FailNow("x").Forget());
    tasks::SetUnobservedFailureHook(std::move(previous));
}

}  // namespace
