/*
 * Lets tutorials restrict the popup to the one control they are teaching, by switching its parts
 * on and off and giving an anchor for pointing at the open button. The view is held through a
 * handle that is read again on each call, so calls made after the window is gone do nothing.
 */
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetTutorialPresenter.h"

#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/engine/GameObject.h"

namespace Meta::LobbyPlanetPopup::Presenters {

LobbyPlanetTutorialPresenter::LobbyPlanetTutorialPresenter(View::LobbyPlanetPopupView* view) : _view(view) {}

void LobbyPlanetTutorialPresenter::MakeInteractive(bool state) {
    auto* view = _view.Get();
    if (!view) return;
    // The close button is hidden as well as disabled, unlike the parts below, which only get the
    // new state.
    if (auto* close = view->closeWindowButton.Get()) {
        close->SetInteractable(state);
        close->GetGameObject()->SetActive(state);
    }
    using UI::Components::DraggableViews::IInteractable;
    for (IInteractable* part : view->GetGameObject()->GetComponentsInChildren<IInteractable>(true))
        if (part != dynamic_cast<IInteractable*>(view)) part->MakeInteractive(state);
}

void LobbyPlanetTutorialPresenter::MakeInteractiveOpenPlanetButton(bool state) {
    if (auto* view = _view.Get())
        if (auto* elements = view->tutorialElements.Get())
            if (auto* button = elements->OpenPlanetButton.Get()) button->SetInteractable(state);
}

void LobbyPlanetTutorialPresenter::RunOpenPlanetButtonShine(bool state) {
    if (auto* view = _view.Get())
        if (auto* elements = view->tutorialElements.Get())
            if (auto* shine = elements->OpenPlanetButtonShine.Get()) shine->SetActive(state);
}

// Null when the view, its tutorial elements or the anchor is missing, so the caller has to check.
engine::Transform* LobbyPlanetTutorialPresenter::GetOpenPlanetButtonClickAnchor() const {
    if (auto* view = _view.Get())
        if (auto* elements = view->tutorialElements.Get()) return elements->OpenPlanetAnchor.Get();
    return nullptr;
}

}  // namespace Meta::LobbyPlanetPopup::Presenters
