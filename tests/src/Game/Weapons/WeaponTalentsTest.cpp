/*
 * Checks which rocket and orb parameters a run starts with, given a talent at some level and
 * optionally a module. RunWith fills a bootstrap scene, initializes it and passes the resulting
 * aspect to ReadRockets or ReadOrbs, which copy the parameters into a plain struct. The tests
 * compare that struct with a table for each level, or with the sum of the talent's and the
 * module's amounts. The talent tables come from the configuration files, so a change of balance
 * there has to be repeated here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Ecs/BaseEcsComponentsData.h"
#include "Game/Orbs/Ecs/Components/OrbCount.h"
#include "Game/Orbs/Ecs/Components/OrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/OrbParametersContainer.h"
#include "Game/Orbs/Ecs/Components/OrbRadius.h"
#include "Game/Orbs/Ecs/Components/OrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/OrbSpeed.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "Game/Rockets/Ecs/Components/RocketCount.h"
#include "Game/Rockets/Ecs/Components/RocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/RocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/RocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/RocketParametersContainer.h"
#include "Game/Rockets/Ecs/Components/RocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/RocketSpeed.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "Game/Talents/Configs/TalentEcsConfigReader.h"
#include "tests/src/Ecs/ProbedBootstrap.h"

namespace {

// Snapshot of the values found on the rocket parameter entity; `budget` holds
// RocketDamageMultipleBlocksCount. It is filled by position, both in ReadRockets and in the
// expected table, so reordering fields would silently mix up the floats.
struct Rocket {
    int count;
    float detect, explosion, period, speed;
    int budget;
};
// The orb counterpart, also filled by position; `budget` holds OrbDamageMultipleBlocksCount.
struct Orb {
    int count;
    float radius, period, speed;
    int budget;
};

// The run's set-up through the real bootstrap, for `talentPath` at `level` and the
// hand-made `module` when given (modules have no path into the run yet).
template <class Read>
auto RunWith(const char* talentPath, int level, const Ecs::LeveledEcsComponents* module, Read read) {
    // The scene ends with this function, so `read` has to return copies and not references into
    // the aspect.
    RunWorldTest::BootstrapScene scene;
    auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read(talentPath);
    // The level is a zero-based index: with three levels, 0 is the first and 2 the last.
    talent.Level = level;
    // Talent and module have to be in their lists before Initialize, because the aspect is read
    // straight after it and no frame is run in between.
    scene.talents->talents.push_back(talent);
    if (module) scene.modules->modules.push_back(*module);
    scene.bootstrap.Initialize();
    return read(*scene.provider->GetMainAspect());
}

// Returns nothing when the run has no rocket parameters, which is how a test sees that rockets
// were never granted. Otherwise there must be exactly one parameter entity and one spawn request,
// however many sources added to the amounts.
std::optional<Rocket> ReadRockets(Ecs::MainAspect& a) {
    if (a.RocketsParametersContainerIt.Empty()) return std::nullopt;
    // These are EXPECT and not ASSERT because a fatal GoogleTest assertion can only be used in a
    // function that returns void.
    EXPECT_EQ(a.RocketsParametersContainerIt.Count(), 1u);
    EXPECT_EQ(a.SpawnRocketRequest->Size(), 1u);
    const ecs::Entity c = *a.RocketsParametersContainerIt.First();
    return Rocket{a.RocketCount.Get(c).Value,           a.RocketDetectRadius.Get(c).Value,
                  a.RocketExplosionRadius.Get(c).Value, a.RocketSpawnPeriod.Get(c).Value,
                  a.RocketSpeed.Get(c).Value,           a.RocketDamageMultipleBlocksCount.Get(c).Value};
}

// Works as ReadRockets does, on the orb container: empty means no orbs, and several sources still
// have to end in one container and one spawn request.
std::optional<Orb> ReadOrbs(Ecs::MainAspect& a) {
    if (a.OrbParametersContainerIt.Empty()) return std::nullopt;
    EXPECT_EQ(a.OrbParametersContainerIt.Count(), 1u);
    EXPECT_EQ(a.SpawnOrbRequest->Size(), 1u);
    const ecs::Entity c = *a.OrbParametersContainerIt.First();
    return Orb{a.OrbCount.Get(c).Value, a.OrbRadius.Get(c).Value, a.OrbSpawnPeriod.Get(c).Value,
               a.OrbSpeed.Get(c).Value, a.OrbDamageMultipleBlocksCount.Get(c).Value};
}

// Builds a module with a single level, selected by Level 0, from JSON in the form of a component
// list. Malformed JSON makes parse throw, which fails the calling test.
Ecs::LeveledEcsComponents Module(const char* id, const char* components) {
    Ecs::LeveledEcsComponents module;
    module.Id = id;
    module.Level = 0;
    module.Levels.push_back(std::make_shared<const Ecs::BaseEcsComponentsData>(
        Ecs::BaseEcsComponentsData::FromJson(nlohmann::ordered_json::parse(components))));
    return module;
}

TEST(RocketTalent, EveryLevelGivesTheRunMoreRockets) {
    // One row for each level, in the field order of Rocket. The count grows by one each time,
    // while the budget stays at 3 and rises to 4 only at the last level.
    const Rocket expected[] = {{1, 6.f, 1.f, 4.f, 6.f, 3}, {2, 6.f, 1.f, 4.f, 6.f, 3}, {3, 6.f, 1.f, 4.f, 6.f, 4}};
    const auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talents/rocket_talent");
    EXPECT_EQ(talent.Id, "rocket_talent");
    // Fatal, because the loop below relies on three levels and on the three rows of the table.
    ASSERT_EQ(talent.Levels.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        // Adds the level to any failure message from this pass, since the checks read the same for
        // all three.
        SCOPED_TRACE(level);
        const auto rockets = RunWith("configs/talents/rocket_talent", level, nullptr, ReadRockets);
        ASSERT_TRUE(rockets.has_value());
        EXPECT_EQ(rockets->count, expected[level].count);
        EXPECT_FLOAT_EQ(rockets->detect, expected[level].detect);
        EXPECT_FLOAT_EQ(rockets->explosion, expected[level].explosion);
        EXPECT_FLOAT_EQ(rockets->period, expected[level].period);
        EXPECT_FLOAT_EQ(rockets->speed, expected[level].speed);
        EXPECT_EQ(rockets->budget, expected[level].budget);
    }
}

// Amounts from both sources are summed. At level 0 the talent gives count 1, explosion radius 1
// and budget 3; the module's 1, 0.5 and 2 make them 2, 1.5 and 5.
TEST(RocketTalent, AModulesRequestsAddToTheTalents) {
    const auto module = Module("module_rockets", R"({"components": [
        {"type": "AddRocketsCount", "value": {"Value": 1}},
        {"type": "AddRocketExplosionRadius", "value": {"Value": 0.5}},
        {"type": "AddRocketDamageMultipleBlocksCount", "value": {"Value": 2}}]})");
    const auto rockets = RunWith("configs/talents/rocket_talent", 0, &module, ReadRockets);
    ASSERT_TRUE(rockets.has_value());
    EXPECT_EQ(rockets->count, 2);
    EXPECT_FLOAT_EQ(rockets->explosion, 1.5f);
    EXPECT_EQ(rockets->budget, 5);
}

TEST(OrbTalent, EveryLevelGivesTheRunMoreOrbs) {
    // The count rises by one with each level; the last level also shortens the spawn period from 5
    // to 4. Radius, speed and budget stay the same.
    const Orb expected[] = {{1, 1.6f, 5.f, 120.f, 3}, {2, 1.6f, 5.f, 120.f, 3}, {3, 1.6f, 4.f, 120.f, 3}};
    const auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talents/orb_talent");
    EXPECT_EQ(talent.Id, "orb_talent");
    ASSERT_EQ(talent.Levels.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const auto orbs = RunWith("configs/talents/orb_talent", level, nullptr, ReadOrbs);
        ASSERT_TRUE(orbs.has_value());
        EXPECT_EQ(orbs->count, expected[level].count);
        EXPECT_FLOAT_EQ(orbs->radius, expected[level].radius);
        EXPECT_FLOAT_EQ(orbs->period, expected[level].period);
        EXPECT_FLOAT_EQ(orbs->speed, expected[level].speed);
        EXPECT_EQ(orbs->budget, expected[level].budget);
    }
}

// The sums start from the first level of the orb talent: 1 + 2 orbs, radius 1.6 + 0.4 = 2 and
// speed 120 + 30 = 150.
TEST(OrbTalent, AModulesRequestsAddToTheTalents) {
    const auto module = Module("module_orbs", R"({"components": [
        {"type": "AddOrb", "value": {"Value": 2}},
        {"type": "AddOrbRadius", "value": {"Value": 0.4}},
        {"type": "AddOrbSpeed", "value": {"Value": 30}}]})");
    const auto orbs = RunWith("configs/talents/orb_talent", 0, &module, ReadOrbs);
    ASSERT_TRUE(orbs.has_value());
    EXPECT_EQ(orbs->count, 3);
    EXPECT_FLOAT_EQ(orbs->radius, 2.f);
    EXPECT_FLOAT_EQ(orbs->speed, 150.f);
}

TEST(WeaponTalents, AModuleAloneGivesOrbsWithoutAnyTalent) {
    const auto module = Module("module_orbs", R"({"components": [{"type": "AddOrb", "value": {"Value": 1}},
        {"type": "AddOrbSpawnPeriod", "value": {"Value": 2}}]})");
    // RunWith always loads a talent, so one that grants no orbs is used here; the count of 1 and
    // the period of 2 are then the module's amounts alone.
    const auto orbs = RunWith("configs/talents/laser_talent", 0, &module, ReadOrbs);
    ASSERT_TRUE(orbs.has_value());
    EXPECT_EQ(orbs->count, 1);
    EXPECT_FLOAT_EQ(orbs->period, 2.f);
    // And the laser's talent gives neither rockets nor orbs of its own.
    EXPECT_FALSE(RunWith("configs/talents/laser_talent", 2, nullptr, ReadRockets).has_value());
}

}  // namespace
