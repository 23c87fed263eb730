#pragma once

#include <memory>

#include "platform/engine/Prefab.h"

namespace Game::Rockets::Configs {

/// The rockets' template.
struct RocketsConfig {
    std::shared_ptr<engine::Prefab> rocketPrefab;
};

}  // namespace Game::Rockets::Configs
