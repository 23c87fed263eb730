#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Resources brought in by idle mining.
class IdleResourceMiningQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one resource count.
    bool isConcreteItem = false;
    std::string itemId;

    bool IsConcreteItem() const { return isConcreteItem; }
    const std::string& ItemId() const { return itemId; }
};

}  // namespace Meta::Quests::Configs::Goals
