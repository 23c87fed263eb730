#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Game::LevelCompletion::Controllers {
class CompleteLevelController;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// Saves the profile once per run, in the first frame after the level ended whose
/// buffers are applied: the result and the rewards are in it by then.
class SaveProgressOnLevelCompleteSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, Controllers::CompleteLevelController&>;
    SaveProgressOnLevelCompleteSystem(::Ecs::MainAspect& aspect, Controllers::CompleteLevelController& controller)
        : _aspect(aspect), _controller(controller) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    Controllers::CompleteLevelController& _controller;
    bool _saved = false;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
