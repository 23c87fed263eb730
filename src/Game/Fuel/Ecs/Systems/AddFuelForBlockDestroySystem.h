#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Fuel::Ecs::Systems {

/// Gives back the ship's per-block refund for every block destroyed this frame.
class AddFuelForBlockDestroySystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit AddFuelForBlockDestroySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Fuel::Ecs::Systems
