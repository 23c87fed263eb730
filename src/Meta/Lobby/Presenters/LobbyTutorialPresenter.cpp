/*
 * Maps a feature type to the view's tutorial elements and switches them on or off or hands them
 * out. It keeps no state beyond a reference to the view, which must outlive it. The lookups return
 * null for a feature without the element asked for, and the switching methods then do nothing, so
 * callers have to check the pointers they get but not the calls they make.
 */
#include "Meta/Lobby/Presenters/LobbyTutorialPresenter.h"

#include "Meta/Lobby/View/LobbyWindowView.h"
#include "platform/engine/GameObject.h"

namespace Meta::Lobby::Presenters {

using LockButton::FeatureType;

void LobbyTutorialPresenter::MakeInteractive(bool state) {
    for (auto* button : _view.FeatureButtons()) button->SetInteractable(state);
    // Play is not a feature button and needs its own call.
    _view.SetPlayInteractable(state);
}

// The switches in this class differ in the features they cover, so a new feature has to be added
// to each one that should answer for it. This one serves both the interactable hook and the root
// lookup.
View::FeatureLobbyButton* LobbyTutorialPresenter::ButtonOf(FeatureType type) const {
    const auto& e = _view.tutorialElements;
    switch (type) {
        case FeatureType::Craft:
        case FeatureType::Melting:
            return e.CraftButton;
        case FeatureType::Modules:
            return e.ModulesButton;
        case FeatureType::Talents:
            return e.TalentsButton;
        case FeatureType::Shop:
            return e.ShopButton;
        default:
            return nullptr;
    }
}

void LobbyTutorialPresenter::MakeInteractiveMechanic(FeatureType type, bool state) {
    if (auto* button = ButtonOf(type)) button->SetInteractable(state);
}

void LobbyTutorialPresenter::RunPulsationOnMechanic(FeatureType type, bool state) {
    const auto& e = _view.tutorialElements;
    // Stays null for features without a pulsation, Shop among them, and the call at the end is
    // then skipped.
    View::LobbyButtonPulsation* pulsation = nullptr;
    switch (type) {
        case FeatureType::Craft:
        case FeatureType::Melting:
            pulsation = e.CraftPulsation.Get();
            break;
        case FeatureType::Modules:
            pulsation = e.ModulesPulsation.Get();
            break;
        case FeatureType::Talents:
            pulsation = e.TalentsPulsation.Get();
            break;
        default:
            break;
    }
    if (pulsation) pulsation->Play(state);
}

engine::Transform* LobbyTutorialPresenter::GetMechanicButtonClickAnchor(FeatureType type) const {
    const auto& e = _view.tutorialElements;
    switch (type) {
        case FeatureType::Craft:
            return e.CraftAnchor;
        case FeatureType::Modules:
            return e.ModulesAnchor;
        case FeatureType::Talents:
            return e.TalentsAnchor;
        case FeatureType::Shop:
            return e.ShopAnchor;
        default:
            return nullptr;
    }
}

engine::Transform* LobbyTutorialPresenter::GetMechanicButtonRoot(FeatureType type) const {
    // Melting has no root of its own here: its tutorials point at the craft button's anchor.
    if (type == FeatureType::Melting) return nullptr;
    // Two things can give null here: a feature that has no button mapped, or a mapped button that
    // is not set in the view.
    auto* button = ButtonOf(type);
    return button ? button->GetRootTransform() : nullptr;
}

engine::ui::Image* LobbyTutorialPresenter::GetMechanicButtonHighlight(FeatureType type) const {
    const auto& e = _view.tutorialElements;
    switch (type) {
        case FeatureType::Craft:
            return e.CraftHighlight.Get();
        case FeatureType::Modules:
            return e.ModulesHighlight.Get();
        case FeatureType::Talents:
            return e.TalentHighlight.Get();
        case FeatureType::Shop:
            return e.ShopHighlight.Get();
        default:
            return nullptr;
    }
}

engine::Transform* LobbyTutorialPresenter::GetPlayButtonClickAnchor() const {
    return _view.tutorialElements.PlayAnchor;
}

void LobbyTutorialPresenter::RunPlayButtonShine(bool state) {
    // The shine is shown and hidden through its whole game object, not through a property of the
    // effect.
    if (auto* shine = _view.tutorialElements.PlayButtonShine.Get()) shine->GetGameObject()->SetActive(state);
}

}  // namespace Meta::Lobby::Presenters
