#pragma once

#include "Meta/Modules/Data/RollModuleType.h"

#include <cstdint>

namespace Game::Planet::Configs {

/// Module rolls granted when a planet's core is destroyed; none when count is 0.
struct RollModuleData {
    Meta::Modules::Data::RollModuleType rollType = Meta::Modules::Data::RollModuleType::BaseRoll;
    int32_t count = 0;
};

}  // namespace Game::Planet::Configs
