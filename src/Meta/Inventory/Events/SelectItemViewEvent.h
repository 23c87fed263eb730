/*
 * Carries the clicked slot's tab and item id to the window's root element, where
 * InventoryWindowPresenter marks the item and offers it for sale.
 */
#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::Inventory::Events {

/// A resource slot was clicked.
class SelectItemViewEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    SelectItemViewEvent(InventoryCategory category, std::string itemId)
        : Category(category), ItemId(std::move(itemId)) {}
    InventoryCategory Category;
    std::string ItemId;
};

}  // namespace Meta::Inventory::Events
