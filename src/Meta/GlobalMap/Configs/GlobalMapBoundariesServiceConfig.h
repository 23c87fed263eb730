#pragma once

#include "Meta/GlobalMap/View/GlobalMapTemplates.h"

#include <string>

namespace Meta::GlobalMap::Configs {

/// The camera box's template and how far it reaches past the farthest planet.
struct GlobalMapBoundariesServiceConfig {
    std::string boundaries = View::GlobalMapTemplates::BoundariesPath;
    float boundariesOffset = 1.f;
};

}  // namespace Meta::GlobalMap::Configs
