#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/math/Vector2.h"

namespace ecs {
class SystemGroup;
}

namespace Ecs {
class MainAspect;
}

namespace Game::Common::Physics {
class RunPhysicsService;
}

namespace Game::LevelBorders::Ecs::Systems {

/// Rings each mothership's height, `Inset` lower, with an edge collider named
/// "LevelBorders", so the mothership stays outside and the ship inside.
class LevelBordersCreateSystem final : public ecs::IInitSystem {
public:
    static constexpr float Inset = 2.1f;
    static constexpr int Segments = 33;
    static constexpr const char* ObjectName = "LevelBorders";

    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    LevelBordersCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

    /// Points 0..31 at steps of 2π/33 around the centre, then point 0 again: 32 edges,
    /// the last one spanning two steps.
    static std::vector<engine::Vector2> RingPoints(float radius);

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Common::Physics::RunPhysicsService> _physics;
};

}  // namespace Game::LevelBorders::Ecs::Systems
