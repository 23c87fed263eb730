#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

#include <string>

namespace Meta::Quests::Configs::Rewards {

/// That many of one resource.
class ResourceItemQuestReward final : public QuestReward {
public:
    std::string itemId;

    const std::string& ItemId() const { return itemId; }
};

}  // namespace Meta::Quests::Configs::Rewards
