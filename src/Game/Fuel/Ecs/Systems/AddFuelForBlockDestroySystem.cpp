/*
 * Adds refunds for destroyed blocks to the tanks' gathered fuel change, leaving the tanks
 * themselves to ChangeFuelValueSystem.
 */
#include "Game/Fuel/Ecs/Systems/AddFuelForBlockDestroySystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroy.h"
#include "Game/Fuel/Ecs/Components/FuelChangeComponent.h"

namespace Game::Fuel::Ecs::Systems {

void AddFuelForBlockDestroySystem::Run() {
    for (const ecs::Entity block : _aspect.BlockWithDestroyRequestIt) {
        (void)block;
        for (const ecs::Entity holder : _aspect.AddFuelForBlockDestroyIt) {
            const float refund = _aspect.AddFuelForBlockDestroy.Get(holder).Value;
            // Added rather than assigned, so costs charged in the same frame survive: two blocks
            // and one holder refunding 3 add 6 to each tank.
            for (const ecs::Entity tank : _aspect.FuelIt) _aspect.FuelChange.Ensure(tank).Value += refund;
        }
    }
}

}  // namespace Game::Fuel::Ecs::Systems
