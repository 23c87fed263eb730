#pragma once

#include <functional>
#include <string>

namespace Ads {

/// Rewarded videos, interstitials and the banner through the ad mediation.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    /// Shows a rewarded video for `placement`; `onResult` gets whether it was watched to
    /// the end (false at once when none can be shown). Never called back inside the call.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) = 0;
    /// Passes the player's consent to the mediation (the consent flow's consent branch only).
    virtual void SetHasUserConsent(bool) {}
    /// Starts the ads with the application identity as the mediation's user id.
    virtual void Initialize(const std::string&) {}
};

}  // namespace Ads
