#pragma once

#include <chrono>

namespace Ostrel::Common {

/// A deadline: working until its duration has passed since it was made.
/// Measured on the monotonic clock (`core::Clock`) so moving the device's date cannot stretch or end it.
class Timer {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit Timer(Duration duration);

    /// True until the deadline is reached.
    bool IsWorking() const;

private:
    Duration _duration;
    double _threshold;
};

}  // namespace Ostrel::Common
