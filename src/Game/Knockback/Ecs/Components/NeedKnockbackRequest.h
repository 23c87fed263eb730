/*
 * Empty tag that CalculateKnockbackSystem removes from a block once handled.
 */
#pragma once

namespace Game::Knockback::Ecs::Components {

struct NeedKnockbackRequest {};

}  // namespace Game::Knockback::Ecs::Components
