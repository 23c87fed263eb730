#pragma once

#include "packages/ads/Units/IAds.h"
#include "platform/sdk/Mediation/Reward.h"

namespace Ads::Units {

class IRewardedAds : public IAds {
public:
    /// Before OnHidden, when the reward is earned.
    core::Event<std::string, sdk::Reward, sdk::AdInfo> OnReceivedReward;
};

}  // namespace Ads::Units
