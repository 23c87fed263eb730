/*
 * Boots a whole run through its bootstrap scene with the laser talent, and optionally a module,
 * then reads back the width, length and period of the resulting laser. RunLaser does the set-up
 * and returns plain numbers, or nothing when no laser parameters came out; the tests compare those
 * numbers with totals worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Ecs/BaseEcsComponentsData.h"
#include "Game/LaserRay/Ecs/Components/LaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/LaserRayParametersContainer.h"
#include "Game/LaserRay/Ecs/Components/LaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/LaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/SpawnLaserRayRequest.h"
#include "Game/Talents/Configs/TalentEcsConfigReader.h"
#include "tests/src/Ecs/ProbedBootstrap.h"

namespace {

struct Laser {
    float width, length, period;
};

// The laser the run's set-up makes for `talent` at `level` (and the module, when given).
std::optional<Laser> RunLaser(int level, const Ecs::LeveledEcsComponents* module = nullptr) {
    RunWorldTest::BootstrapScene scene;
    auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talents/laser_talent");
    talent.Level = level;
    // Talent and module have to be in the scene before Initialize(), since the laser is looked up
    // straight after it.
    scene.talents->talents.push_back(talent);
    if (module) scene.modules->modules.push_back(*module);
    scene.bootstrap.Initialize();
    Ecs::MainAspect& a = *scene.provider->GetMainAspect();
    // No parameters entity means no laser. Otherwise there must be exactly one, with a single
    // spawn request, however many sources contributed to it.
    if (a.LaserRayParametersContainerIt.Empty()) return std::nullopt;
    EXPECT_EQ(a.LaserRayParametersContainerIt.Count(), 1u);
    EXPECT_EQ(a.SpawnLaserRayRequest->Size(), 1u);
    const ecs::Entity c = *a.LaserRayParametersContainerIt.First();
    // Copied out as floats because the scene, and the world with it, ends with this function.
    return Laser{a.LaserRayWidth.Get(c).Value, a.LaserRayLength.Get(c).Value, a.LaserRaySpawnPeriod.Get(c).Value};
}

TEST(LaserTalent, EveryLevelGivesTheRunALaserThatFires) {
    // Indexed by the talent's zero-based level.
    const Laser expected[] = {{1.f, 10.f, 3.f}, {1.5f, 12.5f, 3.f}, {2.f, 12.5f, 2.5f}};
    const auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talents/laser_talent");
    EXPECT_EQ(talent.Id, "laser_talent");
    ASSERT_EQ(talent.Levels.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const auto laser = RunLaser(level);
        ASSERT_TRUE(laser.has_value());
        EXPECT_FLOAT_EQ(laser->width, expected[level].width);
        EXPECT_FLOAT_EQ(laser->length, expected[level].length);
        EXPECT_FLOAT_EQ(laser->period, expected[level].period);
        EXPECT_GT(laser->period, 0.f);
    }
}

TEST(LaserTalent, AModulesRequestsAddToTheTalents) {
    Ecs::LeveledEcsComponents module;
    module.Id = "module_laser";
    // Level 1 takes in the entries of levels 0 and 1, so both JSON blocks below apply.
    module.Level = 1;
    module.Levels.push_back(std::make_shared<const Ecs::BaseEcsComponentsData>(Ecs::BaseEcsComponentsData::FromJson(
        nlohmann::ordered_json::parse(R"({"components": [{"type": "AddLaserRayWidth", "value": {"Value": 0.5}},
                                                         {"type": "AddLaserRaySpawnPeriod", "value": {"Value": -1}}]})"))));
    module.Levels.push_back(std::make_shared<const Ecs::BaseEcsComponentsData>(Ecs::BaseEcsComponentsData::FromJson(
        nlohmann::ordered_json::parse(R"({"components": [{"type": "AddLaserRayLength", "value": {"Value": 4}}]})"))));
    const auto laser = RunLaser(0, &module);
    ASSERT_TRUE(laser.has_value());
    // Talent level 0 gives 1, 10 and 3; the module adds 0.5, 4 and -1, hence 1.5, 14 and 2.
    EXPECT_FLOAT_EQ(laser->width, 1.5f);
    EXPECT_FLOAT_EQ(laser->length, 14.f);
    EXPECT_FLOAT_EQ(laser->period, 2.f);
}

}  // namespace
