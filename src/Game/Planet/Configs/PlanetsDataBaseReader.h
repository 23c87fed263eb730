#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"

#include <string>

namespace Game::Planet::Configs {

/// Loads the planet database file: {"planets": ["p_1.json", ...]}, each entry a planet
/// asset in the same folder, in play order.
class PlanetsDataBaseReader {
public:
    static constexpr const char* kDefaultPath = "assets/configs/planets/planets_database.json";

    /// Throws Infrastructure::Configs::ConfigError naming the file and the bad value.
    static PlanetsDataBase Load(const std::string& path = kDefaultPath);
};

}  // namespace Game::Planet::Configs
