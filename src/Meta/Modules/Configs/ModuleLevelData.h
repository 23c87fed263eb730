#pragma once

#include "Ecs/BaseEcsComponentsData.h"

#include <memory>
#include <string>

namespace Meta::Modules::Configs {

/// One level of a module type. A module at level L brings the components of its
/// levels 0 .. L.
struct ModuleLevelData {
    /// Three modules of the level below merge into this one.
    bool isLevelForMerge = true;
    std::string fullText = "FULL UPGRADE TEXT";
    std::string shortText = "SHORT UPGRADE TEXT";
    /// Null when the level hands the run nothing.
    std::shared_ptr<const ::Ecs::BaseEcsComponentsData> EcsComponents;
};

}  // namespace Meta::Modules::Configs
