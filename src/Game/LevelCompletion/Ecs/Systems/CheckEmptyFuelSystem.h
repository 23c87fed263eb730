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

/// An empty tank ends the level in progress with OutOfFuel, unless the core's
/// explosion has begun.
class CheckEmptyFuelSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, FX::VfxFactory&, Controllers::CompleteLevelController&>;
    CheckEmptyFuelSystem(::Ecs::MainAspect& aspect, FX::VfxFactory& vfx,
                         Controllers::CompleteLevelController& controller)
        : _aspect(aspect), _vfx(vfx), _controller(controller) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    FX::VfxFactory& _vfx;
    Controllers::CompleteLevelController& _controller;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
