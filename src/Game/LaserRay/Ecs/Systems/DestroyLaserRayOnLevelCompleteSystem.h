#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::LaserRay::Ecs::Systems {

/// Ends every live laser ray shot when the level is asked to complete.
class DestroyLaserRayOnLevelCompleteSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit DestroyLaserRayOnLevelCompleteSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::LaserRay::Ecs::Systems
