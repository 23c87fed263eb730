/*
 * Drives animators and particle systems by hand with fixed time steps and checks the resulting
 * states, counts and quads. The animator test runs a table of steps against one controller, each
 * step starting where the last one ended. The particle tests set up the modules, call Simulate
 * with chosen durations, and read the outcome from ParticleCount or from the quads the system
 * would draw.
 */
#include "EngineFixture.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <vector>

namespace {

using namespace engine;

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AnimatorFollowsParametersTriggersAndExitTimes) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddState("Idle", 1.f);
    ctrl->AddState("Bounce", 0.5f);
    ctrl->AddState("Hit", 0.25f, false);
    using M = AnimatorCondition::Mode;
    ctrl->AddTransition({"Idle", "Bounce", {{"Play", M::If, 0}}, false, 1});
    ctrl->AddTransition({"Bounce", "Idle", {{"Play", M::IfNot, 0}}, false, 1});
    // The empty source name makes this transition available from any state.
    ctrl->AddTransition({"", "Hit", {{"Hit", M::If, 0}}, false, 1});
    // There is no condition here: the state is left once its 0.25 s clip has played through.
    ctrl->AddTransition({"Hit", "Idle", {}, true, 1.f});
    auto* anim = GameObject::Create("ship")->AddComponent<Animator>();
    anim->SetController(ctrl);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    ASSERT_EQ(anim->Clips().size(), 3u);
    EXPECT_FLOAT_EQ(anim->Clips()[1].length, 0.5f);

    struct Case {
        std::function<void()> act;
        float seconds;
        const char* state;
    };
    // Rows build on each other. Row 1 outlasts the 0.5 s clip but stays in Bounce because Play is
    // still true. Hit is entered in row 3, is at most 0.2 s old after row 4, and passes its 0.25 s
    // in row 5.
    const std::vector<Case> cases = {
        {[&] { anim->SetBool("Play", true); }, 0.1f, "Bounce"},
        {[&] {}, 0.6f, "Bounce"},
        {[&] { anim->SetBool("Play", false); }, 0.1f, "Idle"},
        {[&] { anim->SetTrigger("Hit"); }, 0.1f, "Hit"},
        {[&] {}, 0.1f, "Hit"},   // no re-entry from "any state"; not yet at exit time
        {[&] {}, 0.2f, "Idle"},  // exit time reached
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        anim->Step(cases[i].seconds);
        EXPECT_EQ(anim->CurrentState(), cases[i].state) << "case " << i;
    }
    EXPECT_FALSE(anim->IsTriggerSet("Hit")) << "a trigger is used up by its transition";
    // Unknown names are tolerated: Play answers false and a missing integer reads as 0.
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_EQ(anim->GetInteger("missing"), 0);
}

TEST_F(AnimationTest, ParticlesEmitLiveAndStop) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()) << "plays on awake";
    ps->Main().startLifetime = 0.5f;
    ps->Main().loop = false;
    ps->Main().duration = 1.f;
    ps->Emission().rateOverTime = 20.f;
    ps->Emission().bursts = {{0.25f, 5}};
    // 20 per second for 0.2 s gives 4 particles.
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    // Time goes from 0.2 s to 0.3 s: 2 more by rate, plus the burst of 5 set for 0.25 s.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 4 + 2 + 5) << "burst fires once its time has come";
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 11 + 6) << "born at 0.2 s and 0.3 s, all still within their 0.5 s";
    // Time is now 0.85 s. The 11 older particles are past 0.5 s of age, the 6 born at 0.6 s
    // remain, and 0.25 s at 20 per second adds 5.
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->ParticleCount(), 6 + 5) << "those born by 0.3 s have died";
    // Time reaches 1.1 s, past the duration of 1 s. Emission ends, but the system counts as alive
    // until its last particles die.
    ps->Simulate(0.25f);
    EXPECT_FALSE(ps->IsPlaying()) << "a non-looping system stops after its duration";
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(1.f);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    // Gives the renderer something it could draw, so that zero quads is down to the absent camera.
    ps->Emit(3);
    NullRenderer r;
    RenderPipeline::Render(r, 100, 100);  // no camera: nothing drawn, still one pass
    EXPECT_EQ(r.QuadCount(), 0u);
    // Passing true removes the live particles as well as stopping the system.
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

