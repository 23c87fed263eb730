#pragma once

#include "platform/ecs/IDestroySystem.h"
#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Game::LevelCompletion::Controllers {
class CompleteLevelController;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// Turns the first ending request into the end of the level: the level is completed,
/// input stops, the run's buffers are asked to be applied (next frame), the result is
/// saved and, by the result, the planet is completed or the ending counted; what
/// follows the run starts after LevelCompletionDelay. Every run starts with the saved
/// result None. Endings still pending when the run's world goes are finished then, so
/// a run left at once still saves its result and pays its coins.
class ApplyFinishLevelActionsSystem final : public ecs::IInitSystem,
                                            public ecs::IRunSystem,
                                            public ecs::IDestroySystem {
public:
    static constexpr float LevelCompletionDelay = 1.7f;

    using Inject =
        ecs::Inject<::Ecs::MainAspect&, Controllers::CompleteLevelController&,
                    Resources::Providers::PlayerResourcesProvider&, Meta::Data::Providers::PlayerCurrencyProvider&>;
    ApplyFinishLevelActionsSystem(::Ecs::MainAspect& aspect, Controllers::CompleteLevelController& controller,
                                  Resources::Providers::PlayerResourcesProvider& resources,
                                  Meta::Data::Providers::PlayerCurrencyProvider& wallet)
        : _aspect(aspect), _controller(controller), _resources(resources), _wallet(wallet) {}

    void Init() override;
    void Run() override;
    void Destroy() override;

private:
    ::Ecs::MainAspect& _aspect;
    Controllers::CompleteLevelController& _controller;
    Resources::Providers::PlayerResourcesProvider& _resources;
    Meta::Data::Providers::PlayerCurrencyProvider& _wallet;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
