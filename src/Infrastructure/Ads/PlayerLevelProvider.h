#pragma once

#include "packages/ads/Data/IPlayerLevelProvider.h"

namespace Infrastructure::Ads {

/// The game has no player level: it stays 0, so "level_count" reads 1 and only a start
/// level of 0 lets interstitials through.
class PlayerLevelProvider final : public ::Ads::Data::IPlayerLevelProvider {
public:
    int32_t Level() const override { return _level; }

private:
    int32_t _level = 0;
};

}  // namespace Infrastructure::Ads
