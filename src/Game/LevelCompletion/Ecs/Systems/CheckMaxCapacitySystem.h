#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Game::FX {
class VfxFactory;
}
namespace Game::LevelCompletion::Controllers {
class CompleteLevelController;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// A full cargo (no room left) ends the level in progress with ReachMaxCapacity, unless
/// the core's explosion has begun.
class CheckMaxCapacitySystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, FX::VfxFactory&, Controllers::CompleteLevelController&>;
    CheckMaxCapacitySystem(::Ecs::MainAspect& aspect, FX::VfxFactory& vfx,
                           Controllers::CompleteLevelController& controller)
        : _aspect(aspect), _vfx(vfx), _controller(controller) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    FX::VfxFactory& _vfx;
    Controllers::CompleteLevelController& _controller;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
