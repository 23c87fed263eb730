#pragma once

#include "platform/engine/Component.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::Weapons::View {

/// A weapon's damage collider: one circle that the weapon's body carries. Blocks that it
/// touches read the weapon's damage budget.
class WeaponDamageView final : public engine::Component {
public:
    engine::Collider2D collider2D;
    float radius = 0.2f;

    void ActivateTrigger() { collider2D.SetEnabled(true); }
    void DeactivateTrigger() { collider2D.SetEnabled(false); }
    bool IsActive() const { return collider2D.Enabled(); }
};

}  // namespace Game::Weapons::View
