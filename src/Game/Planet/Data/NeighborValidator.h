#pragma once

#include "Game/Planet/Data/LevelLayout.h"

#include <string>

namespace Game::Planet::Data {

/// Checks every neighbour record of a layout against the sorted layer order:
/// in range, never the block itself, no repeats, and symmetric (left/right and
/// upper/lower name each other back).
class NeighborValidator {
public:
    /// The first problem found, prefixed with the planet id; empty when valid.
    static std::string FindProblem(const LevelLayout& layout);
    /// Throws std::runtime_error with FindProblem's text.
    static void Validate(const LevelLayout& layout);
};

}  // namespace Game::Planet::Data
