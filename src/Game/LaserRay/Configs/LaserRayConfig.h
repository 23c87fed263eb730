#pragma once

#include <memory>

#include "platform/engine/Prefab.h"

namespace Game::LaserRay::Configs {

/// The laser ray's template.
struct LaserRayConfig {
    std::shared_ptr<engine::Prefab> laserPrefab;
};

}  // namespace Game::LaserRay::Configs
