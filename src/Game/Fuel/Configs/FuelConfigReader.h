#pragma once

#include "Game/Fuel/Configs/FuelConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Fuel::Configs {

/// Reads the fuel asset; omitted fields keep a new asset's defaults.
class FuelConfigReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/run/fuel_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static FuelConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static FuelConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Fuel::Configs
