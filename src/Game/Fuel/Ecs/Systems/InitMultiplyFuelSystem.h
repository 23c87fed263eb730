#pragma once

#include <memory>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Fuel::Ecs::Systems {

/// Grows every tank by b × each MultiplyFuelRequest share (shares add up) and
/// fills it.
class InitMultiplyFuelSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitMultiplyFuelSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Fuel::Ecs::Systems
