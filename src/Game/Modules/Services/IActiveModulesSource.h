#pragma once

#include <vector>

#include "Ecs/LeveledEcsComponents.h"

namespace Game::Modules::Services {

/// What the run needs of the player's modules: the modules set into active slots with
/// their levels and per-level EcsComponents, and their session and playtime counters.
/// The game profile and the module database answer it.
class IActiveModulesSource {
public:
    virtual ~IActiveModulesSource() = default;
    virtual std::vector<::Ecs::LeveledEcsComponents> GetActiveModules() const = 0;
    /// Each active module's session count + 1.
    virtual void IncreaseActiveModulesSession() = 0;
    /// Each active module's playtime + 1 second.
    virtual void IncreaseActiveModulesPlaytime() = 0;
};

}  // namespace Game::Modules::Services
