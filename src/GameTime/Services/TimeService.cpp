/*
 * Reads the current date from TimeMachine and the frame delta from the engine, and converts dates
 * and remaining times into plain numbers.
 */
#include "GameTime/Services/TimeService.h"

#include "packages/timecontrol/TimeMachine.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace GameTime::Services {

using Ostrel::Time::Control::TimeMachine;

TimeService::UtcDate TimeService::UtcNow() const { return TimeMachine::UtcNow(); }

double TimeService::GetUtcNowTimeInSeconds() const { return GetDateTimeInSeconds(UtcNow()); }

double TimeService::GetDateTimeInSeconds(std::chrono::system_clock::time_point date) const {
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

float TimeService::DeltaTime() const { return engine::Time::DeltaTime(); }

float TimeService::GetRemainingTimeClamp01(double remainingTime, double fullDuration) {
    // Catches zero, negative and NaN durations before the division.
    if (!(fullDuration > 0)) return 0.f;
    const auto ratio = static_cast<float>(remainingTime / fullDuration);
    // Written so that a NaN ratio also ends at 0.
    if (!(ratio > 0.f)) return 0.f;
    // With 30 of 120 seconds left the result is 0.25; 150 of 120 gives 1.25 and is capped at 1.
    return std::min(ratio, 1.f);
}

}  // namespace GameTime::Services
