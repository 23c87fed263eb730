#pragma once

#include <cstdint>

namespace Ecs::Utils {

/// Chance tests for the run. One generator for the whole game, seedable so that a
/// run (and a test) can be replayed.
class Randomizer {
public:
    /// True when a uniform draw in 0..1 (both ends included) is at most `chance`:
    /// 1 or more always passes, 0 only on an exact 0 draw, NaN never.
    static bool TryChance(float chance);
    /// A uniform number in 0..1, both ends included.
    static float GetChance();
    static void SetSeed(std::uint32_t seed);
};

}  // namespace Ecs::Utils
