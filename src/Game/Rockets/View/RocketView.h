#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/Entity.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"

namespace Ecs {
class MainAspect;
}  // namespace Ecs

namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX

namespace Game::Rockets::View {

/// A rocket flying at blocks. Blocks it touches read and spend its damage count.
class RocketView final : public engine::Component {
public:
    /// How many more blocks this rocket may damage.
    int damageBlockCount = 0;
    /// Around a hit, blocks within this radius are damaged too.
    float explosionRadius = 0.f;
    /// Where the destroy effect plays.
    engine::Handle<engine::Transform> damageView;
    engine::Collider2D damageTrigger;

    /// Set by the rocket factory when it hands the rocket out.
    void Setup(std::weak_ptr<::Ecs::MainAspect> aspect, ecs::Entity entity, std::shared_ptr<FX::VfxFactory> vfx,
               std::function<void(RocketView&)> returnToPool);

    void DecreaseDamageBlockCount() { --damageBlockCount; }
    bool IsAlive() const { return _isAlive; }
    /// Once: plays DestroyRocket, switches the trigger off, shrinks the rocket, deletes its
    /// entity and gives the view back to its pool.
    void DestroyWithVfx();

private:
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    // Packed: the index may serve another entity by the time the view goes.
    ecs::PackedEntity _entity;
    std::shared_ptr<FX::VfxFactory> _vfx;
    std::function<void(RocketView&)> _returnToPool;
    bool _isAlive = false;
};

}  // namespace Game::Rockets::View
