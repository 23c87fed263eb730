#pragma once

#include "platform/engine/Prefab.h"

#include <memory>

namespace Meta::Modules::Configs {

/// The modules' UI templates.
struct ModulesUiConfig {
    /// The card of the inventory, the slots' drags and the reward claim window.
    std::shared_ptr<engine::Prefab> draggableModuleView;

    /// The game's own card template.
    static ModulesUiConfig Default();
};

}  // namespace Meta::Modules::Configs
