/*
 * Checks the real device clocks against the system, then the conversion of boot time to whole
 * seconds with values set on a fake device.
 */
#include "tests/support/FakeDevice.h"
#include "packages/timecontrol/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace timecontrol_test {

using Tests::FakeDevice;
namespace {

using namespace Ostrel::Time::Control;

TEST(DevicePlatform, BootClockRunsForwardAndTheDateIsTheSystemDate) {
    const auto platform = Platform::Get();
    ASSERT_NE(platform, nullptr);
    const double first = platform->BootClockSeconds();
    const double second = platform->BootClockSeconds();
    EXPECT_GT(first, 0);
    EXPECT_GE(second, first);
    // first was read earlier and the clock does not run back, so the whole seconds read now cannot
    // be smaller.
    EXPECT_GE(platform->TimeSinceLastBoot(), static_cast<int>(first));

    using namespace std::chrono;
    const auto system = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // Two seconds allow for dropped fractions and the time between the two reads.
    EXPECT_NEAR(static_cast<double>(platform->DeviceUnixTime()), static_cast<double>(system), 2.0);
}

TEST(DevicePlatform, WholeSecondsSinceBootStayInRange) {
    struct Case {
        double boot;
        int expected;
    };
    // Fractions are cut off, not rounded; negative and NaN give 0, and a value beyond int gives
    // its maximum.
    const Case cases[] = {{0.0, 0},
                          {12.99, 12},
                          {-3.0, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {1e12, std::numeric_limits<int>::max()}};
    FakeDevice device;
    for (const auto& c : cases) {
        device.boot = c.boot;
        EXPECT_EQ(device.TimeSinceLastBoot(), c.expected) << c.boot;
    }
}

}  // namespace
}  // namespace timecontrol_test
