/*
 * Finds planets by id with a linear scan and swaps in a new planet list as a whole.
 */
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"

#include <algorithm>

namespace Meta::GlobalMap::Configs {

namespace {

// Changes only A to Z, whatever the locale: 'Q' gives 'q', while '_' and non-ASCII bytes stay.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

// The pointer aims into planetsData, so it dangles once the list is replaced or reallocated.
const Data::GlobalMapPlanetData* GlobalMapPlanetsDataConfig::GetPlanetDataById(std::string_view id) const {
    for (const auto& data : planetsData)
        if (EqualsIgnoreCase(data.id, id)) return &data;
    return nullptr;
}

void GlobalMapPlanetsDataConfig::ValidateGlobalMapPlanetData(const std::vector<Data::GlobalMapPlanetData>& records) {
    // Built aside and moved in last, so `records` may be planetsData itself, and a copy that
    // throws leaves the old list whole.
    std::vector<Data::GlobalMapPlanetData> planets;
    planets.reserve(records.size());
    for (const auto& record : records)
        planets.emplace_back(record.id, record.angle, record.distanceFromCenter, record.planetRootScale,
                             record.resourceIcons);
    planetsData = std::move(planets);
}

}  // namespace Meta::GlobalMap::Configs
