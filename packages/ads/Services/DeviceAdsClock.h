#pragma once

#include "packages/ads/Services/IAdsClock.h"
#include "platform/core/Clock.h"

namespace Ads::Services {

/// The device's date, for a game that binds no clock of its own.
class DeviceAdsClock final : public IAdsClock {
public:
    int64_t UtcNowSeconds() const override { return core::Clock::DeviceUnixSeconds(); }
};

}  // namespace Ads::Services
