#pragma once

#include "packages/ads/Enums/AdsType.h"

#include <string>

namespace Ads::ShowRules {

/// The show rule of one format.
class ICanShowAdsProvider {
public:
    virtual ~ICanShowAdsProvider() = default;
    virtual Enums::AdsType AdsType() const = 0;
    virtual bool CanShow(const std::string& placement) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Ads::ShowRules
