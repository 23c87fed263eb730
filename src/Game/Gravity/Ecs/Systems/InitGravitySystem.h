#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Gravity::Ecs::Systems {

/// Sums the three members of every GravityAddRequest apart into one new entity with
/// Gravity (not on the ship), and removes the requests. A run without requests still
/// gets that entity, all zero.
class InitGravitySystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit InitGravitySystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Gravity::Ecs::Systems
