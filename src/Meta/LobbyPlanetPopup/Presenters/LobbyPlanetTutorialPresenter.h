#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Meta::LobbyPlanetPopup::View {
class LobbyPlanetPopupView;
}

namespace Meta::LobbyPlanetPopup::Presenters {

/// What the tutorials may do to the planet popup.
class LobbyPlanetTutorialPresenter {
public:
    explicit LobbyPlanetTutorialPresenter(View::LobbyPlanetPopupView* view);

    /// The close button and every interactable part of the popup.
    void MakeInteractive(bool state);
    void MakeInteractiveOpenPlanetButton(bool state);
    void RunOpenPlanetButtonShine(bool state);
    engine::Transform* GetOpenPlanetButtonClickAnchor() const;

private:
    engine::Handle<View::LobbyPlanetPopupView> _view;
};

}  // namespace Meta::LobbyPlanetPopup::Presenters
