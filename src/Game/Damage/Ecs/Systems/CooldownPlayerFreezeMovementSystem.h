#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Damage::Ecs::Systems {

/// Counts the knockback's movement freeze down by scaled time and lifts it at
/// 0.
class CooldownPlayerFreezeMovementSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    CooldownPlayerFreezeMovementSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Damage::Ecs::Systems
