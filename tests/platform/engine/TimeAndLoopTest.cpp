/*
 * Drives the player loop by whole frames and checks the clocks and the order in which callbacks
 * run. Hooks are added to a phase with a number that places them within it, and they last as long
 * as the returned subscription is kept. The clock test carries its totals from one part to the
 * next, so its parts cannot be reordered.
 */
#include "EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace {

using engine::LoopPhase;
using engine::PlayerLoop;
using engine::Time;

using TimeTest = EngineTest;

TEST_F(TimeTest, ScaledAndUnscaledClocksAndFixedSteps) {
    int fixed = 0;
    float fixedDelta = 0.f;
    // The delta is read inside the hook because it differs there from the delta seen after the
    // frame.
    auto sub = PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Physics, "count", [&] {
        ++fixed;
        fixedDelta = Time::DeltaTime();
    });
    Frames(60);  // one second at 60 fps: 50 fixed steps of 0.02 s
    EXPECT_EQ(fixed, 50);
    EXPECT_FLOAT_EQ(fixedDelta, 0.02f) << "the delta inside a fixed step is the fixed delta";
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-4);
    EXPECT_EQ(Time::FrameCount(), 60);

    Time::SetTimeScale(0.5f);
    // At half speed one real second adds 0.5 s of scaled time, which is 25 more fixed steps: 50 +
    // 25 = 75. The unscaled clock gains the full second and reaches 2.0.
    Frames(60);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.5, 1e-4);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-4);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60.f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.f / 60.f);
    EXPECT_EQ(fixed, 75);

    Time::SetTimeScale(-1.f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f) << "negative scale refused";
    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(fixed, 75) << "paused time runs no fixed steps";

    Time::SetTimeScale(1.f);
    // A single frame of 5 seconds: only the scaled delta is capped, while the unscaled one reports
    // the real length.
    Frames(1, 5.f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime) << "a stall is clamped";
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.f);
}

TEST_F(TimeTest, LoopRunsPhasesInOrderAndByOrderWithinAPhase) {
    std::vector<std::string> seen;
    struct Comp : engine::Component {
        explicit Comp(std::vector<std::string>& s) : seen(s) {}
        void Update() override { seen.push_back("component update"); }
        void LateUpdate() override { seen.push_back("component late"); }
        std::vector<std::string>& seen;
    };
    engine::GameObject::Create("c")->AddComponent<Comp>(seen);
    std::vector<core::Subscription> subs;
    // Keeps each subscription in subs, since letting go of it would remove the hook. The names are
    // string literals, so capturing the pointer is enough.
    auto add = [&](LoopPhase p, int order, const char* name) {
        subs.push_back(PlayerLoop::Add(p, order, name, [&seen, name] { seen.push_back(name); }));
    };
    // Tweens are added before tickables but expected after them, so the result must follow the
    // order numbers and not the order of adding. The hook at -10 likewise comes before the
    // component updates.
    add(LoopPhase::Update, PlayerLoop::Tweens, "tweens");
    add(LoopPhase::Update, PlayerLoop::Tickables, "tickables");
    add(LoopPhase::Update, -10, "before components");
    add(LoopPhase::LateUpdate, PlayerLoop::Tickables, "late tickables");
    add(LoopPhase::EarlyUpdate, 0, "early");
    add(LoopPhase::PreRender, 0, "pre-render");
    // The exception must not end the frame: the late update and pre-render entries are still
    // expected after it.
    subs.push_back(PlayerLoop::Add(LoopPhase::Update, 150, "throws", [] { throw std::runtime_error("x"); }));
    Frames(1, 0.001f);
    EXPECT_EQ(seen, (std::vector<std::string>{"early", "before components", "component update", "tickables", "tweens",
                                              "component late", "late tickables", "pre-render"}));
    seen.clear();
    subs.clear();
    Frames(1, 0.001f);
    EXPECT_EQ(seen, (std::vector<std::string>{"component update", "component late"})) << "unsubscribed hooks stop";
}

}  // namespace
