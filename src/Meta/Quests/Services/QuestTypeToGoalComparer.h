#pragma once

#include "platform/di/Interfaces.h"

#include "Meta/Quests/Configs/QuestConfig.h"
#include "Meta/Quests/QuestType.h"

#include <map>
#include <typeindex>

namespace Meta::Quests::Services {

/// Which goal class each report type moves: a fixed map, one class per type.
class QuestTypeToGoalComparer {
public:
    using Interfaces = di::Interfaces<>;
    QuestTypeToGoalComparer();

    /// True when the config's goal is exactly the class of that type (a derived or other
    /// class, no goal, or a type without an entry: false).
    bool Compare(QuestType type, const Configs::QuestConfig& config) const;

private:
    std::map<QuestType, std::type_index> _goalClasses;
};

}  // namespace Meta::Quests::Services
