#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::Ecs::Systems {

/// Sums the PlayerAddDamageRequest values that talents and modules put into the world into
/// PlayerDamage.Value on the ship, and removes the requests.
class InitPlayerDamageSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitPlayerDamageSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Player::Ecs::Systems
