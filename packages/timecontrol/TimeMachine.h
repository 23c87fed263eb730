#pragma once

#include "platform/core/Event.h"

#include <chrono>
#include <cstdint>

namespace Ostrel::Time::Control {

/// The game's view of the trusted clock, with date conversions.
class TimeMachine {
public:
    static constexpr int64_t SecondInMilliseconds = 1000;
    static constexpr int64_t MinuteInSeconds = 60;
    static constexpr int64_t HourInSeconds = 3600;
    static constexpr int64_t DayInSeconds = 86400;
    static constexpr int64_t DayInMilliseconds = 86400000;
    static constexpr int64_t WeekInDays = 7;
    /// Seconds from 0001-01-01 to 1970-01-01.
    static constexpr int64_t EpochFromYearOneSeconds = 62135596800;

    using UtcDate = std::chrono::sys_seconds;
    using LocalDate = std::chrono::local_seconds;

    /// Trusted Unix seconds.
    static int64_t UtcUnixTime();
    static UtcDate UtcNow();
    /// `UtcNow` in the device's time zone.
    static LocalDate Now();
    /// Seconds since year 1 of `UtcNow` and `Now`.
    static int64_t UtcNowSeconds();
    static int64_t NowSeconds();

    /// Distance of a date from the epoch.
    static std::chrono::seconds ToUnixTime(UtcDate date);
    /// A local date turned into UTC, then its distance from the epoch.
    static std::chrono::seconds ToUnixUtcTime(LocalDate date);
    static double ToUnixTimeSeconds(UtcDate date);
    static double ToUnixUtcTimeSeconds(LocalDate date);
    static UtcDate ToUniversalTimeFromUnixTime(int64_t seconds);

    /// The clock's one-second ticks.
    static core::Event<std::chrono::seconds>& Tick();

    /// The device's offset from UTC at a moment.
    static std::chrono::seconds LocalOffset(UtcDate at);
};

}  // namespace Ostrel::Time::Control
