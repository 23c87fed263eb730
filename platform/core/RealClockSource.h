#pragma once

#include "platform/core/IClockSource.h"

namespace core {

/// The machine's clocks: the steady clock, the boot clock (CLOCK_BOOTTIME where there is
/// one, else the steady clock) and the system clock.
class RealClockSource final : public IClockSource {
public:
    double MonotonicSeconds() const override;
    double BootSeconds() const override;
    std::chrono::system_clock::time_point DeviceNow() const override;
    bool IsFrameDriven() const override { return false; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace core
