/*
 * Tests sequences: where children, intervals and callbacks land on the timeline, how loops replay
 * them, and which children are refused. Tweens are first made on a runner, which would run them
 * alone, and then handed to a sequence, which from then on moves and ends them. Log and Advance
 * number the ticks, so a test can compare the exact order and moment of callbacks. The later tests
 * kill a sequence from within its own callbacks or from a child's.
 */
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::Tween;
using tween::TweenRunner;

// Steps of 1/16 s are exact in binary, so every placed time falls on a tick.
constexpr float kStep = 0.0625f;

struct Log {
    int tick = 0;
    std::vector<std::string> lines;
    // The returned callback copies the label but points back to this Log, so the Log must stay in
    // place for as long as the callback can run.
    std::function<void()> Mark(std::string what) {
        return [this, what] { lines.push_back(what + "@" + std::to_string(tick)); };
    }
};

void Advance(TweenRunner& runner, Log& log, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // Counted before the tick, so callbacks of the first tick are marked @1, not @0.
        ++log.tick;
        runner.Tick(kStep, kStep);
    }
}

TEST(SequenceTimeline, AppendJoinInsertIntervalAndCallbacksHappenInOrder) {
    TweenRunner runner;
    Log log;
    float a = 0.f, b = 0.f, c = 0.f;
    Tween ta = runner.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    Tween tb = runner.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.5f).SetEase(Ease::Linear);
    Tween tc = runner.To<float>([&] { return c; }, [&](float v) { c = v; }, 1.f, 0.5f).SetEase(Ease::Linear);
    ta.OnStart(log.Mark("a.start")).OnComplete(log.Mark("a.done"));
    tb.OnStart(log.Mark("b.start")).OnComplete(log.Mark("b.done"));
    tc.OnStart(log.Mark("c.start"));

    Sequence s = runner.CreateSequence();
    s.AppendCallback(log.Mark("first"))
        .Append(ta)            // 0 .. 1
        .Join(tb)              // 0 .. 0.5
        .AppendInterval(0.5f)  // 1 .. 1.5
        .AppendCallback(log.Mark("after-interval"))
        .Insert(0.25f, tc)  // 0.25 .. 0.75
        .InsertCallback(0.625f, log.Mark("at-0.625"))
        .PrependInterval(0.5f)  // everything moves 0.5 later
        .PrependCallback(log.Mark("prepended"));
    s.OnComplete(log.Mark("seq.done"));
    // 1 s of ta, 0.5 s of appended interval and 0.5 s in front; tb and tc run alongside and add
    // nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    EXPECT_EQ(runner.ActiveCount(), 1u) << "children belong to the sequence";

    // The interval in front takes 0.5 s, so 0.25 s of play is left: a quarter of ta and half of
    // the shorter tb. tc is due at 0.25 + 0.5 = 0.75, exactly now, so it has started but not
    // moved.
    Advance(runner, log, 12);  // 0.75 s
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(c, 0.f);
    Advance(runner, log, 24);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(c, 1.f);
    EXPECT_FALSE(s.IsActive());
    // The tick is the placed time plus 0.5, divided by 1/16 s: the callback at 0.625 gives 1.125 *
    // 16 = 18. Entries that share a tick follow the order of the timeline.
    const std::vector<std::string> expected = {
        "prepended@1", "first@8",     "a.start@8", "b.start@8",         "c.start@12",
        "b.done@16",   "at-0.625@18", "a.done@24", "after-interval@32", "seq.done@32",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(SequenceTimeline, PrependMovesEverythingByTheChildsLength) {
    TweenRunner runner;
    float x = 0.f, y = 0.f;
    Tween tx = runner
                   .To<float>(
                       {}, [&](float v) { x = v; }, 1.f, 1.f)
                   .SetEase(Ease::Linear);
    Tween ty = runner
                   .To<float>(
                       {}, [&](float v) { y = v; }, 1.f, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.5f);
    Sequence s = runner.CreateSequence();
    s.Append(tx).Prepend(ty);  // ty: 0 .. 1 (with its delay), tx: 1 .. 2
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    // ty waits out its 0.5 s delay and is then 0.25 s into a 0.5 s move, so y is halfway. tx has
    // been pushed back to 1 s and has not begun.
    runner.Tick(0.75f, 0.75f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_EQ(x, 0.f);
    runner.Tick(0.75f, 0.75f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST(SequenceLoops, RestartReplaysChildrenAndCallbacksYoyoPlaysBack) {
    struct Case {
        LoopType type;
        float valueAt1_5;
        int callbacksAtEnd;
        float valueAtEnd;
    } cases[] = {{LoopType::Restart, 0.5f, 2, 1.f}, {LoopType::Yoyo, 0.5f, 1, 0.f}};
    for (const auto& c : cases) {
        TweenRunner runner;
        float v = 0.f;
        int calls = 0;
        Tween t = runner.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).SetEase(Ease::Linear);
        Sequence s = runner.CreateSequence();
        s.Append(t).AppendCallback([&] { ++calls; });
        s.SetLoops(2, c.type);
        // 30 steps make 1.5 s, the middle of the second loop. Both loop types read 0.5 there,
        // Restart on the way up and Yoyo on the way down.
        for (int i = 0; i < 30; ++i) runner.Tick(0.05f, 0.05f);
        EXPECT_NEAR(v, c.valueAt1_5, 1e-3f);
        // Brings the total to 2.1 s, past both loops. The callback sits at the end of the
        // timeline: Restart reaches it once per loop, while Yoyo fires it on the way out and not
        // again when it turns back.
        for (int i = 0; i < 12; ++i) runner.Tick(0.05f, 0.05f);
        EXPECT_EQ(calls, c.callbacksAtEnd);
        EXPECT_EQ(v, c.valueAtEnd);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST(SequenceLoops, EveryLoopReplaysEachChildOfOneValueInTurn) {
    // Three legs over one value: in a later loop a leg that is not reached yet must not
    // put the value back to where it starts.
    TweenRunner runner;
    float z = 0.f;
    auto leg = [&](float from, float to) {
        return runner.Value<float>(from, to, 0.5f, [&](float v) { z = v; }).SetEase(Ease::Linear);
    };
    Sequence s = runner.CreateSequence();
    s.Append(leg(0.f, 10.f)).Append(leg(10.f, 60.f)).Append(leg(60.f, 0.f));
    s.SetLoops(-1);
    std::vector<float> seen;
    for (int i = 1; i <= 48; ++i) {  // two loops of 1.5 s
        runner.Tick(kStep, kStep);
        // Four ticks are 0.25 s, half a leg, so samples alternate between the middle and the end
        // of a leg: 10 to 60 gives 35, then 60.
        if (i % 4 == 0) seen.push_back(z);
    }
    const std::vector<float> oneLoop = {5.f, 10.f, 35.f, 60.f, 30.f, 0.f};
    std::vector<float> expected = oneLoop;
    expected.insert(expected.end(), oneLoop.begin(), oneLoop.end());
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "sample " << i;
}

TEST(SequenceRules, RefusesStartedNestedAndSelfChildren) {
    TweenRunner runner;
    float v = 0.f;
    Tween started = runner.To<float>(
        {}, [&](float x) { v = x; }, 1.f, 1.f);
    // This tick starts the tween, and a started tween is refused as a child.
    runner.Tick(0.1f, 0.1f);
    Sequence s = runner.CreateSequence();
    s.Append(started).Append(s);
    EXPECT_EQ(s.Duration(), 0.f);
    Tween child = runner.To<float>(
        {}, [](float) {}, 1.f, 1.f);
    s.Append(child);
    Sequence other = runner.CreateSequence();
    other.Append(child);
    EXPECT_EQ(other.Duration(), 0.f);
    // Has no effect on a placed child; killing the sequence is what ends it.
    child.Kill();
    EXPECT_TRUE(child.IsActive()) << "a child is controlled by its sequence";
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    runner.Tick(0.1f, 0.1f);
    // Two ticks of 0.1 s with the default OutQuad: 1 - (1 - 0.2)^2 = 0.36.
    EXPECT_NEAR(v, 1.f - 0.8f * 0.8f, 1e-4f) << "the refused tween still runs on its own";
}

TEST(SequenceRules, CallbacksMayKillTheSequenceAndMakeNewTweens) {
    TweenRunner runner;
    float v = 0.f, u = 0.f, late = 0.f;
    Sequence s = runner.CreateSequence();
    Tween t = runner
                  .To<float>(
                      {}, [&](float x) { v = x; }, 1.f, 1.f)
                  .SetEase(Ease::Linear);
    Tween after = runner
                      .To<float>(
                          {}, [&](float x) { u = x; }, 1.f, 1.f)
                      .SetEase(Ease::Linear);
    s.Append(t)
        .InsertCallback(0.f,
                        [&] {
                            runner
                                .To<float>(
                                    {}, [&](float x) { late = x; }, 1.f, 1.f)
                                .SetEase(Ease::Linear);
                        })
        .InsertCallback(0.5f, [&] { s.Kill(); })
        .Insert(0.6f, after);
    // Reaches the callback at 0, which makes a separate tween on the runner while the runner is
    // ticking.
    runner.Tick(0.25f, 0.25f);
    EXPECT_EQ(late, 0.f) << "a tween made during a tick first moves on the next";
    // Moves the sequence from 0.25 to 0.75 s, across both the kill at 0.5 and the child at 0.6.
    // The first child is taken to the full 0.75 before the kill runs, not stopped at 0.5.
    runner.Tick(0.5f, 0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(v, 0.75f, 1e-4f) << "children placed before the kill moved first";
    EXPECT_EQ(u, 0.f) << "children placed after the kill never moved";
    EXPECT_NEAR(late, 0.5f, 1e-4f);
}

}  // namespace

namespace {

TEST(SequenceRules, ChildOnKillThatKillsTheSequenceEndsItOnce) {
    TweenRunner runner;
    int sequenceKills = 0, childKills = 0;
    tween::Sequence s = runner.CreateSequence();
    Tween child = runner
                      .To<float>(
                          {}, [](float) {}, 1.f, 1.f)
                      .OnKill([&] {
                          ++childKills;
                          // Calls back into a sequence that is already being killed. The inner
                          // call must find it ending and do nothing, or the two would call each
                          // other without end.
                          s.Kill();
                      });
    s.Append(child).OnKill([&] { ++sequenceKills; });
    runner.Tick(0.5f, 0.5f);
    // Kills the sequence, which kills its child, whose OnKill kills the sequence again; each
    // OnKill may still run only once.
    s.Kill();
    EXPECT_EQ(childKills, 1);
    EXPECT_EQ(sequenceKills, 1);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
