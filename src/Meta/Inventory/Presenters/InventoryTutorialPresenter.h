#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "Meta/Inventory/View/InventoryWindowView.h"
#include "platform/engine/Handle.h"

namespace engine {
class Transform;
}

namespace Meta::Inventory::Presenters {

/// The inventory window's hooks for the guided tutorial.
class InventoryTutorialPresenter {
public:
    explicit InventoryTutorialPresenter(View::InventoryWindowView* view) : _view(view) {}

    void MakeInteractive(bool state);
    /// Throws std::out_of_range naming "category" for a value outside the three tabs.
    void MakeTabInteractable(InventoryCategory category, bool state);
    engine::Transform* GetCraftingTabRoot() const;
    engine::ui::RectTransform* GetCraftingTabClickAnchor() const;
    engine::ui::RectTransform* GetCraftingTabHighlight() const;
    engine::Transform* GetMeltingTabRoot() const;
    engine::ui::RectTransform* GetMeltingTabClickAnchor() const;
    engine::ui::RectTransform* GetMeltingTabHighlight() const;

private:
    View::InventoryTutorialElements* Elements() const;

    engine::Handle<View::InventoryWindowView> _view;
};

}  // namespace Meta::Inventory::Presenters
