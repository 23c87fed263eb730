/*
 * Checks how a completion source finishes the task it hands out: with a value, an exception or a
 * cancellation, only once, and by cancellation when its last copy goes. A helper coroutine awaits
 * that task and turns each outcome into a string, so one comparison covers all three. No scheduler
 * is created here, so the awaiting coroutine has to be resumed by the completing call itself.
 */
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/platform/tasks/FailureRecorder.h"

namespace {

using tasks::CompletionSource;
using tasks::Task;

Task<std::string> Describe(Task<int> task) {
    try {
        int v = co_await task;
        co_return "value " + std::to_string(v);
    } catch (const tasks::OperationCanceled&) {
        co_return std::string("canceled");
    } catch (const std::runtime_error& e) {
        co_return std::string("failed ") + e.what();
    }
}

TEST(CompletionSource, CompletesItsAwaiterInsideTheSetCall) {
    struct Case {
        const char* name;
        std::function<void(CompletionSource<int>&)> complete;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"result", [](CompletionSource<int>& s) { s.SetResult(4); }, "value 4"},
        {"exception",
         [](CompletionSource<int>& s) { s.SetException(std::make_exception_ptr(std::runtime_error("no"))); },
         "failed no"},
        {"canceled", [](CompletionSource<int>& s) { s.SetCanceled(); }, "canceled"},
    };
    for (const auto& k : cases) {
        // Both orders count: with true the await finds a task that is already complete, with false
        // the coroutine suspends first and is resumed from within the set call.
        for (bool beforeAwait : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (beforeAwait ? ", set before the await" : ", set while awaited"));
            CompletionSource<int> source;
            if (beforeAwait) k.complete(source);
            auto described = Describe(source.Task());
            if (!beforeAwait) {
                EXPECT_FALSE(described.IsCompleted());
                k.complete(source);
            }
            ASSERT_TRUE(described.IsCompleted());
            EXPECT_EQ(described.GetResult(), k.expected);
        }
    }
}

TEST(CompletionSource, CompletesOnlyOnce) {
    CompletionSource<void> source;
    // The first Try call decides the outcome; later ones return false and change nothing, while
    // the plain SetResult throws on a source that is already complete.
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(), std::logic_error);
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

TEST(CompletionSource, AnAbandonedSourceCancelsItsAwaiter) {
    tasks_test::FailureRecorder failures;
    // The optional lets the test end one holder at a chosen point while the copy still shares the
    // same state.
    std::optional<CompletionSource<int>> source(std::in_place);
    auto copy = *source;
    auto described = Describe(source->Task());
    source.reset();
    EXPECT_FALSE(described.IsCompleted()) << "a copy still holds it";
    // Assigning a fresh source lets go of the last handle on the old state, and that completes the
    // awaited task as canceled.
    copy = CompletionSource<int>();
    ASSERT_TRUE(described.IsCompleted());
    EXPECT_EQ(described.GetResult(), "canceled");
    EXPECT_TRUE(failures.messages.empty());
}

}  // namespace
