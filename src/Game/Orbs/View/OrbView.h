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

namespace Game::Orbs::View {

/// An orb circling the ship. Blocks it touches read and spend its damage count.
class OrbView final : public engine::Component {
public:
    /// How many more blocks this orb may damage.
    int damageBlockCount = 0;
    /// Where the destroy effect plays.
    engine::Handle<engine::Transform> damageView;
    engine::Collider2D damageTrigger;
    engine::Handle<engine::Transform> rotationRoot;

    /// Set by the orb factory when it hands the orb out.
    void Setup(std::weak_ptr<::Ecs::MainAspect> aspect, ecs::Entity entity, std::shared_ptr<FX::VfxFactory> vfx,
               std::function<void(OrbView&)> returnToPool);

    void DecreaseDamageBlockCount() { --damageBlockCount; }
    bool IsAlive() const { return _isAlive; }
    /// Once: plays DestroyOrb, switches the trigger off, shrinks the orb, deletes its
    /// entity and gives the view back to its pool.
    void DestroyWithVfx();

private:
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    // Packed: the index may serve another entity by the time the view goes.
    ecs::PackedEntity _entity;
    std::shared_ptr<FX::VfxFactory> _vfx;
    std::function<void(OrbView&)> _returnToPool;
    bool _isAlive = false;
};

}  // namespace Game::Orbs::View
