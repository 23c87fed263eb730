#pragma once

#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"
#include "packages/ads/Enums/AdTypeId.h"
#include "platform/core/Event.h"
#include "platform/sdk/Mediation/AdInfo.h"

#include <functional>
#include <string>

namespace Ads {

/// Rewarded videos, interstitials and the banner through the ad mediation: the one entry
/// for ads. The consent flow starts it with the application identity. Every request is
/// answered on a later frame, never inside the call.
class IAdsService : public Common::IInitializable, public Common::IDisposable {
public:
    core::Event<> OnShowInterstitial;
    core::Event<> OnHideInterstitial;
    core::Event<> OnShowRewarded;
    core::Event<> OnHideRewarded;
    core::Event<> OnShowBanner;
    /// Format, ad unit id and the mediation's record of the paid impression.
    core::Event<Enums::AdTypeId, std::string, sdk::AdInfo> OnAdRevenuePaid;

    /// Passes the player's consent to the mediation.
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    /// `onResult` gets true once an interstitial was shown and closed.
    virtual void ShowInterstitial(const std::string& placement, std::function<void(bool)> onResult) = 0;
    /// Shows a rewarded video for `placement`; `onResult` gets whether the reward is due
    /// (false when none can be shown).
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) = 0;
    /// `onResult` gets false when the banner cannot be shown.
    virtual void ShowBanner(const std::string& placement, std::function<void(bool)> onResult) = 0;
    virtual void DestroyBanner() = 0;
    /// Pushes the next interstitial back by the time after a reset.
    virtual void ResetAdsTimer() = 0;
    virtual bool IsInterReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsBannerReady() const = 0;
};

}  // namespace Ads
