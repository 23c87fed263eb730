#pragma once

#include "packages/timecontrol/IPlatform.h"
#include "platform/core/Clock.h"

namespace Ostrel::Time::Control {

/// Fallback where no boot clock is known: the process's monotonic clock (`core::Clock`). A restart of
/// the process then looks like a reboot, which safely falls back to the device date.
class UniversalPlatform : public IPlatform {
public:
    double BootClockSeconds() const override;
    int64_t DeviceUnixTime() const override;

private:
    double _start = core::Clock::MonotonicSeconds();
};

}  // namespace Ostrel::Time::Control
