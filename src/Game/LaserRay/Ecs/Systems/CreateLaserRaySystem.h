#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace ecs {
class World;
}

namespace Game::FX {
class VfxFactory;
}

namespace Game::LaserRay::Factories {
class LaserRayFactory;
}

namespace Game::LaserRay::Ecs::Systems {

/// Fires a laser ray shot from the ship's nose whenever the spawn request's cooldown
/// has run out, then starts the next cooldown. Nothing fires once the level is complete.
class CreateLaserRaySystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::World&, std::shared_ptr<Factories::LaserRayFactory>,
                               std::shared_ptr<FX::VfxFactory>>;
    CreateLaserRaySystem(::Ecs::MainAspect& aspect, ecs::World& world,
                         std::shared_ptr<Factories::LaserRayFactory> laserRayFactory,
                         std::shared_ptr<FX::VfxFactory> vfxFactory)
        : _aspect(aspect), _world(world), _laserRayFactory(std::move(laserRayFactory)),
          _vfxFactory(std::move(vfxFactory)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    ecs::World& _world;
    std::shared_ptr<Factories::LaserRayFactory> _laserRayFactory;
    std::shared_ptr<FX::VfxFactory> _vfxFactory;
};

}  // namespace Game::LaserRay::Ecs::Systems
