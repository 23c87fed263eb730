#pragma once

#include "packages/savesystem/DataContainer.h"
#include "platform/engine/Prefs.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace GameTimeTests {

using Tests::FakeDevice;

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

    Tests::TempDir temp;
    std::filesystem::path dir = temp.Path();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>(7200);
    std::unique_ptr<engine::Prefs> prefs;
};

}  // namespace GameTimeTests
