/*
 * Plays the destroy effect of blocks marked with DestroyBlockRequest, using the shared BlockVfx
 * helpers. It needs to run before DestroyBlockSystem deletes the entity, since the config id and
 * the position are both looked up through it.
 */
#include "Game/Damage/Ecs/Systems/PlayDestroyBlockVfxSystem.h"

#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Damage/Ecs/Systems/BlockVfx.h"

namespace Game::Damage::Ecs::Systems {

void PlayDestroyBlockVfxSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockWithDestroyRequestIt) {
        const auto config = _blocksConfigs->GetConfig(_aspect.BlockId.Get(block).ID);
        // The core and exploding blocks have destructions of their own.
        if (!config || config->useExplosionEffect || _aspect.CoreTag.Has(block)) continue;
        const FX::VfxId id =
            BlockVfx::Choose(_aspect, config->destroyVfxId, [](const auto& r) { return r.destroyVfx; });
        // Plays nothing when the block's part is already gone.
        BlockVfx::PlayAtBlock(_aspect, *_vfx, block, id);
    }
}

}  // namespace Game::Damage::Ecs::Systems
