#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::GlobalMap::Configs {

/// Reads the map input asset; an omitted field keeps its default.
class GlobalMapInputHandlerConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/global_map/global_map_input_handler_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value (also for a zoom
    /// range whose minimum is above its maximum).
    static GlobalMapInputHandlerConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static GlobalMapInputHandlerConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Meta::GlobalMap::Configs
