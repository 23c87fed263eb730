#pragma once

#include "Meta/LobbyPlanetPopup/Events/OpenPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Meta::LobbyPlanetPopup::View {

/// What the new-planet tutorial points at: the buy button, its anchor and its shine.
class LobbyPlanetTutorialElements final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::OpenPlanetButtonEvent>> OpenPlanetButton;
    engine::Handle<engine::Transform> OpenPlanetAnchor;
    engine::Handle<engine::GameObject> OpenPlanetButtonShine;
};

}  // namespace Meta::LobbyPlanetPopup::View
