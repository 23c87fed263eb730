#pragma once

#include <cstdint>
#include <memory>

#include "Game/FX/VfxId.h"
#include "Game/LaserRay/View/SetupLaserData.h"
#include "platform/core/Event.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "Utils/Pools/PoolableObject.h"

namespace Ecs {
class MainAspect;
}  // namespace Ecs

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::LaserRay::View {

class LaserRayDamageView;

/// One shot of the ship's laser ray: it charges on the ship's nose, following it, then
/// a beam travels straight ahead and every block its collider touches is hit (there is
/// no damage count). The shot ends itself: it deletes its entity and goes back to its
/// factory's pool, exactly once however many ends reach it.
class LaserRayView final : public Utils::Pools::PoolableObject {
public:
    // Template data.
    engine::Handle<engine::Transform> movingRoot;
    engine::Handle<LaserRayDamageView> view;
    engine::Handle<engine::ParticleSystem> vfxIn;
    engine::Handle<engine::ParticleSystem> vfxChargeScale;
    engine::Handle<engine::ParticleSystem> vfxLaserRay;
    FX::VfxId vfxLaserShot = FX::VfxId::LaserRayShot;
    float delayBeforeShot = 0.7f;
    float scaleChargeDuration = 0.7f;
    float targetChargeScale = 1.f;
    tween::Ease chargeScaleEase = tween::Ease::OutCubic;
    engine::Rigidbody2D rb;
    tween::Ease moveEase = tween::Ease::OutCubic;
    float moveDuration = 0.3f;
    float correctionScaleMultiplier = 0.5f;
    float chargeVfxScaleMultiplyValue = 0.3f;
    float rayVfxScaleMultiplyValue = 0.7f;
    float rayLengthMultiplier = 0.6f;
    float destroyDelay = 0.3f;
    float defaultColliderSize = 0.3f;
    float defaultWidth = 1.f;

    /// Gives the view its body in `physics` with the damage collider on it (off until a
    /// shot starts), linked to this object so that blocks know what touched them.
    void AttachPhysics(engine::Physics2D& physics);

    void SetupEntity(ecs::Entity entity);
    void SetupAspect(std::weak_ptr<::Ecs::MainAspect> aspect);
    ecs::Entity Entity() const { return _entity; }

    /// Starts a shot: sizes, places and scales it, body dynamic, collider on.
    void Setup(const SetupLaserData& data);
    /// Charge, then the beam's travel; ends early when the shot is destroyed.
    tasks::Task<void> PlayerLaserSequence();
    void FireAndDestroy();
    void PlayChargeStep();
    void PlayLaserRayStep();
    void AdjustVfxScale();
    /// Ends the shot once: collider off, effects stopped, its wait and tweens stopped,
    /// entity deleted, view back to the factory. Later calls do nothing.
    void DestroyWithVfx();
    void SwitchToDynamicBody();
    void SwitchToKinematicBody();

    bool IsAlive() const { return _isAlive; }
    float CorrectionScale() const { return _correctionScale; }
    float Length() const { return _length; }
    bool IsFollowing() const { return _follow; }

protected:
    void FixedUpdate() override { SyncBody(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static tasks::Task<void> RunSequence(engine::Handle<LaserRayView> self, std::uint64_t shot,
                                         tasks::CancellationToken token);
    bool IsShot(std::uint64_t shot) const { return _isAlive && _shot == shot; }
    void EndCharge();
    /// The body follows the moving root: tweens move the root, physics only reports.
    void SyncBody();
    void PackEntity();
    void StopShotWork();

    std::weak_ptr<::Ecs::MainAspect> _aspect;
    ecs::Entity _entity = ecs::NullEntity;
    // Packed: the index may serve another entity by the time the shot ends.
    ecs::PackedEntity _packedEntity;
    std::weak_ptr<Factories::LaserRayFactory> _laserRayFactory;
    std::weak_ptr<FX::VfxFactory> _vfxFactory;
    float _width = 0.f;
    float _length = 0.f;
    engine::Handle<engine::Transform> _followPoint;
    float _correctionScale = 1.f;
    bool _follow = false;
    bool _isAlive = false;
    // Counts shots, so a late wait or tween of an earlier shot knows it is stale.
    std::uint64_t _shot = 0;
    tasks::CancellationSource _cts;
    tasks::CancellationSource _shotCts;
    tween::Tween _chargeTween;
    tween::Sequence _sequence;
    // A point one unit ahead, to turn the shot effect along the ray.
    engine::Handle<engine::Transform> _shotAim;
    core::Subscription _colliderOwner;
};

}  // namespace Game::LaserRay::View
