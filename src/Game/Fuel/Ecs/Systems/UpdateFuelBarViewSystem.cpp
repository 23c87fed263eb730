/*
 * Pushes the tank's current and maximum fuel to the fuel bars on each run, without checking
 * whether the values changed.
 */
#include "Game/Fuel/Ecs/Systems/UpdateFuelBarViewSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelBarReference.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Fuel/View/FuelBarView.h"

namespace Game::Fuel::Ecs::Systems {

void UpdateFuelBarViewSystem::Run() {
    for (const ecs::Entity bar : _aspect.FuelBarIt) {
        auto* view = _aspect.FuelBar.Get(bar).Reference.Get();
        // A bar entity can outlast its view, so an empty reference is skipped and the other bars
        // still update.
        if (!view) continue;
        for (const ecs::Entity tank : _aspect.FuelIt) {
            const auto& fuel = _aspect.Fuel.Get(tank);
            view->UpdateValue(fuel.Current, fuel.Max);
        }
    }
}

}  // namespace Game::Fuel::Ecs::Systems
