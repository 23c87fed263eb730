/*
 * Empty tag for the request that drives CreateOrbsSystem's top-ups.
 */
#pragma once

namespace Game::Orbs::Ecs::Components {

struct SpawnOrbRequest {};

}  // namespace Game::Orbs::Ecs::Components
