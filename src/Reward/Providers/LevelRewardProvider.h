/*
 * Keeps the current level's reward in memory; it is null until SetReward is first called.
 */
#pragma once

#include "Reward/Providers/ILevelRewardProvider.h"

namespace Reward::Providers {

class LevelRewardProvider final : public ILevelRewardProvider {
public:
    // Refers to the field itself, so copy the pointer to keep a reward across a later SetReward.
    const std::shared_ptr<const Configs::RewardConfig>& Reward() const override { return _currentReward; }
    void SetReward(std::shared_ptr<const Configs::RewardConfig> reward) override { _currentReward = std::move(reward); }

private:
    std::shared_ptr<const Configs::RewardConfig> _currentReward;
};

}  // namespace Reward::Providers
