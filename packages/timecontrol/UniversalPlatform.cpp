/*
 * Measures seconds since this object was made, and passes the device's Unix time through
 * unchanged.
 */
#include "packages/timecontrol/UniversalPlatform.h"

#include "platform/core/Clock.h"

namespace Ostrel::Time::Control {

double UniversalPlatform::BootClockSeconds() const { return core::Clock::MonotonicSeconds() - _start; }

int64_t UniversalPlatform::DeviceUnixTime() const { return core::Clock::DeviceUnixSeconds(); }

}  // namespace Ostrel::Time::Control
