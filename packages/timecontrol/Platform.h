#pragma once

#include "packages/timecontrol/IPlatform.h"

#include <memory>

namespace Ostrel::Time::Control {

/// Picks the device clock implementation of the running system.
class Platform {
public:
    /// The boot clock of this system (CLOCK_BOOTTIME on Linux, else the process's monotonic clock).
    static std::shared_ptr<IPlatform> Get();
};

}  // namespace Ostrel::Time::Control
