#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Cooldowns::Ecs::Systems {

/// Ends the cooldown of every entity carrying SkipCooldownTimeEvent, paused or not,
/// and consumes the event.
class SkipCooldownTimeSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit SkipCooldownTimeSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Cooldowns::Ecs::Systems
