#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"

#include <cstdint>
#include <memory>

namespace Meta::Modules::Configs {

/// One possible roll result, and the result of a draw. A default one (no module) is
/// what a draw from an empty table gives.
struct RollWithLevelData {
    std::shared_ptr<const ModuleDataConfig> module;
    int32_t level = 0;
};

}  // namespace Meta::Modules::Configs
