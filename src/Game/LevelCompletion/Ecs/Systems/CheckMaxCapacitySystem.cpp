/*
 * Turns used-up cargo room into a request to end the level, through the same shared loop as the
 * fuel check.
 */
#include "Game/LevelCompletion/Ecs/Systems/CheckMaxCapacitySystem.h"

#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Systems/LevelEndChecks.h"

namespace Game::LevelCompletion::Ecs::Systems {

void CheckMaxCapacitySystem::Run() {
    if (_controller.IsCoreStartExplosion()) return;
    // Current is the room left, not the load: 0.5 keeps the level going, 0.0 or less ends it.
    RequestEndingForEachEmpty(
        _aspect, _aspect.DroneCapacityIt,
        [this](ecs::Entity holder) { return _aspect.DroneCapacity.Get(holder).Current <= 0.0; }, _vfx,
        FX::VfxId::EndOfCapacity, LevelResult::ReachMaxCapacity);
}

}  // namespace Game::LevelCompletion::Ecs::Systems
