#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::PlanetDestruction::Configs {

/// Reads the destruction asset; an omitted field keeps its default.
class PlanetDestroyConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/planet_destroy/planet_destroy_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static PlanetDestroyConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static PlanetDestroyConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Meta::PlanetDestruction::Configs
