#pragma once

#include "packages/ads/Enums/AdsType.h"

#include <string>

namespace Ads::ShowRules {

/// Whether an ad of a format may be shown for a placement now.
class ICanShowAdsService {
public:
    virtual ~ICanShowAdsService() = default;
    virtual bool CanShowAds(Enums::AdsType type, const std::string& placement) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Ads::ShowRules
