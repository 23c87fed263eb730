#include "EngineFixture.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderPipeline.h"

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
    ctrl->AddTransition({"", "Hit", {{"Hit", M::If, 0}}, false, 1});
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
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 4 + 2 + 5) << "burst fires once its time has come";
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 11 + 6) << "born at 0.2 s and 0.3 s, all still within their 0.5 s";
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->ParticleCount(), 6 + 5) << "those born by 0.3 s have died";
    ps->Simulate(0.25f);
    EXPECT_FALSE(ps->IsPlaying()) << "a non-looping system stops after its duration";
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(1.f);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    ps->Emit(3);
    NullRenderer r;
    RenderPipeline::Render(r, 100, 100);  // no camera: nothing drawn, still one pass
    EXPECT_EQ(r.QuadCount(), 0u);
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

}  // namespace
