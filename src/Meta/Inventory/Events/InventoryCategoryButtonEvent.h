/*
 * Carries the clicked tab's category to the event's handlers, so they need not know the button.
 */
#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Inventory::Events {

/// A category tab was clicked.
class InventoryCategoryButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    // Explicit, so a bare category does not silently become an event.
    explicit InventoryCategoryButtonEvent(InventoryCategory category) : Category(category) {}
    InventoryCategory Category;
};

}  // namespace Meta::Inventory::Events
