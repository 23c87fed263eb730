/*
 * Checks the life of a coroutine task: it runs at once up to its first suspension, goes on when
 * the scheduler ticks, and hands its value or exception to its awaiter. The coroutines log or
 * count their progress, so a test can tell after a tick how far they got. A scheduler has to exist
 * before a coroutine reaches a frame wait, or that wait fails.
 */
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/tasks/FailureRecorder.h"

namespace {

using tasks::FramePhase;
using tasks::Task;

Task<int> Twice(std::vector<std::string>* log, int v) {
    log->push_back("start");
    co_await tasks::NextFrame();
    log->push_back("resumed");
    co_return v * 2;
}

Task<std::string> Outer(std::vector<std::string>* log) {
    int a = co_await Twice(log, 2);
    int b = co_await Twice(log, a);
    co_return std::to_string(b);
}

TEST(Task, StartsEagerlyAndResumesOnlyFromTheLoop) {
    tasks::Scheduler scheduler;
    std::vector<std::string> log;
    auto task = Outer(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs up to its first suspension";
    EXPECT_FALSE(task.IsCompleted());
    // One tick carries several steps: the first Twice resumes and returns 4, which resumes Outer,
    // which starts the second Twice. The wait of that one is queued during the tick, so it takes
    // another tick to reach 4 * 2 = 8.
    scheduler.Tick(FramePhase::Update, 0.016, 0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed", "start"}));
    scheduler.Tick(FramePhase::Update, 0.016, 0.016);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), "8");
}

Task<int> Immediate(int v) { co_return v; }

Task<void> Throws(bool early) {
    // When early is true nothing suspends, yet the co_await in the body still makes this a
    // coroutine, so the exception ends up in the task and not in the caller.
    if (!early) co_await tasks::NextFrame();
    throw std::runtime_error("broken");
}

Task<std::string> Catches(bool early) {
    try {
        co_await Throws(early);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    // Reached only if the awaited failure got lost, which the comparison in the test would then
    // show.
    co_return "nothing";
}

TEST(Task, FailuresReachTheAwaiter) {
    tasks_test::FailureRecorder failures;
    tasks::Scheduler scheduler;
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "before the first suspension" : "after a suspension");
        auto task = Catches(early);
        scheduler.Tick(FramePhase::Update, 0, 0);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.GetResult(), "caught broken");
    }
    EXPECT_TRUE(failures.messages.empty()) << "awaited failures are observed";
}

TEST(Task, CompletedTasksAndGetResult) {
    auto ready = Immediate(5);
    EXPECT_TRUE(ready.IsCompletedSuccessfully());
    EXPECT_EQ(ready.GetResult(), 5);
    EXPECT_EQ(Task<int>::FromResult(3).GetResult(), 3);
    EXPECT_TRUE(Task<void>::Completed().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<void>::FromCanceled().IsCanceled());

    tasks::Scheduler scheduler;
    std::vector<std::string> log;
    auto pending = Twice(&log, 1);
    // Asking a pending task for its result neither blocks nor runs the scheduler; it throws.
    EXPECT_THROW(pending.GetResult(), std::logic_error);
}

Task<int> AwaitOnce(Task<int>* task) { co_return co_await *task; }

Task<void> AwaitTwice(Task<int>* task, int* got) {
    *got += co_await *task;
    *got += co_await *task;
}

TEST(Task, OneAwaiterAtATime) {
    tasks::Scheduler scheduler;
    std::vector<std::string> log;
    auto shared = Twice(&log, 1);
    auto first = AwaitOnce(&shared);
    int got = 0;
    auto second = AwaitTwice(&shared, &got);
    // The task already has first waiting on it, so the first co_await in AwaitTwice throws at once
    // and second is faulted before any tick. The earlier awaiter is not disturbed and still gets 1
    // * 2 = 2.
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.GetResult(), std::logic_error);
    scheduler.Tick(FramePhase::Update, 0, 0);
    EXPECT_EQ(first.GetResult(), 2);
}

Task<void> Forever(int* resumed) {
    // The condition never holds, so the wait can end only by an exception, such as the
    // cancellation at the scheduler's end; that skips the increment here and the one in
    // AwaitsForever.
    co_await tasks::WaitUntil([] { return false; });
    ++*resumed;
}

Task<void> AwaitsForever(int* resumed) {
    co_await Forever(resumed);
    ++*resumed;
}

// Dropped handles leave running tasks alone; the scheduler's end unwinds their frames
// (ASan reports a leak or use-after-free if it does not).
TEST(Task, DroppedTasksKeepRunningAndUnwindWithTheScheduler) {
    // The recorder and the counter are declared outside the scheduler's block because its
    // destruction unwinds frames that hold a pointer to the counter and could still report
    // failures.
    tasks_test::FailureRecorder failures;
    int resumed = 0;
    {
        tasks::Scheduler scheduler;
        std::vector<std::string> log;
        { auto dropped = Twice(&log, 1); }
        scheduler.Tick(FramePhase::Update, 0, 0);
        EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
        { auto nested = AwaitsForever(&resumed); }
        scheduler.Tick(FramePhase::Update, 0, 0);
        // Two coroutines are suspended but only one wait is queued: AwaitsForever waits on the
        // task of Forever, not on the scheduler, and Twice has already finished.
        EXPECT_EQ(scheduler.PendingCount(), 1u);
    }
    EXPECT_EQ(resumed, 0) << "ended by cancellation, not by success";
    EXPECT_TRUE(failures.messages.empty());
}

TEST(Task, WaitingWithoutASchedulerFails) {
    tasks_test::FailureRecorder failures;
    auto task = tasks::NextFrame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::logic_error);
}

}  // namespace
