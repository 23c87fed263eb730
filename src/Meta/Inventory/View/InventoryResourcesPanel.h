#pragma once

#include "Meta/Inventory/Data/InventoryCategoryUpdateData.h"
#include "Meta/Inventory/View/IConcreteInventoryCategory.h"
#include "Meta/Inventory/View/InventoryResourceView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <string>
#include <vector>

namespace Meta::Inventory::View {

/// A tab's fixed set of resource slots.
class InventoryResourcesPanel : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                                public IConcreteInventoryCategory {
public:
    InventoryCategory inventoryCategory = InventoryCategory::Default;
    engine::Handle<engine::GameObject> root;
    std::vector<engine::Handle<InventoryResourceView>> views;

    InventoryCategory GetInventoryCategory() const override { return inventoryCategory; }
    /// Slot i shows entry i; slots past the list are hidden.
    void UpdateView(const Data::InventoryCategoryUpdateData& data);
    /// The first slot selected, the others not.
    void SelectFirst();
    /// Exactly the slots showing that id selected.
    void SelectItems(const std::string& itemId);
    /// The id last shown in the first slot; empty when none ever was.
    std::string FirstItemId() const;
    void SetVisible(bool visible);
};

}  // namespace Meta::Inventory::View
