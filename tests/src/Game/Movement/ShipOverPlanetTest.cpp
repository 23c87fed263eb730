/*
 * Drives the radius tag system and the movement system, in that order, over one ship, one planet
 * and one input entity, and checks velocity, heading, pull and reported flight distance. The
 * fixture places the body by hand and calls Step(), which runs the two systems without a physics
 * step, so the position stays where a test put it. Stepping the frame loop is separate and starts
 * a new frame for the summed path. Expected values come from the same blend worked out in the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Gravity/Ecs/Components/NoGravity.h"
#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/Movement/Ecs/Systems/ChangePlayerInPlanetRadiusTagSystem.h"
#include "Game/Movement/Ecs/Systems/PlayerMovementSystem.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "Game/Player/Ecs/Components/PlayerInPlanetRadiusTag.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Game::Movement::Ecs::Systems::ChangePlayerInPlanetRadiusTagSystem;
using Game::Movement::Ecs::Systems::PlayerMovementSystem;
using Meta::Quests::QuestType;

constexpr float kPlanetSpeed = 4.f;
constexpr float kSpaceSpeed = 1.f;
// Share of the gap to the target velocity closed in one step: from rest toward 4 the first step
// gives 0.05 * 4 = 0.2.
constexpr float kBlend = 0.05f;

/// A ready ship with its three speeds over a planet of radius 5 at the origin, the
/// input entity, and every flight-distance report the quest hub receives.
struct ShipOverPlanet : ShipTest::ShipTestWorld {
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests =
        std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    std::vector<float> flown;
    // Declared after `flown`, so it is destroyed first and the callback that writes to that vector
    // is dropped before the vector goes.
    core::Subscription reports;
    ecs::Entity ship = ecs::NullEntity;
    ecs::Entity input = ecs::NullEntity;
    Game::Player::View::PlayerView* view = nullptr;
    // Its initializer reads `quests`, which therefore has to be declared earlier; Aspect() comes
    // from the base, which is already built by then.
    PlayerMovementSystem movement{Aspect(), quests};
    ChangePlayerInPlanetRadiusTagSystem radiusTag{Aspect()};

    ShipOverPlanet() {
        reports = quests->OnCheckProgress().Subscribe([this](QuestType type, float path, const auto&) {
            if (type == QuestType::FlightDistance) flown.push_back(path);
        });
        auto* root = engine::GameObject::Create("Planet");
        auto* creator = root->AddComponent<Game::Planet::View::PlanetCreator>();
        creator->maxY = 5.f;
        auto* planetView = root->AddComponent<Game::Planet::View::PlanetView>();
        planetView->creator = creator;
        ecs::Entity planet = ecs::NullEntity;
        Aspect().Planet.NewEntity(planet).View = planetView;

        view = AddShip(&ship);
        Aspect().ReadyPlayer.Add(ship);
        Aspect().PlayerRotationSpeed.Add(ship).Value = 5.f;
        Aspect().PlayerSpeedPlanet.Add(ship).Value = kPlanetSpeed;
        Aspect().PlayerSpeedSpace.Add(ship).Value = kSpaceSpeed;
        // A touch pointing along +x, which asks for a heading of -90 degrees from the ship's
        // starting 0.
        Aspect().Movement.NewEntity(input) = {true, {1.f, 0.f}, {}};
        Aspect().EnableInput.Add(input);
    }

    /// Pull from 1 to 5 over 2 s of free flight.
    void AddGravity() {
        ecs::Entity entity = ecs::NullEntity;
        // In the order of ramp time, maximum and minimum.
        Aspect().Gravity.NewEntity(entity) = {2.f, 5.f, 1.f};
    }
    // Returned by value, but it refers to the ship's own body: what is set through one call is
    // read back through the next.
    engine::Rigidbody2D Body() { return view->RigidBody(); }
    /// One physics step of the two systems in their run order.
    void Step() {
        // The tag goes first because movement picks the planet or space speed from it; the other
        // way round a crossing would take effect one step late.
        radiusTag.Run();
        movement.Run();
    }
    float FramePath() { return Aspect().PlayerFramePath.Get(ship).Value; }
};

TEST(ShipOverPlanet, FrozenWithTouchTurnsTowardTheInputButKeepsItsVelocityAndFliesNoDistance) {
    ShipOverPlanet run;
    run.AddGravity();
    run.Body().SetPosition({0.f, 8.f});
    run.Body().SetLinearVelocity({0.5f, -1.f});
    run.Step();
    // Without a clock already running, the zero checked after the freeze would prove nothing.
    ASSERT_GT(run.movement.GravityTime(), 0.f);
    const float headingBefore = run.Body().Rotation();

    run.Aspect().PlayerFreezeMovement.Add(run.ship);
    // The unfrozen step above reported a distance and added to the frame's path; the clear and the
    // new frame remove both before the frozen steps are judged.
    run.flown.clear();
    run.loop.Step();
    run.Step();
    const engine::Vector2 velocity = run.Body().LinearVelocity();
    run.Step();
    EXPECT_EQ(run.Body().LinearVelocity(), velocity) << "a knockback owns the velocity";
    EXPECT_FLOAT_EQ(run.FramePath(), 0.f);
    EXPECT_TRUE(run.flown.empty());
    EXPECT_FLOAT_EQ(run.movement.GravityTime(), 0.f) << "the freeze restarts the pull";
    // Clockwise is negative here, so turning from 0 toward +x makes the angle fall.
    EXPECT_LT(run.Body().Rotation(), headingBefore) << "the nose still turns toward +x";
}

TEST(ShipOverPlanet, FlightDistanceOfSeveralStepsIsReportedOnceEachAndSummedForTheFrame) {
    ShipOverPlanet run;
    run.AddGravity();
    // Exactly 5 from the centre, and the edge counts as inside.
    const engine::Vector2 at{3.f, 4.f};
    run.Body().SetPosition(at);  // inside: the planet speed drives it
    const float dt = engine::Time::FixedDeltaTime();

    // The same blend, worked by hand: the body stays put between these steps.
    engine::Vector2 v{0.f, 0.f};
    float gravityTime = 0.f, expectedSum = 0.f;
    std::vector<float> expected;
    for (int i = 0; i < 4; ++i) {
        // Gravity is taken before the clock advances, so the first step uses the minimum pull of
        // 1.
        const float g = 1.f + 4.f * std::fmin(gravityTime / 2.f, 1.f);
        gravityTime += dt;
        // Dividing by 5, the distance to the centre, makes the direction a unit vector. In the
        // first step the pull is (-0.6, -0.8), the target (3.4, -0.8) and the new velocity (0.17,
        // -0.04).
        const engine::Vector2 pull{-at.x / 5.f * g, -at.y / 5.f * g};
        v = v + (pull + engine::Vector2{kPlanetSpeed, 0.f} - v) * kBlend;
        expected.push_back(v.Magnitude() * dt);
        expectedSum += expected.back();
        run.Step();
    }
    ASSERT_EQ(run.flown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(run.flown[i], expected[i], 1e-6f) << i;
    EXPECT_NEAR(run.FramePath(), expectedSum, 1e-6f) << "each step counted once";
    EXPECT_NEAR(run.Body().LinearVelocity().x, v.x, 1e-5f);

    run.loop.Step();  // next frame: its readers start from nothing
    EXPECT_FLOAT_EQ(run.FramePath(), 0.f);
    run.Step();
    EXPECT_FLOAT_EQ(run.FramePath(), run.flown.back());

    run.Aspect().Movement.Get(run.input).HasTouch = false;
    run.loop.Step();
    run.Step();
    EXPECT_FLOAT_EQ(run.FramePath(), 0.f) << "falling alone flies no distance";
    // The four steps of the loop plus the single touched step of the second frame; the step
    // without a touch adds no report.
    EXPECT_EQ(run.flown.size(), expected.size() + 1);
}

TEST(ShipOverPlanet, SpeedSwitchesAtTheStepAfterTheShipCrossesTheRadius) {
    struct Case {
        engine::Vector2 position;
        bool inside;
    };
    // Radius 5 around the origin; its edge counts as inside.
    const Case path[] = {
        {{0.f, 7.f}, false}, {{0.f, 5.f}, true}, {{3.f, 3.f}, true}, {{-4.f, 3.1f}, false}, {{0.f, -4.9f}, true}};
    // One world serves all the cases, so the tag carries over and the path makes the system add
    // it, keep it, remove it and add it again. The distances are 7, 5, about 4.24, about 5.06 and
    // 4.9.
    ShipOverPlanet run;
    for (const Case& c : path) {
        // Crossing during the physics step before: the tag reads the new position first.
        run.Body().SetPosition(c.position);
        // From rest and with no gravity added, the x velocity after one step is the blend times
        // the steering speed: 0.2 inside, 0.05 outside.
        run.Body().SetLinearVelocity({0.f, 0.f});
        run.Step();
        EXPECT_EQ(run.Aspect().PlayerInPlanetRadiusTag.Has(run.ship), c.inside) << c.position.x << "," << c.position.y;
        const float speed = c.inside ? kPlanetSpeed : kSpaceSpeed;
        EXPECT_NEAR(run.Body().LinearVelocity().x, kBlend * speed, 1e-6f) << c.position.x << "," << c.position.y;
    }
}

TEST(ShipOverPlanet, NothingSteersADisabledOrUnreadyShipAndAnEmptyTouchKeepsTheHeading) {
    enum class Setup { InputDisabled, NotReady, EmptyTouch };
    for (const Setup setup : {Setup::InputDisabled, Setup::NotReady, Setup::EmptyTouch}) {
        ShipOverPlanet run;
        run.AddGravity();
        run.Body().SetPosition({0.f, 8.f});
        // Neither the starting heading nor the -90 the touch asks for, so a turn or a reset would
        // both show.
        run.Body().SetRotation(30.f);
        run.Body().SetLinearVelocity({0.5f, -1.f});
        // EnableInput stays on the entity, so this also shows that DisableInput wins when both are
        // present.
        if (setup == Setup::InputDisabled) run.Aspect().DisableInput.Add(run.input);
        if (setup == Setup::NotReady) run.Aspect().ReadyPlayer.Remove(run.ship);
        // HasTouch remains true; just the direction is empty. That is why this case still blends
        // the velocity and reports distance.
        if (setup == Setup::EmptyTouch) run.Aspect().Movement.Get(run.input).Value = {0.f, 0.f};
        run.Step();

        // A scoped enum has no stream output, so the failure messages use its number.
        const int c = static_cast<int>(setup);
        EXPECT_NEAR(run.Body().Rotation(), 30.f, 1e-3f) << c;
        if (setup != Setup::EmptyTouch) {
            EXPECT_EQ(run.Body().LinearVelocity(), (engine::Vector2{0.5f, -1.f})) << c;
            EXPECT_TRUE(run.flown.empty()) << c;
            EXPECT_FLOAT_EQ(run.movement.GravityTime(), 0.f) << c;
            continue;
        }
        // No steering: the velocity blends toward the pull alone (1 straight down at first).
        const engine::Vector2 expected{0.5f - 0.5f * kBlend, -1.f};
        EXPECT_NEAR(run.Body().LinearVelocity().x, expected.x, 1e-6f);
        EXPECT_NEAR(run.Body().LinearVelocity().y, expected.y, 1e-6f);
        ASSERT_EQ(run.flown.size(), 1u) << "a touch counts the distance";
        EXPECT_NEAR(run.flown[0], expected.Magnitude() * engine::Time::FixedDeltaTime(), 1e-6f);
    }
}

TEST(ShipOverPlanet, PullRampsOverFreeFlightFromTheActiveGravityAndRestartsAfterAFreeze) {
    enum class Source { None, Ramp, RampSwitchedOff };
    struct Case {
        Source source;
        float seconds, pull;
    };
    // The ramp goes from 1 to 5 over 2 s; without an active gravity the pull is 0.
    const Case cases[] = {{Source::None, 1.f, 0.f},
                          {Source::Ramp, 0.f, 1.f},
                          {Source::Ramp, 1.f, 3.f},
                          {Source::Ramp, 3.f, 5.f},
                          {Source::RampSwitchedOff, 1.f, 0.f}};
    const float dt = engine::Time::FixedDeltaTime();
    for (const Case& c : cases) {
        ShipOverPlanet run;
        // With no touch there is no steering, so the velocity shows the pull alone and x must stay
        // 0.
        run.Aspect().Movement.Get(run.input).HasTouch = false;
        if (c.source != Source::None) {
            ecs::Entity gravity = ecs::NullEntity;
            run.Aspect().Gravity.NewEntity(gravity) = {2.f, 5.f, 1.f};
            // The Gravity component is still there; the marker on the same entity makes it count
            // as inactive.
            if (c.source == Source::RampSwitchedOff) run.Aspect().NoGravity.Add(gravity);
        }
        run.Body().SetPosition({0.f, 8.f});  // the planet is straight below
        // Measures the pull by undoing the blend: from rest, one step gives y = -pull * 0.05, so a
        // pull of 3 shows as -0.15. The measurement is itself a step and moves the ramp's clock
        // on.
        const auto pull = [&run] {
            run.Body().SetLinearVelocity({0.f, 0.f});
            run.Step();
            return -run.Body().LinearVelocity().y / kBlend;
        };
        // Rounded, because the float quotient may land just under a whole number and a plain cast
        // would then lose a step. After 1 s the ramp gives 1 + 4 * 0.5 = 3; after 3 s it is held
        // at 5.
        for (int i = 0; i < static_cast<int>(std::lround(c.seconds / dt)); ++i) run.Step();
        EXPECT_NEAR(pull(), c.pull, 1e-3f) << static_cast<int>(c.source) << " after " << c.seconds;
        EXPECT_FLOAT_EQ(run.Body().LinearVelocity().x, 0.f);

        // A single frozen step is enough to restart the clock. The freeze must come off again
        // before measuring, since a frozen ship keeps its velocity and would read as no pull.
        run.Aspect().PlayerFreezeMovement.Add(run.ship);
        run.Step();
        run.Aspect().PlayerFreezeMovement.Remove(run.ship);
        EXPECT_NEAR(pull(), c.source == Source::Ramp ? 1.f : 0.f, 1e-5f) << "a freeze starts the ramp again";
    }
}

}  // namespace
