#pragma once

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"
#include "platform/ecs/World.h"

#include <vector>

namespace Game::Player::View {
class PlayerView;
}

namespace Game::Weapons::Ecs {

/// The shape the laser ray, rockets and orbs share: a spawn request that waits on its
/// cooldown, views rented with an entity of their own, and the cooldown restarted after
/// each spawn.
class WeaponSpawning {
public:
    /// The weapon's spawn request: an entity with the request tag and a cooldown of one
    /// spawn period, so the first spawn comes one period after the cooldowns start counting.
    template <class Request>
    static void CreateSpawnRequest(::Ecs::MainAspect& aspect, const ecs::PoolRef<Request>& requests, float period) {
        ecs::Entity request = ecs::NullEntity;
        requests.NewEntity(request);
        RestartCooldown(aspect, request, period);
    }

    /// Some request's cooldown has run out and the level is not complete.
    static bool AnyReady(::Ecs::MainAspect& aspect, const ecs::Iterator& requests) {
        return !requests.Empty() && aspect.LevelCompletedIt.Empty();
    }

    /// The ship's view (the last one visited), or null.
    static Player::View::PlayerView* Ship(::Ecs::MainAspect& aspect);

    /// Runs `spawn` for every ready request, then gives the request a fresh cooldown of
    /// `period`.
    template <class Spawn>
    static void ForEachReady(::Ecs::MainAspect& aspect, const ecs::Iterator& requests, float period, Spawn spawn) {
        // A cooldown takes its request out of the iterator: gathered first.
        std::vector<ecs::Entity> ready;
        for (const ecs::Entity request : requests) ready.push_back(request);
        for (const ecs::Entity request : ready) {
            spawn();
            RestartCooldown(aspect, request, period);
        }
    }

    /// Rents a view from `factory` and gives it an entity of its own that refers to it
    /// (`refer` sets the reference component), then tells the view its entity and the
    /// world's aspect.
    template <class Factory, class Reference, class Refer>
    static auto Rent(::Ecs::MainAspect& aspect, ecs::World& world, Factory& factory,
                     const ecs::PoolRef<Reference>& references, Refer refer) {
        auto* view = factory.Create();
        ecs::Entity entity = ecs::NullEntity;
        refer(references.NewEntity(entity), view);
        view->SetupEntity(entity);
        view->SetupAspect(world.GetAspectShared<::Ecs::MainAspect>());
        return view;
    }

private:
    static void RestartCooldown(::Ecs::MainAspect& aspect, ecs::Entity request, float period) {
        auto& cooldown = aspect.Cooldown.Ensure(request);
        cooldown.Current = cooldown.Original = period;
    }
};

}  // namespace Game::Weapons::Ecs
