/*
 * Applies the active category to the tabs and panels and passes interactivity on to the window's
 * parts. Tabs and panels are matched by category, so their order in the two lists does not matter.
 */
#include "Meta/Inventory/View/InventoryWindowView.h"

#include "Meta/RecipeExecution/View/InteractableChildren.h"

namespace Meta::Inventory::View {

void InventoryWindowView::SetActiveCategory(InventoryCategory category) {
    _activeCategory = category;
    // With Crafting active, its tab gets false and looks selected, while the Default and Melting
    // tabs get true.
    for (const auto& handle : tabs)
        if (auto* tab = handle.Get()) tab->MakeInteractive(tab->GetInventoryCategory() != category);
    for (const auto& handle : panels)
        if (auto* panel = handle.Get()) panel->SetVisible(panel->GetInventoryCategory() == category);
}

void InventoryWindowView::MakeInteractive(bool state) {
    if (auto* close = closeButton.Get()) close->SetInteractable(state);
    RecipeExecution::View::InteractableChildren::MakeInteractive(*GetGameObject(), state, this);
}

}  // namespace Meta::Inventory::View
