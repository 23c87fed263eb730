/*
 * Turns an empty tank into a request to end the level; finding the level, playing the effect and
 * creating the request happen in RequestEndingForEachEmpty.
 */
#include "Game/LevelCompletion/Ecs/Systems/CheckEmptyFuelSystem.h"

#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Systems/LevelEndChecks.h"

namespace Game::LevelCompletion::Ecs::Systems {

void CheckEmptyFuelSystem::Run() {
    if (_controller.IsCoreStartExplosion()) return;
    // Exactly 0 already counts as empty, and each empty holder makes its own request.
    RequestEndingForEachEmpty(
        _aspect, _aspect.FuelIt, [this](ecs::Entity tank) { return _aspect.Fuel.Get(tank).Current <= 0.f; }, _vfx,
        FX::VfxId::EndOfFuel, LevelResult::OutOfFuel);
}

}  // namespace Game::LevelCompletion::Ecs::Systems
