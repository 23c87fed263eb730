#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Resources::Ecs::Systems {

/// Sums the AddCoinPerDistanceRequest shares into AddCoinPerDistance on the ship.
class InitAddCoinPerDistanceSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitAddCoinPerDistanceSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Resources::Ecs::Systems
