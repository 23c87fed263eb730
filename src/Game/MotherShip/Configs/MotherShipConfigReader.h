#pragma once

#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <string>

namespace Game::MotherShip::Configs {

/// Reads the mothership asset; an omitted offset keeps a new asset's default.
class MotherShipConfigReader {
public:
    static constexpr const char* kDefaultPath = "assets/configs/run/mothership_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static MotherShipConfig Load(const std::string& path = kDefaultPath);
    static MotherShipConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::MotherShip::Configs
