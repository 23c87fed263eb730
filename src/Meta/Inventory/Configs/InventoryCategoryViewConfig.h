#pragma once

#include "Meta/Inventory/InventoryCategory.h"

#include <string>
#include <vector>

namespace Meta::Inventory::Configs {

/// The items a tab lists, in display order; an item may be listed on several tabs.
struct InventoryCategoryViewConfig {
    Inventory::InventoryCategory InventoryCategory = Inventory::InventoryCategory::Default;
    std::vector<std::string> ItemIds;
};

}  // namespace Meta::Inventory::Configs
