#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

#include <cstdint>

namespace Meta::Quests::Configs::Rewards {

/// That many shuttles of one star count.
class ShuttlesQuestReward final : public QuestReward {
public:
    int32_t starsCount = 1;

    int32_t StarsCount() const { return starsCount; }
};

}  // namespace Meta::Quests::Configs::Rewards
