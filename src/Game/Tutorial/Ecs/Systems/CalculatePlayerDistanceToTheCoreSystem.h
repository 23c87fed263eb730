#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Tutorial::Ecs::Systems {

/// Keeps each ship's squared distance to the core in its `DistanceToCore`, in every run: the
/// core-gameplay tutorial compares it with its reach distance.
class CalculatePlayerDistanceToTheCoreSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit CalculatePlayerDistanceToTheCoreSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Tutorial::Ecs::Systems
