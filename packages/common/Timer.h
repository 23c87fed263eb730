#pragma once

#include <chrono>

namespace Ostrel::Common {

/// A deadline: working until its duration has passed since it was made.
/// Measured on the monotonic clock so moving the device's date cannot stretch or end it.
class Timer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Timer(Clock::duration duration);

    /// True until the deadline is reached.
    bool IsWorking() const;

private:
    Clock::duration _duration;
    Clock::time_point _threshold;
};

}  // namespace Ostrel::Common
