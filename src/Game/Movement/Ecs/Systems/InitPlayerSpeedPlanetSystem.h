#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Movement::Ecs::Systems {

/// Sums the PlayerAddSpeedPlanetRequest values that talents and modules put into the world into
/// PlayerSpeedPlanet.Value on the ship, and removes the requests.
class InitPlayerSpeedPlanetSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitPlayerSpeedPlanetSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Movement::Ecs::Systems
