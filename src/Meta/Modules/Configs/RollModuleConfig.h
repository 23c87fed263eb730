#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Configs/RollModuleWeightData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Meta::Modules::Configs {

/// A weighted roll table. Only `rollData` is read at run time; the other two lists
/// are authoring aids.
struct RollModuleConfig {
    std::vector<std::shared_ptr<const ModuleDataConfig>> excludeConfigs;
    std::vector<RollModuleWeightData> rollData;
    std::vector<int32_t> rollWeights{1, 0, 0, 0};
};

}  // namespace Meta::Modules::Configs
