#pragma once

#include "Game/Planet/Data/LevelLayout.h"
#include "PlanetAuthoring.h"

namespace LevelBaker {

/// Places rings of blocks around the core and links every block to its
/// neighbours. Throws std::runtime_error naming the planet when the authoring
/// gives overlapping rings, gaps, or no room above the surface for the ship.
class LayoutBaker {
public:
    /// The level border sits this far above maxY (mothership offset 5 minus 2.1).
    static constexpr float kBorderAboveMaxY = 2.9f;
    /// Room the ship needs between the planet's outer extent and the border.
    static constexpr float kShipRoom = 1.0f;

    static Game::Planet::Data::LevelLayout Bake(const PlanetAuthoring& authoring);
};

}  // namespace LevelBaker
