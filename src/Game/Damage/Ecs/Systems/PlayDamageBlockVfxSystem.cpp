/*
 * Starts one effect for each block in BlockDamageIt and changes no component itself. It finds
 * nothing to play once DamageBlockSystem has removed the damage.
 */
#include "Game/Damage/Ecs/Systems/PlayDamageBlockVfxSystem.h"

#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Damage/Ecs/Systems/BlockVfx.h"

namespace Game::Damage::Ecs::Systems {

void PlayDamageBlockVfxSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockDamageIt) {
        const auto config = _blocksConfigs->GetConfig(_aspect.BlockId.Get(block).ID);
        // Without a config there is no effect, not even a talent's replacement.
        if (!config) continue;
        const FX::VfxId id = BlockVfx::Choose(_aspect, config->damageVfxId, [](const auto& r) { return r.damageVfx; });
        BlockVfx::PlayAtBlock(_aspect, *_vfx, block, id);
    }
}

}  // namespace Game::Damage::Ecs::Systems
