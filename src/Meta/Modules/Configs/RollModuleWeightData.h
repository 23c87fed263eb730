#pragma once

#include "Meta/Modules/Configs/RollWithLevelData.h"

#include <cstdint>

namespace Meta::Modules::Configs {

/// One entry of a roll table.
struct RollModuleWeightData {
    RollWithLevelData rollData;
    int32_t weight = 1;
};

}  // namespace Meta::Modules::Configs
