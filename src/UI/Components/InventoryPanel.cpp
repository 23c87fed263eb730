/*
 * Fills cells by position: cell i takes the icon and count of resource i.
 */
#include "UI/Components/InventoryPanel.h"

#include "platform/engine/GameObject.h"

namespace UI::Components {

void InventoryPanel::SetupView() {
    // Without a resource source the count is 0, so every cell that is set gets hidden.
    const std::size_t resources = _resources ? _resources->ResourceCount() : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        InventoryItemView* view = items[i].Get();
        if (!view) continue;
        // With 5 cells and 3 resources, cells 0 to 2 are filled and shown, 3 and 4 hidden.
        if (i < resources) {
            view->SetIcon(_resources->Icon(i));
            view->SetCount(_resources->Count(i));
            view->GetGameObject()->SetActive(true);
        } else {
            view->GetGameObject()->SetActive(false);
        }
    }
}

}  // namespace UI::Components
