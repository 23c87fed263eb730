/*
 * Consumes the HitByPlayer marks and gives each hit block the summed ship damage, plus two
 * requests that module hits do not make. DamageBlockSystem later reads the damage and the glow
 * request in one pass.
 */
#include "Game/Damage/Ecs/Systems/CalculateDamageFromPlayerHitSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/HitByPlayer.h"
#include "Game/Damage/Ecs/Components/NeedDrillGlowIncrease.h"
#include "Game/Damage/Ecs/Systems/ShipDamage.h"
#include "Game/Knockback/Ecs/Components/NeedKnockbackRequest.h"

namespace Game::Damage::Ecs::Systems {

void CalculateDamageFromPlayerHitSystem::Run() {
    if (_aspect.HitBlockByPlayerIt.Empty()) return;
    const float damage = ShipDamage::Sum(_aspect);
    for (const ecs::Entity block : _aspect.HitBlockByPlayerIt) {
        // Taking the mark off keeps one hit from counting again on the next run.
        _aspect.HitByPlayer.Remove(block);
        _aspect.Damage.Ensure(block).Value = damage;
        _aspect.NeedKnockbackRequest.Ensure(block);
        _aspect.NeedDrillGlowIncrease.Ensure(block);
    }
}

}  // namespace Game::Damage::Ecs::Systems
