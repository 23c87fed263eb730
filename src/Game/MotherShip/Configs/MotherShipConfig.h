#pragma once

#include <string>

namespace Game::MotherShip::Configs {

/// The mothership above the planet the ship departs from.
struct MotherShipConfig {
    std::string motherShipPrefab;       // resource path of the view template
    float motherShipSpawnOffset = 5.f;  // above the planet's top

    const std::string& MotherShipPrefab() const { return motherShipPrefab; }
    float MotherShipSpawnOffset() const { return motherShipSpawnOffset; }
};

}  // namespace Game::MotherShip::Configs
