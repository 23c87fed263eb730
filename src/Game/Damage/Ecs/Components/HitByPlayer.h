/*
 * Marks a drill hit until CalculateDamageFromPlayerHitSystem turns it into damage.
 */
#pragma once

namespace Game::Damage::Ecs::Components {

struct HitByPlayer {};

}  // namespace Game::Damage::Ecs::Components
