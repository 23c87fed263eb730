#pragma once

#include "packages/savesystem/DataContainer.h"
#include "packages/timecontrol/IPlatform.h"
#include "platform/engine/Prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace GameTimeTests {

/// A device whose boot clock and date move only when the test says so.
class FakeDevice : public Ostrel::Time::Control::IPlatform {
public:
    double boot = 7200;
    double date = 1767000000;

    double BootClockSeconds() const override { return boot; }
    int64_t DeviceUnixTime() const override { return static_cast<int64_t>(date); }
    void Pass(double seconds) {
        boot += seconds;
        date += seconds;
    }
};

/// The trusted clock over a fake device (no network), a preference file and a save
/// folder in a fresh temp directory per test. `Restart` quits and starts the game again
/// after some real time has passed, keeping the preferences and the saves.
class TrustedClockFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// (Re)starts the trusted clock on the stored preferences.
    void StartClock();
    /// Saves the preferences, stops the clock, lets `secondsClosed` pass, starts again.
    void Restart(double secondsClosed);
    /// Plays `seconds` of frames of `frame` seconds; `onFrame` runs after the clock moved.
    void Play(double seconds, const std::function<void()>& onFrame, double frame = 0.25);

    /// A new save container over the test's save folder.
    std::shared_ptr<SaveSystem::DataContainer> OpenSaves() const;
    std::filesystem::path SaveFolder() const { return dir / "Saves"; }

    static int64_t TrustedNow();

    std::filesystem::path dir;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::unique_ptr<engine::Prefs> prefs;
};

}  // namespace GameTimeTests
