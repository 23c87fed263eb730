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
};

}  // namespace Ads
