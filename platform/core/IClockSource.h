#pragma once

#include <chrono>

namespace core {

/// Where every clock of the program comes from: the windowed game reads the machine's
/// clocks, a headless run a clock that only the frame loop moves, so that the run is
/// the same whatever the machine and the hour.
class IClockSource {
public:
    virtual ~IClockSource() = default;

    /// Seconds since the source started, on a monotonic clock.
    virtual double MonotonicSeconds() const = 0;
    /// Seconds since the device booted, counting sleep.
    virtual double BootSeconds() const = 0;
    /// The device's date and time, which the player can move.
    virtual std::chrono::system_clock::time_point DeviceNow() const = 0;
    /// True when time is the frame count: work done on other threads must then join the
    /// frame loop at a frame fixed by the work (waited for), never by how long it took.
    virtual bool IsFrameDriven() const = 0;
};

}  // namespace core
