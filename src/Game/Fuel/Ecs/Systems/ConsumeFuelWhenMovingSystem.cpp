#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenMovingSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "Game/Fuel/Ecs/Systems/FuelBurn.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"

namespace Game::Fuel::Ecs::Systems {

void ConsumeFuelWhenMovingSystem::Run() {
    for (const ecs::Entity ship : _aspect.PlayerMovementConsumeFuelIt) {
        const float path = _aspect.PlayerFramePath.Get(ship).Value;
        if (!(path > 0)) continue;
        const float cost = _provider->CalculateConsumeFromMovement(path);
        FuelBurn::Charge(_aspect, *_quests, ship, cost, _aspect.FuelMovingConsumeDecrease.Get(ship).Value);
    }
    // The movement adds every physics step's path; once the frame has paid for it (free
    // flights included) it starts again, so no step is charged twice or skipped.
    for (const ecs::Entity ship : _aspect.PlayerMovementPathIt) _aspect.PlayerFramePath.Get(ship).Value = 0;
}

}  // namespace Game::Fuel::Ecs::Systems
