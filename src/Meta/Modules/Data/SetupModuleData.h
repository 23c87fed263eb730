#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Data/ModuleData.h"

#include <memory>

namespace Meta::Modules::Data {

/// A module type and an owned record for the window's panels; both null for an empty slot.
struct SetupModuleData {
    std::shared_ptr<const Configs::ModuleDataConfig> config;
    std::shared_ptr<ModuleData> data;
};

}  // namespace Meta::Modules::Data
