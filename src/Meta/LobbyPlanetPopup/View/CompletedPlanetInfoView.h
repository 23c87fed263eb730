/*
 * Declares the part of the popup used for a completed planet; the popup template fills its
 * handles, and Show fills its texts and button state.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Events/StartHardGameplayButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "Meta/LobbyPlanetPopup/View/StartDestroyPlanetButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace UI::IconsConverter::Providers {
// The forward declaration is enough, since a shared_ptr member can hold an incomplete type.
class IconTextProvider;
}

namespace Meta::LobbyPlanetPopup::View {

/// A completed planet: replay for hard currency, or go on to destroy it.
class CompletedPlanetInfoView final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::StartHardGameplayButtonEvent>> hardStartButton;
    // The caption inside hardStartButton, not a separate text, so Show replaces the whole button
    // text.
    engine::Handle<engine::ui::Text> hardCostLabel;
    engine::Handle<StartDestroyPlanetButton> destroyButton;

    // Stores the provider without redrawing; the label changes at the next Show.
    void SetIconTextProvider(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons);
    void Show(double hardCost, bool destroyVisible, bool destroyInteractable);

private:
    // May be null; Show then leaves the icon out.
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
};

}  // namespace Meta::LobbyPlanetPopup::View
