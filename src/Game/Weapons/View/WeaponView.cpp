/*
 * Runs a pooled weapon view through its lives. AttachPhysics builds the body and collider once,
 * Begin opens a life, and DestroyWithVfx closes it and hands the view back. Between those,
 * SyncBody copies the transform's position to the body, and PackEntity keeps a checked handle to
 * the view's entity.
 */
#include "Game/Weapons/View/WeaponView.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/View/ColliderOwners.h"
#include "Game/FX/VfxFactory.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Weapons::View {

void WeaponView::AttachPhysics(engine::Physics2D& physics) {
    // A view rented again keeps its body, so a repeated call must not create a second one.
    if (_body.IsAlive()) return;
    engine::Rigidbody2DDef def;
    const engine::Vector3 at = view ? view->GetTransform()->Position() : GetTransform()->Position();
    def.position = {at.x, at.y};
    def.type = engine::BodyType2D::Dynamic;
    def.gravityScale = 0.f;
    // Placed by its transform, never by forces: a sleeping body would find no new contacts.
    def.sleepingAllowed = false;
    _body = physics.CreateBody(def);
    engine::Collider2DDef circle = engine::Collider2DDef::Circle(view ? view->radius : 0.2f);
    circle.reportOnly = true;
    circle.enabled = false;
    const engine::Collider2D collider = physics.CreateCollider(_body, circle);
    if (auto* damage = view.Get()) damage->collider2D = collider;
    _colliderOwner = Blocks::View::ColliderOwners::Register(collider, GetGameObject());
}

void WeaponView::SetupEntity(ecs::Entity entity) {
    _entity = entity;
    PackEntity();
}

void WeaponView::SetupAspect(std::weak_ptr<::Ecs::MainAspect> aspect) {
    _aspect = std::move(aspect);
    PackEntity();
}

// Runs after either setter because it needs both the entity and the aspect; until both are there
// and the entity is alive, the handle stays empty.
void WeaponView::PackEntity() {
    _packedEntity = {};
    auto aspect = _aspect.lock();
    ecs::World* world = aspect ? aspect->GetWorld() : nullptr;
    if (world && _entity != ecs::NullEntity && world->IsAlive(_entity)) _packedEntity = world->PackEntity(_entity);
}

void WeaponView::Begin(std::weak_ptr<FX::VfxFactory> vfx, int damageBlockCount,
                       std::function<void(WeaponView&)> returnView) {
    // A callback that captured life 3 fails IsLife once this makes it 4, even though the view is
    // alive again.
    ++_life;
    _isAlive = true;
    _vfxService = std::move(vfx);
    _damageBlockCount = damageBlockCount;
    _returnView = std::move(returnView);
}

void WeaponView::SetDamageActive(bool active) {
    auto* damage = view.Get();
    if (!damage) return;
    if (active) {
        // The body moves before the collider goes on, so no contact is reported at the place it
        // last stood.
        SyncBody();
        damage->ActivateTrigger();
    } else {
        damage->DeactivateTrigger();
    }
}

void WeaponView::SyncBody() {
    if (!_body.IsAlive()) return;
    const engine::Vector3 at = view ? view->GetTransform()->Position() : GetTransform()->Position();
    _body.SetPosition({at.x, at.y});
    // Any speed left on the dynamic body would carry it off the transform during the next step.
    _body.SetLinearVelocity({});
    _body.SetAngularVelocity(0.f);
}

void WeaponView::DestroyWithVfx() {
    if (!_isAlive) return;
    // Cleared before anything else, so a nested call from OnDestroyed or the return callback stops
    // at the check above.
    _isAlive = false;
    const engine::Vector3 at = view ? view->GetTransform()->Position() : GetTransform()->Position();
    if (auto vfx = _vfxService.lock()) vfx->PlayVfx(_destroyVfx, at).Forget();
    SetDamageActive(false);
    if (auto* scale = scaleTransform.Get()) scale->SetLocalScale(engine::Vector3::Zero());
    OnDestroyed();

    if (auto aspect = _aspect.lock()) {
        ecs::World* world = aspect->GetWorld();
        ecs::Entity entity = ecs::NullEntity;
        // Unpack fails if the entity has already been deleted, so another entity reusing its index
        // is left alone.
        if (world && !world->IsDestroyed() && _packedEntity.Unpack(*world, entity)) world->DelEntity(entity);
    }
    _packedEntity = {};
    _entity = ecs::NullEntity;
    // Taken out first: returning may rent the view again and set a new way back.
    auto returnView = std::move(_returnView);
    _returnView = nullptr;
    if (returnView)
        returnView(*this);
    else
        GetGameObject()->SetActive(false);
}

void WeaponView::OnDestroy() {
    _isAlive = false;
    _returnView = nullptr;
    // Ends the collider's link to this object before the collider goes away with its body.
    _colliderOwner.Reset();
    // The physics world outlives the run; the body goes with its view.
    if (_body.IsAlive()) _body.World()->DestroyBody(_body);
}

}  // namespace Game::Weapons::View
