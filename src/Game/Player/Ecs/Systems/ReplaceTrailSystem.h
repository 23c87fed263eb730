#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::Ecs::Systems {

/// Puts on every ship the trail look that the ReplaceTrail components of talents choose
/// ("base", stage 0 without any).
class ReplaceTrailSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit ReplaceTrailSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Player::Ecs::Systems
