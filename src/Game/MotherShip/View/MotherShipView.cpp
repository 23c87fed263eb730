/*
 * Works out the door's height from its sprite and world scale, so scaling on parent objects counts
 * too.
 */
#include "Game/MotherShip/View/MotherShipView.h"

#include "platform/engine/Sprite.h"

namespace Game::MotherShip::View {

float MotherShipView::DoorHeight() const {
    const auto* renderer = door.Get();
    if (!renderer || !renderer->GetSprite()) return 0.f;
    // A sprite 0.5 high at a scale of 2 gives 1.
    return renderer->GetSprite()->Size().y * renderer->GetTransform()->LossyScale().y;
}

}  // namespace Game::MotherShip::View
