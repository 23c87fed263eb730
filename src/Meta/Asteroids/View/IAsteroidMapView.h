#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>

namespace Meta::Asteroids::View {

/// What the global map provides for the asteroid: its spawn points, the one asteroid
/// object (reused for every asteroid, carrying the tap marker) and the break-up effect.
class IAsteroidMapView {
public:
    virtual ~IAsteroidMapView() = default;
    virtual size_t SpawnPointsCount() const = 0;
    /// Moves the asteroid object to spawn point `index` and activates it.
    virtual void ShowAsteroidAt(size_t index) = 0;
    /// The asteroid object's world position (x, y).
    virtual engine::Vector2 AsteroidPosition() const = 0;
    /// Moves the effect to the asteroid, plays it and deactivates the asteroid.
    virtual void BreakUpAsteroid() = 0;
};

}  // namespace Meta::Asteroids::View
