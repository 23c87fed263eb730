#pragma once

#include <memory>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Fuel::Ecs::Systems {

/// Fills every ship's tank to the summed AddFuelRequest values and removes the
/// requests.
class InitTotalPlayerFuelSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitTotalPlayerFuelSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Fuel::Ecs::Systems
