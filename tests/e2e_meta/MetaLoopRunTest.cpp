#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using E2e::DataFolder;
using E2e::ErrorLines;
using E2e::ReadSave;
using E2e::RunGameLogged;
using ::testing::IsEmpty;

// One hour of game time from a new player: the bot follows the tutorials (they unlock the
// talents), raises the fuel tank until its ship breaks the first core, then the drone and
// new-planet tutorials lead it to buy the second planet, which it plays.
TEST(MetaLoopRun, AnHourOfAutoplayBuysAndPlaysTheSecondPlanet) {
    DataFolder data;
    const auto run = RunGameLogged(data, "--autoplay --seed 1 --frames 216000", "scenes,autoplay");
    ASSERT_EQ(run.code, 0) << run.log.substr(0, 4000);
    EXPECT_THAT(ErrorLines(run.log), IsEmpty());
    const auto meta = ReadSave(data, "MetaData.sav");

    // The tutorials the hour gets through, completed in their order.
    const std::vector<std::string> road = {"CORE_GAMEPLAY_1",     "UPGRADE_FUEL_1",     "IRON_MINING_1",
                                           "IRON_MINING_2",       "CORE_DESTRUCTION_1", "UPGRADE_DRONE_1",
                                           "UNLOCK_NEW_PLANET_1", "FREE_MODULE_1",      "MODULE_DEPLOY_1"};
    const auto& completed = meta["tutorials"]["completed"]["$values"];
    std::vector<std::string> done;
    for (const auto& id : completed) done.push_back(id.get<std::string>());
    ASSERT_GE(done.size(), road.size()) << meta["tutorials"].dump();
    EXPECT_EQ(std::vector<std::string>(done.begin(), done.begin() + static_cast<long>(road.size())), road)
        << meta["tutorials"].dump();

    // Talents (feature 5) was unlocked by the fuel tutorial: its hand was tapped before the bot
    // ever pressed the Talents button itself.
    const auto& unlocked = meta["lockButtonSaveData"]["unlockButtonFeatures"]["$values"];
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), 5), unlocked.end()) << unlocked.dump();
    const auto hand = run.log.find("I autoplay: Tapped the tutorial hand");
    ASSERT_NE(hand, std::string::npos);
    EXPECT_LT(hand, run.log.find("I autoplay: Tapped \"talentsButton\""));

    // The new-planet tutorial's hand bought the second planet in its popup (the bot never
    // pressed the buy button on its own), and the popup started it.
    EXPECT_EQ(run.log.find("I autoplay: Tapped \"openPlanetButton\""), std::string::npos);
    EXPECT_NE(run.log.find("I autoplay: Tapped \"startGameplayButton\"", hand), std::string::npos);
    const auto& opened = meta["openedPlanets"]["$values"];
    EXPECT_NE(std::find(opened.begin(), opened.end(), "p_2"), opened.end()) << opened.dump();
    EXPECT_EQ(meta["planetIdToLoad"], "p_2");
}

}  // namespace
