/*
 * Declares the part of the popup that offers a way back or the planet's destruction at a price,
 * with both choices sent out as button events.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Events/DestroyForHardButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/StopDestroyButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Meta::LobbyPlanetPopup::View {

/// The destroy offer: back, or destroy for hard currency.
class DestroyPlanetInfoView final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::StopDestroyButtonEvent>> backButton;
    engine::Handle<PopupEventButton<Events::DestroyForHardButtonEvent>> destroyForHardButton;
    // The caption inside destroyForHardButton; the template sets it to "0" until Show writes the
    // real price.
    engine::Handle<engine::ui::Text> costLabel;

    void Show(double hardCost);
};

}  // namespace Meta::LobbyPlanetPopup::View
