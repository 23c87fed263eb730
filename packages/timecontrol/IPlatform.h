#pragma once

#include <cstdint>

namespace Ostrel::Time::Control {

/// The device clocks the trusted time is built from. Tests replace it to move the
/// device date and to simulate reboots.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// Seconds since the device booted, counting sleep; monotonic until the next reboot.
    virtual double BootClockSeconds() const = 0;
    /// The device's own date as Unix seconds; the player can move it.
    virtual int64_t DeviceUnixTime() const = 0;

    /// Whole seconds since boot.
    int TimeSinceLastBoot() const;
};

}  // namespace Ostrel::Time::Control
