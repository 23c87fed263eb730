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

// One hour of game time from a new player: the bot follows the first tutorials (they unlock
// the talents), earns the coins, buys the second planet from its popup and plays it. The
// core-destruction tutorial waits for a core the bot's ship does not reach yet.
TEST(MetaLoopRun, AnHourOfAutoplayBuysAndPlaysTheSecondPlanet) {
    DataFolder data;
    const auto run = RunGameLogged(data, "--autoplay --seed 1 --frames 216000", "scenes,autoplay");
    ASSERT_EQ(run.code, 0) << run.log.substr(0, 4000);
    EXPECT_THAT(ErrorLines(run.log), IsEmpty());
    const auto meta = ReadSave(data, "MetaData.sav");

    // The tutorials the hour gets through, completed in their order.
    const std::vector<std::string> road = {"CORE_GAMEPLAY_1", "UPGRADE_FUEL_1", "IRON_MINING_1", "IRON_MINING_2"};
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

    // The popup then buys and starts the second planet.
    const auto bought = run.log.find("I autoplay: Tapped \"openPlanetButton\"", hand);
    ASSERT_NE(bought, std::string::npos) << "the popup's buy button was tapped";
    EXPECT_NE(run.log.find("I autoplay: Tapped \"startGameplayButton\"", bought), std::string::npos);
    const auto& opened = meta["openedPlanets"]["$values"];
    EXPECT_NE(std::find(opened.begin(), opened.end(), "p_2"), opened.end()) << opened.dump();
    EXPECT_EQ(meta["planetIdToLoad"], "p_2");
}

}  // namespace
