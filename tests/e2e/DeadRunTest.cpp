#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/GameProcess.h"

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
    ASSERT_EQ(RunGameLogged(data, "--frames 200").code, 0);
    Json meta = ReadSave(data, "MetaData.sav");
    meta["planetIdToLoad"] = "p_999";
    WriteSave(data, "MetaData.sav", meta);

    const auto run = RunGameLogged(data, "--scene Game --frames 300 --log engine,scenes,autoplay,CoreLogs");
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Planet \"p_999\" cannot be played")) << run.log;
    EXPECT_THAT(ComposedScenes(run.log), ElementsAre("Game", "Lobby")) << run.log;
}

}  // namespace
