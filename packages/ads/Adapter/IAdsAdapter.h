#pragma once

#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"
#include "platform/core/Event.h"
#include "platform/sdk/Mediation/AdInfo.h"
#include "platform/sdk/Mediation/ErrorInfo.h"
#include "platform/sdk/Mediation/Reward.h"
#include "platform/sdk/Mediation/SdkConfiguration.h"

#include <string>

namespace Ads::Adapter {

/// The ads' one door to the mediation. For each load it raises that format's loaded or
/// load-failed event; for each show displayed then hidden, or failed-to-display; a
/// rewarded reward comes before its hidden. Events come on the main thread, on a later
/// frame than the call. The mediation's records pass through untouched.
class IAdsAdapter : public Common::IInitializable, public Common::IDisposable {
public:
    using AdEvent = core::Event<std::string, sdk::AdInfo>;
    using LoadFailedEvent = core::Event<std::string, sdk::ErrorInfo>;
    using DisplayFailedEvent = core::Event<std::string, sdk::ErrorInfo, sdk::AdInfo>;
    using RewardEvent = core::Event<std::string, sdk::Reward, sdk::AdInfo>;

    core::Event<sdk::SdkConfiguration> OnSdkInitialize;
    AdEvent OnInterstitialLoaded;
    LoadFailedEvent OnInterstitialLoadFailed;
    DisplayFailedEvent OnInterstitialAdFailedToDisplay;
    AdEvent OnInterstitialHidden;
    AdEvent OnInterstitialDisplayed;
    AdEvent OnInterstitialClicked;
    AdEvent OnInterstitialAdRevenuePaid;
    AdEvent OnRewardedAdLoaded;
    LoadFailedEvent OnRewardedAdLoadFailed;
    DisplayFailedEvent OnRewardedAdFailedToDisplay;
    AdEvent OnRewardedAdDisplayed;
    AdEvent OnRewardedAdClicked;
    AdEvent OnRewardedAdHidden;
    RewardEvent OnRewardedAdReceivedReward;
    AdEvent OnRewardedAdRevenuePaid;
    AdEvent OnBannerAdLoaded;
    LoadFailedEvent OnBannerAdLoadFailed;
    AdEvent OnBannerAdClicked;
    AdEvent OnBannerAdRevenuePaid;
    AdEvent OnBannerAdExpanded;
    AdEvent OnBannerAdCollapsed;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowRewarded(const std::string& adUnitId) = 0;
    /// Creates the banner at the configured position and background colour and shows it.
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetHasUserConsent(bool enable) = 0;
};

}  // namespace Ads::Adapter
