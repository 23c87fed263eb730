#pragma once

#include <chrono>

namespace GameTime::Services {

/// The game's clock. Every feature asks it for "now": the trusted clock (TimeMachine),
/// which the player cannot move by changing the device date. Holds no state.
class TimeService {
public:
    using UtcDate = std::chrono::sys_seconds;

    /// The trusted current date and time, UTC.
    UtcDate UtcNow() const;
    /// `UtcNow` as seconds since the Unix epoch (whole seconds: the trusted clock counts seconds).
    double GetUtcNowTimeInSeconds() const;
    /// A date's distance from the epoch in seconds, fraction kept; the date is taken as UTC.
    double GetDateTimeInSeconds(std::chrono::system_clock::time_point date) const;
    /// The engine's frame delta in seconds, scaled by the time scale.
    float DeltaTime() const;

    /// remainingTime / fullDuration as a fill ratio in [0, 1]; 0 when fullDuration <= 0.
    static float GetRemainingTimeClamp01(double remainingTime, double fullDuration);
};

}  // namespace GameTime::Services