// Quads of the live particles: size from the corners, colour from the first corner.
struct Drawn {
    float size, r, g, b, a;
};
// Keeps the order of CollectQuads, which lets a test pick a particle by index. The size is the x
// distance between the first two corners, so it holds for quads whose first edge runs along x.
std::vector<Drawn> DrawnParticles(ParticleSystem& ps) {
    std::vector<RenderQuad> quads;
    ps.CollectQuads(quads);
    std::vector<Drawn> out;
    for (const RenderQuad& q : quads)
        out.push_back(
            {q.corners[1].x - q.corners[0].x, q.corners[0].r, q.corners[0].g, q.corners[0].b, q.corners[0].a});
    return out;
}

TEST_F(AnimationTest, ParticlesDrawTheirValuesFromRangesAndGradients) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    // The system plays on awake, so it is stopped and its emission turned off; otherwise particles
    // beyond those from Emit could upset the counts.
    ps->Stop(true);
    ps->Emission().enabled = false;
    auto& main = ps->Main();
    main.startSize = 0.4f;
    main.startSizeMin = 0.2f;
    main.startLifetime = 1.f;
    main.startLifetimeMin = 0.5f;
    main.startColorGradient = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    ps->Emit(200);
    const std::vector<Drawn> born = DrawnParticles(*ps);
    ASSERT_EQ(born.size(), 200u);
    // Both start outside the range 0.2 to 0.4, so the first particle replaces them.
    float smallest = 1.f, largest = 0.f;
    bool mixed = false;
    for (const Drawn& d : born) {
        smallest = std::min(smallest, d.size);
        largest = std::max(largest, d.size);
        EXPECT_NEAR(d.r + d.b, 1.f, 1e-4f) << "a point between the two keys";
        EXPECT_EQ(d.g, 0.f);
        // Without this check, picking only the pure red or pure blue key would also satisfy the
        // sum above.
        mixed = mixed || (d.r > 0.2f && d.r < 0.8f);
    }
    EXPECT_GE(smallest, 0.2f - 1e-5f);
    EXPECT_LE(largest, 0.4f + 1e-5f);
    EXPECT_LT(smallest, 0.25f) << "the range is used, not one value";
    EXPECT_GT(largest, 0.35f);
    EXPECT_TRUE(mixed);

    // Lifetimes fall within [0.5, 1]: none dies before 0.5 s, all by 1 s.
    ps->Simulate(0.49f);
    EXPECT_EQ(ps->ParticleCount(), 200);
    // The age is now 0.79 s, inside the lifetime range, so some particles must be gone and others
    // not. The next step brings it to 1.01 s, beyond the longest lifetime.
    ps->Simulate(0.3f);
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_LT(ps->ParticleCount(), 200);
    ps->Simulate(0.22f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(AnimationTest, ParticlesShrinkTurnColourSlowDownAndFollowTheScale) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->Emission().enabled = false;
    auto& main = ps->Main();
    main.startSize = 1.f;
    main.startLifetime = 1.f;
    main.startSpeed = 10.f;
    main.startColor = Color(1, 1, 1, 1);
    main.endColor = Color(1, 0, 0, 1);
    // Fades separately from endColor, whose alpha stays 1: at half life the expected alpha is 0.5.
    main.endAlpha = 0.f;
    main.endSize = 0.f;
    main.drag = 1.f;
    // With no spread the particle moves straight along y, so its height is the distance travelled.
    ps->Shape().angle = 0.f;
    ps->Emit(1);
    ps->Simulate(0.5f);
    const std::vector<Drawn> half = DrawnParticles(*ps);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_NEAR(half[0].size, 0.5f, 1e-4f);
    EXPECT_NEAR(half[0].g, 0.5f, 1e-4f);
    EXPECT_NEAR(half[0].a, 0.5f, 1e-4f);
    std::vector<RenderQuad> quads;
    ps->CollectQuads(quads);
    // Corners 0 and 2 are opposite, so their midpoint is the centre. Drag 1 over 0.5 s cuts the
    // speed from 10 to 5, and 5 x 0.5 s = 2.5. The figure depends on this being a single step.
    const float y = (quads[0].corners[0].y + quads[0].corners[2].y) * 0.5f;
    EXPECT_NEAR(y, 10.f * 0.5f * 0.5f, 1e-4f) << "drag halved the speed within the step";

    ps->Clear();
    main.endSize = 1.f;
    main.scaleWithTransform = true;
    go->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
    ps->Emit(1);
    EXPECT_NEAR(DrawnParticles(*ps)[0].size, 2.f, 1e-4f);
    main.scaleWithTransform = false;
    ps->Emit(1);
    // No time has passed, so the first particle is still at index 0 and the new one is at index 1.
    EXPECT_NEAR(DrawnParticles(*ps)[1].size, 1.f, 1e-4f) << "scale ignored unless asked for";
}

}  // namespace
