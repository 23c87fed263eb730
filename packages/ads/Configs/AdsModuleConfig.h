#pragma once

#include "packages/ads/Configs/AdPositionId.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {
class DataAsset;
}

namespace Ads::Configs {

/// The ads' tuning, a data asset ("configs/AdsModuleConfig"). The SDK key is a deployment
/// setting: it lives only in the asset and is never logged.
class AdsModuleConfig {
public:
    static constexpr const char* AssetPath = "configs/AdsModuleConfig";

    std::string AdapterSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string IosInterstitialAdUnitId;
    std::string IosRewardedAdUnitId;
    std::string IosBannerAdUnitId;
    std::string VideoAvailableEventName = "video_ads_available";
    std::string VideoStartedEventName = "video_ads_started";
    std::string VideoWatchEventName = "video_ads_watch";
    std::string InterstitialAvailableEventName = "inter_ads_available";
    std::string InterstitialStartedEventName = "inter_ads_started";
    std::string InterstitialWatchEventName = "inter_ads_watch";
    // Its own name: a banner watch is no rewarded watch.
    std::string BannerWatchEventName = "banner_ads_watch";
    int32_t timeBeforeFirstInterstitial = 0;
    int32_t timeBetweenInterstitials = 0;
    int32_t interstitialTimeAfterReset = 0;
    int32_t adsStartedLevel = 0;
    AdPositionId bannerPosition = AdPositionId::TopLeft;
    engine::Color bannerBackgroundColor{0.f, 0.f, 0.f, 0.f};
    bool bannerManualReload = false;
    bool interstitialModuleEnabled = false;
    bool rewardedModuleEnabled = false;
    bool bannerModuleEnabled = false;
    bool testMode = false;

    const std::string& InterAdUnit() const { return InterstitialAdUnitId; }
    const std::string& RewardedAdUnit() const { return RewardedAdUnitId; }
    const std::string& BannerAdUnit() const { return BannerAdUnitId; }

    /// Reads the asset; a missing member keeps its default. Throws engine::DataAssetError
    /// naming the file and the JSON pointer of a bad or unknown member (the key's text
    /// never appears in it).
    static AdsModuleConfig FromAsset(const engine::DataAsset& asset);
    static AdsModuleConfig Load(const std::string& path = AssetPath);
};

}  // namespace Ads::Configs
