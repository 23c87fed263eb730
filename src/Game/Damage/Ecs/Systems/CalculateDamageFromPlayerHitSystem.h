#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Damage::Ecs::Systems {

/// Turns drill hits into this frame's damage: the ships' damage with every
/// multiplier share added, assigned to each hit block, which also asks for
/// knockback and for the drill's contact reaction.
class CalculateDamageFromPlayerHitSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    CalculateDamageFromPlayerHitSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Damage::Ecs::Systems
