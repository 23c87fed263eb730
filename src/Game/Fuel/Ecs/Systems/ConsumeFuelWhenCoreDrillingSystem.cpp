/*
 * Charges each drilling ship for each core block in the damage iterator, with a price set by the
 * ship's damage level and the block's durability level.
 */
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenCoreDrillingSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Fuel/Ecs/Components/FuelDrillConsumeDecrease.h"
#include "Game/Fuel/Ecs/Systems/FuelBurn.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"

namespace Game::Fuel::Ecs::Systems {

void ConsumeFuelWhenCoreDrillingSystem::Run() {
    for (const ecs::Entity block : _aspect.CoreDamageIt) {
        const int blockLevel = _aspect.BlockDurabilityLevel.Get(block).Level;
        for (const ecs::Entity ship : _aspect.PlayerDrillingIt) {
            // Priced per ship, since levels can differ. Charges add up: one ship against two
            // damaged core blocks pays twice in the frame.
            const float cost =
                _provider->GetFuelConsumptionDrilling(_aspect.PlayerDamageLevel.Get(ship).Level, blockLevel, true);
            FuelBurn::Charge(_aspect, *_quests, ship, cost, _aspect.FuelDrillConsumeDecrease.Get(ship).Value);
        }
    }
}

}  // namespace Game::Fuel::Ecs::Systems
