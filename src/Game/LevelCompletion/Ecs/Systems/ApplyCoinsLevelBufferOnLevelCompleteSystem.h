#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// Pays the run's coin buffer into the wallet for each ApplyCoinsBufferRequest.
class ApplyCoinsLevelBufferOnLevelCompleteSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, Meta::Data::Providers::PlayerCurrencyProvider&>;
    ApplyCoinsLevelBufferOnLevelCompleteSystem(::Ecs::MainAspect& aspect,
                                               Meta::Data::Providers::PlayerCurrencyProvider& wallet)
        : _aspect(aspect), _wallet(wallet) {}

    void Run() override { Apply(_aspect, _wallet); }
    /// The step itself, also for the flush at the end of the run.
    static void Apply(::Ecs::MainAspect& aspect, Meta::Data::Providers::PlayerCurrencyProvider& wallet);

private:
    ::Ecs::MainAspect& _aspect;
    Meta::Data::Providers::PlayerCurrencyProvider& _wallet;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
