/*
 * Takes a run scene through its life, from before Initialize to after LateDispose, and checks what
 * the system groups do at each stage. The main evidence is the scene's journal: a probe in each
 * group writes a line when the group initialises or runs, so an empty journal after Frame means
 * that no group ran. The tests clear the journal just before the step they measure. Talents,
 * callbacks and extra systems have to be in place before Initialize, because the set-up they
 * influence happens inside that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Gravity/Ecs/Components/GravityAddRequest.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "tests/src/Ecs/ProbedBootstrap.h"

namespace {

using RunWorldTest::BootstrapScene;
using Lines = std::vector<std::string>;

TEST(EcsBootstrap, GroupsRunOnlyBetweenInitializeAndStartDisposeLevel) {
    BootstrapScene scene;
    scene.Frame();
    scene.bootstrap.LateDispose();  // disposing a scene that never started must not fail either
    EXPECT_TRUE(scene.Lines().empty()) << "nothing exists, nothing runs";

    // A second scene is needed because the first has already been through LateDispose.
    BootstrapScene run;
    run.Frame();
    EXPECT_TRUE(run.Lines().empty());
    run.bootstrap.Initialize();
    // Initialize writes the ship line and the init lines itself; dropping them leaves only what
    // the next frame adds.
    run.Lines().clear();
    // With the end time at 0, a positive value afterwards must come from the frame that follows.
    run.analytics->UpdateEndLevelTime(0);
    run.Frame();
    EXPECT_EQ(run.Lines(), (Lines{"FixedUpdate Systems run", "Update Systems run", "LateUpdate Systems run"}));
    EXPECT_GT(run.analytics->EndLevelTime(), 0) << "the play time follows every frame";

    run.Lines().clear();
    run.bootstrap.StartDisposeLevel();
    // Zeroed once more, so that still reading 0 after two frames shows the play time stopped
    // together with the groups.
    run.analytics->UpdateEndLevelTime(0);
    run.Frame();
    run.Frame();
    EXPECT_TRUE(run.Lines().empty()) << "no group runs once the level is being disposed";
    EXPECT_EQ(run.analytics->EndLevelTime(), 0);
    // A null world ends the test here, since the lines below dereference it.
    ASSERT_TRUE(run.bootstrap.World());
    EXPECT_FALSE(run.bootstrap.World()->IsDestroyed()) << "the world stays until LateDispose";
    EXPECT_GT(run.bootstrap.World()->AliveCount(), 0u);

    run.bootstrap.LateDispose();
    EXPECT_TRUE(run.bootstrap.World()->IsDestroyed());
    EXPECT_TRUE(run.bootstrap.TickSystems()->IsDestroyed());
    EXPECT_TRUE(run.bootstrap.FixedTickSystems()->IsDestroyed());
    EXPECT_TRUE(run.bootstrap.LateTickSystems()->IsDestroyed());
    run.Frame();
    EXPECT_TRUE(run.Lines().empty());
}

TEST(EcsBootstrap, GroupsInitialiseTickFixedLateAndTheLateGroupSeesTheSetUp) {
    BootstrapScene scene;
    // Initialize turns this talent's components into requests and its later init systems consume
    // them. The damage request of 25 ends as a damage of 25 on the ship, the gravity request as
    // one entity in GravityIt, and no request is left by the time the late group initialises.
    scene.talents->talents.push_back(
        {"drill", 0, {RunWorldTest::Components(R"([{"type": "PlayerAddDamageRequest", "value": {"Value": 25}},
            {"type": "GravityAddRequest", "value": {"MaxTime": 2, "MaxGravity": 5, "MinGravity": 1}}])")}});
    // The starting values differ from the expected 25, 1 and 0, so a hook that is never called
    // cannot pass.
    float damageSeen = -1;
    std::size_t gravitySeen = 0, requestsSeen = 99;
    scene.bootstrap.journal->onLateInit = [&](Ecs::MainAspect& aspect) {
        for (const ecs::Entity ship : aspect.PlayerWithDamagesIt) damageSeen = aspect.PlayerDamage.Get(ship).Value;
        gravitySeen = aspect.GravityIt.Count();
        requestsSeen = aspect.PlayerAddDamageRequest.Size() + aspect.GravityAddRequest.Size();
    };
    scene.bootstrap.Initialize();

    EXPECT_EQ(scene.Lines(),
              (Lines{"ship created", "Update Systems init", "FixedUpdate Systems init", "LateUpdate Systems init"}));
    EXPECT_EQ(damageSeen, 25);
    EXPECT_EQ(gravitySeen, 1u);
    EXPECT_EQ(requestsSeen, 0u);
    EXPECT_TRUE(scene.bootstrap.IsInitialized());
    EXPECT_EQ(scene.modules->sessions, 1) << "the run counts as a session of the active modules";
    EXPECT_GT(scene.analytics->StartLevelTime(), 0) << "the run's start is kept for the statistics";
}

TEST(EcsBootstrap, BuildsTheWorldGroupsAndInjection) {
    BootstrapScene scene;
    ecs::World* seenByProvider = nullptr;
    // The handle must live until Initialize has run, because dropping it ends the subscription.
    auto attach = scene.provider->WhenWorldCreated([&](ecs::World& world, Ecs::MainAspect* aspect) {
        seenByProvider = &world;
        EXPECT_NE(aspect, nullptr);
        EXPECT_EQ(scene.bootstrap.TickSystems(), nullptr) << "the world is handed over before any group exists";
    });
    scene.bootstrap.Initialize();

    ecs::World& world = *scene.bootstrap.World();
    EXPECT_EQ(seenByProvider, &world);
    EXPECT_EQ(scene.provider->EcsWorld().get(), &world);
    EXPECT_EQ(scene.provider->GetMainAspect(), world.GetAspect<Ecs::MainAspect>());
    EXPECT_EQ(world.Config().Entities, 10000u);
    EXPECT_EQ(world.Config().RecycledEntities, 1024u);
    EXPECT_EQ(world.Config().Aspects, 4u);
    EXPECT_EQ(world.Config().Pools, 256u);
    for (ecs::SystemGroup* group :
         {scene.bootstrap.TickSystems(), scene.bootstrap.FixedTickSystems(), scene.bootstrap.LateTickSystems()}) {
        EXPECT_EQ(&group->GetWorld(), &world) << group->Name();
        EXPECT_EQ(group->GetService<Ecs::ConfigsContainerForEcs>(), scene.configs) << group->Name();
        EXPECT_NE(group->GetService<Game::Talents::Services::OpenedTalentsEcsData>(), nullptr) << group->Name();
        EXPECT_NE(group->GetService<Game::Modules::Services::ActiveModulesEcsData>(), nullptr) << group->Name();
    }
    EXPECT_EQ(scene.bootstrap.TickSystems()->Name(), "Update Systems");
    EXPECT_EQ(scene.bootstrap.FixedTickSystems()->Name(), "FixedUpdate Systems");
    EXPECT_EQ(scene.bootstrap.LateTickSystems()->Name(), "LateUpdate Systems");
    EXPECT_THROW(scene.bootstrap.Initialize(), std::runtime_error) << "one world per run";
}

// Makes Initialize fail partway, with an exception that has to reach its caller.
class FailingInit final : public ecs::IInitSystem {
public:
    void Init() override { throw std::runtime_error("planet asset missing"); }
};

TEST(EcsBootstrap, AFailedInitialisationLeavesEveryGroupStopped) {
    BootstrapScene scene;
    scene.bootstrap.extraInitSystems = [](ecs::SystemGroup& group) { group.Add<FailingInit>(); };
    EXPECT_THROW(scene.bootstrap.Initialize(), std::runtime_error);
    EXPECT_FALSE(scene.bootstrap.IsInitialized());
    // The ship's creation comes ahead of the failing system and has already written its line, so
    // the journal is emptied before the frame is measured.
    scene.Lines().clear();
    scene.Frame();
    EXPECT_TRUE(scene.Lines().empty());
    // The world outlives the failed start, and LateDispose still has to destroy it.
    scene.bootstrap.LateDispose();
    EXPECT_TRUE(scene.bootstrap.World()->IsDestroyed());
}

}  // namespace
