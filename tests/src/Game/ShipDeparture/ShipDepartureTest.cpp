/*
 * Runs the start of a planet run on a test world and checks what each stage leaves in the
 * components and views. A local fixture builds planet, input, ship, mothership and borders through
 * the creation systems, and the tests then drive one system by hand. The departure system is
 * started by Run, but its motion and its completion come from stepped frames, so most departure
 * tests alternate the two. Progress is read from the departure entity: InProgress marks a start,
 * and the removal of ShipDeparture marks completion. The HUD fade and the freeze on level
 * completion are tested in the same way, by placing a request and running the system.
 */
#include <gtest/gtest.h>

#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Common/Ecs/Components/InProgress.h"
#include "Game/Hud/Ecs/Components/NoHUD.h"
#include "Game/Hud/Ecs/Components/ShowHUD.h"
#include "Game/Hud/Ecs/Systems/ShowHUDSystem.h"
#include "Game/LevelBorders/Ecs/Systems/LevelBordersCreateSystem.h"
#include "Game/LevelBorders/View/LevelBordersView.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/MotherShip/Ecs/Components/MotherShipViewComponent.h"
#include "Game/MotherShip/Ecs/Systems/MotherShipCreateSystem.h"
#include "Game/MotherShip/View/MotherShipView.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "Game/Player/Ecs/Systems/FreezePlayerOnLevelCompleteSystem.h"
#include "Game/Player/Ecs/Systems/PlayerCreateSystem.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDeparture.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureEndPosition.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureSettings.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureStartPosition.h"
#include "Game/ShipDeparture/Ecs/Systems/ShipDepartureSystem.h"
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"
#include "platform/engine/GameObject.h"
#include "tests/src/Game/Hud/HudUnderContainer.h"
#include "tests/src/Game/Player/ShipRunTestWorld.h"

namespace {

using HudTests::HudUnderContainer;

// Set playerConfig and radius before calling Create, because the creation systems read them while
// the group initialises. Create must run before the pointers and the departure entity are used.
struct ShipRun : ShipRunTest::ShipRunTestWorld {
    // Both views are non-owning pointers taken from the components, and stay null until Create has
    // run.
    Game::Player::View::PlayerView* ship = nullptr;
    Game::MotherShip::View::MotherShipView* motherShip = nullptr;
    // Stays NullEntity when the config turns the departure off, since no departure entity is then
    // created.
    ecs::Entity departure = ecs::NullEntity;
    /// The planet's radius; 0 leaves the planet entity without a view.
    float radius = 0.f;

