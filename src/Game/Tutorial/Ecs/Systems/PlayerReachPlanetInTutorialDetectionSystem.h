#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Tutorial::Ecs::Systems {

/// Tags the core-gameplay tutorial's entity once a ship is within the tutorial's reach of
/// the core (compared squared, as the distance is kept).
class PlayerReachPlanetInTutorialDetectionSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit PlayerReachPlanetInTutorialDetectionSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Tutorial::Ecs::Systems
