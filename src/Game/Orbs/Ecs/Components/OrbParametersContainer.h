/*
 * Empty tag marking the entity that holds the orbs' totals.
 */
#pragma once

namespace Game::Orbs::Ecs::Components {

struct OrbParametersContainer {};

}  // namespace Game::Orbs::Ecs::Components
