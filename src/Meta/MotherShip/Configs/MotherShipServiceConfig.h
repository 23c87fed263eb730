#pragma once

#include "Game/MotherShip/View/MotherShipViewTemplate.h"

#include <string>

namespace Meta::MotherShip::Configs {

/// The mothership the lobby's map shows: the run's own view template.
struct MotherShipServiceConfig {
    std::string motherShipViewPrefab = Game::MotherShip::View::MotherShipViewTemplate::Path;
};

}  // namespace Meta::MotherShip::Configs
