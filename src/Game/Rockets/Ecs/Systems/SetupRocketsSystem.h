#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Rockets::Ecs::Systems {

/// Sums the rockets' requests of the talents and modules (removing them) and, when the
/// count is positive, makes the parameter container and the spawn request with its
/// first cooldown.
class SetupRocketsSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit SetupRocketsSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Rockets::Ecs::Systems
