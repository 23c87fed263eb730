#pragma once

#include "Meta/Quests/Configs/Rewards/QuestReward.h"

namespace Meta::Quests::Configs::Rewards {

/// Trophy experience.
class TrophyRoadPointsQuestReward final : public QuestReward {};

}  // namespace Meta::Quests::Configs::Rewards
