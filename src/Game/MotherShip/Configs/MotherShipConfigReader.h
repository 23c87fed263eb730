#pragma once

#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::MotherShip::Configs {

/// Reads the mothership asset; an omitted offset keeps a new asset's default.
class MotherShipConfigReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/run/mothership_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static MotherShipConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static MotherShipConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::MotherShip::Configs
