#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Modules merged.
class MergeModuleQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one module count.
    bool isConcreteModule = false;
    std::string moduleId;

    bool IsConcreteModule() const { return isConcreteModule; }
    const std::string& ModuleId() const { return moduleId; }
};

}  // namespace Meta::Quests::Configs::Goals
