/*
 * Declares the part of the popup shown once a planet is destroyed, whose one button carries the
 * reward multiplier.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Events/MultiplyDestroyRewardButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::LobbyPlanetPopup::View {

/// After destruction: the reward can be multiplied once.
class DestroyedPlanetInfoView final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::MultiplyDestroyRewardButtonEvent>> multiplyButton;
    // The caption inside multiplyButton, so Show changes the button's own text.
    engine::Handle<engine::ui::Text> multiplierLabel;
    // Show replaces only the first "{0}" with the number.
    std::string multiplierFormat = "x{0}";

    void Show(float multiplier);
};

}  // namespace Meta::LobbyPlanetPopup::View
