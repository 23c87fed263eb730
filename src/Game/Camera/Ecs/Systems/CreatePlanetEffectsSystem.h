#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Camera::Ecs::Systems {

/// The planet's screen effects hang on the game camera. The run has no glowing or
/// glaring layers yet, so all it does is check that camera; a failure is logged and
/// the run goes on without effects.
class CreatePlanetEffectsSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit CreatePlanetEffectsSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Camera::Ecs::Systems
