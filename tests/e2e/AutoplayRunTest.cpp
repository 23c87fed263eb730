/*
 * Plays the game from a fresh data folder with the autoplay bot and checks from the log which
 * scenes were composed and in what order. Each test then starts the game again on the same folder,
 * because the saved tutorial record of the first run decides whether the loading screen leads to
 * the game or the lobby.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

using E2e::ComposedScenes;
using E2e::DataFolder;
using E2e::ErrorLines;
using E2e::ReadSave;
using E2e::RunGameLogged;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The scene the loading screen must choose from the saved tutorial record.
std::string FirstSceneFor(const E2e::Json& metaData) {
    // The record is a list of finished tutorial ids: one holding "CORE_GAMEPLAY_1" gives "Lobby",
    // an empty one gives "Game".
    const auto& completed = metaData["tutorials"]["completed"]["$values"];
    const bool done = std::find(completed.begin(), completed.end(), "CORE_GAMEPLAY_1") != completed.end();
    return done ? "Lobby" : "Game";
}

TEST(AutoplayRun, AFreshStartLoadsIntoGameAndTheNextStartFollowsTheTutorialRecord) {
    DataFolder data;
    const auto first = RunGameLogged(data, "--autoplay --seed 1 --frames 600");
    ASSERT_EQ(first.code, 0) << first.log;
    EXPECT_THAT(ErrorLines(first.log), IsEmpty()) << first.log;
    const auto scenes = ComposedScenes(first.log);
    // Guards the indexing below. Only the first two scenes are checked, as the bot may have got
    // further within its frames.
    ASSERT_GE(scenes.size(), 2u) << first.log;
    EXPECT_EQ(scenes[0], "Loading");
    EXPECT_EQ(scenes[1], "Game") << "a new player starts with a run";

    // Read between the two runs, so that it is the record the second start finds and not one that
    // start has saved itself.
    const auto meta = ReadSave(data, "MetaData.sav");
    // The start-up flow holds the loading screen 3 s after the first start.
    const auto second = RunGameLogged(data, "--frames 400");
    ASSERT_EQ(second.code, 0) << second.log;
    // Matches the whole list: without the bot the game must stay in the first scene it opens.
    EXPECT_THAT(ComposedScenes(second.log), ElementsAre("Loading", FirstSceneFor(meta))) << second.log;
    EXPECT_THAT(ErrorLines(second.log), IsEmpty()) << second.log;
}

}  // namespace

namespace {

TEST(AutoplayRun, AFinishedFirstRunEndsOnTheResultScreenTheBotLeavesItForTheLobbyAndLaterStartsOpenTheLobby) {
    DataFolder data;
    // CoreLogs is added to the logs because the hiding of the result window is looked for in a
    // [CORE LOG] line.
    const auto run = RunGameLogged(data, "--autoplay --seed 1 --frames 6900", "engine,scenes,autoplay,CoreLogs");
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_THAT(ErrorLines(run.log), IsEmpty()) << run.log;
    std::smatch endLine;
    ASSERT_TRUE(std::regex_search(run.log, endLine, std::regex("I autoplay: Run [0-9]+ ended"))) << run.log;
    // The match position is an offset into the same log that find searches, so the two can be
    // compared; the cast only turns the signed offset into find's unsigned type.
    const auto ended = static_cast<std::string::size_type>(endLine.position(0));
    const auto next = run.log.find("I autoplay: Tapped \"nextButton\"");
    const auto hidden = run.log.find("[CORE LOG] Hide Result screen window Command");
    ASSERT_NE(next, std::string::npos) << "the result screen was up" << run.log;
    // The places in the log give the order of events: the run ends, the bot taps the button, and
    // then the window is hidden.
    EXPECT_LT(ended, next);
    EXPECT_LT(next, hidden);
    const auto scenes = ComposedScenes(run.log);
    ASSERT_GE(scenes.size(), 3u) << run.log;
    EXPECT_EQ(scenes[1], "Game");
    EXPECT_EQ(scenes[2], "Lobby") << "and the lobby after it";

    // That run was the guided first one: its end completed the tutorial, so the lobby opens next.
    const auto meta = ReadSave(data, "MetaData.sav");
    // Checks the saved record itself first, so a wrong save is told apart from a wrong choice by
    // the loading screen.
    EXPECT_EQ(FirstSceneFor(meta), "Lobby") << meta["tutorials"].dump();
    const auto later = RunGameLogged(data, "--frames 400");
    ASSERT_EQ(later.code, 0) << later.log;
    EXPECT_THAT(ComposedScenes(later.log), ElementsAre("Loading", "Lobby")) << later.log;
}

}  // namespace
