/*
 * Each one adds ShipDamage::InstantBreakDamage to module hits on non-core blocks.
 */
#pragma once

namespace Game::Damage::Ecs::Components {

struct InstantBreakModule {};

}  // namespace Game::Damage::Ecs::Components
