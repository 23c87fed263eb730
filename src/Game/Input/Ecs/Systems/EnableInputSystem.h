#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Input::Ecs::Systems {

/// Turns each EnableInputRequest into the EnableInput state of every input entity.
class EnableInputSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit EnableInputSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Input::Ecs::Systems
