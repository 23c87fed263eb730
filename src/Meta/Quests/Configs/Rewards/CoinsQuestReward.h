#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

namespace Meta::Quests::Configs::Rewards {

/// Coins.
class CoinsQuestReward final : public QuestReward {};

}  // namespace Meta::Quests::Configs::Rewards
