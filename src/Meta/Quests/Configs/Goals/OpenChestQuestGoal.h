#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Chests opened.
class OpenChestQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one chest count.
    bool isConcreteChest = false;
    std::string chestId;

    bool IsConcreteChest() const { return isConcreteChest; }
    const std::string& ChestId() const { return chestId; }
};

}  // namespace Meta::Quests::Configs::Goals
