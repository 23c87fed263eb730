/*
 * Checks how cancellation travels from a CancellationSource through its tokens to waits,
 * registered callbacks and linked sources. Cancel works synchronously: waiting tasks end and
 * callbacks run before it returns, without another scheduler tick. Tests that involve waits create
 * a Scheduler first and move time on by hand with Tick, which makes clear what ends a task, the
 * cancel or the clock. Destroying the scheduler also ends the tasks still waiting on it.
 */
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/tasks/FailureRecorder.h"

namespace {

using tasks::CancellationSource;
using tasks::CancellationToken;
using tasks::FramePhase;
using tasks::Task;

using WaitStart = std::function<Task<void>(CancellationToken)>;

// None of these can finish by itself during the test's first tick: the delays last a second
// against a tick of 0.1, the frame wait is for EndOfFrame while the tick is Update, and the two
// conditions never change.
std::vector<std::pair<const char*, WaitStart>> EveryWait() {
    return {
        {"delay", [](CancellationToken t) { return tasks::Delay(1.0, tasks::TimeKind::Unscaled, t); }},
        {"delay ms", [](CancellationToken t) { return tasks::DelayMs(1000, tasks::TimeKind::Scaled, t); }},
        {"next frame", [](CancellationToken t) { return tasks::NextFrame(FramePhase::EndOfFrame, t); }},
        {"wait until", [](CancellationToken t) { return tasks::WaitUntil([] { return false; }, t); }},
        {"wait while", [](CancellationToken t) { return tasks::WaitWhile([] { return true; }, t); }},
    };
}

// start and token are taken by value so that they live in the coroutine's frame across the wait;
// references could dangle once the caller goes on. The int behind reached must outlive the task.
Task<void> AfterWait(WaitStart start, CancellationToken token, int* reached) {
    co_await start(token);
    ++*reached;
}

TEST(Cancellation, BeforeAndDuringAWaitEndsItAsCanceled) {
    tasks_test::FailureRecorder failures;
    for (const auto& [name, start] : EveryWait()) {
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(name) + (before ? ", cancelled before" : ", cancelled during"));
            tasks::Scheduler scheduler;
            CancellationSource cts;
            int reached = 0;
            if (before) cts.Cancel();
            auto task = AfterWait(start, cts.Token(), &reached);
            scheduler.Tick(FramePhase::Update, 0.1, 0.1);
            if (!before) {
                EXPECT_FALSE(task.IsCompleted());
                cts.Cancel();
            }
            EXPECT_TRUE(task.IsCanceled()) << "ends inside Cancel, not on a later frame";
            EXPECT_THROW(task.GetResult(), tasks::OperationCanceled);
            // Five seconds on both phases would complete every kind of wait in the list, so one
            // that was still registered would resume here and raise reached.
            for (auto phase : {FramePhase::Update, FramePhase::EndOfFrame}) scheduler.Tick(phase, 5, 5);
            EXPECT_EQ(reached, 0) << "never resumed with success";
            EXPECT_EQ(scheduler.PendingCount(), 0u);
        }
    }
    EXPECT_TRUE(failures.messages.empty()) << "cancellation is not a failure";
}

// An object running an async flow on its own token, as scene objects do.
class Owner {
public:
    explicit Owner(std::vector<std::string>* log) : _log(log) {}
    // The destructor body runs before any member is destroyed, so a waiting Run unwinds while
    // _name and _log are still there.
    ~Owner() { _cts.Cancel(); }

    // The coroutine holds just a plain this pointer and does not keep the owner alive.
    Task<void> Run() {
        co_await tasks::Delay(1.0, _cts.Token());
        _name += " finished";  // touches the owner: must not run once it is gone
        _log->push_back(_name);
    }

private:
    std::vector<std::string>* _log;
    std::string _name = "owner";
    CancellationSource _cts;
};

TEST(Cancellation, ATaskDoesNotTouchItsDestroyedOwner) {
    tasks_test::FailureRecorder failures;
    tasks::Scheduler scheduler;
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>(&log);
    owner->Run().Forget();
    scheduler.Tick(FramePhase::Update, 0.5, 0.5);
    owner.reset();
    // Long enough to finish the one-second delay, had it survived the owner.
    scheduler.Tick(FramePhase::Update, 5, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(failures.messages.empty());

    // The same flow with a living owner does write its line, which shows that the empty log above
    // comes from the cancel.
    auto survivor = std::make_unique<Owner>(&log);
    survivor->Run().Forget();
    scheduler.Tick(FramePhase::Update, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"owner finished"}));
}

