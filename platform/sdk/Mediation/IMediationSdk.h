#pragma once

#include "platform/sdk/Mediation/BannerPosition.h"
#include "platform/sdk/Mediation/MediationCallbacks.h"

#include <string>

namespace sdk {

/// The ad mediation SDK: interstitial, rewarded and banner ads per ad unit id.
/// Its contract: each load gets one loaded or one load-failed callback; each show gets
/// displayed ... hidden, or one failed-to-display; a rewarded ad's reward comes before
/// its hidden. Callbacks come on a later frame, never inside the call.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual MediationCallbacks& Callbacks() = 0;

    /// The key is a secret of the deployment: kept, never logged.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    /// Ends with OnSdkInitialized.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    /// Colour components in [0, 1].
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    /// Opens the SDK's own debugger over the game (networks, units, test ads).
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace sdk
