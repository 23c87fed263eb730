#pragma once

#include <memory>
#include <vector>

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

namespace Game::Orbs::Factories {
class OrbViewFactory;
}

namespace Game::Orbs::Ecs::Systems {

/// When the spawn request's cooldown has run out, tops the orbs around the ship up to
/// their count, each newcomer in the middle of the widest free gap of the circle, and
/// restarts the cooldown. Nothing spawns once the level is complete.
class CreateOrbsSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::World&, std::shared_ptr<Factories::OrbViewFactory>,
                               std::shared_ptr<FX::VfxFactory>>;
    CreateOrbsSystem(::Ecs::MainAspect& aspect, ecs::World& world,
                     std::shared_ptr<Factories::OrbViewFactory> orbFactory, std::shared_ptr<FX::VfxFactory> vfxFactory)
        : _aspect(aspect), _world(world), _orbFactory(std::move(orbFactory)), _vfxFactory(std::move(vfxFactory)) {}

    void Run() override;

    /// The angle (degrees) for a new orb among `angles`: 180 for none, else the middle of
    /// the widest gap after sorting (the earlier of equal gaps), 0 when no gap is open.
    static float GetUniformAngle(std::vector<float> angles);

private:
    ::Ecs::MainAspect& _aspect;
    ecs::World& _world;
    std::shared_ptr<Factories::OrbViewFactory> _orbFactory;
    std::shared_ptr<FX::VfxFactory> _vfxFactory;
};

}  // namespace Game::Orbs::Ecs::Systems
