#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

namespace Meta::Quests::Configs::Goals {

/// Fuel burnt in runs.
class BurnFuelQuestGoal final : public QuestGoal {};

}  // namespace Meta::Quests::Configs::Goals
