#include "Game/Fuel/Ecs/Systems/ChangeFuelValueSystem.h"

#include <algorithm>

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelChangeComponent.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"

namespace Game::Fuel::Ecs::Systems {

void ChangeFuelValueSystem::Run() {
    for (const ecs::Entity ship : _aspect.FuelChangeIt) {
        auto& tank = _aspect.Fuel.Get(ship);
        // Costs and refunds of the frame are netted first, then kept within the tank.
        tank.Current = std::max(0.f, std::min(tank.Current + _aspect.FuelChange.Get(ship).Value, tank.Max));
        _aspect.FuelChange.Remove(ship);
    }
}

}  // namespace Game::Fuel::Ecs::Systems
