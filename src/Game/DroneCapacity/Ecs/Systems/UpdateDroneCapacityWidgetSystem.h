#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::DroneCapacity::Ecs::Systems {

/// Every frame, shows each cargo holder's room left and size on every cargo widget.
class UpdateDroneCapacityWidgetSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit UpdateDroneCapacityWidgetSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::DroneCapacity::Ecs::Systems
