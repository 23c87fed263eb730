/*
 * Checks the arithmetic behind the ship's movement (gravity ramp, vector fallback, heading angle)
 * on bare values, then two cases in a small world: a ship with no planet, and the per-frame reset
 * of its flown path. The static helpers need no world; the world cases build a ship and add just
 * the components they depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Gravity/Data/GravitySpeed.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/Movement/Ecs/Systems/ChangePlayerInPlanetRadiusTagSystem.h"
#include "Game/Movement/Ecs/Systems/PlayerMovementSystem.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Player/Ecs/Components/PlayerInPlanetRadiusTag.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Game::Movement::Ecs::Systems::PlayerMovementSystem;

TEST(Gravity, GrowsFromMinToMaxOverMaxTimeAndStaysFiniteWithoutARamp) {
    struct Case {
        float maxTime, maxGravity, minGravity, time, expected;
    };
    // The ramp is linear and clamped at both ends: halfway, at 1 of 2 s, it gives 1 + (5 - 1) *
    // 0.5 = 3, at 9 s it stays 5 and at -1 s it stays 1. A ramp time of zero or less gives the
    // maximum at once, so nothing is divided by zero.
    const Case cases[] = {
        {2.f, 5.f, 1.f, 0.f, 1.f}, {2.f, 5.f, 1.f, 1.f, 3.f},  {2.f, 5.f, 1.f, 2.f, 5.f},
        {2.f, 5.f, 1.f, 9.f, 5.f}, {2.f, 5.f, 1.f, -1.f, 1.f}, {1.f, 0.f, 0.f, 0.5f, 0.f},
        {0.f, 5.f, 1.f, 0.f, 5.f}, {0.f, 5.f, 1.f, 3.f, 5.f},  {-1.f, 5.f, 1.f, 1.f, 5.f},
    };
    for (const Case& c : cases) {
        const float g = Game::Gravity::Data::GravitySpeed(c.maxTime, c.maxGravity, c.minGravity, c.time);
        EXPECT_TRUE(std::isfinite(g));
        EXPECT_FLOAT_EQ(g, c.expected) << c.maxTime << " " << c.time;
    }
}

TEST(PlayerMovement, AVectorThatWouldBeNanOrZeroKeepsThePreviousOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const engine::Vector2 previous{0.f, 1.f};
    struct Case {
        engine::Vector2 next, expected;
    };
    // One bad component discards the whole vector, while a tiny but nonzero one such as -0.001 is
    // still accepted.
    for (const Case& c : {Case{{0.5f, 0.5f}, {0.5f, 0.5f}}, Case{{0.f, 0.f}, previous}, Case{{nan, 1.f}, previous},
                          Case{{1.f, inf}, previous}, Case{{-1e-3f, 0.f}, {-1e-3f, 0.f}}})
        EXPECT_EQ(PlayerMovementSystem::KeepValid(previous, c.next), c.expected) << c.next.x << "," << c.next.y;
}

TEST(PlayerMovement, RotationTurnsTheLocalUpOntoTheGivenUp) {
    for (const engine::Vector2 up : {engine::Vector2{0.f, 1.f}, {1.f, 0.f}, {-1.f, 0.f}, {0.f, -1.f}, {0.6f, 0.8f}}) {
        // Turning (0, 1) by an angle a gives (-sin a, cos a), so up = (1, 0) needs -90 degrees.
        // Comparing sine and cosine instead of the angle accepts both 180 and -180 for (0, -1).
        const float radians = PlayerMovementSystem::RotationForUp(up) * 3.14159265f / 180.f;
        EXPECT_NEAR(-std::sin(radians), up.x, 1e-5f);
        EXPECT_NEAR(std::cos(radians), up.y, 1e-5f);
    }
}

TEST(PlayerMovement, WithoutAPlanetNothingMovesAndNoShipIsInsideTheRadius) {
    ShipTest::ShipTestWorld run;
    ecs::Entity ship = ecs::NullEntity;
    auto* view = run.AddShip(&ship);
    // Tagged as inside beforehand, so that the tag system has something to remove. The ship is
    // also ready, with speeds and an enabled touch, which leaves the absent planet as the reason
    // nothing moves.
    run.Aspect().PlayerInPlanetRadiusTag.Add(ship);
    run.Aspect().ReadyPlayer.Add(ship);
    run.Aspect().PlayerRotationSpeed.Add(ship).Value = 7.f;
    run.Aspect().PlayerSpeedPlanet.Add(ship).Value = 4.f;
    run.Aspect().PlayerSpeedSpace.Add(ship).Value = 1.f;
    ecs::Entity input = ecs::NullEntity;
    run.Aspect().Movement.NewEntity(input) = {true, {1.f, 0.f}, {}};
    run.Aspect().EnableInput.Add(input);
    // A nonzero start tells a velocity left alone from one that was zeroed.
    view->rb.SetLinearVelocity({0.f, 2.f});

    Game::Movement::Ecs::Systems::ChangePlayerInPlanetRadiusTagSystem{run.Aspect()}.Run();
    EXPECT_FALSE(run.Aspect().PlayerInPlanetRadiusTag.Has(ship)) << "no planet counts as outside";
    auto quests = std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    const auto reports = quests->OnCheckProgress().Subscribe([](auto, float, const auto&) { FAIL() << "no flight"; });
    PlayerMovementSystem movement(run.Aspect(), quests);
    movement.Run();
    EXPECT_EQ(view->RigidBody().LinearVelocity(), (engine::Vector2{0.f, 2.f}));
    EXPECT_FLOAT_EQ(movement.GravityTime(), 0.f);
}

TEST(PlayerMovement, EachFrameStartsTheShipsPathFromZero) {
    ShipTest::ShipTestWorld run;
    ecs::Entity ship = ecs::NullEntity;
    run.AddShip(&ship);
    run.Aspect().PlayerFramePath.Add(ship).Value = 0.7f;
    // Run() is not called in this test: with the system constructed, the frame step alone has to
    // clear the 0.7.
    PlayerMovementSystem movement(run.Aspect(), std::make_shared<Meta::Quests::Services::QuestsWrapper>());
    run.loop.Step();
    EXPECT_FLOAT_EQ(run.Aspect().PlayerFramePath.Get(ship).Value, 0.f) << "reset at the frame's start";
}

}  // namespace
