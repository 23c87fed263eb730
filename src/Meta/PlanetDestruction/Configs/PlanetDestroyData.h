#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Meta::PlanetDestruction::Configs {

/// A resource and its count, the fixed part of a destruction reward.
struct CoreResourceData {
    std::string itemId;
    double amount = 0;
};

/// What destroying one planet costs and pays on top of its idle-mining yield.
struct PlanetDestroyData {
    PlanetDestroyData() = default;
    PlanetDestroyData(std::string planetId, std::string coreResourceId, int32_t coreAmount)
        : PlanetId(std::move(planetId)), CoreResource{std::move(coreResourceId), static_cast<double>(coreAmount)} {}

    std::string PlanetId;
    CoreResourceData CoreResource;
    int32_t HardCostToDestroyPlanet = 0;
};

}  // namespace Meta::PlanetDestruction::Configs
