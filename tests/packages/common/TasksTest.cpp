/*
 * Checks waits that poll a condition once when called and then once per frame. A wait whose end is
 * already decided completes within the call. The form with a timeout answers with a pair, timed
 * out first and cancelled second; if both are false, the condition itself ended the wait.
 */
#include "packages/common/Tasks.h"

#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Ostrel::Common::Tasks;
using namespace std::chrono_literals;

void Frame(tasks::Scheduler& s) { s.Tick(tasks::FramePhase::Update, 1.0 / 60, 1.0 / 60); }

TEST(Tasks, WaitWhileCompletesOnFirstFalse) {
    tasks::Scheduler s;
    int checks = 0;
    // The call makes check 1 and the two frames make checks 2 and 3; the third is the first to
    // give false.
    auto t = Tasks::WaitWhile([&] { return ++checks < 3; });
    EXPECT_FALSE(t.IsCompleted());
    Frame(s);
    EXPECT_FALSE(t.IsCompleted());
    Frame(s);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(checks, 3);
}

TEST(Tasks, WaitUntilIsTheNegation) {
    tasks::Scheduler s;
    bool ready = false;
    auto t = Tasks::WaitUntil([&] { return ready; });
    Frame(s);
    EXPECT_FALSE(t.IsCompleted());
    ready = true;
    Frame(s);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Tasks, WaitWhileOrTimeoutAnswers) {
    tasks::Scheduler s;
    {
        // A condition that stays true with a zero timeout times out at the first check.
        auto t = Tasks::WaitWhileOrTimeout([] { return true; }, 0ms);
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(t.GetResult(), std::pair(true, false));
    }
    {
        tasks::CancellationSource cts;
        // Cancelled before the wait begins, so it completes without a frame and the 10 seconds
        // play no part.
        cts.Cancel();
        auto t = Tasks::WaitWhileOrTimeout([] { return true; }, 10s, cts.Token());
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(t.GetResult(), std::pair(false, true));
    }
    {
        tasks::CancellationSource cts;
        auto t = Tasks::WaitWhileOrTimeout([] { return true; }, 10s, cts.Token());
        Frame(s);
        cts.Cancel();
        Frame(s);
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(t.GetResult(), std::pair(false, true));
    }
    {
        bool busy = true;
        auto t = Tasks::WaitWhileOrTimeout([&] { return busy; }, 10s);
        busy = false;
        Frame(s);
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_EQ(t.GetResult(), std::pair(false, false));
    }
}

}  // namespace
