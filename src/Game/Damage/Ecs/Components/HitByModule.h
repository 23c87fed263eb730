/*
 * Marks a module hit until CalculateDamageFromModuleHitSystem turns it into damage.
 */
#pragma once

namespace Game::Damage::Ecs::Components {

struct HitByModule {};

}  // namespace Game::Damage::Ecs::Components
