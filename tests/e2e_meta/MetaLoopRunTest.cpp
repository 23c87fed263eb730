#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <string>

namespace {

using E2e::DataFolder;
using E2e::ErrorLines;
using E2e::ReadSave;
using E2e::RunGameLogged;
using ::testing::IsEmpty;

// One hour of game time from a new player: the bot earns the coins, buys the second planet
// from its popup and plays it.
TEST(MetaLoopRun, AnHourOfAutoplayBuysAndPlaysTheSecondPlanet) {
    DataFolder data;
    const auto run = RunGameLogged(data, "--autoplay --seed 1 --frames 216000", "scenes,autoplay");
    ASSERT_EQ(run.code, 0) << run.log.substr(0, 4000);
    EXPECT_THAT(ErrorLines(run.log), IsEmpty());
    const auto bought = run.log.find("I autoplay: Tapped \"openPlanetButton\"");
    ASSERT_NE(bought, std::string::npos) << "the popup's buy button was tapped";
    EXPECT_NE(run.log.find("I autoplay: Tapped \"startGameplayButton\"", bought), std::string::npos);
    const auto meta = ReadSave(data, "MetaData.sav");
    const auto& opened = meta["openedPlanets"]["$values"];
    EXPECT_NE(std::find(opened.begin(), opened.end(), "p_2"), opened.end()) << opened.dump();
    EXPECT_EQ(meta["planetIdToLoad"], "p_2");
}

}  // namespace
