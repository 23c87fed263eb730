#pragma once

#include "Reward/Configs/RewardConfig.h"

#include <memory>

namespace Reward::Providers {

/// The reward of the current level.
class ILevelRewardProvider {
public:
    virtual ~ILevelRewardProvider() = default;
    virtual const std::shared_ptr<const Configs::RewardConfig>& Reward() const = 0;
    virtual void SetReward(std::shared_ptr<const Configs::RewardConfig> reward) = 0;
};

}  // namespace Reward::Providers
