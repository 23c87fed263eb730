/*
 * Flies a ship for three seconds at several frame rates and checks that fuel and coins match the
 * distance flown. Movement runs in the fixed steps and reports its distance to the quests, while
 * the late update pays for the path gathered since the previous frame. The fixture hooks both
 * halves into the player loop and adds up what the quests hear, which gives the test a measure of
 * the flight that does not come from the payments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "Game/Fuel/Ecs/Systems/ChangeFuelValueSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenMovingSystem.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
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
#include "Game/Player/Ecs/Components/Ready.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistance.h"
#include "Game/Resources/Ecs/Systems/AddCoinsForMovingSystem.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "tests/src/Game/Player/ShipTestWorld.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

namespace {

using Meta::Quests::QuestType;

// Large enough that the tank cannot run dry: three seconds at speed 6 is about 18 metres. At the
// bottom the level would be held at 0 and no longer match the distance.
constexpr float kTank = 1000.f;
constexpr double kCoinsPerMetre = 0.05;

/// A ship flying over a planet through the engine's own frames: the movement in the
/// fixed steps (with the physics), coins and fuel for flight in the late update.
/// Every step's flight is reported once to the quests, which is what each frame's
/// payments are checked against.
struct FlightRun : ShipTest::ShipTestWorld {
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests =
        std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    ProfileTests::ProfileWorld profile;
    Meta::Data::Providers::PlayerCurrencyProvider wallet{profile.profile};
    std::shared_ptr<Game::Fuel::Providers::FuelConsumeProvider> fuelPrices =
        std::make_shared<Game::Fuel::Providers::FuelConsumeProvider>(
            std::make_shared<Game::Fuel::Configs::FuelConfig>());
    Game::Movement::Ecs::Systems::ChangePlayerInPlanetRadiusTagSystem radiusTag{Aspect()};
    Game::Movement::Ecs::Systems::PlayerMovementSystem movement{Aspect(), quests};
    Game::Resources::Ecs::Systems::AddCoinsForMovingSystem coins{Aspect(), wallet};
    Game::Fuel::Ecs::Systems::ConsumeFuelWhenMovingSystem fuel{Aspect(), fuelPrices, quests};
    Game::Fuel::Ecs::Systems::ChangeFuelValueSystem tank{Aspect()};
    // Declared after the systems, so the subscriptions are destroyed before the objects their
    // callbacks use through this.
    std::vector<core::Subscription> hooks;
    double flown = 0, burnt = 0;
    // Counts flight reports, one for each physics step, not frames.
    int steps = 0;
    ecs::Entity ship = ecs::NullEntity;

    FlightRun() {
        hooks.push_back(quests->OnCheckProgress().Subscribe([this](QuestType type, float amount, const auto&) {
            if (type == QuestType::FlightDistance) {
                flown += amount;
                ++steps;
            }
            if (type == QuestType::BurnFuel) burnt += amount;
        }));
        auto* root = engine::GameObject::Create("Planet");
        auto* creator = root->AddComponent<Game::Planet::View::PlanetCreator>();
        creator->maxY = 5.f;
        auto* planetView = root->AddComponent<Game::Planet::View::PlanetView>();
        planetView->creator = creator;
        ecs::Entity entity = ecs::NullEntity;
        Aspect().Planet.NewEntity(entity).View = planetView;
        Aspect().Gravity.NewEntity(entity) = {2.f, 5.f, 1.f};
        Aspect().AddCoinPerDistance.NewEntity(entity).Value = static_cast<float>(kCoinsPerMetre);
        Aspect().Movement.NewEntity(entity) = {true, {1.f, 0.f}, {}};
        // NewEntity overwrites entity on each call, so this lands on the entity that holds the
        // Movement made just above. Another NewEntity put between the two lines would take the
        // input away from it.
        Aspect().EnableInput.Add(entity);

        auto* view = AddShip(&ship);
        view->rb.SetPosition({3.f, 40.f});
        Aspect().ReadyPlayer.Add(ship);
        Aspect().PlayerRotationSpeed.Add(ship).Value = 7.f;
        Aspect().PlayerSpeedPlanet.Add(ship).Value = 4.f;
        // The greater of the two speeds; the test's allowance for one step of difference is built
        // on this 6, so change them together.
        Aspect().PlayerSpeedSpace.Add(ship).Value = 6.f;
        Aspect().Fuel.Add(ship) = {kTank, kTank};
        // Left at its default value, with which the test expects the full price of one unit per
        // metre.
        Aspect().FuelMovingConsumeDecrease.Add(ship);

        using engine::LoopPhase;
        using engine::PlayerLoop;
        // Runs once per fixed step, so a frame may run it several times or not at all. The physics
        // step comes last and moves the body by what the movement has just set.
        hooks.push_back(PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Ecs, "Flight", [this] {
            radiusTag.Run();
            movement.Run();
            physics.Step(engine::Time::FixedDeltaTime());
        }));
        // Coins go first because the fuel systems leave the frame's path at 0 once it is paid. The
        // tank goes last, to apply the change that the consumption has prepared.
        hooks.push_back(PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Ecs, "Flight payments", [this] {
            coins.Run();
            fuel.Run();
            tank.Run();
        }));
    }
    float Spent() { return kTank - Aspect().Fuel.Get(ship).Current; }
};

TEST(FuelInFlight, EveryPhysicsStepIsPaidOnceInFuelAndCoinsAtAnyFrameRate) {
    constexpr double Seconds = 3.0;
    std::vector<float> spent;
    std::vector<int> steps;
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(testing::Message() << fps << " frames per second");
        FlightRun run;
        // Gives 90, 180 and 432 frames, so the runs cover the same time.
        const int frames = static_cast<int>(std::lround(Seconds * fps));
        run.loop.Step(frames, static_cast<float>(1.0 / fps));
        // At 30 frames per second there are just 90 frames, so more than 100 steps means that some
        // frames hold two or more, the case where a payment could lose one.
        ASSERT_GT(run.steps, 100) << "the ship flew";
        // The level is a float near 1000, where neighbouring values lie about 0.00006 apart; the
        // tolerance leaves room for that rounding over many payments.
        EXPECT_NEAR(run.Spent(), run.flown, 1e-3) << "fuel: one metre per metre of every step";
        EXPECT_NEAR(run.burnt, run.flown, 1e-3) << "the quests hear the same expense";
        // The buffer is compared because the whole flight earns less than one coin: about 18 ×
        // 0.05 = 0.9.
        EXPECT_NEAR(run.wallet.GetCoinsBuffer(), run.flown * kCoinsPerMetre, 1e-4) << "coins: every step once";
        spent.push_back(run.Spent());
        steps.push_back(run.steps);
    }
    // The same seconds hold the same physics steps, give or take the last one.
    const float oneStep = 6.f * engine::Time::FixedDeltaTime();
    // Compares the faster rates with the first run. The total time may end just before or just
    // after a step, hence one step of distance, plus 1% for rounding.
    for (std::size_t i = 1; i < spent.size(); ++i) {
        EXPECT_LE(std::abs(steps[i] - steps[0]), 1);
        EXPECT_NEAR(spent[i], spent[0], oneStep * 1.01f) << "the same flight costs the same";
    }
}

}  // namespace
