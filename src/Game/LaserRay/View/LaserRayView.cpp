/*
 * Runs one pooled shot from charge to return. Setup places the view, numbers the shot and switches
 * the collider on; FireAndDestroy, which must come after it, starts the charge wait. A tween
 * sequence then carries the moving root along the ray and finally calls DestroyWithVfx. The body
 * copies the root's position in each fixed update, so tweens decide where the collider is. Because
 * views are reused, delayed shot steps carry a handle and the shot number and do nothing once
 * either is stale.
 */
#include "Game/LaserRay/View/LaserRayView.h"

#include <cmath>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/View/ColliderOwners.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/View/LaserRayDamageView.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/TweenRunner.h"

namespace Game::LaserRay::View {

namespace {

void SetUniformScale(const engine::Handle<engine::ParticleSystem>& effect, float scale) {
    if (auto* particles = effect.Get()) particles->GetTransform()->SetLocalScale({scale, scale, scale});
}

void Stop(const engine::Handle<engine::ParticleSystem>& effect, bool clear) {
    if (auto* particles = effect.Get()) particles->Stop(clear);
}

// The shot effect, turned along the ray and scaled. The factory's PlayVfx with an up
// axis and a scale is used when it has one; until then the effect is turned toward a
// point one unit ahead and keeps its own scale.
template <class Factory>
void PlayShotVfx(Factory& vfx, FX::VfxId id, engine::Vector3 position, engine::Vector3 up, float scale,
                 const engine::Transform* ahead) {
    if constexpr (requires { vfx.PlayVfx(id, position, up, scale); }) {
        vfx.PlayVfx(id, position, up, scale).Forget();
    } else if constexpr (requires { vfx.PlayVfx(id, position, up, engine::Vector3{scale, scale, scale}); }) {
        vfx.PlayVfx(id, position, up, engine::Vector3{scale, scale, scale}).Forget();
    } else {
        vfx.PlayVfxWithRotation(id, position, ahead).Forget();
    }
}

// Degrees of turn away from world up: (0, 1) gives 0, (1, 0) gives atan2(-1, 0), which is -90, and
// (-1, 0) gives 90.
float AngleOfUp(engine::Vector3 up) { return std::atan2(-up.x, up.y) * 57.2957795f; }

}  // namespace

void LaserRayView::AttachPhysics(engine::Physics2D& physics) {
    if (rb.IsAlive()) return;
    engine::Rigidbody2DDef def;
    const engine::Vector3 at = movingRoot ? movingRoot->Position() : GetTransform()->Position();
    def.position = {at.x, at.y};
    def.gravityScale = 0.f;
    def.type = engine::BodyType2D::Kinematic;
    // Moved by its root, never by forces: a sleeping body would find no new contacts.
    def.sleepingAllowed = false;
    rb = physics.CreateBody(def);
    engine::Collider2DDef box = engine::Collider2DDef::Box({defaultColliderSize, defaultColliderSize});
    box.isTrigger = true;
    box.enabled = false;
    const engine::Collider2D collider = physics.CreateCollider(rb, box);
    if (auto* damage = view.Get()) damage->collider2D = collider;
    _colliderOwner = Blocks::View::ColliderOwners::Register(collider, GetGameObject());
}

void LaserRayView::SetupEntity(ecs::Entity entity) {
    _entity = entity;
    PackEntity();
}

void LaserRayView::SetupAspect(std::weak_ptr<::Ecs::MainAspect> aspect) {
    _aspect = std::move(aspect);
    PackEntity();
}

// Both setters call this, so they may come in either order: the packed entity stays empty until
// the aspect, its world and a live entity are all known.
void LaserRayView::PackEntity() {
    _packedEntity = {};
    auto aspect = _aspect.lock();
    ecs::World* world = aspect ? aspect->GetWorld() : nullptr;
    if (world && _entity != ecs::NullEntity && world->IsAlive(_entity)) _packedEntity = world->PackEntity(_entity);
}

void LaserRayView::Setup(const SetupLaserData& data) {
    // Work left from an earlier shot is stopped before the number rises; a callback that still
    // arrives carries the old number, and IsShot turns it away.
    StopShotWork();
    ++_shot;
    _isAlive = true;
    // Linked: destroying the view object ends the shot's wait too.
    _shotCts =
        _cts.IsDisposed() ? tasks::CancellationSource() : tasks::CancellationSource::CreateLinked({_cts.Token()});
    _laserRayFactory = data.factory;
    _vfxFactory = data.vfxFactory;
    _followPoint = data.followPoint;
    _width = data.width;
    _length = data.length * rayLengthMultiplier;
    // Grows from 1 with the width: at the default values a width of 1 gives 1 / 1 * 0.5 + 1 = 1.5,
    // and a width of 2 gives 2.
    _correctionScale = data.width / defaultWidth * correctionScaleMultiplier + 1.f;

    Stop(vfxLaserRay, false);
    // The root is recentred and the view placed and turned before SyncBody reads both transforms;
    // otherwise the collider would be switched on where the body last was.
    if (auto* root = movingRoot.Get()) root->SetLocalPosition({});
    GetTransform()->SetPosition(data.startPoint);
    GetTransform()->SetRotation(engine::Quaternion::Euler(0.f, 0.f, AngleOfUp(data.upVector)));
    AdjustVfxScale();

    SwitchToDynamicBody();
    SyncBody();
    if (auto* damage = view.Get()) {
        // The box is a square that ignores the ray's length, because the travelling root carries
        // it along the beam. At width 1 the side is 0.3 * 1.5 = 0.45.
        const float side = defaultColliderSize * _correctionScale;
        damage->SetSize(side, side);
        damage->ActivateTrigger();
    }
}

void LaserRayView::AdjustVfxScale() {
    SetUniformScale(vfxIn, _correctionScale * chargeVfxScaleMultiplyValue);
    SetUniformScale(vfxChargeScale, _correctionScale * chargeVfxScaleMultiplyValue);
    SetUniformScale(vfxLaserRay, _correctionScale * rayVfxScaleMultiplyValue);
}

void LaserRayView::FireAndDestroy() { PlayerLaserSequence().Forget(); }

tasks::Task<void> LaserRayView::PlayerLaserSequence() {
    return RunSequence(engine::Handle<LaserRayView>(this), _shot, _shotCts.Token());
}

// Static with a handle: the view may be destroyed, or rented for a later shot, while
// the charge waits.
tasks::Task<void> LaserRayView::RunSequence(engine::Handle<LaserRayView> self, std::uint64_t shot,
                                            tasks::CancellationToken token) {
    LaserRayView* view = self.Get();
    if (!view || !view->IsShot(shot)) co_return;
    view->PlayChargeStep();
    try {
        co_await tasks::Delay(view->delayBeforeShot, tasks::TimeKind::Scaled, token);
    } catch (const tasks::OperationCanceled&) {
        co_return;
    }
    // The view may have been destroyed or reused during the wait, so the handle is resolved again
    // and the shot number compared.
    view = self.Get();
    if (!view || !view->IsShot(shot)) co_return;
    view->EndCharge();
    view->PlayLaserRayStep();
}

void LaserRayView::PlayChargeStep() {
    _follow = true;
    if (auto* glow = vfxIn.Get()) glow->Play();
    auto* ball = vfxChargeScale.Get();
    if (!ball) return;
    engine::Handle<engine::Transform> ballTransform = ball->GetTransform();
    ballTransform->SetLocalScale(engine::Vector3::Zero());
    ball->Play();
    // The same scale AdjustVfxScale gives the ball, times targetChargeScale: 1 * 1.5 * 0.3 = 0.45
    // at width 1. By default the growth and delayBeforeShot both last 0.7, so the ball is full
    // size when the beam is due.
    const float end = targetChargeScale * _correctionScale * chargeVfxScaleMultiplyValue;
    _chargeTween = tween::TweenRunner::Current().FromTo<float>(
        [ballTransform](float scale) {
            if (auto* t = ballTransform.Get()) t->SetLocalScale({scale, scale, scale});
        },
        0.f, end, scaleChargeDuration);
    _chargeTween.SetEase(chargeScaleEase);
    _chargeTween.SetLink([ballTransform] { return static_cast<bool>(ballTransform); });
}

// Runs between charge and beam. Following ends here, so the beam keeps the position and direction
// the view had at that moment.
void LaserRayView::EndCharge() {
    _chargeTween.Kill();
    _chargeTween = {};
    if (auto* glow = vfxIn.Get()) glow->Stop(true);
    if (auto* ball = vfxChargeScale.Get()) ball->Stop(true);
    _follow = false;
}

void LaserRayView::PlayLaserRayStep() {
    engine::Transform* transform = GetTransform();
    const engine::Vector3 up = transform->Up();
    if (auto vfx = _vfxFactory.lock()) {
        if (!_shotAim) {
            engine::GameObject* aim = engine::GameObject::Create("ShotAim");
            aim->GetTransform()->SetParent(transform, false);
            aim->GetTransform()->SetLocalPosition(engine::Vector3::Up());
            _shotAim = aim->GetTransform();
        }
        PlayShotVfx(*vfx, vfxLaserShot, transform->Position(), up, _correctionScale * chargeVfxScaleMultiplyValue,
                    _shotAim.Get());
    }
    engine::Handle<engine::Transform> root = movingRoot;
    const engine::Vector3 from = root ? root->Position() : transform->Position();
    // A configured length of 10 gives a _length of 6 at the default multiplier of 0.6, so a ray
    // from (0, 0) with up (0, 1) ends at (0, 6).
    const engine::Vector3 target = from + up * _length;
    if (auto* beam = vfxLaserRay.Get()) beam->Play();

    auto& runner = tween::TweenRunner::Current();
    tween::Tween move = runner.FromTo<engine::Vector3>(
        [root](engine::Vector3 at) {
            if (auto* t = root.Get()) t->SetPosition(at);
        },
        from, target, moveDuration);
    move.SetEase(moveEase);
    const engine::Handle<LaserRayView> self(this);
    const std::uint64_t shot = _shot;
    // Travel, switch to a kinematic body, pause, end: with the defaults the shot ends 0.3 + 0.3 =
    // 0.6 after the beam starts. The collider stays on through the pause, until DestroyWithVfx.
    _sequence = runner.CreateSequence();
    _sequence.Append(move);
    _sequence.AppendCallback([self, shot] {
        if (auto* view = self.Get(); view && view->IsShot(shot)) view->SwitchToKinematicBody();
    });
    _sequence.AppendInterval(destroyDelay);
    _sequence.SetEase(tween::Ease::Linear);
    _sequence.SetLink([self] { return static_cast<bool>(self); });
    _sequence.OnComplete([self, shot] {
        LaserRayView* view = self.Get();
        if (!view || !view->IsShot(shot)) return;
        view->_sequence = {};  // ending now; nothing left to kill
        view->DestroyWithVfx();
    });
}

void LaserRayView::SwitchToDynamicBody() { rb.SetType(engine::BodyType2D::Dynamic); }

void LaserRayView::SwitchToKinematicBody() {
    rb.SetType(engine::BodyType2D::Kinematic);
    rb.SetLinearVelocity({});
    rb.SetAngularVelocity(0.f);
}

// Position comes from the moving root, rotation from the view itself. Velocities are zeroed on
// each sync because contacts can push the body while it is dynamic.
void LaserRayView::SyncBody() {
    if (!rb.IsAlive()) return;
    const engine::Vector3 at = movingRoot ? movingRoot->Position() : GetTransform()->Position();
    rb.SetPosition({at.x, at.y});
    rb.SetRotation(AngleOfUp(GetTransform()->Up()));
    rb.SetLinearVelocity({});
    rb.SetAngularVelocity(0.f);
}

void LaserRayView::LateUpdate() {
    if (!_follow) return;
    if (auto* follow = _followPoint.Get())
        GetTransform()->SetPositionAndRotation(follow->Position(), follow->Rotation());
}

void LaserRayView::StopShotWork() {
    _chargeTween.Kill();
    _chargeTween = {};
    _sequence.Kill();
    _sequence = {};
    if (!_shotCts.IsDisposed()) {
        _shotCts.Cancel();
        _shotCts.Dispose();
    }
}

void LaserRayView::DestroyWithVfx() {
    if (!_isAlive) return;
    // Cleared before the teardown, so a call arriving during it returns at once and the view is
    // handed back a single time.
    _isAlive = false;
    StopShotWork();
    _follow = false;
    if (auto* damage = view.Get()) damage->DeactivateTrigger();
    Stop(vfxLaserRay, true);
    Stop(vfxIn, true);
    Stop(vfxChargeScale, true);
    if (auto* root = movingRoot.Get()) root->SetLocalPosition({});
    GetTransform()->SetLocalPosition({});
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    SwitchToKinematicBody();

    if (auto aspect = _aspect.lock()) {
        ecs::World* world = aspect->GetWorld();
        ecs::Entity entity = ecs::NullEntity;
        // Unpacking fails when the entity is already gone or its index was reused, so no other
        // entity is deleted in its place.
        if (world && !world->IsDestroyed() && _packedEntity.Unpack(*world, entity)) world->DelEntity(entity);
    }
    _packedEntity = {};
    _entity = ecs::NullEntity;
    // Comes last because the pool may rent the view again from here on, so its state must already
    // be reset. With the factory gone, the view is just deactivated.
    if (auto factory = _laserRayFactory.lock())
        factory->Return(this);
    else
        GetGameObject()->SetActive(false);
}

void LaserRayView::OnDestroy() {
    _isAlive = false;
    StopShotWork();
    if (!_cts.IsDisposed()) {
        _cts.Cancel();
        _cts.Dispose();
    }
    // The link from collider to owner is dropped before the body is destroyed, so it does not
    // outlast the collider.
    _colliderOwner.Reset();
    // The physics world outlives the run; the body goes with its view.
    if (rb.IsAlive()) rb.World()->DestroyBody(rb);
}

}  // namespace Game::LaserRay::View
