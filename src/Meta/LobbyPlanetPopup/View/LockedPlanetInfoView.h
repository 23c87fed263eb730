/*
 * Declares the part of the popup where a locked planet is bought, with a button event for the
 * purchase and a caption for the price.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Events/OpenPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <memory>

namespace UI::IconsConverter::Providers {
class IconTextProvider;
}

namespace Meta::LobbyPlanetPopup::View {

/// A locked planet: bought here for coins.
class LockedPlanetInfoView final : public engine::Component {
public:
    engine::Handle<PopupEventButton<Events::OpenPlanetButtonEvent>> buyButton;
    // The caption inside buyButton, so Show replaces the button's whole text.
    engine::Handle<engine::ui::Text> costLabel;

    // Call before Show; a later change isn't drawn until the next one.
    void SetIconTextProvider(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons);
    void Show(double softCost);

private:
    // Shared with whoever supplied it, and null until then.
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
};

}  // namespace Meta::LobbyPlanetPopup::View
