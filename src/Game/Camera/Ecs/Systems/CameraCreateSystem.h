#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

#include <memory>

namespace ecs {
class SystemGroup;
}

namespace Ecs {
class ConfigsContainerForEcs;
class MainAspect;
}  // namespace Ecs

namespace Game::Camera::Providers {
class CamerasProvider;
}

namespace Game::Camera::Ecs::Systems {

/// Copies the game camera template once per ship, above the ship, gives it an entity
/// and registers it as the GameCamera. Without a configuration or a template it logs
/// and the run goes on without a game camera.
class CameraCreateSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    CameraCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<::Ecs::ConfigsContainerForEcs> _configs;
    std::shared_ptr<Providers::CamerasProvider> _camerasProvider;
};

}  // namespace Game::Camera::Ecs::Systems
