/*
 * Queues the fixed destruction yield of each block that carries a destroy request. The raw amount
 * goes into a new intake entity, and TryAddResourceToBufferSystems applies the multiplier, the
 * cargo limit and the coins later.
 */
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDestructionSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"

namespace Game::Resources::Ecs::Systems {

void AddResourcesForBlockDestructionSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockWithDestroyRequestIt) {
        const auto config = _blocks.GetConfig(_aspect.BlockId.Get(block).ID);
        // A block with an unknown id leaves no intake.
        if (!config) continue;
        ecs::Entity intake;
        _aspect.TryAddResourceUsingCapacity.NewEntity(intake) = {config->resourceId, config->resourcesForDestroy,
                                                                 config->useCapacity};
    }
}

}  // namespace Game::Resources::Ecs::Systems
