#pragma once

#include <cstdint>

namespace Ads::Data {

/// The player's level as the interstitial start-level rule and "level_count" read it.
class IPlayerLevelProvider {
public:
    virtual ~IPlayerLevelProvider() = default;
    virtual int32_t Level() const = 0;
};

}  // namespace Ads::Data
