#pragma once

#include <cstdint>

namespace app {

/// Seeds every random source the game draws from (run chances, list shuffles, tween
/// shakes), so that a headless run with the same seed plays out the same way.
void SeedRandomSources(uint64_t seed);

}  // namespace app
