#pragma once

#include "packages/ads/Configs/AdPositionId.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>

namespace Ads::Configs {

/// The ads' tuning as every part of the ads reads it.
class IAdsConfigProvider {
public:
    virtual ~IAdsConfigProvider() = default;
    /// Rewards and interstitials without an ad. Only a development build has it.
    virtual bool IsTestMode() const = 0;
    virtual const std::string& GetAdapterSdkKey() const = 0;
    /// Whole seconds.
    virtual int32_t GetFirstInterTime() const = 0;
    virtual int32_t GetAdsStartLevel() const = 0;
    virtual int32_t GetTimeBetweenInterstitials() const = 0;
    virtual int32_t GetInterstitialsTimeAfterReset() const = 0;
    virtual bool IsInterstitialModuleEnabled() const = 0;
    virtual const std::string& GetInterstitialAdUnit() const = 0;
    virtual bool IsRewardedModuleEnabled() const = 0;
    virtual const std::string& GetRewardedAdUnit() const = 0;
    virtual bool IsBannerModuleEnabled() const = 0;
    virtual engine::Color GetBannerBackgroundColor() const = 0;
    virtual AdPositionId GetBannerPosition() const = 0;
    virtual bool IsBannerManualReloadMode() const = 0;
    virtual const std::string& GetBannerAdUnit() const = 0;
};

}  // namespace Ads::Configs
