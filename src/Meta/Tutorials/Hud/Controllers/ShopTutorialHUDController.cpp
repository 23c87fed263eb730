/*
 * Lets tutorials control the shop window: how chests open and what they drop, what may be touched,
 * and where the window is scrolled. Each call finds the shop's tutorial presenter through the
 * windows keeper and hands the request over. While the shop is closed the request is dropped
 * without an error, so a chest mode has to be set once the window is open.
 */
#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"

#include "Meta/Shop/Presenters/ShopTutorialPresenter.h"
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"
#include "packages/windows/Keeper/WindowsKeeper.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

ShopTutorialHUDController::ShopTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    if (!_keeper) throw std::invalid_argument("ShopTutorialHUDController needs the windows keeper");
}

Shop::Presenters::ShopTutorialPresenter* ShopTutorialHUDController::Tutorial() const {
    std::shared_ptr<Shop::Presenters::ShopWindowPresenter> presenter;
    return _keeper->TryGetPresenter(presenter) ? presenter->Tutorial() : nullptr;
}

void ShopTutorialHUDController::UseFreeChestOpeningMode(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->UseFreeChestOpeningMode(state);
}

// Goes to the presenter's UseConcreteModuleChestDropMode under another name; UseDefaultChestDrop
// is the call for returning to the default drop.
void ShopTutorialHUDController::UseOnlyFixedModuleChestDropMode(const std::string& moduleId) const {
    if (auto* tutorial = Tutorial()) tutorial->UseConcreteModuleChestDropMode(moduleId);
}

void ShopTutorialHUDController::UseDefaultChestDrop() const {
    if (auto* tutorial = Tutorial()) tutorial->UseDefaultChestDrop();
}

void ShopTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractable(state);
}

void ShopTutorialHUDController::ScrollTo(float y, float duration) const {
    if (auto* tutorial = Tutorial()) tutorial->ScrollTo(y, duration);
}

Shop::View::ChestCard* ShopTutorialHUDController::GetChestCard(const std::string& chestId) const {
    auto* tutorial = Tutorial();
    // Null for a closed shop, so callers test the card before pointing at it.
    return tutorial ? tutorial->GetChestCard(chestId) : nullptr;
}

}  // namespace Meta::Tutorials::Hud::Controllers
