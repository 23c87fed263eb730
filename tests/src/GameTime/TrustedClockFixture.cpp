/*
 * Starts, moves and restarts the trusted clock over a fake device, so tests decide how much time
 * passes. The clock is reached through static calls and outlives a single fixture object, which is
 * why each test starts it in SetUp and shuts it down in TearDown.
 */
#include "tests/src/GameTime/TrustedClockFixture.h"

#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "packages/timecontrol/TimeKeeper.h"

namespace GameTimeTests {

using Ostrel::Time::Control::TimeKeeper;

void TrustedClockFixture::SetUp() {
    prefs = std::make_unique<engine::Prefs>((dir / "prefs.json").string());
    StartClock();
}

void TrustedClockFixture::TearDown() {
    // The clock was given a raw pointer to the preferences, so it has to stop before they are
    // destroyed.
    TimeKeeper::Shutdown();
    prefs.reset();
}

void TrustedClockFixture::StartClock() {
    TimeKeeper::Options options;
    options.platform = device;
    options.prefs = prefs.get();
    options.requestTime = [] { return TimeKeeper::UnixTimeRequest(); };
    TimeKeeper::Initialize(std::move(options));
}

void TrustedClockFixture::Restart(double secondsClosed) {
    ASSERT_TRUE(prefs->Save());
    TimeKeeper::Shutdown();
    prefs.reset();
    // Time passes while neither the clock nor the preferences object exists, so a restarted clock
    // has just the stored file and the device to work from.
    device->Pass(secondsClosed);
    prefs = std::make_unique<engine::Prefs>((dir / "prefs.json").string());
    StartClock();
}

void TrustedClockFixture::Play(double seconds, const std::function<void()>& onFrame, double frame) {
    double left = seconds;
    // The small limit absorbs rounding left by the repeated subtraction, which could otherwise add
    // a tiny extra frame. The last step is cut to fit: 0.6 s at 0.25 plays 0.25, 0.25 and 0.1.
    while (left > 1e-9) {
        const double step = left < frame ? left : frame;
        // The device moves first, so the clock's update and then the callback both see the new
        // time.
        device->Pass(step);
        TimeKeeper::Update(step, step);
        if (onFrame) onFrame();
        left -= step;
    }
}

std::shared_ptr<SaveSystem::DataContainer> TrustedClockFixture::OpenSaves() const {
    auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
    auto repository = std::make_shared<SaveSystem::FileDataRepository>(settings, SaveFolder().string(),
                                                                       std::make_shared<SaveSystem::DiskFileSystem>());
    return std::make_shared<SaveSystem::DataContainer>(settings, repository);
}

int64_t TrustedClockFixture::TrustedNow() { return TimeKeeper::UtcUnixTime(); }

}  // namespace GameTimeTests
