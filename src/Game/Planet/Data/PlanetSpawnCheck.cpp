/*
 * Derives the ship's start height and the border radius from the layout's maxY and the spawn
 * offsets, and reports a start that is not strictly inside.
 */
#include "Game/Planet/Data/PlanetSpawnCheck.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Game::Planet::Data {

// With maxY 50, spawn offset 10 and departure 8 the ship starts at 52, inside a border of 50 + 5 -
// 2.1 = 52.9; without the departure it starts at 60, outside.
float PlanetSpawnCheck::ShipStartHeight(const LevelLayout& layout, const SpawnHeights& heights) {
    const float drop = heights.useDepartureFromShip ? heights.departureDistance : 0.f;
    return layout.maxY + heights.playerSpawnOffset - drop;
}

float PlanetSpawnCheck::BorderRadius(const LevelLayout& layout, const SpawnHeights& heights) {
    return layout.maxY + heights.motherShipSpawnOffset - BorderInset;
}

std::string PlanetSpawnCheck::FindProblem(const LevelLayout& layout, const SpawnHeights& heights) {
    const float start = ShipStartHeight(layout, heights);
    const float border = BorderRadius(layout, heights);
    // Written as "not inside" so that a NaN height fails too.
    if (std::isfinite(start) && std::isfinite(border) && std::fabs(start) < border) return {};
    std::ostringstream text;
    text << "Planet \"" << layout.planetId << "\": the ship would start at height " << start
         << ", outside the level border of radius " << border;
    return text.str();
}

void PlanetSpawnCheck::Validate(const LevelLayout& layout, const SpawnHeights& heights) {
    std::string problem = FindProblem(layout, heights);
    if (!problem.empty()) throw std::runtime_error(problem);
}

}  // namespace Game::Planet::Data
