#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Movement::Ecs::Systems {

/// Sums the PlayerAddSpeedSpaceRequest values that talents and modules put into the world into
/// PlayerSpeedSpace.Value on the ship, and removes the requests.
class InitPlayerSpeedSpaceSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitPlayerSpeedSpaceSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Movement::Ecs::Systems
