#pragma once

#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <string>

namespace Game::Player::Configs {

/// Reads the ship creation asset; omitted fields keep a new asset's defaults.
class PlayerCreationConfigReader {
public:
    static constexpr const char* kDefaultPath = "assets/configs/run/player_creation_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static PlayerCreationConfig Load(const std::string& path = kDefaultPath);
    static PlayerCreationConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Player::Configs
