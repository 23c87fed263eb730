#pragma once

#include "Game/Planet/Configs/PlanetConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Planet::Configs {

/// The ordered list of planets; list order is play order.
class PlanetsDataBase {
public:
    PlanetsDataBase() = default;
    explicit PlanetsDataBase(std::vector<std::shared_ptr<const PlanetConfig>> planets);

    const std::vector<std::shared_ptr<const PlanetConfig>>& Planets() const { return _planets; }

    /// The first planet with that id, or null after logging "Can't find planet config with id: <id>".
    std::shared_ptr<const PlanetConfig> GetPlanet(std::string_view planetId) const;
    /// Ids in list order. Once filled, the same cached list is returned on every call.
    const std::vector<std::string>& GetPlanetIds() const;
    /// Position of the first planet with that id; 0 after an error log when there is none.
    int32_t GetIndex(std::string_view planetId) const;
    /// GetIndex + 1, the number shown to the player.
    int32_t GetNumber(std::string_view planetId) const;
    /// The planet at that position, or null after logging "Can't find planet config at index: <index>".
    std::shared_ptr<const PlanetConfig> GetPlanetInIndex(int32_t index) const;
    /// The planet a first launch starts on (the first one); null, quietly, when there is none.
    std::shared_ptr<const PlanetConfig> StartPlanet() const;

private:
    std::vector<std::shared_ptr<const PlanetConfig>> _planets;
    // Filled on first use and kept; an empty database rebuilds it on every call.
    mutable std::vector<std::string> _planetIds;
};

}  // namespace Game::Planet::Configs
