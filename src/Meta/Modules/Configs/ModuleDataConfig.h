#pragma once

#include "Meta/Modules/Configs/ModuleLevelData.h"
#include "Meta/Modules/Data/ModuleCategory.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::Modules::Configs {

/// One module type: its texts, pictures, tints and levels (index = level).
struct ModuleDataConfig {
    std::string ID;
    std::string ModuleName = "MODULE NAME";
    std::string ModuleDescription = "MODULE DESCRIPTION";
    Data::ModuleCategory category = Data::ModuleCategory::Damage;
    std::string icon;
    std::string typeIcon;
    /// Badge tint by module level.
    std::vector<engine::Color> gradeColors;
    /// Info panel row tint by row.
    std::vector<engine::Color> brightGradeColors;
    std::vector<ModuleLevelData> talentData;

    const std::string& Id() const { return ID; }
    const std::string& DropdownLabel() const { return ID; }
    int32_t LastLevel() const { return static_cast<int32_t>(talentData.size()) - 1; }
    /// The level above `level` exists and is reached by merging.
    bool HasMergeLevelAfter(int32_t level) const {
        return level >= 0 && level < LastLevel() && talentData[static_cast<size_t>(level) + 1].isLevelForMerge;
    }
};

}  // namespace Meta::Modules::Configs
