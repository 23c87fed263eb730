/*
 * Checks that a run whose planet cannot be played still exits with code 0 and falls back to the
 * lobby. One test points a valid save at a planet id the game does not know, the other breaks the
 * level file in an installed copy. Both read the outcome from the log: the message naming the
 * planet, then the composed scenes, which must be exactly Game followed by Lobby.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using E2e::ComposedScenes;
using E2e::DataFolder;
using E2e::Json;
using E2e::ReadSave;
using E2e::RunGameLogged;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

void WriteSave(const DataFolder& data, const std::string& name, const Json& json) {
    std::ofstream(data.Path() / "Saves" / name) << json.dump(2);
}

TEST(DeadRun, ARunOnAnUnknownPlanetLogsItsIdAndGoesBackToTheLobby) {
    DataFolder data;
    // This first run creates MetaData.sav; ReadSave would throw on a missing file, since empty
    // text does not parse.
    ASSERT_EQ(RunGameLogged(data, "--frames 200").code, 0);
    Json meta = ReadSave(data, "MetaData.sav");
    meta["planetIdToLoad"] = "p_999";
    WriteSave(data, "MetaData.sav", meta);

    const auto run = RunGameLogged(data, "--scene Game --frames 300 --log engine,scenes,autoplay,CoreLogs");
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Planet \"p_999\" cannot be played")) << run.log;
    EXPECT_THAT(ComposedScenes(run.log), ElementsAre("Game", "Lobby")) << run.log;
}

TEST(DeadRun, ARunWhoseLevelCannotBeBuiltLogsThePlanetAndGoesBackToTheLobby) {
    // An installed copy of the game whose first level is broken.
    DataFolder prefix, data;
    ASSERT_TRUE(E2e::InstallGame(prefix.Path()));
    const auto level = prefix.Path() / "share" / "drillship" / "assets" / "levels" / "p_1.json";
    // Opening the stream below would create a missing file, so a wrong path would go unnoticed
    // without this check.
    ASSERT_TRUE(std::filesystem::is_regular_file(level));
    // Still valid JSON, with nothing but the id. The temporary stream closes at the end of the
    // statement, so the text is on disk before the game starts.
    std::ofstream(level, std::ios::trunc) << "{\"planetId\": \"p_1\"}";

    const std::string game = (prefix.Path() / "bin" / "drillship").string();
    const auto run = E2e::RunProgramIn(
        data.Path(), game,
        E2e::OnThisMachine("--headless --scene Game --frames 300 --log engine,scenes,CoreLogs --data-dir '" +
                           data.Path().string() + "'"));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Planet \"p_1\" cannot be played: its level cannot be built")) << run.output;
    EXPECT_THAT(ComposedScenes(run.output), ElementsAre("Game", "Lobby")) << run.output;
}

}  // namespace
