/*
 * Lets tutorials steer the inventory window without holding on to it. Each call asks the windows
 * keeper for the window's presenter, takes the tutorial presenter from it and passes the request
 * on. With no presenter, actions are dropped and queries answer null, so a step has to repeat its
 * calls once the window opens.
 */
#include "Meta/Tutorials/Hud/Controllers/InventoryTutorialHUDController.h"

#include "Meta/Inventory/Presenters/InventoryTutorialPresenter.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

InventoryTutorialHUDController::InventoryTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    // Tests the member, since the parameter has been moved from and is empty by now.
    if (!_keeper) throw std::invalid_argument("InventoryTutorialHUDController needs the windows keeper");
}

// The type of the local pointer tells the keeper which window is meant. That pointer is released
// on return and the result holds no ownership, so callers use it at once and do not store it.
Inventory::Presenters::InventoryTutorialPresenter* InventoryTutorialHUDController::Tutorial() const {
    std::shared_ptr<Inventory::Presenters::InventoryWindowPresenter> presenter;
    return _keeper->TryGetPresenter(presenter) ? presenter->Tutorial() : nullptr;
}

void InventoryTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractive(state);
}

void InventoryTutorialHUDController::MakeTabInteractable(Inventory::InventoryCategory category, bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeTabInteractable(category, state);
}

engine::Transform* InventoryTutorialHUDController::GetCraftingTabRoot() const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetCraftingTabRoot() : nullptr;
}

View::ITutorialClickAnchor* InventoryTutorialHUDController::GetCraftingTabClickAnchor() const {
    auto* tutorial = Tutorial();
    // The presenter knows nothing of the tutorial's anchor type here; AnchorOn gets the anchor
    // from the object it returns.
    return tutorial ? AnchorOn(tutorial->GetCraftingTabClickAnchor()) : nullptr;
}

View::TutorialHighlightArea* InventoryTutorialHUDController::GetCraftingTabHighlight() const {
    auto* tutorial = Tutorial();
    // AreaOn does the same for the highlight area.
    return tutorial ? AreaOn(tutorial->GetCraftingTabHighlight()) : nullptr;
}

engine::Transform* InventoryTutorialHUDController::GetMeltingTabRoot() const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetMeltingTabRoot() : nullptr;
}

View::ITutorialClickAnchor* InventoryTutorialHUDController::GetMeltingTabClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetMeltingTabClickAnchor()) : nullptr;
}

View::TutorialHighlightArea* InventoryTutorialHUDController::GetMeltingTabHighlight() const {
    auto* tutorial = Tutorial();
    return tutorial ? AreaOn(tutorial->GetMeltingTabHighlight()) : nullptr;
}

}  // namespace Meta::Tutorials::Hud::Controllers
