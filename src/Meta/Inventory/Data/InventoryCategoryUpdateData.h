#pragma once

#include "Meta/Inventory/Data/InventoryResourceData.h"
#include "Meta/Inventory/InventoryCategory.h"

#include <vector>

namespace Meta::Inventory::Data {

/// The list one category configuration gives.
struct InventoryCategoryUpdateData {
    Inventory::InventoryCategory InventoryCategory = Inventory::InventoryCategory::Default;
    std::vector<InventoryResourceData> ResourceIdWithValueDatas;
};

}  // namespace Meta::Inventory::Data
