#pragma once

#include "packages/timecontrol/IPlatform.h"

namespace Ostrel::Time::Control {

/// The boot clock of `core::Clock` (on Linux CLOCK_BOOTTIME, which keeps counting while
/// the device sleeps).
class BootClockPlatform : public IPlatform {
public:
    double BootClockSeconds() const override;
    int64_t DeviceUnixTime() const override;
};

}  // namespace Ostrel::Time::Control