TEST(Cancellation, CallbacksRunOnceInOrderAndRegistrationsAreScoped) {
    CancellationSource cts;
    std::vector<std::string> calls;
    // The registrations are kept in variables because a callback stays registered only as long as
    // its registration; Reset on one removes it early.
    auto a = cts.Token().Register([&] { calls.push_back("a"); });
    auto dropped = cts.Token().Register([&] { calls.push_back("dropped"); });
    auto b = cts.Token().Register([&] { calls.push_back("b"); });
    dropped.Reset();
    cts.Cancel();
    cts.Cancel();
    // The source is already cancelled, so this callback runs inside Register itself.
    auto late = cts.Token().Register([&] { calls.push_back("late, at once"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "late, at once"}));
    EXPECT_TRUE(cts.Token().IsCancellationRequested());
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), tasks::OperationCanceled);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(Cancellation, AThrowingCallbackDoesNotStopTheOthers) {
    CancellationSource cts;
    int ran = 0;
    auto a = cts.Token().Register([&] { throw std::runtime_error("callback"); });
    auto b = cts.Token().Register([&] { ++ran; });
    // The exception leaves Cancel only after the remaining callbacks have run, which is why b
    // still counts.
    EXPECT_THROW(cts.Cancel(), std::runtime_error);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(cts.IsCancellationRequested());
    EXPECT_NO_THROW(cts.Cancel()) << "reported once";

    CancellationSource parent;
    auto child = CancellationSource::CreateLinked({parent.Token()});
    // This runs inside parent.Cancel(), one level down, and its exception has to come out of that
    // outer call.
    auto c = child.Token().Register([] { throw std::runtime_error("in a linked source"); });
    EXPECT_THROW(parent.Cancel(), std::runtime_error) << "not swallowed on the way up";
    EXPECT_TRUE(child.IsCancellationRequested());
}

TEST(Cancellation, LinkedSourcesFollowAnyParent) {
    struct Case {
        const char* name;
        int cancelParent;  // -1: none, 0 or 1
        bool beforeLinking;
        bool linkedCanceled;
    };
    const std::vector<Case> cases = {
        {"no parent cancelled", -1, false, false},
        {"first parent", 0, false, true},
        {"second parent", 1, false, true},
        {"parent cancelled before linking", 1, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CancellationSource parents[2];
        // Such a case must name parent 0 or 1, as -1 would index outside the array.
        if (k.beforeLinking) parents[k.cancelParent].Cancel();
        auto linked = CancellationSource::CreateLinked({parents[0].Token(), parents[1].Token()});
        if (!k.beforeLinking && k.cancelParent >= 0) parents[k.cancelParent].Cancel();
        EXPECT_EQ(linked.IsCancellationRequested(), k.linkedCanceled);
        // Looks at a parent that was not cancelled: parent 1 for cancelParent -1 or 0, and parent
        // 0 for 1.
        EXPECT_FALSE(parents[1 - (k.cancelParent < 0 ? 0 : k.cancelParent)].IsCancellationRequested());
    }
    CancellationSource parent;
    auto child = CancellationSource::CreateLinked({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested()) << "cancellation flows down only";
}

TEST(Cancellation, DisposeDropsCallbacksWithoutCancelling) {
    CancellationSource cts;
    int ran = 0;
    auto r = cts.Token().Register([&] { ++ran; });
    // Taken before Dispose, to show that a token already handed out can still be asked afterwards
    // and reads as not cancelled.
    auto token = cts.Token();
    cts.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(cts.Cancel(), std::logic_error);
    EXPECT_EQ(ran, 0);
}

// Swallows the first cancellation and waits again, then gives in on the second, so attempts ends
// at 2. The throw stands after the catch block, so the loop's own handler can't catch it.
Task<void> CatchesAndWaitsAgain(int* attempts) {
    for (;;) {
        ++*attempts;
        try {
            co_await tasks::NextFrame();
            co_return;
        } catch (const tasks::OperationCanceled&) {}
        if (*attempts > 1) throw tasks::OperationCanceled();
    }
}

TEST(Cancellation, SchedulerEndUnwindsEvenTasksThatWaitAgain) {
    tasks_test::FailureRecorder failures;
    int attempts = 0;
    // Declared outside the block so that its state can be read once the scheduler is gone.
    Task<void> task;
    {
        tasks::Scheduler scheduler;
        // No tick follows, so the scheduler's destruction is all that can end either wait,
        // including the second one, which starts during that destruction.
        task = CatchesAndWaitsAgain(&attempts);
    }
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(attempts, 2);
}

}  // namespace
