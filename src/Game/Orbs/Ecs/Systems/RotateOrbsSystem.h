#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Orbs::Ecs::Systems {

/// While the ship's input is on: keeps each live orb on the ship and turns it along its
/// circle at the orbs' speed (degrees per second).
class RotateOrbsSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit RotateOrbsSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Orbs::Ecs::Systems
