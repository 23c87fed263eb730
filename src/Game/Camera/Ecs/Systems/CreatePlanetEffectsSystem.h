#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace ecs {
class SystemGroup;
}

namespace Ecs {
class MainAspect;
}

namespace Game::Planet::Providers {
class PlanetViewProvider;
}

namespace Game::Camera::Services {
class GlareMaterialService;
class GlowCameraController;
}  // namespace Game::Camera::Services

namespace Game::Camera::Ecs::Systems {

/// Once the planet is built, hands its layers to the glow and then to the glare. Init
/// returns at once; a failure on the way is logged and leaves the run without them.
class CreatePlanetEffectsSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    CreatePlanetEffectsSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

private:
    static tasks::Task<void> CreateEffects(std::shared_ptr<Planet::Providers::PlanetViewProvider> planetViewProvider,
                                           std::shared_ptr<Services::GlowCameraController> glow,
                                           std::shared_ptr<Services::GlareMaterialService> glare);

    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Planet::Providers::PlanetViewProvider> _planetViewProvider;
    std::shared_ptr<Services::GlowCameraController> _glowCameraController;
    std::shared_ptr<Services::GlareMaterialService> _glareMaterialService;
};

}  // namespace Game::Camera::Ecs::Systems
