#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Ecs/IEcsInjectable.h"
#include "Game/FX/VfxId.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

namespace Game::FX {

/// Pooled visual effects by id. An instance is taken from its id's pool, played under
/// the factory's root and handed back once its particles have lived out.
class VfxFactory final : public ::Ecs::IEcsInjectable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;

    VfxFactory();
    ~VfxFactory() override;

    /// The template played for `id` (its first particle system is what plays).
    void Register(VfxId id, std::shared_ptr<engine::Prefab> effect);

    /// Plays a pooled instance at `position`; ends when it went back to its pool.
    tasks::Task<void> PlayVfx(VfxId id, engine::Vector3 position);
    /// As PlayVfx, with the instance's up axis turned from `position` toward `target`.
    tasks::Task<void> PlayVfxWithRotation(VfxId id, engine::Vector3 position, const engine::Transform* target);
    /// One instance per id: moved and played unless it already plays; ends when it
    /// stopped playing or on cancellation.
    tasks::Task<void> PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                         std::optional<tasks::CancellationSource> cancellation = std::nullopt);

    /// Idle instances of `id` waiting in its pool.
    int IdleCount(VfxId id) const;
    engine::GameObject* Root() const { return _root.Get(); }

    void Dispose() override;

private:
    engine::ParticleSystem* Take(VfxId id);
    void GiveBack(VfxId id, engine::ParticleSystem* effect);
    tasks::Task<void> Play(VfxId id, engine::ParticleSystem* effect);

    std::map<VfxId, std::shared_ptr<engine::Prefab>> _templates;
    std::map<VfxId, std::vector<engine::Handle<engine::ParticleSystem>>> _idle;
    std::map<VfxId, engine::Handle<engine::ParticleSystem>> _singles;
    engine::Handle<engine::GameObject> _root;
    tasks::CancellationSource _cts;
};

}  // namespace Game::FX
