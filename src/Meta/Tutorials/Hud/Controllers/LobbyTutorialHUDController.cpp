/*
 * Gives tutorials access to the lobby window: its play button, its mechanic buttons picked by
 * feature, and touch on the whole of it. Each request fetches the lobby's tutorial presenter anew
 * through the windows keeper and hands the work to it. IsOnlyLobbyOnScreen is the exception: it
 * asks the keeper alone and needs no tutorial presenter.
 */
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"

#include "Meta/Lobby/Presenters/LobbyTutorialPresenter.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

LobbyTutorialHUDController::LobbyTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    // The parameter is empty after the move, so the member is what gets tested.
    if (!_keeper) throw std::invalid_argument("LobbyTutorialHUDController needs the windows keeper");
}

// The result is a plain pointer that keeps nothing alive: the shared pointer to the window
// presenter ends with this call. Fetch it again for each use.
Lobby::Presenters::LobbyTutorialPresenter* LobbyTutorialHUDController::Tutorial() const {
    std::shared_ptr<Lobby::Presenters::LobbyWindowPresenter> presenter;
    return _keeper->TryGetPresenter(presenter) ? presenter->Tutorial() : nullptr;
}

engine::Transform* LobbyTutorialHUDController::GetMechanicButtonRoot(LockButton::FeatureType feature) const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetMechanicButtonRoot(feature) : nullptr;
}

View::TutorialHighlightArea* LobbyTutorialHUDController::GetMechanicButtonHighlight(
    LockButton::FeatureType feature) const {
    auto* tutorial = Tutorial();
    // The presenter returns a part of the lobby's own interface; AreaOn and AnchorOn get the
    // tutorial's highlight or anchor for it.
    return tutorial ? AreaOn((tutorial->GetMechanicButtonHighlight(feature))) : nullptr;
}

View::ITutorialClickAnchor* LobbyTutorialHUDController::GetMechanicButtonClickAnchor(
    LockButton::FeatureType feature) const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn((tutorial->GetMechanicButtonClickAnchor(feature))) : nullptr;
}

View::ITutorialClickAnchor* LobbyTutorialHUDController::GetPlayButtonClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn((tutorial->GetPlayButtonClickAnchor())) : nullptr;
}

void LobbyTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractive(state);
}

void LobbyTutorialHUDController::MakeInteractiveMechanic(LockButton::FeatureType feature, bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractiveMechanic(feature, state);
}

void LobbyTutorialHUDController::RunPulsationOnMechanic(LockButton::FeatureType feature, bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->RunPulsationOnMechanic(feature, state);
}

void LobbyTutorialHUDController::RunPlayButtonShine(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->RunPlayButtonShine(state);
}

bool LobbyTutorialHUDController::IsOnlyLobbyOnScreen() const {
    // Both tests are needed. Lobby plus one popup gives a count of 2 and fails the first; a single
    // window other than the lobby gives 1 and fails the second.
    return _keeper->GetActivePresenterCount() == 1 &&
           _keeper->IsPresenterAvailable<Lobby::Presenters::LobbyWindowPresenter>();
}

}  // namespace Meta::Tutorials::Hud::Controllers
