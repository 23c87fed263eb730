#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace ecs {
class World;
}

namespace Game::Modules::Services {
class ActiveModulesEcsData;
}

namespace Game::Modules::Ecs::Systems {

/// Puts every component value of the active modules' levels into the world, one
/// entity per value.
class SetupEcsActiveModulesInitSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<ecs::World&, const Services::ActiveModulesEcsData&>;
    SetupEcsActiveModulesInitSystem(ecs::World& world, const Services::ActiveModulesEcsData& modules)
        : _world(world), _modules(modules) {}

    void Init() override;

private:
    ecs::World& _world;
    const Services::ActiveModulesEcsData& _modules;
};

}  // namespace Game::Modules::Ecs::Systems
