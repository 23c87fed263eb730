#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Camera::Ecs::Systems {

/// Every frame each game camera follows each ship, looking away from each planet.
/// Before the planet's view exists the planet is taken at the world's origin.
class FollowGameCameraSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit FollowGameCameraSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Camera::Ecs::Systems
