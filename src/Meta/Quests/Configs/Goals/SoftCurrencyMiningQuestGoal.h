#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

namespace Meta::Quests::Configs::Goals {

/// Coins earned, from any source.
class SoftCurrencyMiningQuestGoal final : public QuestGoal {};

}  // namespace Meta::Quests::Configs::Goals
