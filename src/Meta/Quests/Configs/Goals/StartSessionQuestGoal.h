#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

namespace Meta::Quests::Configs::Goals {

/// Game sessions started.
class StartSessionQuestGoal final : public QuestGoal {};

}  // namespace Meta::Quests::Configs::Goals
