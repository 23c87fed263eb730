/*
 * Empty tag on the entities that ask CreateLaserRaySystem for a shot.
 */
#pragma once

namespace Game::LaserRay::Ecs::Components {

struct SpawnLaserRayRequest {};

}  // namespace Game::LaserRay::Ecs::Components
