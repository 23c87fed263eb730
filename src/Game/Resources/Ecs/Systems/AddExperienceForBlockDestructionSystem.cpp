/*
 * Looks up the config of each block that carries a destroy request and hands its experience to the
 * trophy service's buffer.
 */
#include "Game/Resources/Ecs/Systems/AddExperienceForBlockDestructionSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"

namespace Game::Resources::Ecs::Systems {

void AddExperienceForBlockDestructionSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockWithDestroyRequestIt) {
        const auto config = _blocks.GetConfig(_aspect.BlockId.Get(block).ID);
        // A block whose id has no config earns nothing, and the loop goes on.
        if (config) _trophies.AddExperienceToBuffer(config->experience);
    }
}

}  // namespace Game::Resources::Ecs::Systems
