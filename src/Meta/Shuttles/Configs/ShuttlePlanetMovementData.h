#pragma once

#include "platform/math/Vector3.h"

#include <string>

namespace Meta::Shuttles::Configs {

/// Where a shuttle's flight to one planet starts (from the mothership) and ends (at the planet).
class ShuttlePlanetMovementData {
public:
    ShuttlePlanetMovementData() = default;
    explicit ShuttlePlanetMovementData(std::string planetId) : PlanetId(std::move(planetId)) {}

    std::string PlanetId;
    engine::Vector3 StartPositionFromMotherShip;
    engine::Vector3 TargetPositionFromPlanet;

    engine::Vector3 GetStartPosition(engine::Vector3 motherShipPosition) const {
        return motherShipPosition + StartPositionFromMotherShip;
    }
    engine::Vector3 GetTargetPosition(engine::Vector3 planetPosition) const {
        return planetPosition + TargetPositionFromPlanet;
    }
};

}  // namespace Meta::Shuttles::Configs
