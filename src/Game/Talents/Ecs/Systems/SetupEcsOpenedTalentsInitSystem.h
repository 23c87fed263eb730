#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace ecs {
class World;
}

namespace Game::Talents::Services {
class OpenedTalentsEcsData;
}

namespace Game::Talents::Ecs::Systems {

/// Puts every component value of the opened talents' levels into the world, one
/// entity per value, for the parameter systems that follow.
class SetupEcsOpenedTalentsInitSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<ecs::World&, const Services::OpenedTalentsEcsData&>;
    SetupEcsOpenedTalentsInitSystem(ecs::World& world, const Services::OpenedTalentsEcsData& talents)
        : _world(world), _talents(talents) {}

    void Init() override;

private:
    ecs::World& _world;
    const Services::OpenedTalentsEcsData& _talents;
};

}  // namespace Game::Talents::Ecs::Systems
