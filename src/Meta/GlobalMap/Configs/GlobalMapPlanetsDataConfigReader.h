#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::GlobalMap::Configs {

/// Reads the map's planet list; icons are sprite names resolved through the sprite library.
class GlobalMapPlanetsDataConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/global_map/global_map_planets_data_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value (an empty list too:
    /// the map's size comes from its farthest planet).
    static GlobalMapPlanetsDataConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static GlobalMapPlanetsDataConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Meta::GlobalMap::Configs
