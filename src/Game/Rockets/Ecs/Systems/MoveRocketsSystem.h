#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Rockets::Ecs::Systems {

/// While the ship's input is on: turns each live rocket's picture toward its target and,
/// once it is ready to fly, moves it along the straight line from its prepare point to
/// its target at the rockets' speed; on arrival the rocket ends there.
class MoveRocketsSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit MoveRocketsSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Rockets::Ecs::Systems
