/*
 * Applies visibility and the enabled or greyed look to the destroy button in one call, skipping
 * each part whose handle is empty.
 */
#include "Meta/LobbyPlanetPopup/View/StartDestroyPlanetButton.h"

#include "platform/engine/GameObject.h"

namespace Meta::LobbyPlanetPopup::View {

void StartDestroyPlanetButton::SetState(bool visible, bool interactable) {
    GetGameObject()->SetActive(visible);
    if (auto* b = button.Get()) b->SetInteractable(interactable);
    const engine::Color color = interactable ? interactableColor : notInteractableColor;
    if (auto* image = iconImage.Get()) image->SetColor(color);
    if (auto* label = iconLabel.Get()) label->SetColor(color);
    if (auto* image = buttonImage.Get()) {
        const auto& sprite = interactable ? interactableSprite : notInteractableSprite;
        // Without a sprite for this state the background is tinted instead, with a fixed red when
        // interactable and the grey icon colour when not.
        if (sprite)
            image->SetSprite(sprite);
        else
            image->SetColor(interactable ? engine::Color::FromBytes(200, 64, 52) : notInteractableColor);
    }
}

}  // namespace Meta::LobbyPlanetPopup::View
