#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Meta::Missions::Data {

/// What one mission card shows.
struct MissionsViewData {
    std::string QuestId;
    std::string QuestName;
    /// The quest's reward amounts, in reward order.
    std::vector<float> Rewards;
    /// One per reward; null where the reward has no icon.
    std::vector<std::shared_ptr<engine::Sprite>> RewardIcons;
    float TargetValue = 0;
    float CurrentValue = 0;
    bool IsRewardReceived = false;

    /// Done / target in [0, 1]; 0 for a zero target.
    float GetProgress() const {
        if (TargetValue == 0) return 0;
        return std::clamp(CurrentValue / TargetValue, 0.f, 1.f);
    }
};

}  // namespace Meta::Missions::Data
