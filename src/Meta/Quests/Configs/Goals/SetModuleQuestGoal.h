#pragma once

#include "Meta/Modules/Data/ModuleCategory.h"
#include "Meta/Quests/Configs/Goals/QuestGoal.h"

namespace Meta::Quests::Configs::Goals {

/// Modules put into their active slot.
class SetModuleQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one category count.
    bool isConcreteType = false;
    Modules::Data::ModuleCategory moduleType = Modules::Data::ModuleCategory::Damage;

    bool IsConcreteType() const { return isConcreteType; }
    Modules::Data::ModuleCategory ModuleType() const { return moduleType; }
};

}  // namespace Meta::Quests::Configs::Goals
