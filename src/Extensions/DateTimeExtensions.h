#pragma once

#include <chrono>
#include <cstdint>

namespace Extensions {

/// Unix times. system_clock counts from the Unix epoch in UTC, so every time point is
/// already UTC. Seconds are 64-bit inside; only UnixTimeToSeconds narrows to 32 bits,
/// because the profile, statistics and ads data store them that way.
class DateTimeExtensions {
public:
    static constexpr std::chrono::sys_seconds UnixEpoch{};

    /// Whole seconds since UnixEpoch, the fraction cut off toward zero.
    template <class Duration>
    static int64_t UnixTimeToSeconds64(std::chrono::sys_time<Duration> time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time - UnixEpoch).count();
    }

    /// UnixTimeToSeconds64 narrowed to 32 bits. Saturates (at 2038-01-19 03:14:07 and
    /// 1901-12-13 20:45:52) instead of wrapping into a time in the other century.
    template <class Duration>
    static int32_t UnixTimeToSeconds(std::chrono::sys_time<Duration> time) {
        return ToUnixSeconds32(UnixTimeToSeconds64(time));
    }

    /// Whole milliseconds since UnixEpoch, cut off toward zero.
    template <class Duration>
    static int64_t NowUnixWithMillis(std::chrono::sys_time<Duration> time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time - UnixEpoch).count();
    }

    /// The 32-bit edge: saturates outside the range of int32_t.
    static int32_t ToUnixSeconds32(int64_t seconds);
};

}  // namespace Extensions
