/*
 * Tests single tweens and the runner that drives them: values of each supported type, eases,
 * delays, loops, time scale, control through handles, and killing by target. A test binds a tween
 * to a local variable through a getter and a setter, ticks a local runner by hand, and compares
 * the variable with a value worked out from the ease. An empty getter stands for a target whose
 * start is not read. Tick takes scaled time first and unscaled time second; Step passes the same
 * amount for both. Captured variables must stay alive while the runner can still tick their
 * tweens.
 */
#include "platform/tween/Eases.h"
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::Eases;
using tween::LoopType;
using tween::Tween;
using tween::TweenRunner;

// Ticks the runner to `seconds` of scaled and unscaled time in one step.
void Step(TweenRunner& runner, float seconds) { runner.Tick(seconds, seconds); }

TEST(TweenTargets, EveryKindReachesEasedValuesAndEndsExactly) {
    const Ease eases[] = {Ease::Linear, Ease::InQuad, Ease::OutBack};
    for (Ease ease : eases) {
        SCOPED_TRACE(std::string(Eases::Name(ease)));
        TweenRunner runner;
        float f = 2.f;
        Vector2 v2{0, 0};
        Vector3 v3{1, 1, 1};
        Color col{0, 0, 0, 0};
        Quaternion q = Quaternion::Identity();
        const Quaternion qEnd = Quaternion::AngleAxis(90, Vector3::Forward());
        runner.To<float>([&] { return f; }, [&](float v) { f = v; }, 6.f, 1.f).SetEase(ease);
        runner.To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -8}, 1.f).SetEase(ease);
        runner.To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, 9}, 1.f).SetEase(ease);
        runner.To<Color>([&] { return col; }, [&](Color v) { col = v; }, Color{1, 0.5f, 0.25f, 1}, 1.f).SetEase(ease);
        runner.To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, qEnd, 1.f).SetEase(ease);

        // The zero-length first step writes the start values and the second reaches the middle.
        // With OutBack the middle lies beyond the end: e is about 1.0877, so f is near 6.35 before
        // it settles on 6.
        for (float t : {0.f, 0.5f}) {
            Step(runner, t == 0.f ? 0.f : 0.5f);
            const float e = Eases::Evaluate(ease, t);
            EXPECT_NEAR(f, 2.f + 4.f * e, 1e-4f) << t;
            EXPECT_NEAR(v2.x, 4.f * e, 1e-4f);
            EXPECT_NEAR(v2.y, -8.f * e, 1e-4f);
            EXPECT_NEAR(v3.z, 1.f + 8.f * e, 1e-4f);
            EXPECT_NEAR(col.g, 0.5f * e, 1e-4f);
            EXPECT_NEAR(col.a, e, 1e-4f);
            // Slerp turns at a constant rate: the angle follows the ease.
            EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), std::fabs(90.f * e), 0.1f) << t;
        }
        Step(runner, 0.5f);
        // Compared exactly: a finished tween must leave the end value itself, without the rounding
        // that interpolation could bring, also after an ease that overshot.
        EXPECT_EQ(f, 6.f);
        EXPECT_EQ(v2, (Vector2{4, -8}));
        EXPECT_EQ(v3, (Vector3{3, 5, 9}));
        EXPECT_EQ(col, (Color{1, 0.5f, 0.25f, 1}));
        EXPECT_EQ(q, qEnd);
        EXPECT_EQ(runner.ActiveCount(), 0u);
    }
}

TEST(TweenEase, DefaultIsOutQuadAndCurvesActAsCustomEases) {
    TweenRunner runner;
    float plain = 0.f, curved = 0.f;
    runner.To<float>([&] { return plain; }, [&](float v) { plain = v; }, 10.f, 1.f);
    runner.To<float>([&] { return curved; }, [&](float v) { curved = v; }, 10.f, 1.f)
        .SetEase(tween::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 0.8f, 0, 0}}));
    // Halfway, OutQuad gives 0.75 of the way to 10. The curve has its 1.5 key right there, so that
    // tween reaches 15.
    Step(runner, 0.5f);
    EXPECT_NEAR(plain, 7.5f, 1e-4f);
    EXPECT_NEAR(curved, 15.f, 1e-4f);
    Step(runner, 0.5f);
    EXPECT_NEAR(curved, 8.f, 1e-4f) << "a curve's last value decides where the tween ends";
}

