/*
 * Runs the tutorial's ship systems frame by frame against a small scene and checks reaching the
 * planet, the idle hint and the pause during a departure. Each frame measures the distance to the
 * core, advances cooldowns, updates the idle mark, tests for arrival and finally switches the
 * hover animation. The systems pass their results through components on the ship and on the
 * tutorial entity, so a later one sees what an earlier one wrote in the same frame. Tests steer
 * the scene by moving the ship, setting the touch flag and adjusting the config.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Common/Ecs/Components/InProgress.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Player/Ecs/Components/PlayerIdle.h"
#include "Game/Player/View/IdleAnimation.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDeparture.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialConfigLink.h"
#include "Game/Tutorial/Ecs/Components/CoreGameplayTutorialStep1.h"
#include "Game/Tutorial/Ecs/Components/DistanceToCore.h"
#include "Game/Tutorial/Ecs/Components/PlayerIdleInCoreGameplayTutorial.h"
#include "Game/Tutorial/Ecs/Components/PlayerReachedPlanetInCoreGameplayTutorial.h"
#include "Game/Tutorial/Ecs/Systems/CalculatePlayerDistanceToTheCoreSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerIdleAnimationSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerIdleInCoreTutorialSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerReachPlanetInTutorialDetectionSystem.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Meta::Tutorials::Configs::CoreGameplayTutorialConfig;
namespace Systems = Game::Tutorial::Ecs::Systems;

// A ship whose moving root flies, a core, a touch input and the tutorial's entity; the
// systems run in their order of the update group.
struct TutorialRunWorld : ShipTest::ShipTestWorld {
    std::shared_ptr<CoreGameplayTutorialConfig> config = std::make_shared<CoreGameplayTutorialConfig>();
    ecs::Entity ship{};
    ecs::Entity core{};
    ecs::Entity input{};
    Game::Player::View::PlayerView* view = nullptr;
    Game::Player::View::IdleAnimation* idle = nullptr;

    // The systems are built from Aspect(), which works in member initialisers because the base
    // class is complete before them.
    Systems::CalculatePlayerDistanceToTheCoreSystem distance{Aspect()};
    Game::Cooldowns::Ecs::Systems::ProcessCooldownSystem cooldowns{Aspect()};
    Systems::PlayerIdleInCoreTutorialSystem idleDetection{Aspect()};
    Systems::PlayerReachPlanetInTutorialDetectionSystem reach{Aspect()};
    Systems::PlayerIdleAnimationSystem idleAnimation{Aspect()};

    TutorialRunWorld() {
        view = AddShip(&ship);
        auto* moving = engine::GameObject::Create("MovingRoot");
        // Passing false keeps the local transform, so the moving root sits exactly on the ship's
        // own origin.
        moving->GetTransform()->SetParent(view->GetTransform(), false);
        view->movingRoot = moving->GetTransform();
        idle = moving->AddComponent<Game::Player::View::IdleAnimation>();
        idle->target = moving->GetTransform();
        // The hover starts switched off, so finding it enabled later proves that the idle
        // animation system did it.
        idle->SetEnabled(false);
        view->idleAnimation = idle;

        auto* part = engine::GameObject::Create("core")->AddComponent<Game::Blocks::View::BlockPart>();
        part->GetTransform()->SetPosition({1.f, 2.f, 0.f});
        core = Aspect().CoreTag.NewEntity();
        Aspect().BlockId.Add(core);
        Aspect().Block.Add(core).Reference = part;
        input = Aspect().Movement.NewEntity();
    }

    // Without this entity the world behaves as a run outside the tutorial. The config is shared,
    // not copied, so the tests can set its values before or after this call.
    ecs::Entity StartTutorial() {
        const ecs::Entity tutorial = Aspect().CoreGameplayTutorialStep1.NewEntity();
        Aspect().CoreGameplayTutorialConfig.Add(tutorial).Value = config;
        Aspect().PlayerIdleInCoreGameplayTutorial.Add(tutorial);
        return tutorial;
    }
    void MoveShipTo(engine::Vector3 at) { view->MainRoot()->SetPosition(at); }
    void Touch(bool down) { Aspect().Movement.Get(input).HasTouch = down; }
    bool Idle() { return Aspect().PlayerIdle.Has(ship); }

    // The order carries meaning. Cooldowns run before idle detection, so the mark returns in the
    // frame in which the rest runs out, and the animation comes last, so the hover follows in that
    // same frame. The default step of 0.125 s is exact in binary, which keeps the frame counts
    // free of rounding.
    void Run(float dt = 0.125f) {
        Frame(dt);
        distance.Run();
        cooldowns.Run();
        idleDetection.Run();
        reach.Run();
        idleAnimation.Run();
    }
};

// The configured reach is compared with the squared distance, and the limit itself counts as
// reached. At 3 units the square is 9 and passes; at 3.01 it is about 9.06 and fails. For a reach
// of 7.3, 2.7 units give 7.29 and pass, while 3 units give 9 and fail.
TEST(CoreGameplayTutorialSystems, ReachIsTheSquaredDistanceFromTheMovingRootToTheCore) {
    struct Case {
        const char* name;
        float reach;
        engine::Vector3 ship;
        bool reached;
    };
    // The core is at (1, 2, 0).
    const Case cases[] = {
        {"9 means 3 units: exactly 3 away", 9.f, {4.f, 2.f, 0.f}, true},
        {"9 means 3 units: 3.01 away", 9.f, {4.01f, 2.f, 0.f}, false},
        {"9 is not 9 units", 9.f, {1.f, 11.f, 0.f}, false},
        {"z counts", 9.f, {1.f, 2.f, 3.5f}, false},
        {"the shipped 7.3 is about 2.7 units", 7.3f, {1.f, 4.7f, 0.f}, true},
        {"the shipped 7.3 is not 7.3 units", 7.3f, {1.f, 5.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        TutorialRunWorld w;
        w.config->ReachPlanetDistance = c.reach;
        const ecs::Entity tutorial = w.StartTutorial();
        w.MoveShipTo(c.ship);
        w.Run();
        const engine::Vector3 offset = c.ship - engine::Vector3{1.f, 2.f, 0.f};
        EXPECT_FLOAT_EQ(w.Aspect().DistanceToCore.Get(w.ship).Value, offset.SqrMagnitude()) << c.name;
        EXPECT_EQ(w.Aspect().PlayerReachedPlanetInCoreGameplayTutorial.Has(tutorial), c.reached) << c.name;
    }
}

TEST(CoreGameplayTutorialSystems, WithoutTheTutorialOnlyTheDistanceIsKeptAndTheShipNeverIdles) {
    TutorialRunWorld w;
    // The view's own transform is moved away first and the moving root is then put on the core.
    // Measuring from the view would give 49 * 49 + 2 * 2 = 2405 in place of 0.
    w.view->GetTransform()->SetPosition({50.f, 0.f, 0.f});  // the spawn, not where the ship is
    w.MoveShipTo({1.f, 2.f, 0.f});
    w.Run();
    EXPECT_FLOAT_EQ(w.Aspect().DistanceToCore.Get(w.ship).Value, 0.f);
    // Ten untouched frames would be enough to bring up the idle mark if the tutorial entity were
    // there.
    for (int i = 0; i < 10; ++i) w.Run();
    EXPECT_FALSE(w.Idle());
    EXPECT_FALSE(w.idle->Enabled());
    EXPECT_TRUE(w.Aspect().PlayerReachedPlanetInCoreGameplayTutorialIt.Empty());
}

TEST(CoreGameplayTutorialSystems, ATouchEndsTheIdleHintAtOnceAndItReturnsOnlyAfterTheCooldown) {
    TutorialRunWorld w;
    w.config->IdleAnimationCooldown = 0.5f;
    const ecs::Entity tutorial = w.StartTutorial();
    // No touch has happened yet, so there is no cooldown to wait for and the hint appears in the
    // first frame.
    w.Run();
    EXPECT_TRUE(w.Idle());
    EXPECT_TRUE(w.idle->Enabled()) << "the hover plays in the same frame";

    w.Touch(true);
    w.Run();
    EXPECT_FALSE(w.Idle());
    EXPECT_FALSE(w.idle->Enabled());
    // Held down: every frame starts the rest again.
    for (int i = 0; i < 8; ++i) w.Run();
    EXPECT_FALSE(w.Idle());
    // The cooldown sits on the tutorial entity, not on the ship, and is still at its full length.
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(tutorial).Current, 0.5f);

    w.Touch(false);
    int frames = 0;
    // The limit of 20 frames stops the loop if the hint never returns, and the count check below
    // then fails.
    while (!w.Idle() && frames < 20) {
        w.Run();
        ++frames;
    }
    // The rest goes 0.375, 0.25, 0.125 and 0, and the idle mark is back in the frame that reaches
    // 0.
    EXPECT_EQ(frames, 4) << "0.5 s in 0.125 s frames after the last touch";
    EXPECT_TRUE(w.idle->Enabled());
}

// Idle detection stands still as long as a ShipDeparture component exists, whether or not the
// departure has been marked as started. All four combinations are run, so neither mark can be
// mistaken for the other.
TEST(CoreGameplayTutorialSystems, DuringTheDepartureTheIdleStateStaysAsItIs) {
    for (const bool inProgress : {false, true}) {
        for (const bool idleBefore : {false, true}) {
            TutorialRunWorld w;
            w.StartTutorial();
            if (idleBefore) w.Aspect().PlayerIdle.Add(w.ship);
            const ecs::Entity departure = w.Aspect().ShipDeparture.NewEntity();
            if (inProgress) w.Aspect().InProgress.Add(departure);
            // An idle ship gets a touch, which would normally clear the mark, and a ship that is
            // not idle gets none, which would normally set it. An unchanged state therefore shows
            // that detection was held back.
            w.Touch(idleBefore);  // what would flip it
            w.Run();
            EXPECT_EQ(w.Idle(), idleBefore) << inProgress;
            // The touch must not start a cooldown either, or the hint would be delayed once the
            // departure is over.
            EXPECT_TRUE(w.Aspect().CooldownIt.Empty()) << inProgress;
            EXPECT_EQ(w.idle->Enabled(), idleBefore) << "the hover follows the mark alone";
        }
    }
}

}  // namespace
