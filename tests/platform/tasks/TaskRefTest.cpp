/*
 * Checks which tasks a TaskRef finds another task to be waiting for, through nested coroutines and
 * through WhenAll. The main chain runs from Outer over Middle and Inner to the task of a
 * completion source, each suspended on the next. No scheduler is needed, because setting the
 * source's result resumes the whole chain before the call returns.
 */
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskRef.h"
#include "platform/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskRef;

Task<int> Inner(CompletionSource<int> source) { co_return co_await source.Task(); }

Task<int> Middle(CompletionSource<int> source) {
    auto inner = Inner(source);
    co_return co_await inner + 1;
}

// Writes its own reference through self before it first waits on the source, so the caller can use
// it as soon as the call returns.
Task<void> Outer(CompletionSource<int> source, TaskRef* self) {
    auto current = TaskRef::Current();
    *self = co_await current;
    auto middle = Middle(source);
    co_await middle;
}

TEST(TaskRef, FollowsTheChainOfAwaitingTasksUpwardsOnly) {
    CompletionSource<int> source;
    CompletionSource<int> other;
    TaskRef self;
    auto outer = Outer(source, &self);
    auto unrelated = Inner(other);
    const TaskRef outerRef(outer);
    const TaskRef sourceRef(source.Task());

    EXPECT_TRUE(self.IsAlive());
    EXPECT_TRUE(self.WaitsFor(sourceRef)) << "Current is the coroutine's own task";
    EXPECT_TRUE(outerRef.WaitsFor(sourceRef)) << "through two tasks in between";
    EXPECT_FALSE(sourceRef.WaitsFor(outerRef)) << "not downwards";
    EXPECT_FALSE(outerRef.WaitsFor(outerRef));
    EXPECT_FALSE(outerRef.WaitsFor(TaskRef(other.Task())));
    EXPECT_FALSE(TaskRef(unrelated).WaitsFor(sourceRef));
    EXPECT_FALSE(TaskRef().WaitsFor(sourceRef));

    source.SetResult(1);
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_FALSE(outerRef.WaitsFor(sourceRef)) << "a completed task waits for nothing";
    // The frame of Inner holds a copy of other, so dropping the test's own handle would not end
    // unrelated; a result lets that coroutine finish.
    other.SetResult(2);
}

TEST(TaskRef, SeesThroughWhenAll) {
    CompletionSource<int> a;
    CompletionSource<int> b;
    std::vector<Task<int>> both;
    both.push_back(Inner(a));
    both.push_back(Inner(b));
    auto all = tasks::WhenAll(std::move(both));
    EXPECT_TRUE(TaskRef(all).WaitsFor(TaskRef(a.Task())));
    // With one task done, the combined task must still be seen waiting for the one that remains.
    a.SetResult(1);
    EXPECT_TRUE(TaskRef(all).WaitsFor(TaskRef(b.Task())));
    b.SetResult(2);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

}  // namespace
