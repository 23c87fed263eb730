/*
 * Builds an asteroid service whose time, frame length and random numbers are all set by the test.
 * AsteroidWorld buys the asteroid talent, opens three planets with equal yields, sets the price
 * for multiplying a load, and then lets Start wire the services together. Tests move `now`, fill
 * `randoms` and call Tick on the service; `spawned` counts the asteroids that appear. Restart
 * builds the services anew while clock, config, yields and queued random numbers stay as they are.
 */
#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/Asteroids/Configs/AsteroidsConfig.h"
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/Services/IAsteroidYieldSource.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AsteroidsTests {

using Meta::Asteroids::Configs::AsteroidsConfig;
using Meta::Asteroids::Services::AsteroidService;
using Meta::Asteroids::Services::PlanetAsteroidYield;
using Currency = Meta::Currency::Data::GameResourceType;

// Yields come from a public map, so a test can change a planet's entry; a planet without an entry
// gives nullopt.
class FakeYields final : public Meta::Asteroids::Services::IAsteroidYieldSource {
public:
    std::optional<PlanetAsteroidYield> GetYield(const std::string& planetId) const override {
        auto it = yields.find(planetId);
        if (it == yields.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, PlanetAsteroidYield> yields;
};

// Builds the smallest tree that carries asteroid bonuses: a start node, also used as the focus
// node, and one engineering talent with a single level. `components` is the JSON array given to
// that level. SetupAllTalentsList comes last, when both nodes are in place.
inline std::shared_ptr<TalentsTests::TalentTreeData> Tree(const std::string& components) {
    auto tree = std::make_shared<TalentsTests::TalentTreeData>();
    tree->startNode = TalentsTests::Node("base_talent", {TalentsTests::Level(0)}, {}, true);
    tree->startFocusNode = tree->startNode;
    tree->engineeringTalents = {
        TalentsTests::Node("asteroid_talent", {TalentsTests::Level(0, {}, TalentsTests::Components(components))})};
    tree->SetupAllTalentsList();
    return tree;
}

inline constexpr const char* Unlock25 = R"([{"type": "UnlockAsteroids"},
    {"type": "AsteroidSpawnTimeDecrease", "value": {"Value": 0.25}},
    {"type": "AsteroidsResourceBoostChance", "value": {"Value": 0.05}}])";

/// An asteroid service over its own profile with three opened planets, a hand clock,
/// hand random numbers and 1 s frames.
struct AsteroidWorld {
    // The talent is bought and the planets opened before Start, so the services initialise over a
    // profile that already has both.
    explicit AsteroidWorld(const char* components = Unlock25) : talents(Tree(components)) {
        EXPECT_TRUE(talents.talents->TryPurchaseTalent("asteroid_talent", "default"));
        Profile().SetupOpenedPlanets({"p_1", "p_2", "p_3"});
        // 50 / 60 * 120 * 1 = 100 per share unit.
        yields->yields["p_1"] = {60, 120, {{"stone", 0.5f}, {"iron_ore", 0.35f}, {"gold_ore", 0.15f}}};
        // All three planets share one yield, so the expected load does not depend on the planet:
        // stone 50, iron 35, gold 15.
        yields->yields["p_2"] = yields->yields["p_1"];
        yields->yields["p_3"] = yields->yields["p_1"];
        std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> configs;
        for (const char* id : {"p_1", "p_2", "p_3"}) {
            auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
            planet->id = id;
            configs.push_back(planet);
        }
        planets = std::make_shared<Game::Planet::Configs::PlanetsDataBase>(configs);
        config->hardCostToMultiply.resourceType = Currency::Hard;
        config->hardCostToMultiply.value = 20;
        Start();
    }
    // Also run by Restart, so it replaces both services and the subscription. Clock, frame time
    // and random source are set before Initialize, which therefore already runs on them. The
    // lambdas capture `this`, so the world must stay at its address while the service lives.
    void Start() {
        engineering = std::make_shared<Meta::Talents::Services::EngineeringTalentsService>(talents.talents);
        engineering->Initialize();
        service = std::make_shared<AsteroidService>(talents.world.profile, config, engineering, yields, planets,
                                                    talents.resources, nullptr, talents.wallet);
        service->SetClock([this] { return now; });
        service->SetDeltaTimeSource([] { return 1.f; });
        // Hands out the queued numbers in order and then 0.99 for good: {0.2} gives 0.2, 0.99,
        // 0.99.
        service->SetRandomSource([this] {
            if (randoms.empty()) return 0.99;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        });
        service->Initialize();
        // Assigning drops the subscription to the previous service, while `spawned` keeps its
        // count across a Restart.
        spawns = service->OnSpawnAsteroid().Subscribe([this] { ++spawned; });
    }
    void Restart() {
        engineering->Dispose();
        talents.Restart();
        Start();
    }
    /// Passes the 5 s start delay.
    void PassStartDelay() {
        for (int i = 0; i < 5; ++i) service->Tick();
    }
    Infrastructure::UserProfile::ExtendedUserProfile& Profile() { return *talents.world.profile; }
    double Resource(const std::string& id) { return talents.resources->GetResourceCount(id); }

    TalentsTests::TalentsWorld talents;
    std::shared_ptr<FakeYields> yields = std::make_shared<FakeYields>();
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets;
    std::shared_ptr<AsteroidsConfig> config = std::make_shared<AsteroidsConfig>();
    std::shared_ptr<Meta::Talents::Services::EngineeringTalentsService> engineering;
    std::shared_ptr<AsteroidService> service;
    // Moves only when a test moves it. A Tick reports a 1 s frame but leaves this clock alone.
    int64_t now = 1'800'000'000;
    std::deque<double> randoms;
    int spawned = 0;
    // Declared last, so it is released before the counter its callback writes to and before the
    // service.
    core::Subscription spawns;
};

}  // namespace AsteroidsTests
