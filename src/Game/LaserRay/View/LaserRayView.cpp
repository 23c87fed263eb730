#include "Game/LaserRay/View/LaserRayView.h"

#include "Ecs/MainAspect.h"
#include "platform/ecs/World.h"
#include "platform/engine/Transform.h"

namespace Game::LaserRay::View {

void LaserRayView::Setup(std::weak_ptr<::Ecs::MainAspect> aspect, ecs::Entity entity,
                         std::function<void(LaserRayView&)> returnToPool) {
    _aspect = std::move(aspect);
    _entity = {};
    if (auto locked = _aspect.lock(); locked && locked->GetWorld() && locked->GetWorld()->IsAlive(entity))
        _entity = locked->GetWorld()->PackEntity(entity);
    _returnToPool = std::move(returnToPool);
}

void LaserRayView::DestroyWithVfx() {
    damageTrigger.SetEnabled(false);
    for (const auto& effect : effects)
        if (effect) effect->Stop();
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    if (auto aspect = _aspect.lock(); aspect && aspect->GetWorld()) {
        ecs::Entity entity = ecs::NullEntity;
        if (_entity.Unpack(*aspect->GetWorld(), entity)) aspect->GetWorld()->DelEntity(entity);
    }
    _entity = {};
    if (_returnToPool) _returnToPool(*this);
}

}  // namespace Game::LaserRay::View
