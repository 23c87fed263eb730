/*
 * Sets up the entity that the level-end checks look for: without LevelInProgress on it, empty fuel
 * or full cargo would end nothing.
 */
#include "Game/LevelCompletion/Ecs/Systems/StartLevelInitSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/LevelCompletion/Ecs/Components/LevelInProgressComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"

namespace Game::LevelCompletion::Ecs::Systems {

void StartLevelInitSystem::Init() {
    const ecs::Entity level = _aspect.LevelState.NewEntity();
    _aspect.LevelInProgress.Add(level);
}

}  // namespace Game::LevelCompletion::Ecs::Systems
