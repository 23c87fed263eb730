#pragma once

#include "platform/engine/Component.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::LaserRay::View {

/// The laser ray's damage collider: a box that the ray's body carries.
class LaserRayDamageView final : public engine::Component {
public:
    engine::Collider2D collider2D;

    void ActivateTrigger() { collider2D.SetEnabled(true); }
    void DeactivateTrigger() { collider2D.SetEnabled(false); }
    void SetSize(float width, float height) { collider2D.SetBoxSize({width, height}); }
};

}  // namespace Game::LaserRay::View
