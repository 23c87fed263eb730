#pragma once

#include "Meta/Inventory/InventoryCategory.h"
#include "Meta/Inventory/View/InventoryResourcesPanel.h"
#include "Meta/Inventory/View/InventoryTab.h"
#include "Meta/Inventory/View/InventoryTutorialElements.h"
#include "Meta/Inventory/View/ResourceSaleWidget.h"
#include "Meta/RecipeExecution/View/CraftFeatureTabs.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Inventory::View {

/// The inventory popup: category tabs over their resource panels, the sale widget and the
/// feature tabs to the crafting and melting windows.
class InventoryWindowView : public Windows::Common::BaseWindow, public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    InventoryCategory startCategory = InventoryCategory::Default;
    engine::Handle<RecipeExecution::View::CraftFeatureTabs> featureTabs;
    std::vector<engine::Handle<InventoryTab>> tabs;
    std::vector<engine::Handle<InventoryResourcesPanel>> panels;
    engine::Handle<ResourceSaleWidget> saleWidget;
    engine::Handle<InventoryTutorialElements> tutorial;
    engine::Handle<UI::Components::CloseWindowButton> closeButton;

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    InventoryCategory ActiveCategory() const { return _activeCategory; }
    /// Tabs of other categories interactable, the active one not; only its panels shown.
    void SetActiveCategory(InventoryCategory category);
    /// The close button and every interactable part below.
    void MakeInteractive(bool state) override;

private:
    InventoryCategory _activeCategory = InventoryCategory::Default;
};

}  // namespace Meta::Inventory::View
