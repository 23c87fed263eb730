#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Game/FX/VfxId.h"
#include "Game/Weapons/View/WeaponDamageView.h"
#include "Utils/Pools/PoolableObject.h"
#include "platform/core/Event.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Ecs {
class MainAspect;
}  // namespace Ecs

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX

namespace Game::Weapons::View {

/// What rockets and orbs share: a pooled view with its own entity in the run world, a
/// budget of blocks it may still damage, a damage collider on a body of the run's
/// physics world, and an end that happens once: the destroy effect, collider off,
/// shrunk, entity deleted (generation-checked), view back to its factory.
class WeaponView : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::Transform> scaleTransform;
    engine::Handle<WeaponDamageView> view;

    /// Gives the view its body in `physics` with the damage collider on it (off until the
    /// weapon is ready), linked to this object so that blocks know what touched them. The
    /// body is dynamic without gravity, so static blocks report contacts with it, and is
    /// placed by the damage view's transform; the collider is solid but never solved, so
    /// contacts carry a point and push nothing.
    void AttachPhysics(engine::Physics2D& physics);

    void SetupEntity(ecs::Entity entity);
    void SetupAspect(std::weak_ptr<::Ecs::MainAspect> aspect);
    ecs::Entity Entity() const { return _entity; }

    int DamageBlockCount() const { return _damageBlockCount; }
    void DecreaseDamageBlockCount() { --_damageBlockCount; }
    bool IsAlive() const { return _isAlive; }
    /// Ends the weapon once; later calls do nothing.
    void DestroyWithVfx();

protected:
    explicit WeaponView(FX::VfxId destroyVfx) : _destroyVfx(destroyVfx) {}

    /// A new life from the pool: services, budget and the way back.
    void Begin(std::weak_ptr<FX::VfxFactory> vfx, int damageBlockCount, std::function<void(WeaponView&)> returnView);
    /// What a kind of weapon undoes beyond the shared end, before it goes back.
    virtual void OnDestroyed() {}
    void SetDamageActive(bool active);
    /// Counts lives, so a late tween of an earlier life knows it is stale.
    std::uint64_t Life() const { return _life; }
    bool IsLife(std::uint64_t life) const { return _isAlive && _life == life; }

    // Moved by systems and tweens in the frame: placed again before each physics step.
    void FixedUpdate() override { SyncBody(); }
    void LateUpdate() override { SyncBody(); }
    void OnDestroy() override;

    std::weak_ptr<FX::VfxFactory> _vfxService;

private:
    void SyncBody();
    void PackEntity();

    FX::VfxId _destroyVfx;
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    ecs::Entity _entity = ecs::NullEntity;
    // Packed: the index may serve another entity by the time the weapon ends.
    ecs::PackedEntity _packedEntity;
    std::function<void(WeaponView&)> _returnView;
    int _damageBlockCount = 1;
    bool _isAlive = false;
    std::uint64_t _life = 0;
    engine::Rigidbody2D _body;
    core::Subscription _colliderOwner;
};

}  // namespace Game::Weapons::View
