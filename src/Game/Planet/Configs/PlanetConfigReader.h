#pragma once

#include "Game/Planet/Configs/PlanetConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

namespace Game::Planet::Configs {

/// Reads one planet asset. Enumerations are written by name ("Coins", "RollRare").
class PlanetConfigReader {
public:
    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static PlanetConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Planet::Configs
