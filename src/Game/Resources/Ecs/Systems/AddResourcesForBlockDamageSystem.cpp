/*
 * Works out how much health each hit really takes from a block and queues the matching yield as a
 * new intake entity. Multiplier, cargo room and coins are left to TryAddResourceToBufferSystems.
 */
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDamageSystem.h"

#include <algorithm>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"

namespace Game::Resources::Ecs::Systems {

void AddResourcesForBlockDamageSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockDamageIt) {
        const auto config = _blocks.GetConfig(_aspect.BlockId.Get(block).ID);
        if (!config || !_aspect.Health.Has(block)) continue;
        const auto& health = _aspect.Health.Get(block);
        // Current must still be the health from before this hit, or the cap would come out too
        // low.
        const float taken = std::min(_aspect.Damage.Get(block).Value, health.Current);
        // With resourcesForDamage 10, Max 50, Current 5 and damage 20, taken is 5 and count is 1.
        const double count = config->resourcesForDamage / static_cast<double>(health.Max) * static_cast<double>(taken);
        ecs::Entity intake;
        _aspect.TryAddResourceUsingCapacity.NewEntity(intake) = {config->resourceId, count, config->useCapacity};
    }
}

}  // namespace Game::Resources::Ecs::Systems
