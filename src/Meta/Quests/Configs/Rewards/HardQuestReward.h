#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

namespace Meta::Quests::Configs::Rewards {

/// Hard currency.
class HardQuestReward final : public QuestReward {};

}  // namespace Meta::Quests::Configs::Rewards
