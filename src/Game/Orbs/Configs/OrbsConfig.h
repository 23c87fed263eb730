#pragma once

#include <memory>

#include "platform/engine/Prefab.h"

namespace Game::Orbs::Configs {

/// The orbs' template.
struct OrbsConfig {
    std::shared_ptr<engine::Prefab> orbPrefab;
};

}  // namespace Game::Orbs::Configs
