#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TextFile.h"
#include "platform/engine/FrameClockSource.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

using E2e::DataFolder;
using E2e::Json;
using E2e::ReadSave;
using E2e::RunGameLogged;

constexpr int64_t kDay = 86400;

// A headless run's device: its date and its boot clock at the start of every run.
constexpr engine::FrameClockSource::Definition kHeadlessDevice{};

int64_t DeviceNow() { return kHeadlessDevice.epochUnixSeconds; }

int BootSeconds() { return static_cast<int>(kHeadlessDevice.bootSecondsAtStart); }

Json ReadJson(const std::filesystem::path& file) { return Json::parse(Tests::ReadText(file)); }

// Anchors the trusted clock `offset` seconds away from the device clock, the way a
// sync with the world time leaves it when the device's date is wrong.
void AnchorTrustedClock(const DataFolder& data, int64_t offset) {
    const auto file = data.Path() / "prefs.json";
    Json prefs = ReadJson(file);
    prefs["LastSyncTimeKey"] = std::to_string(DeviceNow() + offset);
    prefs["DeviceUpTimeKey"] = BootSeconds();
    std::ofstream(file) << prefs.dump(1);
}

TEST(TrustedPlayTimeRun, ADeviceClockADayOffTheTrustedTimeNeitherAddsNorLosesPlayTime) {
    for (const int64_t offset : {kDay, -kDay}) {
        SCOPED_TRACE(offset > 0 ? "trusted time a day ahead" : "trusted time a day behind");
        DataFolder data;
        ASSERT_EQ(RunGameLogged(data, "--frames 200").code, 0);
        const int64_t before = ReadSave(data, "PlayerData.sav")["playtime"].get<int64_t>();

        AnchorTrustedClock(data, offset);
        const auto run = RunGameLogged(data, "--frames 240");
        ASSERT_EQ(run.code, 0) << run.log;
        const Json player = ReadSave(data, "PlayerData.sav");
        const int64_t after = player["playtime"].get<int64_t>();
        // 240 frames are 4 s of game time; the start-up itself may add a few more.
        EXPECT_GE(after, before);
        EXPECT_LE(after, before + 60) << "the stretch was measured across two clocks";
        const int64_t stretchStart = player["currentSessionStartUtcTime"].get<int64_t>();
        EXPECT_NEAR(static_cast<double>(stretchStart), static_cast<double>(DeviceNow() + offset), 120.0)
            << "the stretch starts on the trusted clock";
    }
}

}  // namespace
