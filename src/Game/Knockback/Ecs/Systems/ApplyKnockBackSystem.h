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

/// Throws every pushed ship back with one impulse, boosted when the previous
/// push is recent but not too recent, and starts the boost window again.
class ApplyKnockBackSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Player::Providers::PlayerParametersProvider>>;
    ApplyKnockBackSystem(::Ecs::MainAspect& aspect,
                         std::shared_ptr<Player::Providers::PlayerParametersProvider> parameters)
        : _aspect(aspect), _parameters(std::move(parameters)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Player::Providers::PlayerParametersProvider> _parameters;
};

}  // namespace Game::Knockback::Ecs::Systems
