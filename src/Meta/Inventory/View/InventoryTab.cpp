/*
 * Switches a category tab between its normal and selected look and reports clicks. A click only
 * dispatches the tab's category; the look changes when MakeInteractive is called from outside.
 */
#include "Meta/Inventory/View/InventoryTab.h"

#include "Meta/Inventory/Events/InventoryCategoryButtonEvent.h"

namespace Meta::Inventory::View {

void InventoryTab::MakeInteractive(bool state) {
    if (auto* b = button.Get()) b->SetInteractable(state);
    // The highlight is the inverse of the state: a tab that cannot be clicked is the selected one.
    if (auto* image = selectedImage.Get()) image->SetActive(!state);
    if (auto* text = label.Get()) text->SetColor(state ? defaultLabelColor : selectedLabelColor);
}

bool InventoryTab::IsInteractive() const {
    auto* b = button.Get();
    return b && b->Interactable();
}

void InventoryTab::OnEnable() {
    if (auto* b = button.Get(); b && !_click)
        _click = b->OnClick().AddListener(
            [this] { DispatchEvent(Events::InventoryCategoryButtonEvent{inventoryCategory}); });
}

void InventoryTab::OnDisable() {
    if (auto* b = button.Get(); b && _click) b->OnClick().RemoveListener(_click);
    // Clearing the id lets the next OnEnable register again.
    _click = 0;
}

}  // namespace Meta::Inventory::View
