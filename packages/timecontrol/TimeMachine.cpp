/*
 * Presents the keeper's seconds as UTC and local dates and converts both back to Unix seconds,
 * with no state of its own. A local date holds the UTC count with the offset already added, so the
 * way back has to find that offset and take it off again.
 */
#include "packages/timecontrol/TimeMachine.h"

#include "packages/timecontrol/TimeKeeper.h"

#include <ctime>

namespace Ostrel::Time::Control {

int64_t TimeMachine::UtcUnixTime() { return TimeKeeper::UtcUnixTime(); }

TimeMachine::UtcDate TimeMachine::UtcNow() { return ToUniversalTimeFromUnixTime(UtcUnixTime()); }

TimeMachine::LocalDate TimeMachine::Now() {
    const UtcDate utc = UtcNow();
    return LocalDate((utc + LocalOffset(utc)).time_since_epoch());
}

int64_t TimeMachine::UtcNowSeconds() { return UtcNow().time_since_epoch().count() + EpochFromYearOneSeconds; }

int64_t TimeMachine::NowSeconds() { return Now().time_since_epoch().count() + EpochFromYearOneSeconds; }

std::chrono::seconds TimeMachine::ToUnixTime(UtcDate date) { return date.time_since_epoch(); }

std::chrono::seconds TimeMachine::ToUnixUtcTime(LocalDate date) {
    // The offset of the local moment itself, so dates across a daylight-saving change convert right.
    const UtcDate guess(date.time_since_epoch());
    // Offsets are looked up by UTC moment, so the inner call first estimates that moment and the
    // outer one takes the offset valid there. At a constant +2 h, local 12:00 is estimated as
    // 10:00 and the result is 10:00.
    const UtcDate utc = guess - LocalOffset(guess - LocalOffset(guess));
    return utc.time_since_epoch();
}

double TimeMachine::ToUnixTimeSeconds(UtcDate date) { return static_cast<double>(ToUnixTime(date).count()); }

double TimeMachine::ToUnixUtcTimeSeconds(LocalDate date) { return static_cast<double>(ToUnixUtcTime(date).count()); }

TimeMachine::UtcDate TimeMachine::ToUniversalTimeFromUnixTime(int64_t seconds) {
    return UtcDate(std::chrono::seconds(seconds));
}

core::Event<std::chrono::seconds>& TimeMachine::Tick() { return TimeKeeper::Tick(); }

std::chrono::seconds TimeMachine::LocalOffset(UtcDate at) {
    const std::time_t t = static_cast<std::time_t>(at.time_since_epoch().count());
    std::tm local{};
    // `localtime_r` fails when the year does not fit its field; local time then equals UTC.
    if (!localtime_r(&t, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Ostrel::Time::Control
