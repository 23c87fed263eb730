#pragma once

#include "platform/core/Event.h"

namespace Meta::Inventory::View {
class InventoryWindowView;
}

namespace Meta::Inventory::Services {

/// Tells the guided tutorial when the inventory's melting or crafting tab was clicked.
class InventoryActionTransmitter {
public:
    core::Event<>& OnMeltTabClick() { return _onMeltTabClick; }
    core::Event<>& OnCraftTabClick() { return _onCraftTabClick; }

    /// Listens on the window's root; the listeners go with the root's.
    void Configure(View::InventoryWindowView& view);

private:
    core::Event<> _onMeltTabClick;
    core::Event<> _onCraftTabClick;
};

}  // namespace Meta::Inventory::Services
