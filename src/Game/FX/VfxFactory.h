#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Ecs/IEcsInjectable.h"
#include "Game/FX/Configs/VfxServiceConfig.h"
#include "Game/FX/VfxId.h"
#include "Game/FX/View/PoolableFx.h"
#include "Utils/Pools/BaseObjectPool.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Prefab.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

namespace engine {
class Transform;
}

namespace Game::FX {

/// Pooled visual effects by id. Each configured kind gets a pool, prewarmed under
/// "[VFX_ROOT]"; a play rents an instance, places and plays it, and hands it back once
/// its particles have lived out, in scaled time.
///
/// Every task-returning play fails, and plays nothing, for an id without a pool (the
/// message names the id); Spawn, PlaySingleVfx and ReturnPoolableVfx throw that to their
/// caller. After Dispose pending returns end as cancelled and their instances stay put.
class VfxFactory final : public ::Ecs::IEcsInjectable, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Configs::VfxServiceConfig>>;
    using Pool = Utils::Pools::BaseObjectPool<View::PoolableFx>;

    static constexpr const char* VFX_ROOT = "[VFX_ROOT]";

    /// No configured kinds: they come from Register.
    VfxFactory();
    explicit VfxFactory(std::shared_ptr<Configs::VfxServiceConfig> config);
    ~VfxFactory() override;

    /// Creates the root and prewarms every configured kind in list order. A second call
    /// does nothing; the first play also calls it. Throws std::invalid_argument for an id
    /// listed twice, leaving the kinds after it without a pool.
    void Initialize() override;

    /// Adds (or replaces) the template of `id`; once initialised its pool is made at once.
    /// A template without a PoolableFx is given one, prewarming none.
    void Register(VfxId id, std::shared_ptr<engine::Prefab> effect);

    /// Plays a pooled instance at `position`; ends when it went back to its pool.
    tasks::Task<void> PlayVfx(VfxId id, engine::Vector3 position);
    /// As PlayVfx, turned so that its up axis points from `position` at `target`; with
    /// no direction (target at the position, or none) it takes the unturned rotation.
    tasks::Task<void> PlayVfxWithRotation(VfxId id, engine::Vector3 position, const engine::Transform* target);
    /// As PlayVfx; an instance with a ChangeableColorVfx takes `color` as its gradient.
    tasks::Task<void> PlayChangeableColorVfx(VfxId id, engine::Vector3 position, std::vector<engine::Color> color);
    /// As PlayVfx, with the instance's up axis set to `upVector`.
    tasks::Task<void> PlayVfx(VfxId id, engine::Vector3 position, engine::Vector3 upVector);
    /// As the previous one, and the instance's local scale set to `scale`.
    tasks::Task<void> PlayVfx(VfxId id, engine::Vector3 position, engine::Vector3 upVector, engine::Vector3 scale);

    /// One instance per id that never overlaps itself: moved to `position` and played
    /// unless it still plays.
    void PlaySingleVfx(VfxId id, engine::Vector3 position);
    /// As PlaySingleVfx; ends when the instance stopped playing, or cancelled by the token.
    tasks::Task<void> PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                         tasks::CancellationToken cancellationToken = {});
    tasks::Task<void> PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                         const tasks::CancellationSource& cancellation);
    /// Stops the single instance of `id` and forgets it; its particles fade out where
    /// they are and the next single play rents another instance.
    void StopSingleVfx(VfxId id);

    /// A rented instance for the caller to place, play and give back.
    View::PoolableFx* Spawn(VfxId id);
    void ReturnPoolableVfx(VfxId id, View::PoolableFx* vfx);

    /// Idle instances of `id` waiting in its pool.
    int IdleCount(VfxId id) const;
    bool HasPool(VfxId id) const { return _vfxPools.count(id) > 0; }
    /// The transform every instance is kept under (made by Initialize).
    engine::Transform* Root();

    void Dispose() override;

private:
    void PrewarmAllVfx();
    void PrewarmPool(VfxId id, const std::shared_ptr<engine::Prefab>& poolable);
    Pool& PoolOf(VfxId id);
    /// A rented instance under the root at `position`; throws for a missing pool and,
    /// after Dispose, OperationCanceled. Null where no main loop can return it.
    View::PoolableFx* RentAt(VfxId id, engine::Vector3 position);
    tasks::Task<void> PlayAndReturn(VfxId id, View::PoolableFx* vfx);
    tasks::Task<void> ReturnVfx(VfxId id, View::PoolableFx* vfx, float delay);
    View::PoolableFx* SingleAt(VfxId id, engine::Vector3 position);

    std::shared_ptr<Configs::VfxServiceConfig> _config;
    std::vector<Configs::VfxData> _registered;  // Register calls before Initialize
    std::unordered_map<VfxId, std::unique_ptr<Pool>> _vfxPools;
    std::vector<View::PoolableFx*> _prewarmTemp;
    std::map<VfxId, engine::Handle<View::PoolableFx>> _singleVfx;
    tasks::CancellationSource _cts;
    engine::Handle<engine::GameObject> _root;
    bool _initialized = false;
};

}  // namespace Game::FX
