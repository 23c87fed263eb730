#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Resources::Ecs::Systems {

/// Sums the AddResourcesMultiplyRequest shares into AddResourcesMultiply on the ship.
class InitAddResourcesMultiplySystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitAddResourcesMultiplySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Resources::Ecs::Systems
