/*
 * Checks that TimeMachine answers from the clock TimeKeeper runs, and that it converts between
 * Unix seconds and dates, both local and universal. ZoneGuard changes TZ for the whole process, so
 * it is the first local in each test and restores the old value on leaving. The test on
 * ClockFixture needs StartClock before it reads a time; the conversion tests need no running
 * clock.
 */
#include "ClockFixture.h"

#include "packages/timecontrol/TimeMachine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace timecontrol_test {
namespace {

using namespace Ostrel::Time::Control;
using std::chrono::seconds;

/// Sets a fixed time zone for one test (POSIX form, no time-zone database needed).
struct ZoneGuard {
    // Stays empty when TZ was not set at all, so the destructor can tell that from a value to put
    // back.
    std::optional<std::string> previous;
    explicit ZoneGuard(const char* zone) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* tz = std::getenv("TZ")) previous = tz;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        if (previous)
            ::setenv("TZ", previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
};

TEST_F(ClockFixture, TimeMachineReadsTheTrustedClock) {
    ZoneGuard zone("XYZ-3");  // UTC+3
    StartClock();
    Play(2);
    const int64_t unix = TimeKeeper::UtcUnixTime();
    EXPECT_EQ(TimeMachine::UtcUnixTime(), unix);
    EXPECT_EQ(TimeMachine::UtcNow().time_since_epoch(), seconds(unix));
    EXPECT_EQ(TimeMachine::Now().time_since_epoch(), seconds(unix + 3 * 3600));
    EXPECT_EQ(TimeMachine::UtcNowSeconds(), unix + 62135596800);
    EXPECT_EQ(TimeMachine::NowSeconds(), unix + 3 * 3600 + 62135596800);
    int ticks = 0;
    // Subscribed after the first Play, so what was played before is not in the count.
    auto sub = TimeMachine::Tick().Subscribe([&](seconds) { ++ticks; });
    Play(2);
    EXPECT_EQ(ticks, 2);
}

TEST(TimeMachineConversions, DatesAndUnixSeconds) {
    ZoneGuard zone("XYZ-3");
    const auto date = TimeMachine::ToUniversalTimeFromUnixTime(1767052800);
    EXPECT_EQ(TimeMachine::ToUnixTime(date), seconds(1767052800));
    EXPECT_DOUBLE_EQ(TimeMachine::ToUnixTimeSeconds(date), 1767052800.0);
    // A local date holds Unix seconds with the zone's offset already added, so converting back
    // must take off 3 * 3600.
    const TimeMachine::LocalDate local(seconds(1767052800 + 3 * 3600));
    EXPECT_EQ(TimeMachine::ToUnixUtcTime(local), seconds(1767052800));
    EXPECT_DOUBLE_EQ(TimeMachine::ToUnixUtcTimeSeconds(local), 1767052800.0);
    EXPECT_EQ(TimeMachine::DayInSeconds * TimeMachine::SecondInMilliseconds, TimeMachine::DayInMilliseconds);
}

TEST(TimeMachineConversions, LocalDatesAcrossDaylightSavingConvertWithTheirOwnOffset) {
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2026-07-01 12:00 local summer time is 10:00 UTC; 2026-01-01 12:00 local is 11:00 UTC.
    const TimeMachine::LocalDate summer(seconds(1782900000 + 2 * 3600));
    const TimeMachine::LocalDate winter(seconds(1767265200 + 3600));
    // One fixed offset for both dates would put one of them wrong by 3600 seconds.
    EXPECT_EQ(TimeMachine::ToUnixUtcTime(summer), seconds(1782900000));
    EXPECT_EQ(TimeMachine::ToUnixUtcTime(winter), seconds(1767265200));
}

}  // namespace
}  // namespace timecontrol_test
