#pragma once

#include "Meta/LockButton/FeatureType.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Meta::Lobby::View {
class FeatureLobbyButton;
class LobbyWindowView;
}  // namespace Meta::Lobby::View

namespace Meta::Lobby::Presenters {

/// The lobby's hooks for the tutorials: which buttons can be pressed, which pulse or shine,
/// and where a pointing hand goes. Melting is the craft button; features without hooks
/// answer nothing.
class LobbyTutorialPresenter {
public:
    explicit LobbyTutorialPresenter(View::LobbyWindowView& view) : _view(view) {}

    /// Every button of the window, Play included.
    void MakeInteractive(bool state);
    void MakeInteractiveMechanic(LockButton::FeatureType type, bool state);
    void RunPulsationOnMechanic(LockButton::FeatureType type, bool state);
    engine::Transform* GetMechanicButtonClickAnchor(LockButton::FeatureType type) const;
    engine::Transform* GetMechanicButtonRoot(LockButton::FeatureType type) const;
    engine::ui::Image* GetMechanicButtonHighlight(LockButton::FeatureType type) const;

    void MakeInteractiveCraft(bool state) { MakeInteractiveMechanic(LockButton::FeatureType::Craft, state); }
    void MakeInteractiveTalents(bool state) { MakeInteractiveMechanic(LockButton::FeatureType::Talents, state); }
    void MakeInteractiveModules(bool state) { MakeInteractiveMechanic(LockButton::FeatureType::Modules, state); }
    void RunPulsationOnCraft(bool state) { RunPulsationOnMechanic(LockButton::FeatureType::Craft, state); }
    void RunPulsationOnTalents(bool state) { RunPulsationOnMechanic(LockButton::FeatureType::Talents, state); }
    void RunPulsationOnModules(bool state) { RunPulsationOnMechanic(LockButton::FeatureType::Modules, state); }
    engine::Transform* GetTalentsButtonRoot() const { return GetMechanicButtonRoot(LockButton::FeatureType::Talents); }
    engine::Transform* GetCraftButtonRoot() const { return GetMechanicButtonRoot(LockButton::FeatureType::Craft); }
    engine::Transform* GetModuleButtonRoot() const { return GetMechanicButtonRoot(LockButton::FeatureType::Modules); }
    engine::Transform* GetTalentsButtonClickAnchor() const {
        return GetMechanicButtonClickAnchor(LockButton::FeatureType::Talents);
    }
    engine::Transform* GetCraftButtonClickAnchor() const {
        return GetMechanicButtonClickAnchor(LockButton::FeatureType::Craft);
    }
    engine::Transform* GetModuleButtonClickAnchor() const {
        return GetMechanicButtonClickAnchor(LockButton::FeatureType::Modules);
    }
    engine::Transform* GetPlayButtonClickAnchor() const;
    void RunPlayButtonShine(bool state);

private:
    /// The feature's button for the interactable hook (Melting is Craft), or none.
    View::FeatureLobbyButton* ButtonOf(LockButton::FeatureType type) const;

    View::LobbyWindowView& _view;
};

}  // namespace Meta::Lobby::Presenters
