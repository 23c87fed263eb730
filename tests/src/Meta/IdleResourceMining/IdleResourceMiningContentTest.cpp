/*
 * Checks the shipped mining content and the reader that parses it. The first test loads the
 * mining, item and planet databases and requires them to agree with one another. The second feeds
 * small JSON documents to the same reader and expects a DataAssetError instead of a database.
 */
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Meta::IdleResourceMining::Configs::IdleResourceMiningDatabaseReader;

TEST(IdleMiningContent, EveryPlanetIsMinedFromItsOwnResources) {
    const auto database = IdleResourceMiningDatabaseReader::Load();
    const auto items = Game::Items::Configs::ItemsDatabaseReader::Load();
    EXPECT_EQ(database.SecondsOfWorkOutOfGame(), 60.f);
    // The capture begins after the mining and item databases are loaded, so the final check covers
    // errors logged by the planets' load and by the lookups in the loop.
    Tests::LogCapture log;
    const auto planets = Game::Planet::Configs::PlanetsDataBaseReader::Load();
    for (const auto& id : planets.GetPlanetIds()) {
        const auto* planet = database.GetPlanetData(id);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(planet, nullptr) << id;
        EXPECT_GT(planet->miningDuration, 0) << id;
        EXPECT_EQ(planet->MiningLevelsCount(), 5) << id;
        float sum = 0;
        for (const auto& share : planet->itemsPercentages) {
            EXPECT_NE(items.GetItem(share.itemId), nullptr) << id << " " << share.itemId;
            sum += share.Percentage();
        }
        // The sum is taken over Percentage(), which is rounded to two decimals. Three shares of
        // 0.3333 would therefore add up to 0.99 and fail, although the raw values nearly reach 1.
        EXPECT_NEAR(sum, 1.f, 1e-4) << id;
        for (int level = 1; level < planet->MiningLevelsCount(); ++level)
            EXPECT_GT(planet->miningLevels[level].resourcesPerTime, planet->miningLevels[level - 1].resourcesPerTime);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(IdleMiningContent, TheReaderRefusesDataTheServiceCannotUse) {
    const struct {
        const char* planet;
        const char* problem;
    } cases[] = {
        {R"({"planetId": "p", "miningDuration": 0, "miningLevels": [{"resourcesPerTime": 1, "coinsCostValue": 0}],
             "itemsPercentages": [{"itemId": "stone", "percentage": 1}]})",
         "above 0"},
        {R"({"planetId": "p", "miningDuration": 5, "miningLevels": [],
             "itemsPercentages": [{"itemId": "stone", "percentage": 1}]})",
         "at least one level"},
        {R"({"planetId": "p", "miningDuration": 5, "miningLevels": [{"resourcesPerTime": 1, "coinsCostValue": 0}],
             "itemsPercentages": []})",
         "at least one item"},
        {R"({"planetId": "p", "miningDuration": 5, "miningLevels": [{"resourcesPerTime": 1, "coinsCostValue": 0}],
             "itemsPercentages": [{"itemId": "stone", "percentage": 0.5}, {"itemId": "stone", "percentage": 0.5}]})",
         "repeats the item"},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"planetDatas": [)") + c.planet + "]}";
        try {
            IdleResourceMiningDatabaseReader::Read(engine::DataAsset::Parse("test.json", json).Root());
            // Reached when Read() returned without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.planet;
        } catch (const engine::DataAssetError& e) {
            // The text tells which rule refused the document; the type alone would also accept a
            // refusal for another reason.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.problem));
        }
    }
    EXPECT_THROW(
        IdleResourceMiningDatabaseReader::Read(
            engine::DataAsset::Parse("test.json", R"({"secondsOfWorkOutOfGame": -1, "planetDatas": []})").Root()),
        engine::DataAssetError);
}

}  // namespace
