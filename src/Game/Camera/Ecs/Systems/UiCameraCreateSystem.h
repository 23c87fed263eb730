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

/// Copies the UI camera template, gives it an entity with UICamera and registers it
/// as the UiCamera. Without it the scene's start-up stops ("No ui camera found.").
class UiCameraCreateSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    UiCameraCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<::Ecs::ConfigsContainerForEcs> _configs;
    std::shared_ptr<Providers::CamerasProvider> _camerasProvider;
};

}  // namespace Game::Camera::Ecs::Systems
