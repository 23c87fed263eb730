/*
 * Repeats clicks on the window's two recipe tabs as plain events, so that subscribers need no
 * access to the window. They can subscribe before any window exists, and Configure connects each
 * new one.
 */
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"

#include "Meta/Inventory/View/InventoryWindowView.h"
#include "Meta/RecipeExecution/Events/CraftButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/MeltButtonCraftFeatureTabEvent.h"

namespace Meta::Inventory::Services {

void InventoryActionTransmitter::Configure(View::InventoryWindowView& view) {
    auto* root = view.RootUIElement();
    // A view without a root is skipped, and its clicks are not reported.
    if (!root) return;
    // Captures this, so the transmitter has to outlive the root's listeners.
    root->AddEventListener<RecipeExecution::Events::MeltButtonCraftFeatureTabEvent>(
        [this](RecipeExecution::Events::MeltButtonCraftFeatureTabEvent&) { _onMeltTabClick.Raise(); });
    root->AddEventListener<RecipeExecution::Events::CraftButtonCraftFeatureTabEvent>(
        [this](RecipeExecution::Events::CraftButtonCraftFeatureTabEvent&) { _onCraftTabClick.Raise(); });
}

}  // namespace Meta::Inventory::Services
