#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Game::MotherShip::View {

/// The mothership hovering above the planet: the ship leaves it through its door.
class MotherShipView final : public engine::Component {
public:
    /// Editor data, set by the template.
    engine::Handle<engine::Transform> returnPoint;
    engine::Handle<engine::Transform> mainTransform;
    engine::Handle<engine::SpriteRenderer> door;

    engine::Transform* ReturnPoint() const { return returnPoint.Get(); }
    engine::Transform* MainTransform() const { return mainTransform.Get(); }
    engine::SpriteRenderer* Door() const { return door.Get(); }
    /// World height of the door sprite; 0 without a door.
    float DoorHeight() const;
};

}  // namespace Game::MotherShip::View
