#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"

namespace engine {
class Physics2D;
}

namespace Game::Common::Physics {

/// The game's one 2D physics world, stepped once per fixed step after the fixed
/// tickables and the run's physics-step systems. Its own gravity is zero: the ship's
/// pull toward the planet is the movement system's business.
class RunPhysicsService final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;

    RunPhysicsService();
    ~RunPhysicsService() override;

    const std::shared_ptr<engine::Physics2D>& Physics() const { return _physics; }

private:
    std::shared_ptr<engine::Physics2D> _physics;
    core::Subscription _step;
};

}  // namespace Game::Common::Physics