TEST(TweenDelay, StartsAfterTheDelayAndReadsTheTargetThen) {
    TweenRunner runner;
    float value = 0.f;
    int starts = 0;
    runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { ++starts; });
    Step(runner, 0.4f);
    EXPECT_EQ(starts, 0);
    value = 4.f;  // moved by someone else during the delay: the tween starts from here
    // 0.6 s in total leaves 0.1 s after the delay. The start is read as 4, so the value is 4 + 6 *
    // 0.1 = 4.6; a start read at creation would have given 1.
    Step(runner, 0.2f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 4.f + 6.f * 0.1f, 1e-4f);
    Step(runner, 1.f);
    EXPECT_EQ(value, 10.f);
    // The tween passed its start only once, so a later tick must not report it again.
    EXPECT_EQ(starts, 1);
}

TEST(TweenLoops, RestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float at0_5, at1_5, atEnd;
    } cases[] = {
        {LoopType::Restart, 5.f, 5.f, 10.f},
        {LoopType::Yoyo, 5.f, 5.f, 0.f},
        {LoopType::Incremental, 5.f, 15.f, 20.f},
    };
    for (const auto& c : cases) {
        TweenRunner runner;
        float value = 0.f;
        int completes = 0;
        Tween t = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, c.type)
                      .OnComplete([&] { ++completes; });
        // Covers both loops of 1 s, not one pass.
        EXPECT_EQ(t.Duration(true), 2.f);
        Step(runner, 0.5f);
        EXPECT_NEAR(value, c.at0_5, 1e-4f);
        // The middle of the second loop: Restart runs 0 to 10 again, Yoyo runs 10 back to 0, and
        // Incremental goes on from 10 towards 20, hence 15.
        Step(runner, 1.f);
        EXPECT_NEAR(value, c.at1_5, 1e-4f);
        EXPECT_EQ(completes, 0);
        // Goes 0.25 s past the end. The surplus must neither push the value further nor begin a
        // third loop.
        Step(runner, 0.75f);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(TweenLoops, EndlessLoopsNeverCompleteAndCompleteEndsTheFirstLoop) {
    TweenRunner runner;
    float value = 0.f;
    Tween t = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo);
    // An endless tween has no total length and reports -1, so callers must check for it before
    // doing sums with the result.
    EXPECT_EQ(t.Duration(true), -1.f);
    // A step of 0.13 s does not divide the 0.5 s loop, so ticks land at varying points of it and
    // often cross a turn.
    for (int i = 0; i < 1000; ++i) Step(runner, 0.13f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_GE(value, 0.f);
    EXPECT_LE(value, 1.f);
    // With no last loop to jump to, Complete takes the end of the first one, which is 1 even
    // though Yoyo would later come back to 0.
    t.Complete();
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenValues, RelativeFromAndValueCallbacks) {
    TweenRunner runner;
    float relative = 3.f, from = 3.f;
    std::vector<float> seen;
    // The 2 is an offset here: the tween ends on 3 + 2 = 5.
    runner.To<float>([&] { return relative; }, [&](float v) { relative = v; }, 2.f, 1.f).SetRelative();
    // From swaps the ends: the value jumps to 10 and runs back to the 3 it had, passing 6.5
    // halfway. The old value has to be read before the jump overwrites it.
    runner.To<float>([&] { return from; }, [&](float v) { from = v; }, 10.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_EQ(from, 10.f) << "From jumps to the given value at once";
    runner.Value<float>(1.f, 0.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(runner, 0.5f);
    EXPECT_NEAR(from, 6.5f, 1e-4f);
    Step(runner, 0.5f);
    EXPECT_EQ(relative, 5.f);
    EXPECT_EQ(from, 3.f);
    // One entry per tick; making the tween does not call the setter with the start value 1.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.f}));
}

TEST(TweenTime, ScaledTweensStallAtTimeScaleZeroUnscaledOnesRun) {
    TweenRunner runner;
    float scaled = 0.f, unscaled = 0.f;
    runner.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    runner.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time stands still while 0.25 s of unscaled time passes. SetUpdate(true) makes the
    // second tween follow the unscaled time.
    runner.Tick(0.f, 0.25f);
    runner.Tick(0.f, 0.25f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST(TweenTime, OddDeltasAndDurationsAreSafe) {
    TweenRunner runner;
    float zero = 0.f, huge = 0.f, odd = 0.f;
    int completes = 0;
    runner.To<float>([&] { return zero; }, [&](float v) { zero = v; }, 5.f, 0.f).OnComplete([&] { ++completes; });
    runner.To<float>([&] { return huge; }, [&](float v) { huge = v; }, 5.f, 1.f).SetLoops(3, LoopType::Incremental);
    runner.To<float>([&] { return odd; }, [&](float v) { odd = v; }, 5.f, 1.f);
    // No time passes, yet the tween of zero duration completes, so it must not wait for a positive
    // delta or divide by its duration.
    runner.Tick(0.f, 0.f);
    EXPECT_EQ(zero, 5.f) << "a zero duration ends at once on its end value";
    EXPECT_EQ(completes, 1);
    // These tweens follow scaled time, so NaN and then -4 are the deltas they get. Both must count
    // as no time, since a NaN added to the elapsed time would stay there for good.
    runner.Tick(std::numeric_limits<float>::quiet_NaN(), -1.f);
    runner.Tick(-4.f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(odd, 0.f);
    // One tick runs past all three loops at once. Incremental adds 5 per loop and must stop at 15,
    // however many loops the delta could hold.
    runner.Tick(1e30f, 1e30f);
    EXPECT_EQ(huge, 15.f);
    EXPECT_EQ(odd, 5.f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenControl, PausePlayRestartAndElapsed) {
    TweenRunner runner;
    float value = 0.f;
    Tween t = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f).SetEase(Ease::Linear);
    Step(runner, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time that passes during the pause is lost, not saved up: after Play the tween goes on from
    // 0.25 s, and the next 0.25 s brings it to 5.
    Step(runner, 0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
    t.Play();
    Step(runner, 0.25f);
    EXPECT_NEAR(value, 5.f, 1e-4f);
    // Puts the value back to the start at once, without waiting for a tick, and a full second is
    // needed again.
    t.Restart();
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(t.Elapsed(), 0.f);
    Step(runner, 1.f);
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenHandles, EndedAndEmptyHandlesDoNothing) {
    TweenRunner runner;
    float value = 0.f;
    int calls = 0;
    Tween t = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f);
    // Killed before its first tick, so the value is still 0 and must stay so.
    t.Kill();
    runner.Tick(0.1f, 0.1f);
    // Runs the same calls on a handle whose tween has ended and on one that never had a tween. The
    // setters must still return a usable handle, or the chain would break.
    for (Tween h : {t, Tween()}) {
        h.SetEase(Ease::InQuad).SetDelay(1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
        h.Play();
        h.Restart();
        h.Complete();
        h.Kill(true);
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
    }
    // Callbacks added after the end are dropped; not even Kill(true) calls them.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, 0.f);
}

TEST(TweenTargets, KillTargetStopsOnlyThatTargetsTweens) {
    TweenRunner runner;
    int a = 0, b = 0;
    float va = 0.f, vb = 0.f;
    runner
        .To<float>(
            {}, [&](float v) { va = v; }, 1.f, 1.f)
        .SetTarget(&a);
    runner
        .To<float>(
            {}, [&](float v) { va = v; }, 1.f, 1.f)
        .SetTarget(&a);
    Tween other = runner
                      .To<float>(
                          {}, [&](float v) { vb = v; }, 1.f, 1.f)
                      .SetTarget(&b);
    // Returns how many tweens it ended. They had not ticked yet, so va is never written.
    EXPECT_EQ(runner.KillTarget(&a), 2);
    EXPECT_EQ(runner.KillTarget(nullptr), 0);
    runner.Tick(1.f, 1.f);
    EXPECT_EQ(va, 0.f);
    EXPECT_EQ(vb, 1.f);
    EXPECT_FALSE(other.IsActive());
}

}  // namespace

namespace {

TEST(TweenRunnerCurrent, LocalRunnerCanStandInForTheApplicationOne) {
    // Taken before the switch, so the check at the end can compare against the same runner.
    TweenRunner& application = TweenRunner::Current();
    {
        TweenRunner local;
        // Stores a pointer to a local object, so the runner's destructor has to clear it. The
        // inner scope makes that happen before the last check, with no second SetCurrent call.
        TweenRunner::SetCurrent(&local);
        EXPECT_EQ(&TweenRunner::Current(), &local);
        float v = 0.f;
        TweenRunner::Current().To<float>(
            {}, [&](float x) { v = x; }, 1.f, 1.f);
        EXPECT_EQ(local.ActiveCount(), 1u);
    }  // a destroyed current runner stops being current
    EXPECT_EQ(&TweenRunner::Current(), &application);
}

}  // namespace
