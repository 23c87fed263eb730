/*
 * Gives the guided tutorial access to parts of the inventory window without owning any of them.
 * Each call starts again from the view handle, usually through Elements, so a window or element
 * that has gone leads to a null result or to no action instead of a stale pointer. Callers must
 * therefore check what the getters return and should not keep it beyond the window's life.
 */
#include "Meta/Inventory/Presenters/InventoryTutorialPresenter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <stdexcept>

namespace Meta::Inventory::Presenters {

// Null both when the window is gone and when it has no tutorial elements; callers treat the two
// alike.
View::InventoryTutorialElements* InventoryTutorialPresenter::Elements() const {
    auto* view = _view.Get();
    return view ? view->tutorial.Get() : nullptr;
}

void InventoryTutorialPresenter::MakeInteractive(bool state) {
    if (auto* view = _view.Get()) view->MakeInteractive(state);
}

void InventoryTutorialPresenter::MakeTabInteractable(InventoryCategory category, bool state) {
    auto* elements = Elements();
    engine::ui::Button* button = nullptr;
    // The category is checked before the button is used, so a value outside the enum throws even
    // when the window has gone.
    switch (category) {
        case InventoryCategory::Default:
            button = elements ? elements->DefaultTab.Get() : nullptr;
            break;
        case InventoryCategory::Crafting:
            button = elements ? elements->CraftingTab.Get() : nullptr;
            break;
        case InventoryCategory::Melting:
            button = elements ? elements->MeltingTab.Get() : nullptr;
            break;
        default:
            throw std::out_of_range("category");
    }
    // With no window, elements or button this does nothing, and the caller is not told.
    if (button) button->SetInteractable(state);
}

// Returns the transform of the tab button's own object, while the click anchor and the highlight
// are separate elements assigned in the view.
engine::Transform* InventoryTutorialPresenter::GetCraftingTabRoot() const {
    auto* elements = Elements();
    auto* tab = elements ? elements->CraftingTab.Get() : nullptr;
    return tab ? tab->GetGameObject()->GetTransform() : nullptr;
}

engine::ui::RectTransform* InventoryTutorialPresenter::GetCraftingTabClickAnchor() const {
    auto* elements = Elements();
    return elements ? elements->CraftingTabAnchor.Get() : nullptr;
}

engine::ui::RectTransform* InventoryTutorialPresenter::GetCraftingTabHighlight() const {
    auto* elements = Elements();
    return elements ? elements->CraftingTabHighlight.Get() : nullptr;
}

engine::Transform* InventoryTutorialPresenter::GetMeltingTabRoot() const {
    auto* elements = Elements();
    auto* highlight = elements ? elements->MeltingTabHighlight.Get() : nullptr;
    return highlight ? highlight->GetGameObject()->GetTransform() : nullptr;
}

engine::ui::RectTransform* InventoryTutorialPresenter::GetMeltingTabClickAnchor() const {
    auto* elements = Elements();
    return elements ? elements->MeltingTabAnchor.Get() : nullptr;
}

engine::ui::RectTransform* InventoryTutorialPresenter::GetMeltingTabHighlight() const {
    auto* elements = Elements();
    return elements ? elements->MeltingTabHighlight.Get() : nullptr;
}

}  // namespace Meta::Inventory::Presenters
