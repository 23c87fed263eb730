#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Knockback::Ecs::Systems {

/// Sums the AddKnockbackDecreasingRequest values that talents and modules put into the world into
/// KnockbackDecreasing.Value on the ship, and removes the requests.
class InitKnockbackDecreasingSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitKnockbackDecreasingSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Knockback::Ecs::Systems
