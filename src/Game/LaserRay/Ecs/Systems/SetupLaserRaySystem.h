#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::LaserRay::Ecs::Systems {

/// Sums the laser ray's width, length and spawn period requests of the talents and
/// modules (removing them) and, when width and length are positive, makes the
/// parameter container and the spawn request with its first cooldown. A spawn period
/// of 0 or below is refused with an error: the ray would fire every frame.
class SetupLaserRaySystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit SetupLaserRaySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::LaserRay::Ecs::Systems
