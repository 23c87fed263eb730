#pragma once

#include "GameTime/Services/TimeService.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ShuttlesTests {

using Meta::IdleResourceMining::Configs::IdlePlanetMiningData;
using Meta::Shuttles::Configs::ShuttlesConfig;

/// Five star rows (x1, x1.5, x2, x3, x5), a slot for 200 hard and flight paths to p_1 and p_2.
inline std::shared_ptr<ShuttlesConfig> Config() {
    auto config = std::make_shared<ShuttlesConfig>();
    config->hardCostForSlot = 200;
    for (float multiplier : {1.f, 1.5f, 2.f, 3.f, 5.f})
        config->infoToStars.push_back({multiplier, "shuttles/shuttle_1", engine::Color(0.5f, 0.6f, 0.7f, 1.f)});
    for (const char* planet : {"p_1", "p_2"}) {
        Meta::Shuttles::Configs::ShuttlePlanetMovementData data(planet);
        data.StartPositionFromMotherShip = {1.f, 2.f, 0.f};
        config->shuttleToPlanetMovementDatas.push_back(data);
    }
    return config;
}

/// Free planet talents: "hangar" opens one slot, then two at its second level;
/// "charts" carries no slots.
inline std::shared_ptr<TalentsTests::TalentTreeData> Tree() {
    using namespace TalentsTests;
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    tree->planetTalents = {
        Node("hangar", {Level(0, {}, Components(R"([{"type": "AddShuttleSlotsCount", "value": {"Value": 1}}])")),
                        Level(0, {}, Components(R"([{"type": "AddShuttleSlotsCount", "value": {"Value": 2}}])"))}),
        Node("charts",
             {Level(0, {}, Components(R"([{"type": "AddLockedPlanet", "value": {"Value": {"PlanetIds": ["p_2"]}}},
                                         {"type": "AddShuttleSlotsCount", "value": {"Value": -3}}])"))})};
    tree->SetupAllTalentsList();
    return tree;
}

/// p_1: 10 s trips of 3 per trip at level 0 (100 at level 1), half stone, 0.3 iron, 0.2 silicon.
inline IdlePlanetMiningData Planet(const std::string& id = "p_1", float duration = 10.f) {
    IdlePlanetMiningData data(id, duration);
    data.miningLevels = {{3, 0}, {100, 50}};
    data.itemsPercentages = {{"stone", 0.5f}, {"iron_ore", 0.3f}, {"silicon", 0.2f}};
    return data;
}

/// The shuttle providers and the mining service over a talents world, on a clock the
/// test moves by hand. `Restart` saves and starts the scene again from the files.
struct ShuttlesWorld : TalentsTests::TalentsWorld {
    explicit ShuttlesWorld(bool startProviders = true) : TalentsWorld(Tree()) {
        database->planetDatas = {Planet()};
        database->secondsOfWorkOutOfGame = 60;
        if (startProviders) Start();
    }
    ~ShuttlesWorld() { Stop(); }

    void Start() {
        planetTalents = std::make_shared<Meta::Talents::Services::PlanetTalentsService>(talents, commands);
        planetTalents->Initialize();
        shuttles = std::make_shared<Meta::Shuttles::Providers::ShuttlesProvider>(Profile(), config);
        slots = std::make_shared<Meta::Shuttles::Providers::ShuttleSlotsProvider>(planetTalents, config, Profile());
        slots->Initialize();
        mining = std::make_shared<Meta::IdleResourceMining::Services::IdleResourceMiningService>(
            database, std::make_shared<GameTime::Services::TimeService>(), resources, Profile(), config, quests);
        mining->SetClock([this] { return now; });
    }
    void Stop() {
        if (slots) slots->Dispose();
        if (planetTalents) planetTalents->Dispose();
        slots.reset();
        planetTalents.reset();
    }
    void Restart() {
        Stop();
        TalentsWorld::Restart();
        Start();
    }

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> Profile() const { return world.profile; }
    void Buy(const std::string& talent) { ASSERT_TRUE(talents->TryPurchaseTalent(talent, "default")) << talent; }
    /// A slot holding a new shuttle of `stars`; returns the slot id.
    std::string SlotWithShuttle(int32_t stars) {
        Meta::Shuttles::Providers::ShuttleSlotsProvider::SlotPtr slot;
        slots->AddNewShuttleSlot(slot);
        slots->AddShuttleToSlot(slot->ID(), shuttles->AddShuttle(stars)->ID());
        return slot->ID();
    }
    double Count(const std::string& id) const { return resources->GetResourceCount(id); }

    double now = 1767000000.0;
    std::shared_ptr<ShuttlesConfig> config = Config();
    std::shared_ptr<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase> database =
        std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>();
    std::shared_ptr<Meta::Talents::Services::PlanetTalentsService> planetTalents;
    std::shared_ptr<Meta::Shuttles::Providers::ShuttlesProvider> shuttles;
    std::shared_ptr<Meta::Shuttles::Providers::ShuttleSlotsProvider> slots;
    std::shared_ptr<Meta::IdleResourceMining::Services::IdleResourceMiningService> mining;
};

}  // namespace ShuttlesTests
