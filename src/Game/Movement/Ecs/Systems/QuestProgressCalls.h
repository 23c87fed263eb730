#pragma once

#include <functional>

#include "Meta/Quests/QuestType.h"

namespace ecs {
class SystemGroup;
}

namespace Game::Movement::Ecs::Systems {

/// The quest hub's progress report (`QuestsWrapper.CheckProgress`) as the run's
/// movement makes it; an empty call when the run has no quest hub.
struct QuestProgressCalls {
    std::function<void(Meta::Quests::QuestType, float)> CheckProgress;

    static QuestProgressCalls From(ecs::SystemGroup& group);
};

}  // namespace Game::Movement::Ecs::Systems
