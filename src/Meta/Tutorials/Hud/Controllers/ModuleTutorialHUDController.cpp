/*
 * Gives tutorials access to the modules window: its inventory slots, equip button, merge tab and
 * the areas to highlight. Requests go through Tutorial, which asks the windows keeper for the
 * window's presenter each time, so no state of the window is kept here. While the window is
 * closed, actions are dropped and getters answer null; IsModuleWindowOnScreen tells a step whether
 * its calls can reach anything.
 */
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"

#include "Meta/Modules/Presenters/ModulesTutorialPresenter.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

ModuleTutorialHUDController::ModuleTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    if (!_keeper) throw std::invalid_argument("ModuleTutorialHUDController needs the windows keeper");
}

Modules::Presenters::ModulesTutorialPresenter* ModuleTutorialHUDController::Tutorial() const {
    std::shared_ptr<Modules::Presenters::ModulesWindowPresenter> presenter;
    // The presenter returns its tutorial part by reference, hence the address: once the presenter
    // is found, the result is not null. The pointer does not keep the presenter alive, so it is
    // meant for immediate use.
    return _keeper->TryGetPresenter(presenter) ? &presenter->Tutorial() : nullptr;
}

void ModuleTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractive(state);
}

void ModuleTutorialHUDController::MakeInventorySlotInteractive(const std::string& moduleId, bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInventorySlotInteractive(moduleId, state);
}

void ModuleTutorialHUDController::MakeEquipmentButtonInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeEquipmentButtonInteractive(state);
}

void ModuleTutorialHUDController::MakeMergeTabInteractive(bool state) const {
    // Works on the button itself instead of going through a presenter action. GetMergeTab covers
    // the closed window by answering null, so one test is enough.
    if (auto* tab = GetMergeTab()) tab->SetInteractable(state);
}

engine::ui::Button* ModuleTutorialHUDController::GetMergeTab() const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetMergeTab() : nullptr;
}

View::ITutorialClickAnchor* ModuleTutorialHUDController::GetMergeTabClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetMergeTabClickAnchor()) : nullptr;
}

Modules::View::DraggableModuleView* ModuleTutorialHUDController::GetFirstModuleInInventory() const {
    auto* tutorial = Tutorial();
    // Null can mean a closed window as well as whatever the presenter answers for an inventory
    // without modules, so null alone does not prove the inventory empty.
    return tutorial ? tutorial->GetFirstModuleInInventory() : nullptr;
}

View::ITutorialClickAnchor* ModuleTutorialHUDController::GetEquipButtonClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetEquipButtonClickAnchor()) : nullptr;
}

View::TutorialHighlightArea* ModuleTutorialHUDController::GetMergeHighlight() const {
    auto* tutorial = Tutorial();
    return tutorial ? AreaOn(tutorial->GetMergeArea()) : nullptr;
}

View::TutorialHighlightArea* ModuleTutorialHUDController::GetMergeAndInventoryHighlight() const {
    auto* tutorial = Tutorial();
    return tutorial ? AreaOn(tutorial->GetMergeAndInventoryArea()) : nullptr;
}

bool ModuleTutorialHUDController::IsModuleWindowOnScreen() const {
    // Asks only for this window's presenter and does not count others, so true does not mean that
    // the window is alone on screen.
    return _keeper->IsPresenterAvailable<Modules::Presenters::ModulesWindowPresenter>();
}

}  // namespace Meta::Tutorials::Hud::Controllers
