#pragma once

#include <string>

#include "Game/Planet/Data/LevelLayout.h"

namespace Game::Planet::Data {

/// The heights above the planet's top where the run places the ship and the mothership.
struct SpawnHeights {
    float playerSpawnOffset = 10.f;
    bool useDepartureFromShip = true;
    float departureDistance = 0.f;
    float motherShipSpawnOffset = 5.f;
};

/// Checks that a planet's ship starts playing inside the level border: the ring the
/// border system draws BorderInset below the mothership.
class PlanetSpawnCheck {
public:
    static constexpr float BorderInset = 2.1f;

    /// Where the ship is when it first plays: below the spawn point by the departure.
    static float ShipStartHeight(const LevelLayout& layout, const SpawnHeights& heights);
    static float BorderRadius(const LevelLayout& layout, const SpawnHeights& heights);
    /// The problem, prefixed with the planet id; empty when the ship starts inside.
    static std::string FindProblem(const LevelLayout& layout, const SpawnHeights& heights);
    /// Throws std::runtime_error with FindProblem's text.
    static void Validate(const LevelLayout& layout, const SpawnHeights& heights);
};

}  // namespace Game::Planet::Data
