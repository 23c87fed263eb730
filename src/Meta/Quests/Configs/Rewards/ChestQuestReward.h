#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

#include <string>

namespace Meta::Quests::Configs::Rewards {

/// That many chests of one id.
class ChestQuestReward final : public QuestReward {
public:
    std::string chestId;

    const std::string& ChestId() const { return chestId; }
};

}  // namespace Meta::Quests::Configs::Rewards
