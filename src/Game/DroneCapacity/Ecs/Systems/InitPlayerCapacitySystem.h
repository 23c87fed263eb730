#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::DroneCapacity::Ecs::Systems {

/// Sums the PlayerAddCapacityRequest shares into the ship's cargo size; the cargo starts empty
/// (room left = size).
class InitPlayerCapacitySystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitPlayerCapacitySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::DroneCapacity::Ecs::Systems
