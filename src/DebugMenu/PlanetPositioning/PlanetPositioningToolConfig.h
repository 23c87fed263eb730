#pragma once

#include "platform/engine/Prefab.h"

#include <memory>

namespace DebugMenu::PlanetPositioning {

/// What the positioning tool rebuilds planet views from.
struct PlanetPositioningToolConfig {
    std::shared_ptr<engine::Prefab> _planetPositioningPlanetPrefab;

    const std::shared_ptr<engine::Prefab>& Prefab() const { return _planetPositioningPlanetPrefab; }
};

}  // namespace DebugMenu::PlanetPositioning
