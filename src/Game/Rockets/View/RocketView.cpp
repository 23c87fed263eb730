#include "Game/Rockets/View/RocketView.h"

#include "Ecs/MainAspect.h"
#include "Game/FX/VfxFactory.h"
#include "platform/ecs/World.h"

namespace Game::Rockets::View {

void RocketView::Setup(std::weak_ptr<::Ecs::MainAspect> aspect, ecs::Entity entity, std::shared_ptr<FX::VfxFactory> vfx,
                       std::function<void(RocketView&)> returnToPool) {
    _aspect = std::move(aspect);
    _entity = {};
    if (auto locked = _aspect.lock(); locked && locked->GetWorld() && locked->GetWorld()->IsAlive(entity))
        _entity = locked->GetWorld()->PackEntity(entity);
    _vfx = std::move(vfx);
    _returnToPool = std::move(returnToPool);
    _isAlive = true;
}

void RocketView::DestroyWithVfx() {
    if (!_isAlive) return;
    _isAlive = false;
    if (_vfx) {
        engine::Transform* at = damageView ? damageView.Get() : GetTransform();
        _vfx->PlayVfx(FX::VfxId::DestroyRocket, at->Position()).Forget();
    }
    damageTrigger.SetEnabled(false);
    GetTransform()->SetLocalScale(engine::Vector3::Zero());
    if (auto aspect = _aspect.lock(); aspect && aspect->GetWorld()) {
        ecs::Entity entity = ecs::NullEntity;
        if (_entity.Unpack(*aspect->GetWorld(), entity)) aspect->GetWorld()->DelEntity(entity);
    }
    _entity = {};
    if (_returnToPool) _returnToPool(*this);
}

}  // namespace Game::Rockets::View
