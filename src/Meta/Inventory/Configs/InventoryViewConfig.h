#pragma once

#include "Meta/Inventory/Configs/InventoryCategoryViewConfig.h"

#include <vector>

namespace Meta::Inventory::Configs {

/// What the inventory window lists on each tab.
struct InventoryViewConfig {
    std::vector<InventoryCategoryViewConfig> categoryViewConfigs;
};

}  // namespace Meta::Inventory::Configs
