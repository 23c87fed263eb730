#include "Game/Movement/Ecs/Systems/QuestProgressCalls.h"

#include "platform/ecs/SystemGroup.h"

namespace Game::Movement::Ecs::Systems {

// The quest hub is not a scene service yet; once it is, its CheckProgress is bound
// here and nowhere else.
QuestProgressCalls QuestProgressCalls::From(ecs::SystemGroup&) {
    return {[](Meta::Quests::QuestType, float) {}};
}

}  // namespace Game::Movement::Ecs::Systems
