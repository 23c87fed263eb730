#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

namespace Meta::Quests::Configs::Rewards {

/// Battle-pass points (the wallet's BattlePassPoints).
class BattlePassPointsQuestReward final : public QuestReward {};

}  // namespace Meta::Quests::Configs::Rewards
