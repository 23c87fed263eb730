#pragma once

#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <vector>

namespace Meta::Talents::Configs {

/// One node of the talent tree with its levels, first level first.
struct TalentNodeData {
    std::string id;
    std::string Name;
    std::string description;
    std::string icon, lockIcon, backIcon, lockedBackIcon;
    /// Top-left corner in the tree layout; x to the right, y downwards.
    engine::Vector2 position;
    std::vector<std::string> prerequisites;
    engine::Color lineColor{1, 1, 1, 1};
    engine::Color lockedLineColor{0.5f, 0.5f, 0.5f, 1};
    bool hasCoreEcsComponents = false;
    bool canSkipPurchaseForHardOrRV = true;
    std::vector<TalentNodeLevelData> talentData;

    std::string DropdownLabel() const { return "ID: " + id + ". Name: " + Name; }
};

}  // namespace Meta::Talents::Configs
