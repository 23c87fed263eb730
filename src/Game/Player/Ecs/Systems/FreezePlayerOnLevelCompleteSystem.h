#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::Ecs::Systems {

/// A completed run stops the ship: once per completion request of the frame, every
/// ship loses its forces and velocities and its body turns static.
class FreezePlayerOnLevelCompleteSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit FreezePlayerOnLevelCompleteSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Player::Ecs::Systems
