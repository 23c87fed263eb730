#pragma once

#include <cstdint>

namespace app {

/// Seeds every random source the game draws from (run chances, list shuffles, tween
/// shakes, and every engine that takes its seed from `core::SeedSource`), so that a
/// headless run with the same seed plays out the same way. Called before anything is composed.
void SeedRandomSources(uint64_t seed);

}  // namespace app
