/*
 * Passes the tutorials' requests on to the lobby's planet popup. Each call goes through Tutorial,
 * which finds the popup's presenter by way of the windows keeper, so nothing is remembered from
 * one call to the next. A request made while the popup is closed is lost and does not take effect
 * when it opens.
 */
#include "Meta/Tutorials/Hud/Controllers/LobbyPlanetTutorialHUDController.h"

#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetPopupPresenter.h"
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetTutorialPresenter.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Transform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

LobbyPlanetTutorialHUDController::LobbyPlanetTutorialHUDController(
    std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    // Fails at construction, so the methods can use the keeper without testing it.
    if (!_keeper) throw std::invalid_argument("LobbyPlanetTutorialHUDController needs the windows keeper");
}

LobbyPlanetPopup::Presenters::LobbyPlanetTutorialPresenter* LobbyPlanetTutorialHUDController::Tutorial() const {
    std::shared_ptr<LobbyPlanetPopup::Presenters::LobbyPlanetPopupPresenter> presenter;
    // Null has two sources: no popup presenter in the keeper, or a presenter that has no tutorial
    // part to give. Callers treat both alike.
    return _keeper->TryGetPresenter(presenter) ? presenter->Tutorial() : nullptr;
}

void LobbyPlanetTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractive(state);
}

void LobbyPlanetTutorialHUDController::MakeInteractiveOpenPlanetButton(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractiveOpenPlanetButton(state);
}

void LobbyPlanetTutorialHUDController::RunOpenPlanetButtonShine(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->RunOpenPlanetButtonShine(state);
}

View::ITutorialClickAnchor* LobbyPlanetTutorialHUDController::GetOpenPlanetButtonClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetOpenPlanetButtonClickAnchor()) : nullptr;
}

}  // namespace Meta::Tutorials::Hud::Controllers
