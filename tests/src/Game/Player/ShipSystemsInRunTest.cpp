/*
 * Runs the bootstrapped scene frame by frame to check that the input and cooldown systems work
 * within the run's own system lists. Tests change state through EcsUtils or the aspect, advance a
 * frame and then look at the filtered iterators.
 */
#include <gtest/gtest.h>

#include "Ecs/Utils/EcsUtils.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "tests/src/Ecs/ProbedBootstrap.h"

namespace {

using Ecs::Utils::EcsUtils;

// The run's own system lists, with the ship's input and cooldown systems in them.
struct RunScene {
    engine::TestLoop loop;
    RunWorldTest::BootstrapScene scene;
    Ecs::MainAspect* aspect = nullptr;

    RunScene() {
        // The world is available from the bootstrap once it is initialised, so the aspect is
        // fetched afterwards.
        scene.bootstrap.Initialize();
        aspect = scene.bootstrap.World()->GetAspect<Ecs::MainAspect>();
    }
    void Frame(float dt) {
        // The frame time is set first so the systems run by the scene see this frame's dt.
        engine::Time::BeginFrame(dt);
        scene.Frame();
    }
};

TEST(ShipSystemsInRun, TheInputEntityExistsAndFollowsTheRequestsOfTheSameFrame) {
    RunScene run;
    ASSERT_EQ(run.aspect->MovementIt.Count(), 1u);
    EXPECT_EQ(run.aspect->MovementEnabledIt.Count(), 1u);
    EXPECT_EQ(run.aspect->JoystickIt.Count(), 0u) << "no joystick configuration in this scene";

    EcsUtils::CoreInputOn(*run.aspect, false);
    run.Frame(0.125f);
    EXPECT_EQ(run.aspect->MovementEnabledIt.Count(), 0u);
    EXPECT_EQ(run.aspect->DisableInputRequestIt.Count(), 0u) << "consumed in the frame";
    EcsUtils::CoreInputOn(*run.aspect, true);
    run.Frame(0.125f);
    EXPECT_EQ(run.aspect->MovementEnabledIt.Count(), 1u);
}

TEST(ShipSystemsInRun, CooldownsCountInTheUpdateGroupAndStopWhilePaused) {
    RunScene run;
    ecs::Entity orb = ecs::NullEntity;
    run.aspect->SpawnOrbRequest.NewEntity(orb);
    // Two running frames of 0.125 s use up the 0.25 s. The two paused frames between them must not
    // count, or the request would already be listed at the first check.
    run.aspect->Cooldown.Add(orb) = {0.25f, 0.25f};
    run.Frame(0.125f);
    EcsUtils::CooldownsOn(*run.aspect, false);
    run.Frame(0.125f);
    run.Frame(0.125f);
    EXPECT_FALSE(run.aspect->SpawnOrbRequestIt.Contains(orb));
    EcsUtils::CooldownsOn(*run.aspect, true);
    run.Frame(0.125f);
    EXPECT_TRUE(run.aspect->SpawnOrbRequestIt.Contains(orb));
}

}  // namespace
