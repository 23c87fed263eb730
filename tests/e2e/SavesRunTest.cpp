/*
 * Runs the headless game twice on one data folder and compares the save files the two starts leave
 * behind. RunGame yields only an exit code, so the evidence comes from ReadSaves, which parses the
 * whole Saves folder into a map by file name. Members that a start moves by itself are erased from
 * both sides before comparing, and the rest must match exactly. The second run has to use the same
 * DataFolder as the first, or it would be another first start.
 */
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

using E2e::DataFolder;
using E2e::Json;
using E2e::ReadSaves;

const std::set<std::string> kSaveFiles = {"UserInventory.sav", "PlayerData.sav",     "MetaData.sav",
                                          "RateUsData.sav",    "TimersSaveData.sav", "AnalyticsData.sav"};

// Sixty frames per run, with the output discarded. The caller's arguments pass through
// OnThisMachine, which appends --world-time off unless they set that option themselves.
int RunGame(const DataFolder& data, const std::string& args = "") {
    const std::string command = std::string(std::getenv("DRILL_BINARY_DIR")) +
                                "/drillship --headless --frames 60 --data-dir " + data.Path().string() + " " +
                                E2e::OnThisMachine(args) + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code; a run ended by a signal becomes -1 and
    // so fails the checks for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> Names(const std::map<std::string, Json>& saves) {
    std::set<std::string> names;
    for (const auto& [name, json] : saves) names.insert(name);
    return names;
}

// What a run of the game may move in the player record: its play time stretch and
// the session it counted.
Json WithoutPlaytime(Json playerData) {
    // The parameter is a copy, so the caller's record keeps these members for its own checks.
    // Erasing a key that is absent does nothing.
    for (const char* key : {"playtime", "currentSessionStartUtcTime", "sessionCount", "lostFocusTime"})
        playerData.erase(key);
    return playerData;
}

// Every start counts a session, which also advances the quests' session progress.
Json WithoutSessionProgress(Json metaData) {
    metaData.erase("sessionStartQuestsProgressValue");
    // Every lobby start restarts the asteroid interval at the current second.
    if (metaData.contains("asteroidsData")) metaData["asteroidsData"].erase("startAsteroidsSessionTime");
    return metaData;
}

TEST(SavesRun, AFirstStartWritesTheSixSaveFilesAndASecondStartKeepsThem) {
    DataFolder data;
    ASSERT_EQ(RunGame(data), 0);
    const auto first = ReadSaves(data);
    EXPECT_EQ(Names(first), kSaveFiles);
    for (const auto& [name, json] : first) EXPECT_TRUE(json.contains("$type")) << name;

    ASSERT_EQ(RunGame(data), 0);
    const auto second = ReadSaves(data);
    // Stops the test here, because at() below would throw for a missing file. Comparing whole sets
    // also catches an extra file.
    ASSERT_EQ(Names(second), kSaveFiles) << "nothing set aside as unreadable, nothing added";
    for (const auto& name : kSaveFiles) {
        if (name == "PlayerData.sav")
            EXPECT_EQ(WithoutPlaytime(second.at(name)), WithoutPlaytime(first.at(name)));
        else if (name == "MetaData.sav")
            EXPECT_EQ(WithoutSessionProgress(second.at(name)), WithoutSessionProgress(first.at(name)));
        else
            EXPECT_EQ(second.at(name), first.at(name)) << name;
    }
    // Play time may stay equal, as a short run need not add a whole second, but it must not
    // shrink.
    EXPECT_GE(second.at("PlayerData.sav")["playtime"].get<int>(), first.at("PlayerData.sav")["playtime"].get<int>());
    EXPECT_EQ(second.at("PlayerData.sav")["sessionCount"].get<int>(),
              first.at("PlayerData.sav")["sessionCount"].get<int>() + 1);
}

TEST(SavesRun, TheFirstSceneThatStartsSeedsTheNewPlayerOnce) {
    // Each scene gets a new folder, so both serve as the very first scene of a new player.
    for (const char* scene : {"Game", "Lobby"}) {
        SCOPED_TRACE(scene);
        DataFolder data;
        ASSERT_EQ(RunGame(data, std::string("--scene ") + scene), 0);
        const auto first = ReadSaves(data);
        const auto& player = first.at("PlayerData.sav");
        EXPECT_TRUE(player["dataInitialized"].get<bool>());
        EXPECT_GT(player["installTime"].get<int>(), 0);
        EXPECT_EQ(first.at("MetaData.sav")["planetIdToLoad"], "p_1");
        const auto& items = first.at("UserInventory.sav")["inventoryItems"];
        EXPECT_EQ(items["wallet"]["Hard"], 50.0);
        EXPECT_EQ(items["skills"]["base_talent"], 0.0);

        ASSERT_EQ(RunGame(data, std::string("--scene ") + scene), 0);
        const auto second = ReadSaves(data);
        // Starting data granted again would show as a changed inventory, for instance a Hard
        // balance that is no longer 50.
        EXPECT_EQ(second.at("UserInventory.sav"), first.at("UserInventory.sav")) << "granted once only";
        EXPECT_EQ(WithoutSessionProgress(second.at("MetaData.sav")), WithoutSessionProgress(first.at("MetaData.sav")));
        EXPECT_EQ(second.at("PlayerData.sav")["installTime"], player["installTime"]);
    }
}

}  // namespace
