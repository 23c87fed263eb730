#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Input::Ecs::Systems {

/// Turns each DisableInputRequest into the DisableInput state of every input entity,
/// with its Movement at rest; the joystick stays as it is.
class DisableInputSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit DisableInputSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Input::Ecs::Systems
