/*
 * Turns pending damage on a core into lost health, visual feedback, a vibration request and, when
 * health runs out, the destruction sequence. Run handles each damaged core in one pass and removes
 * its damage at the end. Animations and effects are started without being awaited, so the pass
 * never blocks on them. StartDestruction passes the final sequence to CoreDestructionFlow, which
 * goes on over later frames.
 */
#include "Game/Core/Ecs/Systems/CoreDamageSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreStage.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/IDamageable.h"
#include "Game/Core/Services/CoreAnimations.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Rockets/View/RocketView.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/VibrationType.h"
#include "platform/core/Log.h"
#include "platform/ecs/World.h"

namespace Game::Core::Ecs::Systems {

namespace {

/// A fire-and-forget routine whose failure ends only itself.
tasks::Task<void> Guarded(tasks::Task<void> routine) {
    // Nothing awaits the guarded routine, so an exception is logged here or it would go
    // unreported.
    try {
        co_await routine;
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Warning, "engine", std::string("Core animation ended: ") + e.what());
    }
}

}  // namespace

void CoreDamageSystem::Run() {
    using Services::CoreAnimations;
    // The level entity itself is unused: the loop is a gate that skips all damage while no level
    // is in progress.
    for ([[maybe_unused]] const ecs::Entity level : _aspect.LevelInProgressIt) {
        for (const ecs::Entity core : _aspect.CoreDamageIt) {
            const auto config = _blocksConfigs->GetConfig(_aspect.BlockId.Get(core).ID);
            Blocks::View::BlockPart* part = _aspect.Block.Get(core).Reference.Get();
            const float damage = _aspect.Damage.Get(core).Value;

            // Without a health component both values stay 0, so the check further down treats the
            // hit as fatal.
            float newHealth = 0.f;
            float maxHealth = 0.f;
            if (_aspect.Health.Has(core)) {
                auto& health = _aspect.Health.Get(core);
                newHealth = health.Current - damage;
                maxHealth = health.Max;
                health.Current = newHealth;
            }
            if (_aspect.Damageable.Has(core)) {
                // Health 10 of 10 with 4 damage passes 6 / 10 = 0.6. An overkill passes a negative
                // ratio, and a maximum of 0 passes 0 instead of dividing by it.
                if (auto* view = _aspect.Damageable.Get(core).Damageable)
                    view->Damage(maxHealth > 0 ? newHealth / maxHealth : 0.f, 0);
            }

            if (config && config->coreStageConfig && part) {
                const auto& stages = *config->coreStageConfig;
                const int stage = stages.GetStageIndex(newHealth, maxHealth);
                auto& current = _aspect.CoreStage.Get(core).CurrentStage;
                // If the stored stage is 0 and the index comes back as 1, the stage animation
                // plays and 1 is stored; the next hit that still gives 1 only shakes. An index of
                // -1 also shakes and leaves the stored stage alone, which keeps it from being used
                // to index the stages below.
                if (stage == -1 || stage == current) {
                    Guarded(CoreAnimations::NormalShake(part->PartTransform(), stages.destructionConfig)).Forget();
                } else {
                    current = stage;
                    core::Log(core::LogLevel::Info, "engine",
                              "Trigger animation for stage " + std::to_string(stage) + " on block " +
                                  (part->GO() ? part->GO()->Name() : std::string()));
                    Guarded(CoreAnimations::StageAnimation(part->PartTransform(), stages.stages[stage])).Forget();
                }
            }
            if (config && part) {
                // With several players the last one with a live view wins; with none, the effect
                // gets a null target.
                const engine::Transform* ship = nullptr;
                for (const ecs::Entity player : _aspect.PlayerIt)
                    if (auto* view = _aspect.Player.Get(player).View.Get())
                        ship = view->MainRoot() ? view->MainRoot() : view->GetTransform();
                Guarded(_vfx.PlayVfxWithRotation(config->DamageVfxId(), part->ContactPoint(), ship)).Forget();
            }

            ecs::Entity request = ecs::NullEntity;
            auto& vibration = _aspect.VibrationRequest.NewEntity(request);
            if (config) vibration.cfg = config->vibrationConfig;
            // These calls lie outside the once-only check in StartDestruction, so they run again
            // if another hit finds the core at or below zero.
            if (newHealth <= 0) {
                ::Ecs::Utils::EcsUtils::DisableCoreInput(_aspect);
                ::Ecs::Utils::EcsUtils::FreezePlayerPhysics(_aspect);
                ::Ecs::Utils::EcsUtils::PauseCooldowns(_aspect);
                ::Ecs::Utils::EcsUtils::DestroyAllAliveModules(_aspect);
                vibration.type = Vibrations::VibrationType::Destroy;
                StartDestruction(core, config);
            } else {
                vibration.type = Vibrations::VibrationType::Damage;
            }
            // Consumes the hit; left in place, it would be subtracted again on the next run.
            _aspect.Damage.Remove(core);
        }
    }
}

void CoreDamageSystem::StartDestruction(ecs::Entity core, std::shared_ptr<const Blocks::Configs::BlockConfig> config) {
    // One flow per core, even if a later frame still finds damage on it.
    if (_controller.IsCoreStartExplosion()) return;
    // The core travels as a packed entity because the flow ends many frames later and must then be
    // able to tell whether it still exists.
    Services::CoreDestructionContext context{_aspect, _vfx, _screenEffects, _vibration, _profile, _controller};
    Services::CoreDestructionFlow::Run(context, _aspect.GetWorld()->PackEntity(core), _aspect.Block.Get(core).Reference,
                                       std::move(config), _controller.SceneToken())
        .Forget();
}

}  // namespace Game::Core::Ecs::Systems
