/*
 * Checks that the clocks can run either from a frame-counting source or from the machine. A test
 * installs a source with Clock::SetSource, runs frames through the engine, and compares the date,
 * boot and monotonic clocks with the number of frames. The source is shared static state, so the
 * fixture removes it after each test.
 */
#include "EngineFixture.h"

#include "platform/core/Clock.h"
#include "platform/engine/FrameClockSource.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <memory>

namespace {

using core::Clock;
using engine::FrameClockSource;
using engine::Time;

class FrameClockTest : public EngineTest {
protected:
    // The source is dropped before the engine is reset, so no later test inherits frame-driven
    // clocks.
    void TearDown() override {
        Clock::SetSource(nullptr);
        EngineTest::TearDown();
    }
};

// The cast cuts off the fraction, so the result is whole seconds.
int64_t UnixSeconds(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

TEST_F(FrameClockTest, EveryClockStartsAtItsFixedStartAndMovesOneStepAFrameWhateverTheFrameTook) {
    FrameClockSource::Definition definition;
    definition.epochUnixSeconds = 1700000000;
    definition.bootSecondsAtStart = 500.0;
    Clock::SetSource(std::make_shared<FrameClockSource>(definition));
    ASSERT_TRUE(Clock::IsFrameDriven());
    EXPECT_EQ(Clock::DeviceUnixSeconds(), 1700000000);
    EXPECT_DOUBLE_EQ(Clock::BootSeconds(), 500.0);
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 0.0);

    // A stall and a short frame count alike: one step each, never the real time they took.
    Frames(1, 5.f);
    Frames(1, 0.001f);
    // 1 + 1 + 178 = 180 frames, and at 60 frames to the second every clock has moved by 3 s.
    Frames(178);
    EXPECT_EQ(Time::FrameCount(), 180);
    EXPECT_NEAR(Clock::MonotonicSeconds(), 3.0, 1e-12);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 3.0, 1e-12) << "the engine's real time follows the source";
    EXPECT_NEAR(Clock::BootSeconds(), 503.0, 1e-12);
    EXPECT_EQ(Clock::DeviceUnixSeconds(), 1700000003);
    const auto since = Clock::DeviceNow() - std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    EXPECT_NEAR(std::chrono::duration<double>(since).count(), 3.0, 1e-6) << "the date keeps the fraction";

    // An hour of frames adds up exactly: counted from the frame number, not summed.
    Frames(215820);
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 3600.0);
    EXPECT_EQ(Clock::DeviceUnixSeconds(), 1700003600);
}

TEST_F(FrameClockTest, NoSourceIsTheMachinesClocksAndComingBackKeepsTheirStart) {
    EXPECT_FALSE(Clock::IsFrameDriven());
    const double before = Clock::MonotonicSeconds();
    const auto device = UnixSeconds(std::chrono::system_clock::now());
    // The two readings are taken at different moments, hence the tolerance of 2 s.
    EXPECT_NEAR(static_cast<double>(Clock::DeviceUnixSeconds()), static_cast<double>(device), 2.0);
    EXPECT_GT(Clock::BootSeconds(), 0.0);

    Clock::SetSource(std::make_shared<FrameClockSource>());
    Frames(60);
    // 60 frames move the default start by exactly one second.
    EXPECT_EQ(Clock::DeviceUnixSeconds(), FrameClockSource::Definition{}.epochUnixSeconds + 1);

    Clock::SetSource(nullptr);
    EXPECT_FALSE(Clock::IsFrameDriven());
    EXPECT_GE(Clock::MonotonicSeconds(), before) << "the machine's monotonic clock never goes back";
    EXPECT_NEAR(static_cast<double>(Clock::DeviceUnixSeconds()), static_cast<double>(device), 2.0);
}

}  // namespace
