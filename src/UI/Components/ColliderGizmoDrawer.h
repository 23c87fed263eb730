#pragma once

#include "platform/engine/Component.h"
#include "platform/physics2d/PhysicsTypes.h"

namespace UI::Components {

/// Outlines a 2D collider in the editor; nothing on a device. Held by id, since the
/// physics world owns its colliders.
class ColliderGizmoDrawer : public engine::Component {
public:
    engine::ColliderId targetCollider{};
};

}  // namespace UI::Components
