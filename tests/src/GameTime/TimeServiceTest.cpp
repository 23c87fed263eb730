/*
 * Checks the clock service and its installer over a fake device: the current time follows the
 * trusted clock and not the device date, dates turn into epoch seconds, and the frame delta comes
 * from the engine. The installer test wires a real container to a save container and drives a
 * timer through the container's tick. The engine's time is global state, so the delta test resets
 * it before and after use.
 */
#include "GameTime/Installers/TimeServiceInstaller.h"
#include "GameTime/Services/TimeService.h"
#include "GameTime/Services/TimerService.h"
#include "tests/src/GameTime/TrustedClockFixture.h"
#include "packages/savesystem/DataContainer.h"
#include "platform/di/Container.h"
#include "platform/di/ITickable.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace GameTimeTests {
namespace {

using GameTime::Services::TimerService;
using GameTime::Services::TimeService;
using namespace std::chrono_literals;

using TimeServiceTest = TrustedClockFixture;

TEST_F(TimeServiceTest, NowIsTheTrustedClockNotTheDeviceDate) {
    TimeService time;
    const double start = time.GetUtcNowTimeInSeconds();
    EXPECT_EQ(start, static_cast<double>(TrustedNow()));
    EXPECT_EQ(time.UtcNow().time_since_epoch(), std::chrono::seconds(TrustedNow()));

    // The player moves the device date a day ahead while playing.
    device->date += 86400;
    // Three seconds at the default frame of 0.25 s make twelve clock updates. Quarter seconds add
    // up without rounding in a double, so no tolerance is needed below.
    Play(3, nullptr);
    EXPECT_EQ(time.GetUtcNowTimeInSeconds(), start + 3);
}

TEST_F(TimeServiceTest, DatesBecomeEpochSecondsWithTheirFraction) {
    TimeService time;
    const std::chrono::sys_days day{std::chrono::year{2026} / 12 / 30};
    // Midnight of that day is 20817 days after 1970-01-01, and 20817 * 86400 = 1798588800. The
    // 1500 ms below add 1.5, which a double holds exactly.
    EXPECT_EQ(time.GetDateTimeInSeconds(day), 1798588800.0);
    EXPECT_EQ(time.GetDateTimeInSeconds(day + 1500ms), 1798588801.5);
    EXPECT_EQ(time.GetDateTimeInSeconds(std::chrono::system_clock::time_point{}), 0.0);
}

TEST_F(TimeServiceTest, DeltaTimeIsTheEnginesScaledFrameDelta) {
    TimeService time;
    engine::Time::Reset();
    engine::Time::SetTimeScale(0.5f);
    engine::Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    engine::Time::SetTimeScale(0.f);
    engine::Time::BeginFrame(0.1f);
    EXPECT_EQ(time.DeltaTime(), 0.f) << "a paused game has no scaled delta";
    engine::Time::Reset();
}

TEST_F(TimeServiceTest, TheInstallerBindsTheClockAsItselfAndTheTimersForTheTick) {
    auto saves = OpenSaves();
    di::Container container;
    container.Bind<SaveSystem::DataContainer>().FromInstance(saves);
    container.Install<GameTime::Installers::TimeServiceInstaller>();
    container.Start();

    auto timers = container.Resolve<TimerService>();
    EXPECT_NE(container.Resolve<TimeService>(), nullptr);
    EXPECT_EQ(container.ResolveAll<di::ITickable>().size(), 1u) << "only the timers tick";
    // Both sides are cast to void because their static types differ; equal addresses mean the
    // container ticks the very object that callers resolve.
    EXPECT_EQ(std::static_pointer_cast<void>(container.ResolveAll<di::ITickable>()[0]),
              std::static_pointer_cast<void>(timers));

    int over = 0;
    auto sub = timers->OnTimerOver.Subscribe([&](const std::string&) { ++over; });
    timers->Run("a", 2);
    Play(2, [&] { container.Tick(); });
    EXPECT_EQ(over, 1);
    // A timer that is over stays in the list until it is removed, so the size is still 1 after the
    // end was announced.
    EXPECT_EQ(timers->GetRunning().size(), 1u);
    EXPECT_EQ(saves->Get<GameTime::Data::TimersSaveData>()->FindTimer("a"), timers->GetInfo("a"))
        << "the timers live in the save container's one TimersSaveData";
    container.Dispose();
}

TEST_F(TimeServiceTest, ANonFiniteDurationIsRefused) {
    auto saves = OpenSaves();
    TimerService timers(*saves, std::make_shared<TimeService>());
    EXPECT_THROW(timers.Run("a", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(timers.Run("a", std::numeric_limits<float>::infinity()), std::invalid_argument);
    // The refusal must leave no half-made record behind: the list stays empty and the container
    // can still be saved.
    EXPECT_TRUE(timers.GetRunning().empty());
    EXPECT_TRUE(saves->Save());
}

}  // namespace
}  // namespace GameTimeTests
