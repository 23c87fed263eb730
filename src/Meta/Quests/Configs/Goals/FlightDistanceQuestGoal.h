#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

namespace Meta::Quests::Configs::Goals {

/// Distance flown in runs.
class FlightDistanceQuestGoal final : public QuestGoal {};

}  // namespace Meta::Quests::Configs::Goals
