#pragma once

#include "Meta/LobbyPlanetPopup/Events/StartGameplayButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Meta::LobbyPlanetPopup::View {

/// An opened planet: a run starts from here.
class OpenedPlanetInfoView final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::StartGameplayButtonEvent>> startButton;
};

}  // namespace Meta::LobbyPlanetPopup::View
