/*
 * Checks that an asteroid's yield is derived from a planet's mining data and the level saved in
 * the profile, and that asking for it leaves the profile unchanged.
 */
#include "Meta/Asteroids/Services/IdleMiningAsteroidYieldSource.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(IdleMiningAsteroidYieldSource, ReadsTheTripTheSavedLevelsYieldAndTheShares) {
    ShuttlesTests::ShuttlesWorld world;
    Meta::Asteroids::Services::IdleMiningAsteroidYieldSource source(world.database, world.Profile());

    const auto fresh = source.GetYield("p_1");
    ASSERT_TRUE(fresh.has_value());
    EXPECT_FLOAT_EQ(fresh->miningDuration, 10.f);
    EXPECT_EQ(fresh->resourcesPerTime, 3) << "never mined: level 0";
    EXPECT_TRUE(world.Profile()->PlanetMiningDatas().empty()) << "asking saves no mining record";
    ASSERT_EQ(fresh->itemsPercentages.size(), 3u);
    EXPECT_EQ(fresh->itemsPercentages[1].itemId, "iron_ore");
    EXPECT_FLOAT_EQ(fresh->itemsPercentages[1].Percentage, 0.3f);

    // Level 0 yields 3 and level 1 yields 100. The second increase saves level 2, which the table
    // lacks, so the lookup stays at 100 instead of running past the end.
    world.Profile()->IncreaseMiningLevel("p_1");
    EXPECT_EQ(source.GetYield("p_1")->resourcesPerTime, 100) << "the saved level";
    world.Profile()->IncreaseMiningLevel("p_1");
    EXPECT_EQ(source.GetYield("p_1")->resourcesPerTime, 100) << "past the table: the last level";

    // An unknown planet gives an empty optional, not a zero yield.
    EXPECT_FALSE(source.GetYield("p_9").has_value()) << "no mining data";
}

}  // namespace
