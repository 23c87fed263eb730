#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/IDestroySystem.h"
#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/tasks/CancellationSource.h"

namespace ecs {
class SystemGroup;
class World;
}  // namespace ecs

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace Game::Common::Physics {
class RunPhysicsService;
}

namespace Game::Player::Ecs::Systems {

/// Creates the ship above each planet, gives it `Ready` once the planet is built and,
/// with the departure on, the departure entity, which takes the scene's token. The wait
/// for the planet ends with the scene, the run's systems (Destroy) or the ship's view.
class PlayerCreateSystem final : public ecs::IInitSystem, public ecs::IDestroySystem {
public:
    /// Hull and drill colliders of the ship's body. The hull is narrower than a block, so
    /// the ship follows its drill down a shaft one or two blocks wide; a hull as wide as the
    /// drawn ship needed a shaft three blocks wide, more fuel than the first planet allows.
    static constexpr float HullRadius = 0.15f;
    static constexpr float DrillRadius = 0.2f;
    static constexpr float DrillOffset = 0.85f;
    /// The body's mass, whatever the colliders' size: knockback is an impulse, so a
    /// lighter ship would be thrown further back by every hit.
    static constexpr float ShipMass = 0.76f;

    using Inject = ecs::Inject<ecs::World&, ::Ecs::MainAspect&, ecs::SystemGroup&>;
    PlayerCreateSystem(ecs::World& world, ::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;
    void Destroy() override;

private:
    ecs::World& _world;
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<::Ecs::ConfigsContainerForEcs> _configs;
    std::function<bool()> _planetCreated;
    std::shared_ptr<Common::Physics::RunPhysicsService> _physics;
    /// Cancelled when the scene's container goes; None without the run's level factory.
    tasks::CancellationToken _sceneToken;
    tasks::CancellationSource _cts;
};

}  // namespace Game::Player::Ecs::Systems
