#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

#include <memory>

namespace ecs {
class SystemGroup;
}

namespace Game::Input::Providers {
class InputConfigsForEcs;
}

namespace Ecs {
class MainAspect;
}

namespace Game::Input::Ecs::Systems {

/// Instantiates the joystick view of the configuration and gives it an entity.
/// Without a configuration or a template it logs and the run goes on without the view.
class CreateJoystickSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    CreateJoystickSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
    // Null when the scene binds no input configuration: the run then has no joystick view.
    std::shared_ptr<Providers::InputConfigsForEcs> _configs;
};

}  // namespace Game::Input::Ecs::Systems
