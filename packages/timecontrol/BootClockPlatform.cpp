/*
 * Forwards both clock readings to the static functions of `core::Clock` and keeps no state of its
 * own.
 */
#include "packages/timecontrol/BootClockPlatform.h"

#include "platform/core/Clock.h"

namespace Ostrel::Time::Control {

double BootClockPlatform::BootClockSeconds() const { return core::Clock::BootSeconds(); }

int64_t BootClockPlatform::DeviceUnixTime() const { return core::Clock::DeviceUnixSeconds(); }

}  // namespace Ostrel::Time::Control
