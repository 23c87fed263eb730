/*
 * Checks on which tick each kind of wait ends: delays in scaled or unscaled time, conditions, and
 * waits bound to a phase. The tests tick the scheduler by hand with chosen deltas, so they can
 * expect exact frame counts and do not depend on real time.
 */
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tasks::FramePhase;
using tasks::Task;
using tasks::TimeKind;

struct Frame {
    double scaled;
    double unscaled;
};

// Ticks Update with the given deltas and returns after how many frames the task is done
// (0: already done before the first frame, -1: never).
int FramesUntilDone(tasks::Scheduler& scheduler, const Task<void>& task, const std::vector<Frame>& frames) {
    if (task.IsCompleted()) return 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        scheduler.Tick(FramePhase::Update, frames[i].scaled, frames[i].unscaled);
        // The index counts from zero, so finishing in the first tick gives 1 and keeps 0 free for
        // a task that needed none.
        if (task.IsCompleted()) return static_cast<int>(i + 1);
    }
    return -1;
}

TEST(Waits, DelaysCountTheirKindOfTime) {
    struct Case {
        const char* name;
        // A callable and not a task, because the table is built before the scheduler of its case
        // exists and the wait must start after it.
        std::function<Task<void>()> start;
        std::vector<Frame> frames;
        int doneAfter;
    };
    const std::vector<Frame> paused(5, Frame{0.0, 0.25});  // time scale 0
    // These deltas are exact in binary, so their sums carry no rounding error: 0.5 scaled takes
    // 0.5 / 0.125 = 4 frames, and 750 ms unscaled takes 0.75 / 0.25 = 3.
    const std::vector<Frame> halfSpeed(5, Frame{0.125, 0.25});
    const std::vector<Case> cases = {
        {"scaled stalls at time scale 0", [] { return tasks::Delay(0.5, TimeKind::Scaled); }, paused, -1},
        {"unscaled runs at time scale 0", [] { return tasks::Delay(0.5, TimeKind::Unscaled); }, paused, 2},
        {"scaled at half speed", [] { return tasks::Delay(0.5); }, halfSpeed, 4},
        {"milliseconds", [] { return tasks::DelayMs(750, TimeKind::Unscaled); }, halfSpeed, 3},
        {"zero takes one frame", [] { return tasks::Delay(0); }, paused, 1},
        {"next frame", [] { return tasks::NextFrame(); }, paused, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tasks::Scheduler scheduler;
        auto task = k.start();
        EXPECT_EQ(FramesUntilDone(scheduler, task, k.frames), k.doneAfter);
    }
}

TEST(Waits, ConditionsAreCheckedAtOnceThenOncePerFrame) {
    struct Case {
        const char* name;
        bool waitUntil;
        int trueFromCheck;  // the condition holds from this check on (1 = the first)
        int doneAfter;
    };
    const std::vector<Case> cases = {
        {"until, true at once", true, 1, 0},
        {"until, true on the third check", true, 3, 2},
        {"while, false at once", false, 1, 0},
        {"while, false on the second check", false, 2, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tasks::Scheduler scheduler;
        int checks = 0;
        auto holds = [&] { return ++checks >= k.trueFromCheck; };
        // WaitWhile gets the negated condition, so both kinds end at the same check and share the
        // expected numbers. The lambdas capture by reference only, which makes both calls return a
        // Task<void>.
        auto task = k.waitUntil ? tasks::WaitUntil(holds) : tasks::WaitWhile([&] { return !holds(); });
        // The first check happens inside the call that starts the wait, so a condition that holds
        // from check n on is done after n - 1 frames: the third check comes in frame 2. The zero
        // deltas show that time plays no part.
        EXPECT_EQ(FramesUntilDone(scheduler, task, std::vector<Frame>(5, Frame{0, 0})), k.doneAfter);
        // Once the condition has decided the wait, it must not be called again, although the
        // scheduler is still alive.
        EXPECT_EQ(checks, k.trueFromCheck);
    }
}

TEST(Waits, AThrowingConditionFailsTheTask) {
    tasks::Scheduler scheduler;
    int checks = 0;
    // The first check, made by the call, returns false; the second, made by the tick, throws. The
    // exception has to end up in the task and not leave Tick.
    auto task = tasks::WaitUntil([&]() -> bool {
        if (++checks == 2) throw std::runtime_error("bad condition");
        return false;
    });
    scheduler.Tick(FramePhase::Update, 0, 0);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

Task<void> Chain(tasks::Scheduler* scheduler, std::vector<std::string>* log) {
    co_await tasks::NextFrame(FramePhase::LateUpdate);
    log->push_back("late " + std::to_string(scheduler->TickCount(FramePhase::LateUpdate)));
    co_await tasks::NextFrame(FramePhase::LateUpdate);  // queued during a tick: waits for the next
    log->push_back("late " + std::to_string(scheduler->TickCount(FramePhase::LateUpdate)));
    co_await tasks::NextFrame(FramePhase::FixedUpdate);
    log->push_back("fixed " + std::to_string(scheduler->TickCount(FramePhase::FixedUpdate)));
}

TEST(Waits, EachPhaseResumesItsOwnWaitsOnItsNextTick) {
    tasks::Scheduler scheduler;
    std::vector<std::string> log;
    auto task = Chain(&scheduler, &log);
    // Frame 1 logs late 1 and frame 2 logs late 2, as the count already includes the running tick.
    // The fixed wait is then queued after the FixedUpdate of frame 2 has passed, so it resumes in
    // frame 3 and logs fixed 3.
    for (int frame = 0; frame < 3; ++frame) {
        scheduler.Tick(FramePhase::FixedUpdate, 0.02, 0.02);
        scheduler.Tick(FramePhase::Update, 0.016, 0.016);
        scheduler.Tick(FramePhase::LateUpdate, 0.016, 0.016);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"late 1", "late 2", "fixed 3"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
