/*
 * Bundles the button, images, label, colours and sprites that SetState switches together, so the
 * look and the clickability change in the same call.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Events/StartDestroyButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Meta::LobbyPlanetPopup::View {

/// The completed view's way to destruction; greyed out while the planet may not be destroyed.
class StartDestroyPlanetButton final : public engine::Component {
public:
    // Sends StartDestroyButtonEvent when clicked; this component only sets its state.
    engine::Handle<PopupEventButton<Events::StartDestroyButtonEvent>> button;
    engine::Handle<engine::ui::Image> buttonImage;
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Text> iconLabel;
    engine::Color interactableColor = engine::Color::FromBytes(245, 240, 225);
    engine::Color notInteractableColor = engine::Color::FromBytes(120, 120, 130);
    // Both sprites are optional: a state without one colours buttonImage.
    std::shared_ptr<engine::Sprite> interactableSprite;
    std::shared_ptr<engine::Sprite> notInteractableSprite;

    // The two flags are independent, so a button can be visible yet greyed out.
    void SetState(bool visible, bool interactable);
};

}  // namespace Meta::LobbyPlanetPopup::View
