/*
 * Consumes the HitByModule marks and leaves a DamageComponent on each hit block for
 * DamageBlockSystem to apply. The ship damage is summed once, as it is the same for all blocks of
 * one run.
 */
#include "Game/Damage/Ecs/Systems/CalculateDamageFromModuleHitSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/Damage/Ecs/Systems/ShipDamage.h"

namespace Game::Damage::Ecs::Systems {

void CalculateDamageFromModuleHitSystem::Run() {
    if (_aspect.HitBlockByModuleIt.Empty()) return;
    const float damage = ShipDamage::Sum(_aspect);
    const auto instantBreaks = static_cast<float>(_aspect.InstantBreakModuleIt.Count());
    for (const ecs::Entity block : _aspect.HitBlockByModuleIt) {
        float total = damage;
        // Two instant-break modules add 2e12 here; the core takes the ship damage alone.
        if (!_aspect.CoreTag.Has(block)) total += ShipDamage::InstantBreakDamage * instantBreaks;
        _aspect.HitByModule.Remove(block);
        _aspect.Damage.Ensure(block).Value = total;
    }
}

}  // namespace Game::Damage::Ecs::Systems
