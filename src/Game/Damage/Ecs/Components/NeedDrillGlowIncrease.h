/*
 * Set by a drill hit; DamageBlockSystem removes it and calls ContactAction.
 */
#pragma once

namespace Game::Damage::Ecs::Components {

struct NeedDrillGlowIncrease {};

}  // namespace Game::Damage::Ecs::Components
