#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Damage::Ecs::Systems {

/// Turns laser, rocket and orb hits into this frame's damage (assigned, so it
/// replaces a drill hit of the same frame). Instant-break modules add a huge
/// share on any block but the core.
class CalculateDamageFromModuleHitSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    CalculateDamageFromModuleHitSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Damage::Ecs::Systems
