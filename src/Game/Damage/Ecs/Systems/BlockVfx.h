#pragma once

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/FX/VfxFactory.h"
#include "Game/FX/VfxId.h"
#include "Game/Looks/Ecs/Components/ReplaceBlocksVfx.h"

namespace Game::Damage::Ecs::Systems {

/// What the block effect systems share: a talent's replacement ids and playing
/// an effect at a block, turned toward the ship, without waiting for it.
struct BlockVfx {
    /// The last replacement's id chosen by `pick`, or `own` without any.
    template <class Pick>
    static FX::VfxId Choose(::Ecs::MainAspect& aspect, FX::VfxId own, Pick pick) {
        FX::VfxId id = own;
        for (const ecs::Entity e : aspect.ReplaceBlocksVfxIt) id = pick(aspect.ReplaceBlocksVfx.Get(e));
        return id;
    }

    static void PlayAtBlock(::Ecs::MainAspect& aspect, FX::VfxFactory& vfx, ecs::Entity block, FX::VfxId id) {
        auto* part = aspect.Block.Get(block).Reference.Get();
        if (!part) return;
        const engine::Transform* ship = ::Ecs::Utils::EcsUtils::GetPlayerTransform(aspect);
        vfx.PlayVfxWithRotation(id, part->PartTransform()->Position(), ship).Forget();
    }
};

}  // namespace Game::Damage::Ecs::Systems
