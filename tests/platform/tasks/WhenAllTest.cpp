/*
 * Checks that WhenAll ends only after all its tasks have, returns their values in list order, and
 * picks one outcome when they end differently. Delays and frame waits are driven by manual ticks,
 * while a completion source holds one task open for as long as a test needs.
 */
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/tasks/FailureRecorder.h"

namespace {

using tasks::FramePhase;
using tasks::Task;

Task<int> After(double seconds, int value) {
    co_await tasks::Delay(seconds);
    co_return value;
}

TEST(WhenAll, WaitsForEveryTaskAndKeepsTheOrder) {
    tasks::Scheduler scheduler;
    std::vector<Task<int>> list;
    list.push_back(After(0.3, 1));
    list.push_back(After(0.1, 2));
    list.push_back(Task<int>::FromResult(3));
    auto all = tasks::WhenAll(std::move(list));
    auto mixed = tasks::WhenAll(After(0.2, 0), tasks::NextFrame());
    scheduler.Tick(FramePhase::Update, 0.1, 0.1);
    // Now 0.2 has passed, enough for the longest task of mixed, while the 0.3 delay in all needs
    // one more tick.
    scheduler.Tick(FramePhase::Update, 0.1, 0.1);
    EXPECT_FALSE(all.IsCompleted());
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());
    scheduler.Tick(FramePhase::Update, 0.1, 0.1);
    ASSERT_TRUE(all.IsCompleted());
    // The tasks ended in the order 3, 2, 1, so the values follow the list and not the time of
    // completion.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));
    // An empty list has nothing to wait for and is complete at once.
    EXPECT_TRUE(tasks::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

Task<void> Fail(std::string what) {
    co_await tasks::NextFrame();
    throw std::runtime_error(what);
}

TEST(WhenAll, FailsWithTheFirstFailureAfterAllEnded) {
    tasks_test::FailureRecorder failures;
    tasks::Scheduler scheduler;
    tasks::CompletionSource<void> slow;
    std::vector<Task<void>> list;
    // The cancellation stands first in the list and has already happened, so a failure has to win
    // over it regardless of position and time.
    list.push_back(Task<void>::FromCanceled());
    list.push_back(Fail("first"));
    list.push_back(Fail("second"));
    list.push_back(slow.Task());
    auto all = tasks::WhenAll(std::move(list));
    scheduler.Tick(FramePhase::Update, 0, 0);
    EXPECT_FALSE(all.IsCompleted()) << "still waits for the slow one";
    // Both failures are in by now; the last task ending is what lets the combined task complete,
    // within this call and without another tick.
    slow.SetResult();
    ASSERT_TRUE(all.IsFaulted()) << "a failure wins over a cancellation";
    try {
        all.GetResult();
        // Reached only if GetResult returns instead of throwing.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_TRUE(failures.messages.empty()) << "the other failures were observed by WhenAll";

    // With no failure among the tasks, a cancellation decides the outcome.
    std::vector<Task<void>> canceled;
    canceled.push_back(Task<void>::FromCanceled());
    EXPECT_TRUE(tasks::WhenAll(std::move(canceled)).IsCanceled());
}

}  // namespace
