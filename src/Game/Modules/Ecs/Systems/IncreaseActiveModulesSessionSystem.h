#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Game::Modules::Services {
class ActiveModulesEcsData;
}

namespace Game::Modules::Ecs::Systems {

/// Counts the run as one more session of every active module.
class IncreaseActiveModulesSessionSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<Services::ActiveModulesEcsData&>;
    explicit IncreaseActiveModulesSessionSystem(Services::ActiveModulesEcsData& modules) : _modules(modules) {}

    void Init() override;

private:
    Services::ActiveModulesEcsData& _modules;
};

}  // namespace Game::Modules::Ecs::Systems
