#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <string>

namespace Meta::Inventory::Data {

/// One listed resource: the count held and the unit price on its tab.
struct InventoryResourceData {
    std::string ID;
    double Value = 0;
    std::shared_ptr<engine::Sprite> Icon;
    std::string Name;
    double Cost = 0;
};

}  // namespace Meta::Inventory::Data
