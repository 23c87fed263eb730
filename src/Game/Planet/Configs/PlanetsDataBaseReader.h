#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Planet::Configs {

/// Loads the planet database file: {"planets": ["p_1.json", ...]}, each entry a planet
/// asset in the same folder, in play order.
class PlanetsDataBaseReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/planets/planets_database.json";

    /// Throws Infrastructure::Configs::ConfigError naming the file and the bad value.
    static PlanetsDataBase Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
};

}  // namespace Game::Planet::Configs
