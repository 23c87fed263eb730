#pragma once

#include "Meta/Modules/Configs/RollModuleConfig.h"
#include "Meta/Modules/Data/RollModuleType.h"

#include <memory>

namespace Meta::Modules::Configs {

/// The roll table of one roll type.
struct RollModuleConfigData {
    Data::RollModuleType Type = Data::RollModuleType::BaseRoll;
    std::shared_ptr<const RollModuleConfig> Config;
};

}  // namespace Meta::Modules::Configs
