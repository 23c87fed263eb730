#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace ecs {
class World;
class SystemGroup;
}  // namespace ecs

namespace engine {
class Physics2D;
}

namespace Game::FX {
class VfxFactory;
}

namespace Game::Common::Physics {
class RunPhysicsService;
}

namespace Game::Rockets::Factories {
class RocketsFactory;
}

namespace Game::Rockets::Ecs::Systems {

/// When the spawn request's cooldown has run out and some block lies within the detect
/// radius of the ship, tops the rockets up to their count, each aimed at the next
/// nearest block (the surplus at the farthest found), and restarts the cooldown.
/// Without a block in reach it looks again next frame. Nothing launches once the level
/// is complete.
class CreateRocketsSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::World&, ecs::SystemGroup&,
                               std::shared_ptr<Factories::RocketsFactory>, std::shared_ptr<FX::VfxFactory>>;
    /// Blocks are sought in the run's physics world (RunPhysicsService, else a bound
    /// engine::Physics2D, else the ship's body's world).
    CreateRocketsSystem(::Ecs::MainAspect& aspect, ecs::World& world, ecs::SystemGroup& group,
                        std::shared_ptr<Factories::RocketsFactory> rocketsFactory,
                        std::shared_ptr<FX::VfxFactory> vfxFactory);

    void Run() override;

private:
    const engine::Physics2D* Physics() const;

    ::Ecs::MainAspect& _aspect;
    ecs::World& _world;
    std::shared_ptr<Common::Physics::RunPhysicsService> _runPhysics;
    std::shared_ptr<engine::Physics2D> _physics;
    std::shared_ptr<Factories::RocketsFactory> _rocketsFactory;
    std::shared_ptr<FX::VfxFactory> _vfxFactory;
};

}  // namespace Game::Rockets::Ecs::Systems
