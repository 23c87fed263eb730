#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// Moves the run's resource buffer into the saved counts for each ApplyResourceBufferRequest.
class ApplyResourceLevelBufferOnLevelCompleteSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, Resources::Providers::PlayerResourcesProvider&>;
    ApplyResourceLevelBufferOnLevelCompleteSystem(::Ecs::MainAspect& aspect,
                                                  Resources::Providers::PlayerResourcesProvider& resources)
        : _aspect(aspect), _resources(resources) {}

    void Run() override { Apply(_aspect, _resources); }
    /// The step itself, also for the flush at the end of the run.
    static void Apply(::Ecs::MainAspect& aspect, Resources::Providers::PlayerResourcesProvider& resources);

private:
    ::Ecs::MainAspect& _aspect;
    Resources::Providers::PlayerResourcesProvider& _resources;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
