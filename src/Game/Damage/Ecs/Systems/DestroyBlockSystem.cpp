/*
 * Finishes the blocks marked with DestroyBlockRequest: the announcer gets its chance, the owner is
 * killed, and the entity goes last. Systems that read the marked block, such as
 * PlayDestroyBlockVfxSystem, need to run earlier.
 */
#include "Game/Damage/Ecs/Systems/DestroyBlockSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Blocks/View/IHealthOwner.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "Game/Player/Ecs/Components/AnnouncerInterval.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/ecs/World.h"
#include "platform/engine/Time.h"

namespace Game::Damage::Ecs::Systems {

void DestroyBlockSystem::Run() {
    for (const ecs::Entity block : _aspect.BlockWithDestroyRequestIt) {
        TryShowAnnouncer();
        const auto config = _blocksConfigs->GetConfig(_aspect.BlockId.Get(block).ID);
        // The kill needs both an owner and a config; the entity is deleted either way.
        if (auto* owner = _aspect.HealthOwner.Get(block).Owner; owner && config) owner->Kill(*config);
        _world.DelEntity(block);
    }
}

// Called per block, but LastShowTime is kept per ship, so with a positive Interval several blocks
// destroyed in one frame show it once.
void DestroyBlockSystem::TryShowAnnouncer() {
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    for (const ecs::Entity ship : _aspect.AnnouncerIt) {
        auto& announcer = _aspect.AnnouncerInterval.Get(ship);
        // Shown at 10 with an interval of 3, it is skipped at 12.9 and allowed again from 13.
        if (now < announcer.LastShowTime + announcer.Interval) continue;
        auto* view = _aspect.Player.Get(ship).View.Get();
        // LastShowTime stays as it was, so the next destroyed block tries again.
        if (!view) continue;
        // Where the ship flies, not where its view was made.
        const engine::Transform* transform = view->MainRoot() ? view->MainRoot() : view->GetTransform();
        _vfx->PlayVfxWithRotation(FX::VfxId::CriticalAnnouncer, transform->Position(), transform).Forget();
        announcer.LastShowTime = now;
    }
}

}  // namespace Game::Damage::Ecs::Systems
