#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::Providers {
class PlayerParametersProvider;
}

namespace Game::Knockback::Ecs::Systems {

/// For every drill hit that asks for knockback: the push of the block against
/// each ship's drill level (or only a drill shake when the drill goes through),
/// gathered per ship.
class CalculateKnockbackSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Player::Providers::PlayerParametersProvider>>;
    CalculateKnockbackSystem(::Ecs::MainAspect& aspect,
                             std::shared_ptr<Player::Providers::PlayerParametersProvider> parameters)
        : _aspect(aspect), _parameters(std::move(parameters)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Player::Providers::PlayerParametersProvider> _parameters;
};

}  // namespace Game::Knockback::Ecs::Systems
