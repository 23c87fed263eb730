#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenMovingSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelChangeComponent.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Meta/Quests/Services/QuestsWrapper.h"

namespace Game::Fuel::Ecs::Systems {

void ConsumeFuelWhenMovingSystem::Run() {
    for (const ecs::Entity ship : _aspect.PlayerMovementConsumeFuelIt) {
        const float path = _aspect.PlayerFramePath.Get(ship).Value;
        if (!(path > 0)) continue;
        float cost = _provider->CalculateConsumeFromMovement(path);
        cost -= cost * _aspect.FuelMovingConsumeDecrease.Get(ship).Value;
        _quests->CheckProgress(Meta::Quests::QuestType::BurnFuel, cost);
        _aspect.FuelChange.Ensure(ship).Value -= cost;
    }
    // The movement adds every physics step's path; once the frame has paid for it (free
    // flights included) it starts again, so no step is charged twice or skipped.
    for (const ecs::Entity ship : _aspect.PlayerMovementPathIt) _aspect.PlayerFramePath.Get(ship).Value = 0;
}

}  // namespace Game::Fuel::Ecs::Systems
