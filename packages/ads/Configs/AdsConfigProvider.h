/*
 * Gives the ads code read access to its settings through an interface, so that users don't depend
 * on the config asset's layout. Most getters pass straight through to the shared config object,
 * while test mode is answered from a flag worked out in the constructor.
 */
#pragma once

#include "packages/ads/Configs/AdsModuleConfig.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "platform/di/Args.h"

#include <memory>

namespace Ads::Configs {

/// Reads the bound AdsModuleConfig unchanged, except that test mode is off outside
/// development builds whatever the asset says.
class AdsConfigProvider final : public IAdsConfigProvider {
public:
    using Inject = di::Args<std::shared_ptr<AdsModuleConfig>>;
    explicit AdsConfigProvider(std::shared_ptr<AdsModuleConfig> config);

    bool IsTestMode() const override { return _testMode; }
    // The reference points into the config object, so it is valid only as long as that object
    // lives and shows later changes to the field.
    const std::string& GetAdapterSdkKey() const override { return _config->AdapterSdkKey; }
    int32_t GetFirstInterTime() const override { return _config->timeBeforeFirstInterstitial; }
    int32_t GetAdsStartLevel() const override { return _config->adsStartedLevel; }
    int32_t GetTimeBetweenInterstitials() const override { return _config->timeBetweenInterstitials; }
    int32_t GetInterstitialsTimeAfterReset() const override { return _config->interstitialTimeAfterReset; }
    bool IsInterstitialModuleEnabled() const override { return _config->interstitialModuleEnabled; }
    // The ad unit is chosen by the config's own method and not read from a field, as for the
    // rewarded and banner units.
    const std::string& GetInterstitialAdUnit() const override { return _config->InterAdUnit(); }
    bool IsRewardedModuleEnabled() const override { return _config->rewardedModuleEnabled; }
    const std::string& GetRewardedAdUnit() const override { return _config->RewardedAdUnit(); }
    bool IsBannerModuleEnabled() const override { return _config->bannerModuleEnabled; }
    engine::Color GetBannerBackgroundColor() const override { return _config->bannerBackgroundColor; }
    AdPositionId GetBannerPosition() const override { return _config->bannerPosition; }
    bool IsBannerManualReloadMode() const override { return _config->bannerManualReload; }
    const std::string& GetBannerAdUnit() const override { return _config->BannerAdUnit(); }

private:
    std::shared_ptr<AdsModuleConfig> _config;
    // Set once in the constructor, so a later change to the config's testMode has no effect here,
    // unlike the other settings.
    bool _testMode = false;
};

}  // namespace Ads::Configs
