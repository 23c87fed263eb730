#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"

#include <memory>
#include <string>

namespace Meta::GlobalMap::Configs {

/// What the map service builds. An empty asteroid path builds no asteroid controller.
struct GlobalMapServiceConfig {
    std::string globalMapView = View::GlobalMapTemplates::GlobalMapViewPath;
    std::string globalMapPlanetViewPrefab = View::GlobalMapTemplates::PlanetViewPath;
    std::string asteroidGlobalMapController;
    std::shared_ptr<GlobalMapPlanetsDataConfig> planetsDataConfig;
};

}  // namespace Meta::GlobalMap::Configs
