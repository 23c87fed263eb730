#pragma once

#include "Meta/Inventory/InventoryCategory.h"

namespace Meta::Inventory::View {

/// A part of the inventory window that belongs to one tab.
class IConcreteInventoryCategory {
public:
    virtual ~IConcreteInventoryCategory() = default;
    virtual InventoryCategory GetInventoryCategory() const = 0;
};

}  // namespace Meta::Inventory::View
