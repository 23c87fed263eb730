/*
 * Checks that LegacyAnimationFX starts its animator clip when the particle system beside it
 * starts, and not on each frame that it keeps playing. The test listens to the states the animator
 * enters and counts "pop", first over one play and then after the object was switched off and on
 * as a pool does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/FX/View/LegacyAnimationFX.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/TestLoop.h"

namespace {

using Game::FX::View::LegacyAnimationFX;

TEST(LegacyAnimationFX, PlaysItsClipOnceWhenTheParticlesStartAndAgainAfterARent) {
    engine::TestLoop loop;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("idle", 1.f);
    controller->AddState("pop", 0.5f, false);
    auto* go = engine::GameObject::Create("fx");
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->Stop(true);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    std::vector<std::string> entered;
    auto heard = animator->StateEntered().Subscribe([&](const std::string& state) { entered.push_back(state); });
    auto* fx = go->AddComponent<LegacyAnimationFX>();
    // Has to match a state name in the controller above.
    fx->clip = "pop";

    loop.Step(2);
    EXPECT_FALSE(fx->IsPlaying()) << "the particles have not started";
    EXPECT_TRUE(entered.empty() || entered.back() != "pop");

    particles->Play();
    // Three frames with the particles running, so a clip restarted each frame would be counted
    // more than once.
    loop.Step(3);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "pop"), 1) << "once per play";

    // Back to the pool and rented again: the next play starts the clip again.
    go->SetActive(false);
    // Moves the animator away from "pop", so that a second entry must come from the next play.
    animator->Play("idle");
    go->SetActive(true);
    EXPECT_FALSE(fx->IsPlaying());
    particles->Play();
    loop.Step(1);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "pop"), 2);
    EXPECT_TRUE(animator->IsInState("pop"));
}

}  // namespace
