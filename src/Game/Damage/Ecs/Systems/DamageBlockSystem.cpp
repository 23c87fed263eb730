/*
 * Takes each pending DamageComponent off its block, lowers the health and passes the result on to
 * the view, the vibration and the drill. Systems that look at BlockDamageIt have to run before
 * this one, because the damage is gone afterwards. No block is deleted here: DestroyBlockRequest
 * leaves that to DestroyBlockSystem.
 */
#include "Game/Damage/Ecs/Systems/DamageBlockSystem.h"

#include <algorithm>
#include <cmath>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Blocks/View/IDamageable.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/Damage/Ecs/Components/NeedDrillGlowIncrease.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/VibrationType.h"

namespace Game::Damage::Ecs::Systems {

int DamageBlockSystem::CalculateStageIndex(float health, float maxHealth, int stagesCount) {
    const int last = stagesCount - 1;
    if (health <= 0) return last;
    // Without a maximum there is no fraction to show: treat it as worn out.
    if (!(maxHealth > 0)) return last;
    // With 4 stages and a maximum of 100, health 60 gives floor(0.4 × 3) = 1, 30 gives floor(2.1)
    // = 2, and 1 still gives floor(2.97) = 2.
    const float stage = std::floor((1.f - health / maxHealth) * static_cast<float>(last));
    // Health above the maximum makes the stage negative (150 of 100 gives −2), which is raised to
    // 0 before the cast.
    return std::clamp(static_cast<int>(std::max(stage, 0.f)), 0, last);
}

void DamageBlockSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockDamageIt) {
        const auto config = _blocksConfigs->GetConfig(_aspect.BlockId.Get(block).ID);
        const float damage = _aspect.Damage.Get(block).Value;
        // Removed before the health check, so a block without health does not carry the damage
        // into the next run; it gets no vibration or destroy request either.
        _aspect.Damage.Remove(block);
        if (!_aspect.Health.Has(block)) continue;

        auto& health = _aspect.Health.Get(block);
        const float newHealth = health.Current - damage;
        const float maxHealth = health.Max;
        // Kept below 0 as it is: 5 − 8 stores −3, which is why the checks below use <= 0.
        health.Current = newHealth;
        const int stage = CalculateStageIndex(newHealth, maxHealth, StagesCount);
        if (_aspect.Damageable.Has(block)) {
            if (auto* view = _aspect.Damageable.Get(block).Damageable)
                view->Damage(maxHealth > 0 ? newHealth / maxHealth : 0.f, stage);
        }

        ecs::Entity request = ecs::NullEntity;
        auto& vibration = _aspect.VibrationRequest.NewEntity(request);
        vibration.type = newHealth <= 0 ? Vibrations::VibrationType::Destroy : Vibrations::VibrationType::Damage;
        // Without a config the request still goes out, with its default cfg.
        if (config) vibration.cfg = config->vibrationConfig;
        if (newHealth <= 0) _aspect.DestroyBlockRequest.Ensure(block);

        if (_aspect.NeedDrillGlowIncrease.Has(block)) {
            _aspect.NeedDrillGlowIncrease.Remove(block);
            // A block without a config counts as affecting the glow.
            const bool affected = config ? config->affectedDrillGlow : true;
            for (const ecs::Entity ship : _aspect.PlayerIt)
                if (auto* view = _aspect.Player.Get(ship).View.Get()) view->ContactAction(affected);
        }
    }
}

}  // namespace Game::Damage::Ecs::Systems
