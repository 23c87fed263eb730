#pragma once

#include "packages/ads/IAdsService.h"
#include "platform/di/Interfaces.h"

#include <optional>
#include <string>
#include <vector>

namespace Ads {

/// Answers rewarded videos without a mediation: on the next frame, with the outcome
/// set by SetRewardedOutcome (watched by default), like a video that plays at once.
class StandInAdsService final : public IAdsService {
public:
    using Interfaces = di::Interfaces<IAdsService>;

    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;
    void SetHasUserConsent(bool hasConsent) override { _consent = hasConsent; }
    void Initialize(const std::string& appId) override {
        _userId = appId;
        ++_initializations;
    }

    void SetRewardedOutcome(bool watched) { _watched = watched; }
    /// The placements asked for, in order.
    const std::vector<std::string>& RewardedRequests() const { return _requests; }

    /// The consent passed, none when never told.
    const std::optional<bool>& UserConsent() const { return _consent; }
    const std::string& UserId() const { return _userId; }
    int Initializations() const { return _initializations; }

private:
    std::optional<bool> _consent;
    std::string _userId;
    int _initializations = 0;
    bool _watched = true;
    std::vector<std::string> _requests;
};

}  // namespace Ads
