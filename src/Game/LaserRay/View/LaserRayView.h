#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/physics2d/Collider2D.h"

namespace Ecs {
class MainAspect;
}  // namespace Ecs

namespace Game::LaserRay::View {

/// The ship's laser ray. Every block it touches is hit; it has no damage count.
class LaserRayView final : public engine::Component {
public:
    engine::Collider2D damageTrigger;
    /// The ray's three effects.
    std::vector<engine::Handle<engine::ParticleSystem>> effects;

    /// Set by the laser-ray factory when it hands the ray out.
    void Setup(std::weak_ptr<::Ecs::MainAspect> aspect, ecs::Entity entity,
               std::function<void(LaserRayView&)> returnToPool);

    /// Switches the trigger off, stops the effects, resets the rotation, deletes the
    /// entity and gives the view back to its pool. No effect plays.
    void DestroyWithVfx();

private:
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    // Packed: the index may serve another entity by the time the view goes.
    ecs::PackedEntity _entity;
    std::function<void(LaserRayView&)> _returnToPool;
};

}  // namespace Game::LaserRay::View
