#pragma once

#include "packages/timecontrol/IPlatform.h"

#include <cstdint>

namespace Tests {

/// A device whose boot clock and date the test moves by hand.
class FakeDevice : public Ostrel::Time::Control::IPlatform {
public:
    FakeDevice() = default;
    explicit FakeDevice(double bootSeconds) : boot(bootSeconds) {}

    double boot = 5000.25;
    double date = 1767000000;

    double BootClockSeconds() const override { return boot; }
    int64_t DeviceUnixTime() const override { return static_cast<int64_t>(date); }

    /// Real time passing: both clocks move.
    void Pass(double seconds) {
        boot += seconds;
        date += seconds;
    }
    void Reboot(double secondsSinceBoot) { boot = secondsSinceBoot; }
};

}  // namespace Tests
