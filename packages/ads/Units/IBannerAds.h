/*
 * Extends the common ad unit with removing a banner by id.
 */
#pragma once

#include "packages/ads/Units/IAds.h"

namespace Ads::Units {

class IBannerAds : public IAds {
public:
    virtual void Destroy(const std::string& adUnitId) = 0;
};

}  // namespace Ads::Units
