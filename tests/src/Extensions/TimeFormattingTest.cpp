/*
 * Table tests for the time helpers: seconds as minute and second text, float seconds as a
 * duration, and time points as Unix seconds or milliseconds. The tables concentrate on the edges,
 * namely fractions, negative values, and numbers too large for the result type. Input that is not
 * a number is expected to throw instead of producing a value.
 */
#include "Extensions/DateTimeExtensions.h"
#include "Extensions/DigitExtensions.h"
#include "Extensions/EngineExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono;
using Extensions::DateTimeExtensions;

TEST(EngineExtensions, ToMinutesSeconds) {
    // Fractions are cut, not rounded, so 59.9 gives 00:59. Hours are dropped: 3661 s is 61 min 1
    // s, and 61 wraps to 01. The sign is kept for -61 but vanishes for -0.5, which cuts to zero.
    const std::vector<std::pair<float, std::string>> cases{
        {0.f, "00:00"},    {59.9f, "00:59"},  {60.f, "01:00"},  {3599.99f, "59:59"}, {3661.f, "01:01"},
        {0.999f, "00:00"}, {-61.f, "-01:01"}, {-0.5f, "00:00"}, {1e12f, "38:24"},  // the float is 999999995904
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Extensions::EngineExtensions::ToMinutesSeconds(seconds), text) << seconds;
    EXPECT_THROW(Extensions::EngineExtensions::ToMinutesSeconds(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(Extensions::EngineExtensions::ToMinutesSeconds(std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
}

TEST(DigitExtensions, ToSpanSeconds) {
    // 1.5 is exact in binary, so comparing with == is sound here.
    EXPECT_EQ(Extensions::DigitExtensions::ToSpanSeconds(1.5f).count(), 1.5);
    EXPECT_EQ(duration_cast<milliseconds>(Extensions::DigitExtensions::ToSpanSeconds(0.25f)), 250ms);
    EXPECT_THROW(Extensions::DigitExtensions::ToSpanSeconds(std::nanf("")), std::invalid_argument);
}

TEST(DateTimeExtensions, UnixSecondsAndMillis) {
    struct Case {
        sys_time<microseconds> time;
        int64_t seconds;
        // Saturates at both ends: the 1901 case is -2177452800 s, below the 32-bit minimum, so
        // -2147483648 is expected.
        int32_t seconds32;
        int64_t millis;
    };
    const auto epoch = sys_time<microseconds>{};
    const std::vector<Case> cases{
        {epoch, 0, 0, 0},
        {epoch + 1s, 1, 1, 1000},
        {epoch + 1999999us, 1, 1, 1999},
        {epoch - 500ms, 0, 0, -500},  // cut toward zero
        {epoch - 1500ms, -1, -1, -1500},
        {sys_days{2026y / December / 30} + 6h, 1798610400, 1798610400, 1798610400000},
        {sys_days{2038y / January / 19} + 3h + 14min + 7s, 2147483647, 2147483647, 2147483647000},
        // past the 32-bit range: the 64-bit value goes on, the 32-bit one saturates
        {sys_days{2038y / January / 19} + 3h + 14min + 8s, 2147483648, 2147483647, 2147483648000},
        {sys_days{1901y / January / 1}, -2177452800, -2147483647 - 1, -2177452800000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds64(c.time), c.seconds) << c.seconds;
        EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds(c.time), c.seconds32) << c.seconds;
        EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(c.time), c.millis) << c.seconds;
    }
    EXPECT_EQ(DateTimeExtensions::UnixEpoch.time_since_epoch().count(), 0);
    // Any clock precision is accepted, including system_clock's own.
    EXPECT_GT(DateTimeExtensions::UnixTimeToSeconds64(system_clock::now()), 1700000000);
}

}  // namespace
