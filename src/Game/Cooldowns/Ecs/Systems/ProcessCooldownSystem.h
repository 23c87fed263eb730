#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Cooldowns::Ecs::Systems {

/// Counts every cooldown down by the frame's scaled time and removes the ones that
/// reach 0; does nothing while any pause marker exists.
class ProcessCooldownSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit ProcessCooldownSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Cooldowns::Ecs::Systems
