/*
 * Tests how tweens end and who hears about it: callbacks, awaiting coroutines, links to an owner,
 * and sequences that hold linked children. A test makes a local runner, advances it by hand with
 * Tick, and ends the tween at a chosen moment. Flow is the coroutine type through which a test
 * sees whether an await has resumed and with what result. Shake and punch tests check that these
 * effects return to their starting value, and the last tests cover an exception thrown from a
 * callback and the fixed timing of a placed child.
 */
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using tween::Ease;
using tween::Tween;
using tween::TweenRunner;

// The smallest coroutine type: starts at once, owns its frame, records what it saw.
struct Flow {
    struct promise_type {
        Flow get_return_object() { return Flow{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so Done() can still query it and the
        // destructor can destroy it. With suspend_never the frame would free itself and leave the
        // handle dangling.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit Flow(std::coroutine_handle<promise_type> h) : handle(h) {}
    // Empties the source handle, so the frame is destroyed once, by the Flow that holds it last.
    Flow(Flow&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    ~Flow() {
        if (handle) handle.destroy();
    }
    // Needs a non-empty handle, so it must not be called on a moved-from Flow.
    bool Done() const { return handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

// The result stays empty until the coroutine resumes, which lets a test tell "still waiting" from
// "resumed with false". It is held by reference and must outlive the flow.
Flow Await(Tween t, std::optional<bool>& result) { result = co_await t; }

Flow AwaitThenTween(TweenRunner& runner, Tween t, float& after) {
    co_await t.AsAwaitable();
    // Resumed inside the tick: making a tween here must be safe.
    runner
        .To<float>(
            {}, [&after](float v) { after = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear);
}

TEST(TweenEnding, KillAndCompleteCallTheRightCallbacks) {
    struct Case {
        std::string name;
        std::function<void(Tween&, TweenRunner&)> end;
        std::vector<std::string> calls;
        float value;
    } cases[] = {
        {"natural end", [](Tween&, TweenRunner& r) { r.Tick(2, 2); }, {"complete", "kill"}, 10.f},
        {"Kill()", [](Tween& t, TweenRunner&) { t.Kill(); }, {"kill"}, 5.f},
        {"Kill(true)", [](Tween& t, TweenRunner&) { t.Kill(true); }, {"complete", "kill"}, 10.f},
        {"Complete()", [](Tween& t, TweenRunner&) { t.Complete(); }, {"complete", "kill"}, 10.f},
        {"KillAll", [](Tween&, TweenRunner& r) { r.KillAll(); }, {"kill"}, 5.f},
    };
    for (auto& c : cases) {
        TweenRunner runner;
        float value = 0.f;
        std::vector<std::string> calls;
        Tween t = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
        // Half of a linear second leaves the value at 5. The cases that end without completing
        // must keep that 5; the completing ones jump to 10.
        runner.Tick(0.5f, 0.5f);
        c.end(t, runner);
        // One more tick after the end shows that no callback fires twice and the value no longer
        // moves.
        runner.Tick(1.f, 1.f);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST(TweenEnding, KillingInsideItsOwnCallbacksIsSafe) {
    TweenRunner runner;
    float value = 0.f;
    int updates = 0, kills = 0;
    // Declared before it is assigned because the callbacks capture it by reference. They first run
    // during a tick, when it already holds the live handle.
    Tween t;
    t = runner
            .To<float>(
                {}, [&](float v) { value = v; }, 1.f, 1.f)
            .OnUpdate([&] {
                ++updates;
                // Completing from inside OnUpdate may write the end value and report one more
                // update, so the test accepts up to two updates but exactly one kill.
                t.Kill(true);
                t.Kill();
            })
            .OnKill([&] {
                ++kills;
                t.Kill();
            });
    runner.Tick(0.1f, 0.1f);
    runner.Tick(0.1f, 0.1f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_LE(updates, 2);
}

TEST(TweenAwait, ResumesOnCompleteAndOnKillAndTellsWhich) {
    TweenRunner runner;
    float a = 0.f, b = 0.f;
    Tween done = runner.To<float>(
        {}, [&](float v) { a = v; }, 1.f, 1.f);
    Tween killed = runner.To<float>(
        {}, [&](float v) { b = v; }, 1.f, 1.f);
    std::optional<bool> r1, r2, r3;
    Flow f1 = Await(done, r1);
    Flow f2 = Await(killed, r2);
    EXPECT_FALSE(r1.has_value());
    runner.Tick(0.5f, 0.5f);
    // Kill resumes the waiting coroutine before it returns: the result is checked straight after,
    // with no tick between. The other flow must stay suspended.
    killed.Kill();
    ASSERT_TRUE(r2.has_value());
    EXPECT_FALSE(*r2);
    EXPECT_FALSE(r1.has_value());
    runner.Tick(0.5f, 0.5f);
    ASSERT_TRUE(r1.has_value());
    EXPECT_TRUE(*r1);
    EXPECT_TRUE(f1.Done() && f2.Done());
    Flow f3 = Await(killed, r3);  // already gone: does not suspend
    ASSERT_TRUE(r3.has_value());
    EXPECT_FALSE(*r3);
}

TEST(TweenAwait, ResumedCoroutinesMayMakeTweensAndDestroyedOnesAreNeverResumed) {
    TweenRunner runner;
    float after = 0.f;
    std::optional<bool> never;
    Tween t = runner.To<float>(
        {}, [](float) {}, 1.f, 0.5f);
    Flow chained = AwaitThenTween(runner, t, after);
    { Flow dropped = Await(t, never); }  // destroyed while suspended
    // Ends the awaited tween, which resumes the chained flow in the middle of this tick. The
    // dropped flow's frame is already gone, so its registration must have been removed when it was
    // destroyed.
    runner.Tick(0.5f, 0.5f);
    EXPECT_TRUE(chained.Done());
    EXPECT_FALSE(never.has_value());
    runner.Tick(0.5f, 0.5f);
    // The tween made during the previous tick has moved for one tick only. Had it also taken part
    // in the tick that created it, this would be 1.
    EXPECT_NEAR(after, 0.5f, 1e-5f);
}

TEST(TweenLink, LinkedTweenAfterDestroyNeverTouchesItsTargetOrCallsBack) {
    for (bool useWeak : {false, true}) {
        SCOPED_TRACE(useWeak ? "weak_ptr link" : "predicate link");
        TweenRunner runner;
        auto owner = std::make_shared<int>(0);
        bool alive = true;
        int touches = 0, callbacks = 0;
        std::optional<bool> awaited;
        Tween t = runner
                      .To<float>(
                          [&] {
                              ++touches;
                              return 0.f;
                          },
                          [&](float) { ++touches; }, 1.f, 1.f)
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
        if (useWeak)
            t.SetLink(std::weak_ptr<const void>(owner));
        else
            t.SetLink([&] { return alive; });
        Flow f = Await(t, awaited);
        runner.Tick(0.25f, 0.25f);
        // Proves that the tween really was running before the counters are cleared; otherwise the
        // zero checks below could pass on a tween that never started.
        ASSERT_GT(touches, 0);
        touches = callbacks = 0;
        // Both kinds of owner end in each round, but only the one passed to SetLink matters. The
        // link is found dead on the next tick, and even OnKill stays silent then.
        owner.reset();
        alive = false;
        runner.Tick(0.25f, 0.25f);
        // The handle has already ended, so neither call may bring the tween back or write to its
        // target.
        t.Complete();
        t.Restart();
        runner.Tick(1.f, 1.f);
        EXPECT_EQ(touches, 0);
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(t.IsActive());
        ASSERT_TRUE(awaited.has_value()) << "an awaiting flow is not left hanging";
        EXPECT_FALSE(*awaited);
    }
}

TEST(TweenLink, ChildWithDeadLinkDropsOutOfItsSequence) {
    TweenRunner runner;
    bool alive = true;
    float linked = 0.f, other = 0.f;
    Tween a = runner
                  .To<float>(
                      {}, [&](float v) { linked = v; }, 1.f, 1.f)
                  .SetLink([&] { return alive; });
    Tween b = runner
                  .To<float>(
                      {}, [&](float v) { other = v; }, 1.f, 1.f)
                  .SetEase(Ease::Linear);
    auto s = runner.CreateSequence();
    s.Append(a).Join(b);
    runner.Tick(0.25f, 0.25f);
    alive = false;
    const float before = linked;
    // The sequence has now run 1.25 s, past its length of 1 s. The unlinked child finishes as
    // usual, while the linked one keeps the value from before its link died.
    runner.Tick(1.f, 1.f);
    EXPECT_EQ(linked, before);
    EXPECT_EQ(other, 1.f);
    EXPECT_FALSE(s.IsActive());
}

// Runs one seeded shake from (10, 20, 0) and returns the position after each of 25 ticks. The
// position after the shake has ended goes to the optional out pointer.
std::vector<Vector3> Samples(std::uint32_t seed, Vector3* end = nullptr) {
    TweenRunner runner;
    runner.SetRandomSeed(seed);
    Vector3 pos{10, 20, 0};
    std::vector<Vector3> seen;
    runner.Shake([&] { return pos; }, [&](Vector3 v) { pos = v; }, 1.f, Vector3{2, 1, 0}, 10, 90.f, true)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 25; ++i) {
        runner.Tick(0.04f, 0.04f);
        seen.push_back(pos);
    }
    // 25 steps of 0.04 s add up to 1 s only within rounding, so an extra tick makes sure the shake
    // has ended before the final position is read.
    runner.Tick(1.f, 1.f);
    if (end) *end = pos;
    return seen;
}

TEST(TweenShake, SeededShakesRepeatStayInStrengthAndEndOnTheStart) {
    Vector3 end;
    const auto first = Samples(7, &end);
    EXPECT_EQ(first, Samples(7));
    EXPECT_NE(first, Samples(8));
    EXPECT_EQ(end, (Vector3{10, 20, 0}));
    bool moved = false;
    for (const auto& p : first) {
        // Each axis is bounded by its own strength: x stays within 8 to 12 and y within 19 to 21,
        // while z has strength 0 and must not move.
        EXPECT_LE(std::fabs(p.x - 10), 2.f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 20), 1.f + 1e-4f);
        EXPECT_EQ(p.z, 0.f);
        // Without this, a shake that never moved would pass the bounds above.
        moved = moved || std::fabs(p.x - 10) > 0.1f;
    }
    EXPECT_TRUE(moved);
}

TEST(TweenPunch, PunchesTowardsTheDirectionSwingsBackAndEndsOnTheStart) {
    TweenRunner runner;
    Vector3 scale{1, 1, 1};
    // Starts above any scale expected here, so the first sample replaces it.
    float maxX = 0.f, minX = 2.f;
    runner.Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3{0.5f, 0, 0}, 1.f, 4, 1.f)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 20; ++i) {
        runner.Tick(0.05f, 0.05f);
        maxX = std::max(maxX, scale.x);
        minX = std::min(minX, scale.x);
    }
    runner.Tick(0.1f, 0.1f);
    // The farthest swing is the start plus the whole punch, 1 + 0.5. The minimum below 1 shows
    // that it also swings past the start to the other side.
    EXPECT_NEAR(maxX, 1.5f, 1e-4f);
    EXPECT_LT(minX, 1.f);
    EXPECT_EQ(scale, (Vector3{1, 1, 1}));
}

}  // namespace

namespace {

TEST(TweenEnding, AThrowingCallbackLeavesTheRunnerWorking) {
    TweenRunner runner;
    float value = 0.f, other = 0.f;
    bool thrown = false;
    runner
        .To<float>(
            {}, [&](float v) { value = v; }, 1.f, 1.f)
        .OnUpdate([&] {
            if (!thrown) {
                thrown = true;
                throw std::runtime_error("boom");
            }
        });
    // The exception leaves Tick and reaches the caller, so the runner must get out of its ticking
    // state while the stack unwinds.
    EXPECT_THROW(runner.Tick(0.5f, 0.5f), std::runtime_error);
    runner
        .To<float>(
            {}, [&](float v) { other = v; }, 1.f, 1.f)
        .SetEase(tween::Ease::Linear);
    runner.Tick(0.5f, 0.5f);
    EXPECT_NEAR(other, 0.5f, 1e-5f);
    runner.Tick(0.5f, 0.5f);
    // The tween whose callback threw is still alive and finishes with the second half second.
    EXPECT_EQ(value, 1.f);
}

TEST(SequenceRules, ChildTimingIsFixedOnceItIsPlaced) {
    TweenRunner runner;
    Tween child = runner.To<float>(
        {}, [](float) {}, 1.f, 1.f);
    auto s = runner.CreateSequence();
    s.Append(child);
    // Neither setting may take effect on a placed child. If they did, its total would no longer be
    // 1 s, and the sequence would not end after the single tick below.
    child.SetDelay(5.f).SetLoops(-1);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_FLOAT_EQ(child.Duration(true), 1.f);
    runner.Tick(1.f, 1.f);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
