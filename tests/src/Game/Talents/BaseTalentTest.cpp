/*
 * Checks talent data from both sides: that the shipped base talent makes a ship playable, and that
 * the reader reports bad files usefully. The first test reads the real asset and passes it through
 * a full bootstrap, then inspects the components that reached the ship. The others point the
 * global assets root at a temporary directory, write small JSON files there and compare the
 * reader's result or error text. They share that root, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroy.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Fuel/Ecs/Components/FuelDrillConsumeDecrease.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/Player/Ecs/Components/AnnouncerInterval.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistance.h"
#include "Game/Resources/Ecs/Components/AddCoinPerResource.h"
#include "Game/Resources/Ecs/Components/AddResourcesMultiply.h"
#include "Game/Talents/Configs/TalentEcsConfigReader.h"
#include "platform/engine/DataAssetError.h"
#include "platform/engine/Resources.h"
#include "tests/src/Ecs/ProbedBootstrap.h"
#include "tests/support/TempDir.h"

namespace {

// Runs outside the fixture below, so the talent comes from the regular assets root. Most values
// are only required to be positive, which leaves the asset free to be rebalanced.
TEST(BaseTalent, GivesAPlayableShip) {
    RunWorldTest::BootstrapScene scene;
    auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talents/base_talent");
    EXPECT_EQ(talent.Id, "base_talent");
    ASSERT_EQ(talent.Levels.size(), 1u);
    // The talent must be in the list before Initialize, which turns opened talents into components
    // on the ship.
    scene.talents->talents.push_back(talent);
    scene.bootstrap.journal->fillTankAndCargo = false;  // all from the talent
    scene.bootstrap.Initialize();

    Ecs::MainAspect& a = *scene.provider->GetMainAspect();
    // Asserted first because the ship entity is dereferenced from an iterator next.
    ASSERT_EQ(a.PlayerWithDamagesIt.Count(), 1u);
    const ecs::Entity ship = *a.PlayerIt.First();
    EXPECT_GT(a.PlayerDamage.Get(ship).Value, 0);
    EXPECT_GT(a.PlayerRotationSpeed.Get(ship).Value, 0);
    EXPECT_GT(a.PlayerSpeedSpace.Get(ship).Value, 0);
    EXPECT_GT(a.PlayerSpeedPlanet.Get(ship).Value, 0);
    EXPECT_GT(a.AnnouncerInterval.Get(ship).Interval, 0);
    ASSERT_EQ(a.GravityIt.Count(), 1u);
    const auto& gravity = a.Gravity.Get(*a.GravityIt.First());
    EXPECT_GT(gravity.MaxTime, 0);
    EXPECT_GT(gravity.MaxGravity, 0);
    EXPECT_GT(gravity.MinGravity, 0);

    // The tank is filled at start-up; the ship carries every fuel parameter.
    EXPECT_GT(a.Fuel.Get(ship).Max, 0);
    EXPECT_EQ(a.Fuel.Get(ship).Current, a.Fuel.Get(ship).Max);
    // The add requests must be used up during start-up; one left over would be applied later, on
    // top of a full tank.
    EXPECT_EQ(a.AddFuelRequestIt.Count(), 0u);
    EXPECT_TRUE(a.AddFuelForBlockDestroy.Has(ship));
    EXPECT_TRUE(a.FuelMovingConsumeDecrease.Has(ship));
    EXPECT_TRUE(a.FuelDrillConsumeDecrease.Has(ship));

    // The cargo is emptied and sized at start-up; coins per resource and per distance are set.
    ASSERT_TRUE(a.DroneCapacity.Has(ship));
    EXPECT_GT(a.DroneCapacity.Get(ship).Max, 0);
    // For the cargo, Current equal to Max is the emptied state, so Current stands for the room
    // left, unlike the tank, where equality means full.
    EXPECT_EQ(a.DroneCapacity.Get(ship).Current, a.DroneCapacity.Get(ship).Max);
    EXPECT_EQ(a.PlayerAddCapacityRequestIt.Count(), 0u);
    EXPECT_EQ(a.AddCoinPerResourceRequestIt.Count(), 0u);
    EXPECT_EQ(a.AddCoinPerDistanceRequestIt.Count(), 0u);
    EXPECT_TRUE(a.AddCoinPerResource.Has(ship));
    EXPECT_TRUE(a.AddCoinPerDistance.Has(ship));
    EXPECT_TRUE(a.AddResourcesMultiply.Has(ship));
    EXPECT_FALSE(a.LevelInProgressIt.Empty());
}

// Redirects the process-wide assets root for one test at a time. Because that setting is global,
// the previous value is saved in SetUp and restored in TearDown, or later tests would look for
// their assets in the temporary directory.
class TalentReaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _old = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(_dir.Path().string());
    }
    void TearDown() override { engine::Resources::SetAssetsRoot(_old); }
    // The file is written with its extension, while the reader is given the path without it. Each
    // call reuses the same name, so the next case replaces the last.
    void Write(const std::string& text) { _dir.Write("configs/talent.json", text); }

private:
    std::string _old;
    Tests::TempDir _dir;
};

TEST_F(TalentReaderFiles, BadFilesNameTheFileAndTheValue) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;  // null: reads
    };
    // Errors are matched as substrings, so each expected text is the JSON path of the bad value. A
    // nested component error joins two paths: the level's own and the one inside its component
    // list.
    const Case cases[] = {
        {"levels without components", R"({"id": "t", "levels": [{}, {"EcsComponents": null}]})", nullptr},
        {"no id", R"({"levels": []})", "/id"},
        {"level not an object", R"({"id": "t", "levels": [3]})", "/levels/0"},
        {"bad component", R"({"id": "t", "levels": [{"EcsComponents": {"components": [{"type": "Nope"}]}}]})",
         "/levels/0/EcsComponents: /components/0: unknown component type \"Nope\""},
        {"not JSON", "{", "configs/talent"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        try {
            const auto talent = Game::Talents::Configs::TalentEcsConfigReader::Read("configs/talent");
            // Getting here means the read succeeded, which only the case with a null error may do.
            // Its two levels, one empty and one with null components, must both be kept.
            EXPECT_EQ(c.error, nullptr) << c.name;
            EXPECT_EQ(talent.Levels.size(), 2u) << c.name;
            EXPECT_TRUE(talent.OpenedLevels().empty()) << c.name;
        } catch (const engine::DataAssetError& error) {
            ASSERT_NE(c.error, nullptr) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
            // The path within the JSON is not enough to find the mistake among many assets, so the
            // file must be named as well.
            EXPECT_NE(std::string(error.what()).find("talent"), std::string::npos) << c.name << ": names the file";
        }
    }
}

// The temporary root holds no such file. A missing asset raises the same error type as a malformed
// one, so a caller needs a single handler.
TEST_F(TalentReaderFiles, AMissingFileIsAnError) {
    EXPECT_THROW(Game::Talents::Configs::TalentEcsConfigReader::Read("configs/none"), engine::DataAssetError);
}

}  // namespace
