#pragma once

#include <memory>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Fuel::Ecs::Systems {

/// Sums the drilling-cost reductions into FuelDrillConsumeDecrease on every
/// ship.
class InitTotalDrillConsumeDecreaseSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitTotalDrillConsumeDecreaseSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Fuel::Ecs::Systems
