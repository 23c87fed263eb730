#pragma once

#include "packages/ads/IAdsService.h"
#include "platform/di/Interfaces.h"

#include <string>
#include <vector>

namespace Ads {

/// Answers rewarded videos without a mediation: on the next frame, with the outcome
/// set by SetRewardedOutcome (watched by default), like a video that plays at once.
class StandInAdsService final : public IAdsService {
public:
    using Interfaces = di::Interfaces<IAdsService>;

    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;

    void SetRewardedOutcome(bool watched) { _watched = watched; }
    /// The placements asked for, in order.
    const std::vector<std::string>& RewardedRequests() const { return _requests; }

private:
    bool _watched = true;
    std::vector<std::string> _requests;
};

}  // namespace Ads
