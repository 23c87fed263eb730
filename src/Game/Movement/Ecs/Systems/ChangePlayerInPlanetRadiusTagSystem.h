#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Movement::Ecs::Systems {

/// Each physics step, tags the ships within the first planet's radius (`maxY`) of its
/// centre; without a planet every ship counts as outside.
class ChangePlayerInPlanetRadiusTagSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit ChangePlayerInPlanetRadiusTagSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Movement::Ecs::Systems
