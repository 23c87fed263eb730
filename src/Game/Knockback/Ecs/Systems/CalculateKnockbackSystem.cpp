/*
 * Turns drill hits marked for knockback into pushes on the ships. Each marked block is weighed
 * against each ship through KnockBackRules::GetPush; a push freezes the ship, adds to its
 * KnockBack and shakes the camera, while no push gives only the drill shake. ApplyKnockBackSystem
 * later turns the gathered vector into an impulse.
 */
#include "Game/Knockback/Ecs/Systems/CalculateKnockbackSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Camera/Ecs/Components/BaseDrillShakeCameraRequest.h"
#include "Game/Camera/Ecs/Components/BaseShakeCameraRequest.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Knockback/Configs/KnockBackRules.h"
#include "Game/Knockback/Ecs/Components/KnockBackComponent.h"
#include "Game/Knockback/Ecs/Components/NeedKnockbackRequest.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Knockback::Ecs::Systems {

void CalculateKnockbackSystem::Run() {
    const auto& config = _parameters->KnockBackConfig();
    for (const ecs::Entity block : _aspect.BlockDamageWithKnockBackIt) {
        const float damage = _aspect.Damage.Get(block).Value;
        // A block without health counts as 0, so any non-negative damage goes through it unless
        // the drill's level is lower.
        const float maxHealth = _aspect.Health.Has(block) ? _aspect.Health.Get(block).Max : 0.f;
        const int blockLevel = _aspect.BlockDurabilityLevel.Get(block).Level;
        for (const ecs::Entity ship : _aspect.PlayerDamageLevelIt) {
            const int drillLevel = _aspect.PlayerDamageLevel.Get(ship).Level;
            const auto push = Configs::KnockBackRules::GetPush(config, drillLevel, blockLevel, damage, maxHealth);
            if (!push) {
                _aspect.BaseDrillShakeCameraRequest.Ensure(ship);
                continue;
            }
            auto* view = _aspect.Player.Get(ship).View.Get();
            if (view) view->ClearForces();
            // Assigned, not added: when several blocks push in one run, the last one sets the
            // freeze time, though their forces add up.
            _aspect.PlayerFreezeMovement.Ensure(ship).Duration = push->duration;
            // A ship without a view is pushed along the world's up axis instead.
            const engine::Vector3 up = view ? engine::Vector3(view->RigidBody().Up()) : engine::Vector3::Up();
            auto& knockBack = _aspect.KnockBack.Ensure(ship).KnockBack;
            // Pushes point against the ship's up axis and accumulate: two of force 1 with up (0,
            // 1) change the vector by (0, -2).
            knockBack = knockBack - up * push->force;
            _aspect.BaseShakeCameraRequest.Ensure(ship);
        }
        // Removed only after all ships have been weighed, so the hit counts once for each and is
        // not repeated in the next run.
        _aspect.NeedKnockbackRequest.Remove(block);
    }
}

}  // namespace Game::Knockback::Ecs::Systems
