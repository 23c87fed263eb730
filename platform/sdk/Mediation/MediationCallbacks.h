/*
 * Groups the events through which a mediation SDK answers its callers. The SDK object owns the
 * struct and raises the events, and the game reaches them through Callbacks(). One event reports
 * the end of initialisation; the rest form one set per ad format, so a handler knows the format
 * from the event and the ad unit from the first argument.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/Mediation/AdInfo.h"
#include "platform/sdk/Mediation/ErrorInfo.h"
#include "platform/sdk/Mediation/Reward.h"
#include "platform/sdk/Mediation/SdkConfiguration.h"

#include <string>

namespace sdk {

/// The mediation's callbacks, each with the ad unit id first. Raised on a later frame than
/// the call they answer, on the main thread.
struct MediationCallbacks {
    using AdEvent = core::Event<std::string, AdInfo>;
    using LoadFailedEvent = core::Event<std::string, ErrorInfo>;
    using DisplayFailedEvent = core::Event<std::string, ErrorInfo, AdInfo>;
    using RewardEvent = core::Event<std::string, Reward, AdInfo>;

    core::Event<SdkConfiguration> OnSdkInitialized;

    AdEvent OnInterstitialLoaded;
    LoadFailedEvent OnInterstitialLoadFailed;
    DisplayFailedEvent OnInterstitialAdFailedToDisplay;
    AdEvent OnInterstitialHidden;
    AdEvent OnInterstitialDisplayed;
    AdEvent OnInterstitialClicked;
    AdEvent OnInterstitialRevenuePaid;

    AdEvent OnRewardedAdLoaded;
    LoadFailedEvent OnRewardedAdLoadFailed;
    DisplayFailedEvent OnRewardedAdFailedToDisplay;
    AdEvent OnRewardedAdDisplayed;
    AdEvent OnRewardedAdClicked;
    AdEvent OnRewardedAdHidden;
    // Comes before OnRewardedAdHidden of the same show, so a handler of the hidden event can
    // already tell whether a reward was granted.
    RewardEvent OnRewardedAdReceivedReward;
    AdEvent OnRewardedAdRevenuePaid;

    AdEvent OnBannerAdLoaded;
    LoadFailedEvent OnBannerAdLoadFailed;
    AdEvent OnBannerAdClicked;
    AdEvent OnBannerAdRevenuePaid;
    AdEvent OnBannerAdExpanded;
    AdEvent OnBannerAdCollapsed;
};

}  // namespace sdk
