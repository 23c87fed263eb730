/*
 * Spreads a category's entries over a fixed row of slots and marks which slot is selected.
 * UpdateView fills or hides slots but does not touch the selection, so a caller follows it with
 * SelectFirst or SelectItems.
 */
#include "Meta/Inventory/View/InventoryResourcesPanel.h"

namespace Meta::Inventory::View {

void InventoryResourcesPanel::UpdateView(const Data::InventoryCategoryUpdateData& data) {
    const auto& entries = data.ResourceIdWithValueDatas;
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto* view = views[i].Get();
        if (!view) continue;
        view->SetCategory(inventoryCategory);
        // With 9 slots and 4 entries, slots 0 to 3 are filled and shown while 4 to 8 are hidden,
        // still holding their earlier ids.
        if (i < entries.size()) {
            view->SetView(entries[i]);
            view->GetGameObject()->SetActive(true);
        } else {
            view->GetGameObject()->SetActive(false);
        }
    }
}

void InventoryResourcesPanel::SelectFirst() {
    for (std::size_t i = 0; i < views.size(); ++i)
        if (auto* view = views[i].Get()) view->SetSelected(i == 0);
}

void InventoryResourcesPanel::SelectItems(const std::string& itemId) {
    // The active check is needed because a hidden slot keeps its old id and would otherwise match
    // it.
    for (const auto& handle : views)
        if (auto* view = handle.Get())
            view->SetSelected(view->GetGameObject()->ActiveSelf() && view->ItemId() == itemId);
}

std::string InventoryResourcesPanel::FirstItemId() const {
    if (views.empty()) return {};
    auto* first = views.front().Get();
    return first ? first->ItemId() : std::string();
}

void InventoryResourcesPanel::SetVisible(bool visible) {
    auto* target = root.Get();
    // Without a separate root the panel switches its own object.
    if (!target) target = GetGameObject();
    target->SetActive(visible);
}

}  // namespace Meta::Inventory::View
