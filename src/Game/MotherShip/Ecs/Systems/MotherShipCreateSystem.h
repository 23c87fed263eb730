/*
 * Declares the init system that creates motherships, using the aspect for entities and the system
 * group to look up the configs.
 */
#pragma once

#include <memory>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace ecs {
class SystemGroup;
}

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace Game::MotherShip::Ecs::Systems {

/// Hangs the mothership `MotherShipSpawnOffset` above each planet's top.
class MotherShipCreateSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    // The group is used only during construction to fetch the configs; it is not kept.
    MotherShipCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
    // Shared, so the configs live at least as long as this system.
    std::shared_ptr<::Ecs::ConfigsContainerForEcs> _configs;
};

}  // namespace Game::MotherShip::Ecs::Systems
