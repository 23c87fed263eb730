#pragma once

#include "packages/timecontrol/IPlatform.h"

#include <chrono>

namespace Ostrel::Time::Control {

/// Fallback where no boot clock is known: the process's monotonic clock. A restart of
/// the process then looks like a reboot, which safely falls back to the device date.
class UniversalPlatform : public IPlatform {
public:
    double BootClockSeconds() const override;
    int64_t DeviceUnixTime() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Ostrel::Time::Control
