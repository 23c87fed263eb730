#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::DroneCapacity::Ecs::Systems {

/// Grows every cargo by the MultiplyCapacityRequest shares of its base size: shares add
/// (0.1 and 0.25 give 1.35 times the base); the cargo stays empty.
class InitMultiplyCapacitySystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitMultiplyCapacitySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::DroneCapacity::Ecs::Systems
