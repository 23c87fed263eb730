#pragma once

#include <cstdint>

namespace Ads::Services {

/// The one clock of the interstitial timers: the presenters write the next-interstitial
/// time with it and the show rules compare against it. Whole UTC seconds, 64-bit.
class IAdsClock {
public:
    virtual ~IAdsClock() = default;
    virtual int64_t UtcNowSeconds() const = 0;
};

}  // namespace Ads::Services
