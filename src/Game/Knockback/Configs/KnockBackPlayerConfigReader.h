#pragma once

#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <string>

namespace Game::Knockback::Configs {

/// Reads the knockback asset; omitted fields keep a new asset's defaults.
class KnockBackPlayerConfigReader {
public:
    static constexpr const char* kDefaultPath = "assets/configs/run/knockback_player_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static KnockBackPlayerConfig Load(const std::string& path = kDefaultPath);
    static KnockBackPlayerConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Knockback::Configs
