/*
 * Checks lookups in the small config of the shared test world, then the config that the reader
 * loads for the game, and last the reader's refusal of bad JSON. Lookups that miss must return
 * null and leave an error in the log, so a captured log is compared along with the results. The
 * loaded config is also matched against the loaded planet table, since each planet needs its own
 * movement data.
 */
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Configs/ShuttlesConfigReader.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ShuttlesConfig, IdsCountFromOneAboveTheGivenNumber) {
    const auto config = ShuttlesTests::Config();
    // The argument counts from zero and the suffix from one: 0 gives shuttleSlot_1 and 2 gives
    // shuttleSlot_3.
    EXPECT_EQ(config->CreateSlotId(0), "shuttleSlot_1");
    EXPECT_EQ(config->CreateSlotId(2), "shuttleSlot_3");
    EXPECT_EQ(config->CreateShuttleId(1), "shuttle_2");
}

TEST(ShuttlesConfig, LookupsOutsideTheTablesAreLoggedAndGiveNothing) {
    const auto config = ShuttlesTests::Config();
    // The capture starts before the lookups, and ElementsAre wants exactly three errors in call
    // order. The valid star counts 1 and 5 must therefore log nothing.
    Tests::LogCapture log;
    EXPECT_FLOAT_EQ(config->GetShuttleInfoToStars(1)->Multiplier, 1.f);
    EXPECT_FLOAT_EQ(config->GetShuttleInfoToStars(5)->Multiplier, 5.f);
    EXPECT_EQ(config->GetShuttleInfoToStars(0), nullptr);
    EXPECT_EQ(config->GetShuttleInfoToStars(6), nullptr);
    EXPECT_EQ(config->GetShuttlePlanetMovementData("p_9"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Do not have shuttle info to stars for stars count = 0"),
                                          HasSubstr("Do not have shuttle info to stars for stars count = 6"),
                                          HasSubstr("Do not have movement data for planet with id = p_9")));
    const auto* path = config->GetShuttlePlanetMovementData("p_2");
    ASSERT_NE(path, nullptr);
    // The offset kept for p_2 is added to the given point: x goes from 10 to 11 and y from 0 to 2.
    const auto start = path->GetStartPosition({10.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(start.x, 11.f);
    EXPECT_FLOAT_EQ(start.y, 2.f);
}

TEST(ShuttlesConfig, TheAuthoredConfigCoversEveryPlanetWithFiveStars) {
    const auto config = Meta::Shuttles::Configs::ShuttlesConfigReader::Load();
    ASSERT_EQ(config.InfoToStarsCount(), 5);
    std::vector<float> multipliers;
    for (const auto& row : config.InfoToStars()) multipliers.push_back(row.Multiplier);
    // A row holds no star count, so its position supplies it: the third row, with 2.f, belongs to
    // three stars. Reordering the rows would change the multipliers of existing shuttles.
    EXPECT_THAT(multipliers, ElementsAre(1.f, 1.5f, 2.f, 3.f, 5.f));
    EXPECT_EQ(config.HardCostForSlot(), 200);
    EXPECT_NE(config.ShuttleViewPrefab(), nullptr);
    // From here on the log covers both the loading of the planet table and each movement lookup.
    Tests::LogCapture log;
    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    for (const auto& id : planets.GetPlanetIds()) EXPECT_NE(config.GetShuttlePlanetMovementData(id), nullptr) << id;
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ShuttlesConfigReader, RejectsAnEmptyStarsTableAndRepeatedPlanets) {
    // The second case has an empty stars table too, yet the negative cost must be the problem
    // named. The third has a valid star row so that reading gets as far as the repeated planet.
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {R"({"hardCostForSlot": 1, "infoToStars": [], "shuttleToPlanetMovementDatas": []})", "at least one row"},
        {R"({"hardCostForSlot": -1, "infoToStars": [], "shuttleToPlanetMovementDatas": []})", "negative"},
        {R"({"hardCostForSlot": 1, "infoToStars": [{"Multiplier": 1, "Icon": "a"}],
             "shuttleToPlanetMovementDatas": [
               {"PlanetId": "p_1", "StartPositionFromMotherShip": [0, 0, 0], "TargetPositionFromPlanet": [0, 0, 0]},
               {"PlanetId": "p_1", "StartPositionFromMotherShip": [0, 0, 0], "TargetPositionFromPlanet": [0, 0, 0]}]})",
         "repeats the planet"},
    };
    for (const auto& c : cases) {
        try {
            Meta::Shuttles::Configs::ShuttlesConfigReader::Read(engine::DataAsset::Parse("test.json", c.json).Root());
            // Reached only when Read accepts the text. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const engine::DataAssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
    }
}

}  // namespace
