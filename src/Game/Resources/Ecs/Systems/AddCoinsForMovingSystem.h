#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Game::Resources::Ecs::Systems {

/// Once per rendered frame, pays coins for the distance the ship flew in that frame's physics steps.
class AddCoinsForMovingSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, Meta::Data::Providers::PlayerCurrencyProvider&>;
    AddCoinsForMovingSystem(::Ecs::MainAspect& aspect, Meta::Data::Providers::PlayerCurrencyProvider& wallet)
        : _aspect(aspect), _wallet(wallet) {}

    void Run() override;
    void AddCoinsForDistanceToBuffer(double distance, double rate);

private:
    ::Ecs::MainAspect& _aspect;
    Meta::Data::Providers::PlayerCurrencyProvider& _wallet;
};

}  // namespace Game::Resources::Ecs::Systems
