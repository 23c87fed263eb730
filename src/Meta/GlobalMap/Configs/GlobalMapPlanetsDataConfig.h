#pragma once

#include "Meta/GlobalMap/Data/GlobalMapPlanetData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Meta::GlobalMap::Configs {

/// Every planet the map knows, in the order the map builds their views.
struct GlobalMapPlanetsDataConfig {
    std::vector<Data::GlobalMapPlanetData> planetsData;

    /// The first entry whose id equals `id` ignoring ASCII case; null when none does.
    const Data::GlobalMapPlanetData* GetPlanetDataById(std::string_view id) const;
    /// Replaces the list with the positioning tool's records, in their order.
    void ValidateGlobalMapPlanetData(const std::vector<Data::GlobalMapPlanetData>& records);
};

}  // namespace Meta::GlobalMap::Configs
