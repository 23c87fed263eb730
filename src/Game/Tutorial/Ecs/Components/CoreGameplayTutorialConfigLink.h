#pragma once

#include <memory>

namespace Meta::Tutorials::Configs {
class CoreGameplayTutorialConfig;
}  // namespace Meta::Tutorials::Configs

namespace Game::Tutorial::Ecs::Components {

// Holds a configuration asset, so it is set by code and never authored as data.
struct CoreGameplayTutorialConfigLink {
    std::shared_ptr<const Meta::Tutorials::Configs::CoreGameplayTutorialConfig> Value;
};

}  // namespace Game::Tutorial::Ecs::Components
