/*
 * Empty tag for the entity holding the laser's width, length and period.
 */
#pragma once

namespace Game::LaserRay::Ecs::Components {

struct LaserRayParametersContainer {};

}  // namespace Game::LaserRay::Ecs::Components