    // The init list's share of the ship: input, ship, mothership, borders.
    void Create() {
        const ecs::Entity planet = AddBarePlanet();
        // The view has to be on the planet entity before group.Init, because the spawn heights are
        // worked out there from the planet's top.
        if (radius > 0.f) {
            auto* root = engine::GameObject::Create("Planet");
            auto* creator = root->AddComponent<Game::Planet::View::PlanetCreator>();
            creator->maxY = radius;
            auto* view = root->AddComponent<Game::Planet::View::PlanetView>();
            view->creator = creator;
            Aspect().Planet.Get(planet).View = view;
        }
        // Input is initialised directly and ahead of the group, so it is already set up when the
        // ship is created.
        Game::Input::Ecs::Systems::SetupInputSystem{Aspect()}.Init();
        group.Add<Game::Player::Ecs::Systems::PlayerCreateSystem>();
        group.Add<Game::MotherShip::Ecs::Systems::MotherShipCreateSystem>();
        group.Add<Game::LevelBorders::Ecs::Systems::LevelBordersCreateSystem>();
        group.Init();
        // First is dereferenced without a check, so Create suits only worlds in which a ship and a
        // mothership do appear. The test without a planet therefore uses the base world instead.
        ship = Aspect().Player.Get(*Aspect().PlayerIt.First()).View.Get();
        motherShip = Aspect().MotherShipView.Get(*Aspect().MotherShipIt.First()).View.Get();
        if (const auto d = Aspect().ShipDepartureIt.First()) departure = *d;
    }
};

// The planet's radius is added to both spawn offsets, and the departure ends its distance below
// the ship's spawn. With radius 7 the ship starts at 7 + 10 = 17, the mothership at 7 + 5 = 12,
// and the end is 17 - 4 = 13. Without a planet view the radius counts as 0, which gives 10, 5 and
// 6.
TEST(ShipCreation, SpawnHeightsAboveThePlanetTopAndTheDepartureEnd) {
    struct Case {
        float radius, shipY, motherShipY, endY;
    };
    // Ship offset 10, mothership offset 5, departure distance 4.
    for (const Case& c : {Case{0.f, 10.f, 5.f, 6.f}, Case{7.f, 17.f, 12.f, 13.f}}) {
        // A fresh world per case keeps the entities of the first radius out of the second.
        ShipRun run;
        run.radius = c.radius;
        run.playerConfig->departureDescriptor.DepartureDistance = 4.f;
        run.Create();
        ASSERT_NE(run.ship, nullptr);
        EXPECT_EQ(run.ship->MainRoot()->Position(), (engine::Vector3{0.f, c.shipY, 0.f})) << c.radius;
        // The physics body is checked apart from the view, as the two hold separate positions that
        // must agree from the first frame.
        EXPECT_EQ(run.ship->RigidBody().Position(), (engine::Vector2{0.f, c.shipY})) << "the body starts with the view";
        EXPECT_TRUE(run.Aspect().PlayerTag.Has(run.Aspect().PlayerIt.First().value()));
        EXPECT_EQ(run.motherShip->MainTransform()->Position(), (engine::Vector3{0.f, c.motherShipY, 0.f})) << c.radius;
        ASSERT_NE(run.departure, ecs::NullEntity);
        // The start is stored on the departure entity and equals the ship's spawn point, so the
        // slide begins without a jump.
        EXPECT_EQ(run.Aspect().ShipDepartureStartPosition.Get(run.departure).Value,
                  (engine::Vector3{0.f, c.shipY, 0.f}));
        EXPECT_EQ(run.Aspect().ShipDepartureEndPosition.Get(run.departure).Value, (engine::Vector3{0.f, c.endY, 0.f}));
        EXPECT_FLOAT_EQ(run.Aspect().ShipDepartureSettings.Get(run.departure).Value.DepartureDistance, 4.f);
        // No planet view reports itself built, so the ship never gets ready.
        run.frames.Step(3);
        EXPECT_EQ(run.Aspect().PlayerWithSpeedIt.Count(), 0u);
        EXPECT_FALSE(run.Aspect().ReadyPlayer.Has(run.Aspect().PlayerIt.First().value()));
    }
}

TEST(ShipCreation, WithoutTheDepartureNoDepartureEntityAndWithoutAPlanetNoShip) {
    ShipRun run;
    run.playerConfig->useDepartureFromShip = false;
    run.Create();
    EXPECT_EQ(run.Aspect().ShipDepartureIt.Count(), 0u);

    // The base world has no planet entity here, as AddBarePlanet is called only in
    // ShipRun::Create. Both creation systems must then do nothing instead of failing.
    ShipRunTest::ShipRunTestWorld empty;
    empty.group.Add<Game::Player::Ecs::Systems::PlayerCreateSystem>();
    empty.group.Add<Game::MotherShip::Ecs::Systems::MotherShipCreateSystem>();
    empty.group.Init();
    EXPECT_EQ(empty.Aspect().PlayerIt.Count(), 0u);
    EXPECT_EQ(empty.Aspect().MotherShipIt.Count(), 0u);
}

// The ring is sized from where the mothership stands when the system initialises, not from its
// spawn height. Moved to 15, it gives a radius of 15 - 2.1 = 12.9.
TEST(LevelBorders, RingRadiusIsTheMotherShipHeightLess2Point1WithThirtyThreePointsClosed) {
    ShipRun run;
    run.Create();
    run.motherShip->MainTransform()->SetPosition({0.f, 15.f, 0.f});
    // Destroying the group leaves the first ring's object in the scene, which is why two rings are
    // found below.
    run.group.Destroy();
    // A second group runs only the borders system, so the ship and mothership are not created
    // again. It needs the physics service added anew, because services belong to a group.
    ecs::SystemGroup again{run.world, "Update Systems"};
    again.AddServiceAsDynamicType<Ecs::IEcsInjectable>(run.physics);
    again.Add<Game::LevelBorders::Ecs::Systems::LevelBordersCreateSystem>();
    again.Init();
    auto rings = engine::GameObject::FindObjectsOfType<Game::LevelBorders::View::LevelBordersView>();
    EXPECT_NE(engine::GameObject::Find("LevelBorders"), nullptr);
    ASSERT_EQ(rings.size(), 2u) << "one ring per mothership, at each creation";
    // The ring made last is the one built after the mothership moved.
    const auto& points = rings.back()->Points();
    ASSERT_EQ(points.size(), 33u);
    EXPECT_EQ(points.front(), points.back());
    // The loop stops before the last point, which was already compared with the first.
    for (std::size_t i = 0; i < 32; ++i) EXPECT_NEAR(points[i].Magnitude(), 12.9f, 1e-4f) << i;
    // For a point on a circle around the origin, y over x is the tangent of its angle. The second
    // point lies 1/33 of a turn on, about 10.9 degrees.
    EXPECT_NEAR(points[1].y / points[1].x, std::tan(2.f * 3.14159265f / 33.f), 1e-4f);
    EXPECT_TRUE(rings.back()->Collider().IsAlive());
    again.Destroy();
}

TEST(ShipDeparture, PlaysOnceAndBringsInputCooldownsAndHudBackWhenDone) {
    ShipRun run;
    auto& d = run.playerConfig->departureDescriptor;
    // The first three values are timings in seconds, the fourth is the departure distance and the
    // last is the duration handed to the HUD fade. From a spawn at 10 the ship must end at 10 - 4
    // = 6.
    d = {0.1f, 0.1f, 0.2f, 4.f, 0.3f};
    run.Create();
    HudUnderContainer hud;
    Game::ShipDeparture::Ecs::Systems::ShipDepartureSystem departure(run.world, run.Aspect(), hud.controller);
    // Taken before the sequence starts, since the door is later expected exactly one door height
    // above this.
    const float doorY = run.motherShip->Door()->GetTransform()->Position().y;

    departure.Run();
    EXPECT_TRUE(run.Aspect().InProgress.Has(run.departure));
    // The body leaves the simulation while the sequence moves the ship, so physics cannot pull
    // against the slide.
    EXPECT_FALSE(run.ship->RigidBody().Simulated());
    // The departure system only places a request; no input system runs here to act on it, so
    // movement is still enabled.
    EXPECT_EQ(run.Aspect().MovementEnabledIt.Count(), 1u) << "the request is handled by the input systems";
    EXPECT_EQ(run.Aspect().DisableInputRequestIt.Count(), 1u);
    EXPECT_EQ(run.Aspect().PauseCooldownIt.Count(), 1u);
    EXPECT_FALSE(hud.Drawn()) << "the HUD is off while the ship leaves";

    // Later frames find nothing new to start while the sequence plays.
    hud.window->Draw(true);
    // Ten frames are about 0.17 s, less than the 0.2 s of the third timing alone, so the sequence
    // cannot have finished.
    for (int i = 0; i < 10; ++i) {
        departure.Run();
        run.frames.Step();
    }
    EXPECT_TRUE(hud.Drawn()) << "hidden once, not on every frame";
    EXPECT_TRUE(run.Aspect().ShipDeparture.Has(run.departure)) << "still playing";

    run.frames.StepUntil([&] { return !run.Aspect().ShipDeparture.Has(run.departure); }, 120);
    // Checked again because StepUntil also returns when its limit of 120 is reached.
    EXPECT_FALSE(run.Aspect().ShipDeparture.Has(run.departure));
    // InProgress outlives the sequence; only ShipDeparture is removed at the end.
    EXPECT_TRUE(run.Aspect().InProgress.Has(run.departure));
    EXPECT_TRUE(run.ship->RigidBody().Simulated());
    EXPECT_NEAR(run.ship->MainRoot()->Position().y, 6.f, 1e-4f);
    EXPECT_NEAR(run.ship->RigidBody().Position().y, 6.f, 1e-4f) << "the body resumes where the slide ended";
    EXPECT_NEAR(run.motherShip->Door()->GetTransform()->Position().y, doorY + run.motherShip->DoorHeight(), 1e-4f);
    // The cooldown pause lasts exactly as long as the sequence and must be gone, or cooldowns
    // would stay stopped for the run.
    EXPECT_EQ(run.Aspect().PauseCooldownIt.Count(), 0u);
    EXPECT_EQ(run.Aspect().EnableInputRequestIt.Count(), 1u);
    ASSERT_EQ(run.Aspect().ShowHUDIt.Count(), 1u);
    EXPECT_FLOAT_EQ(run.Aspect().Duration.Get(*run.Aspect().ShowHUDIt.First()).Value, 0.3f);
}

TEST(ShipDeparture, ZeroTimingsCompleteInTheNextTweenUpdateAndNoMotherShipPlaysNothing) {
    ShipRun run;
    // The descriptor keeps its default timings, which the one-frame completion below relies on
    // being zero.
    run.Create();
    HudUnderContainer hud;
    Game::ShipDeparture::Ecs::Systems::ShipDepartureSystem departure(run.world, run.Aspect(), hud.controller);
    departure.Run();
    run.frames.Step();
    EXPECT_FALSE(run.Aspect().ShipDeparture.Has(run.departure));
    EXPECT_EQ(run.Aspect().ShowHUDIt.Count(), 1u);

    ShipRun bare;
    bare.Create();
    // Both the scene object and the entity go, so the system finds no mothership to open.
    engine::Object::DestroyImmediate(bare.motherShip->GetGameObject());
    bare.Aspect().GetWorld()->DelEntity(*bare.Aspect().MotherShipIt.First());
    Game::ShipDeparture::Ecs::Systems::ShipDepartureSystem lone(bare.world, bare.Aspect(), hud.controller);
    lone.Run();
    bare.frames.Step(3);
    // The departure is still marked as started, but with nothing to play it never completes: no
    // pause, no HUD request, and ShipDeparture stays.
    EXPECT_TRUE(bare.Aspect().InProgress.Has(bare.departure));
    EXPECT_TRUE(bare.Aspect().ShipDeparture.Has(bare.departure));
    EXPECT_EQ(bare.Aspect().PauseCooldownIt.Count(), 0u);
    EXPECT_EQ(bare.Aspect().ShowHUDIt.Count(), 0u);
}

// Five frames are about 0.08 s, well inside the first 0.5 s timing. The 120 frames after Destroy
// last 2 s, longer than the three timings together, so a sequence that was still alive would have
// completed and asked for the HUD.
TEST(ShipDeparture, LeavingTheRunMidSequenceStopsIt) {
    ShipRun run;
    run.playerConfig->departureDescriptor = {0.5f, 0.5f, 0.5f, 4.f, 0.3f};
    run.Create();
    HudUnderContainer hud;
    Game::ShipDeparture::Ecs::Systems::ShipDepartureSystem departure(run.world, run.Aspect(), hud.controller);
    departure.Run();
    run.frames.Step(5);
    departure.Destroy();
    run.frames.Step(120);
    EXPECT_TRUE(run.Aspect().ShipDeparture.Has(run.departure));
    EXPECT_EQ(run.Aspect().ShowHUDIt.Count(), 0u);
}

TEST(ShowHUD, FadesInFromZeroOverTheDurationUnlessNoHudAndConsumesEveryRequest) {
    for (const bool noHud : {false, true}) {
        SCOPED_TRACE(noHud ? "NoHUD" : "no marker");
        ShipRunTest::ShipRunTestWorld run;
        HudUnderContainer hud;
        hud.window->Draw(false);
        // Half alpha is neither end of the fade, so an untouched HUD at 0.5 can be told from one
        // reset to 0 or faded to 1.
        hud.window->CanvasGroup()->SetAlpha(0.5f);
        if (noHud) run.Aspect().NoHUD.NewEntity();
        ecs::Entity request = ecs::NullEntity;
        run.Aspect().ShowHUD.NewEntity(request);
        run.Aspect().Duration.Add(request).Value = 0.4f;
        Game::Hud::Ecs::Systems::ShowHUDSystem system(run.Aspect(), hud.controller);

        system.Run();
        EXPECT_EQ(run.Aspect().ShowHUDIt.Count(), 0u);
        // The whole request entity dies, including its Duration, even when the NoHUD marker
        // suppresses the fade. A request that survived would be handled again on the next run.
        EXPECT_FALSE(run.world.IsAlive(request));
        EXPECT_EQ(hud.Drawn(), !noHud);
        EXPECT_FLOAT_EQ(hud.Alpha(), noHud ? 0.5f : 0.f);
        run.frames.Step(12);  // 0.2 s
        if (!noHud) {
            EXPECT_GT(hud.Alpha(), 0.05f);
            EXPECT_LT(hud.Alpha(), 0.95f) << "still fading";
        }
        // Together with the first 12 this makes 32 frames, about 0.53 s, which is past the 0.4 s
        // duration.
        run.frames.Step(20);
        EXPECT_FLOAT_EQ(hud.Alpha(), noHud ? 0.5f : 1.f);
    }
}

TEST(FreezeOnComplete, EveryShipStopsAndTurnsStatic) {
    ShipRun run;
    run.Create();
    // The body must be dynamic and moving beforehand, otherwise the static type and zero velocity
    // at the end would prove nothing.
    run.ship->NoPhysic(false);
    run.ship->rb.SetLinearVelocity({3.f, 4.f});
    Game::Player::Ecs::Systems::FreezePlayerOnLevelCompleteSystem freeze(run.Aspect());
    freeze.Run();
    EXPECT_EQ(run.ship->RigidBody().Type(), engine::BodyType2D::Dynamic) << "no request, no freeze";
    run.Aspect().CompleteLevelRequest.NewEntity();
    freeze.Run();
    EXPECT_EQ(run.ship->RigidBody().Type(), engine::BodyType2D::Static);
    EXPECT_EQ(run.ship->RigidBody().LinearVelocity(), engine::Vector2::Zero());
}

// The scene ending must stop the sequence without completing it. The two cases differ in what was
// already switched off: mid-sequence the input request, the pause and the unsimulated body remain,
// while a scene that ended first leaves all three untouched.
TEST(ShipDeparture, EndsWithTheScenesTokenBeforeOrDuringTheSequence) {
    for (const bool midSequence : {false, true}) {
        ShipRun run;
        run.playerConfig->departureDescriptor = {0.2f, 0.2f, 0.2f, 4.f, 0.3f};
        // The scene's level factory hands its token to the departure.
        auto factory = std::make_shared<Game::Planet::Services::PlanetLevelFactory>(
            nullptr, nullptr, nullptr, run.playerConfig, run.motherShipConfig);
        // Added before Create, because group.Init is where the systems receive their services.
        run.group.AddServiceAsDynamicType<Ecs::IEcsInjectable>(factory);
        run.Create();
        HudUnderContainer hud;
        Game::ShipDeparture::Ecs::Systems::ShipDepartureSystem departure(run.world, run.Aspect(), hud.controller);
        const auto shipY = [&run] { return run.ship->MainRoot()->Position().y; };
        if (midSequence) {
            departure.Run();
            // The slide runs from 10 down to 6, so a height below 9 shows that it is under way and
            // not yet over.
            run.frames.StepUntil([&] { return shipY() < 9.f; }, 120);
            ASSERT_EQ(run.Aspect().DisableInputRequestIt.Count(), 1u);
        }
        const float stoppedAt = shipY();
        factory->Dispose();
        // Run is called after the disposal in both cases. In the first it is the initial start,
        // which sets InProgress and nothing more; in the second it must not start the sequence
        // again.
        departure.Run();
        run.frames.Step(120);
        EXPECT_TRUE(run.Aspect().InProgress.Has(run.departure)) << midSequence;
        EXPECT_TRUE(run.Aspect().ShipDeparture.Has(run.departure)) << "never completed " << midSequence;
        EXPECT_EQ(run.Aspect().ShowHUDIt.Count(), 0u) << midSequence;
        EXPECT_EQ(run.Aspect().EnableInputRequestIt.Count(), 0u) << midSequence;
        // A scene cancelled first switches nothing off.
        EXPECT_EQ(run.Aspect().DisableInputRequestIt.Count(), midSequence ? 1u : 0u);
        EXPECT_EQ(run.Aspect().PauseCooldownIt.Count(), midSequence ? 1u : 0u);
        EXPECT_EQ(run.ship->RigidBody().Simulated(), !midSequence);
        EXPECT_FLOAT_EQ(shipY(), stoppedAt) << "the slide stopped where the scene ended " << midSequence;
        // The end height is 6, so staying above 6.1 shows that the ship was not snapped to its
        // goal on cancellation.
        EXPECT_GT(shipY(), 6.1f) << midSequence;
    }
}

}  // namespace
